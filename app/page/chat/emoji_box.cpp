// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "emoji_box.h"

#include "chat_icons.h"

#include "util/tables/emoji_tables.h"
#include "util/view/icon_fonts.h"
#include "util/view/theme.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Shows emojis in a scrolling grid with one tab per set and passes each clicked one to the
// callback given at construction. A tab's index selects its set, so the order of the tab icons
// must match that of `Config::emojiList`. The callback must not be empty, as it is called without
// a check.
constexpr int Columns = 16;

} // namespace

EmojiBox::EmojiBox(std::function<void(const QString &)> onSelect, QWidget *parent)
    : QWidget(parent)
    , m_onSelect(std::move(onSelect))
    , m_tabs(new QTabBar(this))
    , m_scroll(new QScrollArea(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    for (const char32_t icon : ChatIcons::EmojiTabs)
        m_tabs->addTab(Icons::faIcon(icon, 16, Theme::Icon), QString());
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_tabs);
    layout->addWidget(m_scroll, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, &EmojiBox::showTab);
    // The first tab became current while the tabs were added, before the signal was connected, so
    // its grid is filled by hand.
    showTab(0);
}

void EmojiBox::showTab(int tab)
{
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(2);
    const QStringList &set = Config::emojiList(tab);
    for (int i = 0; i < set.size(); ++i) {
        auto *button = new QPushButton(set.at(i), grid);
        button->setFlat(true);
        button->setFixedSize(34, 34);
        QFont big = button->font();
        big.setPointSize(16);
        button->setFont(big);
        button->setCursor(Qt::PointingHandCursor);
        const QString emoji = set.at(i);
        connect(button, &QPushButton::clicked, this, [this, emoji] { m_onSelect(emoji); });
        // Buttons fill row by row: with 16 columns, index 17 lands in row 1, column 1.
        layout->addWidget(button, i / Columns, i % Columns);
    }
    // The scroll area takes ownership of the new grid and deletes the previous one with its
    // buttons, so no pointer to them may be kept across a tab change.
    m_scroll->setWidget(grid);
}
