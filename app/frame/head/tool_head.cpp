// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tool_head.h"

#include "chat_watting.h"
#include "frame/edition_bar.h"
#include "head_tool.h"
#include "head_tools.h"
#include "im_platform.h"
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
    // The update tool is made once and only shown or hidden, so a click on it is never lost to
    // a change of `updateNeed` while its check waits for a possible double click.
    bar->m_update = HeadTools::clientUpdate(bar);
    bar->m_layout->addWidget(bar->m_update);
    Settings::updateNeed.listen(bar, [bar] { bar->followUpdateNeed(); });
    bar->followUpdateNeed();
    return bar;
}

void ToolHead::followUpdateNeed()
{
    m_update->setVisible(Settings::updateNeed.get(false));
}

void ToolHead::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintEditionBar(painter, rect());
}
