// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "launch_log_page.h"

#include "box_widgets.h"

#include "generated/l10n.h"
#include "util/text/time_format.h"
#include "kit/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QColor statueColour(qint64 statue)
{
    if (statue == 0)
        return Theme::Line;
    return statue == 1 ? Theme::Online : Theme::Danger;
}

QWidget *card(const SimLaunchModel &line)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addWidget(new Badge(line.num, statueColour(line.statue), 40, row));
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(line.action + QStringLiteral("     ") + line.name, row);
    title->setObjectName(QStringLiteral("CardTitle"));
    auto *subtitle = new QHBoxLayout;
    auto *where = new QLabel(line.ip + QStringLiteral("     ") + line.msg, row);
    where->setObjectName(QStringLiteral("Muted"));
    auto *at = new QLabel(Tools::timestampToStr(line.at), row);
    at->setObjectName(QStringLiteral("Muted"));
    subtitle->addWidget(where, 1);
    subtitle->addWidget(at);
    texts->addWidget(title);
    texts->addLayout(subtitle);
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

AndroidLaunchLog::AndroidLaunchLog(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_clear(new QToolButton(this))
    , m_refresh(new QToolButton(this))
    , m_list(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_title->setObjectName(QStringLiteral("PageTitle"));
    m_title->setText(S::log());
    m_clear->setText(S::clearAll());
    m_refresh->setText(S::settingFresh());
    for (QToolButton *button : {m_clear, m_refresh}) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setObjectName(QStringLiteral("Link"));
        button->setCursor(Qt::PointingHandCursor);
    }
    bar->addWidget(m_title);
    bar->addStretch();
    bar->addWidget(m_clear);
    bar->addWidget(m_refresh);
    layout->addLayout(bar);

    auto *filters = new QHBoxLayout;
    filters->addStretch();
    for (const QString &text : LaunchLogState::filters()) {
        auto *button = new ChipButton(text, this);
        button->setFixedHeight(30);
        connect(button, &QAbstractButton::clicked, this, [this, text] {
            m_state.press(text);
            redraw();
        });
        filters->addWidget(button);
        m_filters << button;
    }
    layout->addLayout(filters);
    layout->addWidget(m_list, 1);

    connect(m_refresh, &QToolButton::clicked, this, &AndroidLaunchLog::redraw);
    connect(m_clear, &QToolButton::clicked, this, [this] {
        LaunchLogState::clearStored();
        redraw();
    });
    redraw();
}

void AndroidLaunchLog::redraw()
{
    for (ChipButton *button : m_filters)
        button->setFill(button->text() == m_state.filter() ? QColor(Qt::black) : QColor(0x44, 0x8A, 0xFF));
    m_list->clear();
    for (const SimLaunchModel &line : m_state.shown(LaunchLogState::stored())) {
        auto *item = new QListWidgetItem(m_list);
        QWidget *row = card(line);
        item->setSizeHint(row->sizeHint());
        m_list->setItemWidget(item, row);
    }
}
