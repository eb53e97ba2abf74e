// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "emoji_box.h"

#include "kit/chat/chat_icons.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "util/tables/emoji_tables.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Draws a tabbed emoji picker. A change of tab builds a new flow widget with a button for each
// emoji of that set and hands it to the scroll area, which deletes the flow shown before together
// with its buttons. The flow works out its columns from the width it is given and its height from
// those columns, so the scroll area can scroll it vertically. A click goes from the button to its
// own copy of the owner's callback.
constexpr int TabRowHeight = 30;

// The colour emoji font first, so that a sequence with joiners is drawn as the one picture it
// stands for; other fonts only for what it lacks.
QFont emojiFont()
{
    // Built on first use, when the application and its font exist, then shared by the buttons; a
    // later change of the application font is not picked up.
    static const QFont font = [] {
        QFont f = QApplication::font();
        const QString colour = QStringLiteral("Noto Color Emoji");
        if (QFontDatabase::hasFamily(colour))
            f.setFamilies({colour, f.family()});
        f.setPixelSize(Theme::Px::Emoji);
        return f;
    }();
    return font;
}

// The emoji of one set in rows of fixed cells, as many to a row as the width holds.
class EmojiFlow : public QWidget
{
public:
    explicit EmojiFlow(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // With this flag a resizable scroll area takes the flow's height from heightForWidth()
        // instead of from the size hint.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Theme::Surface);
        setPalette(white);
    }

    // Keeps the order only. Cells are placed in resizeEvent(), so they are added before the flow
    // gets its size; the flow owns them as their parent.
    void add(EmojiButton *button) { m_cells << button; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int perRow = columns(width);
        // Rounds up so that a part-filled last row counts: 17 cells in 8 columns give (17 + 7) / 8
        // = 3 rows, 78 px, plus 8 of margin.
        return ((int(m_cells.size()) + perRow - 1) / perRow) * EmojiButton::Cell + 2 * Margin;
    }
    QSize sizeHint() const override { return {16 * EmojiButton::Cell, heightForWidth(16 * EmojiButton::Cell)}; }
    QSize minimumSizeHint() const override { return {EmojiButton::Cell + 2 * Margin, 0}; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const int perRow = columns(width());
        // Cell 9 at 8 to a row lands in column 1, row 1, so x and y are both 4 + 26 = 30.
        for (int i = 0; i < m_cells.size(); ++i)
            m_cells.at(i)->setGeometry(Margin + (i % perRow) * EmojiButton::Cell,
                                       Margin + (i / perRow) * EmojiButton::Cell, EmojiButton::Cell, EmojiButton::Cell);
    }

private:
    static constexpr int Margin = 4;
    // At least one column, since heightForWidth() divides by this. A width of 216 gives (216 - 8)
    // / 26 = 8.
    static int columns(int width) { return std::max(1, (width - 2 * Margin) / EmojiButton::Cell); }

    QList<EmojiButton *> m_cells;
};

} // namespace

EmojiButton::EmojiButton(std::function<void(const QString &)> onSelect, const QString &emoji, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(emoji);
    setFixedSize(Cell, Cell);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Hover repaints the button when the mouse enters or leaves, which the underMouse() test in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this, onSelect = std::move(onSelect)] {
        if (onSelect)
            onSelect(text());
    });
}

void EmojiButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (underMouse()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::Row);
        painter.drawRoundedRect(rect(), 4, 4);
    }
    // Drawn with its own font: the application's style sheet sets the size of every widget's.
    painter.setFont(emojiFont());
    painter.setPen(Theme::Plain);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

EmojiBox::EmojiBox(std::function<void(const QString &)> onSelect, QWidget *parent)
    : QWidget(parent)
    , m_onSelect(std::move(onSelect))
    , m_tabs(new QTabBar(this))
    , m_scroll(new QScrollArea(this))
{
    auto *layout = BoxLayout::column(this, {}, 0);
    m_tabs->setExpanding(true);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDrawBase(false);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setFixedHeight(TabRowHeight);
    m_tabs->setIconSize(QSize(16, 16));
    Theme::setLook(m_tabs, Theme::Look::EmojiTabs);
    for (const char32_t icon : ChatIcons::EmojiTabs)
        m_tabs->addTab(Icons::faIcon(icon, 16, Theme::Icon), QString());
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette white = m_scroll->viewport()->palette();
    white.setColor(QPalette::Window, Theme::Surface);
    m_scroll->viewport()->setPalette(white);
    m_scroll->viewport()->setAutoFillBackground(true);
    layout->addWidget(m_tabs);
    layout->addWidget(m_scroll, 1);
    // Connected after the tabs are added: the first tab added becomes current and signals it,
    // which would build the first set once more than needed.
    connect(m_tabs, &QTabBar::currentChanged, this, &EmojiBox::showTab);
    showTab(0);
}

void EmojiBox::showTab(int tab)
{
    auto *flow = new EmojiFlow;
    for (const QString &emoji : Config::emojiList(tab))
        flow->add(new EmojiButton(m_onSelect, emoji, flow));
    // The scroll area takes ownership and deletes the flow before, so pointers got from buttons()
    // do not outlive a change of tab.
    m_scroll->setWidget(flow);
}

QList<EmojiButton *> EmojiBox::buttons() const
{
    return m_scroll->widget() ? m_scroll->widget()->findChildren<EmojiButton *>(Qt::FindDirectChildrenOnly)
                              : QList<EmojiButton *>{};
}
