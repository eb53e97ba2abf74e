// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tool_head.h"

#include "chat_watting.h"
#include "head_tool.h"
#include "head_tools.h"
#include "im_platform.h"

#include "util/config/mv.h"
#include "util/store/settings.h"

#include <QHBoxLayout>
#include <QPainter>

ToolHead::ToolHead(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    setFixedHeight(Height);
    m_layout->setContentsMargins(0, 1, 0, 0);
    m_layout->setSpacing(0);
}

ToolHead *ToolHead::forHall(QWidget *parent)
{
    auto *bar = new ToolHead(parent);
    bar->m_layout->addWidget(new ImPlatform(bar));
    bar->m_layout->addWidget(new ChatWatting(bar), 1);
    bar->m_layout->addWidget(HeadTools::quick(bar));
    bar->m_layout->addWidget(HeadTools::notice(bar));
    bar->m_layout->addWidget(HeadTools::fallBack(bar));
    bar->m_updateSlot = new QWidget(bar);
    auto *slot = new QHBoxLayout(bar->m_updateSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    bar->m_layout->addWidget(bar->m_updateSlot);
    Settings::updateNeed.listen(bar, [bar] { bar->followUpdateNeed(); });
    bar->followUpdateNeed();
    return bar;
}

void ToolHead::followUpdateNeed()
{
    const bool wanted = Settings::updateNeed.get(false);
    if (wanted && !m_update) {
        m_update = HeadTools::clientUpdate(m_updateSlot);
        m_updateSlot->layout()->addWidget(m_update);
    } else if (!wanted && m_update) {
        delete m_update;
    }
    m_updateSlot->setVisible(wanted);
}

void ToolHead::paintEvent(QPaintEvent *)
{
    const QString edition = Mv::edition();
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(Mv::color1().value(edition)));
    painter.setPen(QColor::fromRgba(Mv::color2().value(edition)));
    painter.drawLine(rect().topLeft(), rect().topRight());
}
