// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The yardstick of the signed-in first screen: the simplest Qt program showing a frameless window
// of the hall's size with the hall's kinds of controls, laid out and painted in Qt's own style.
// A caption line with three small buttons; a column of tool buttons down the left; a head row of
// round buttons, a two-line count and three tool buttons with a word under each; a list page with
// its title, tools, search field, list and chips; and a column of four cards, each a symbol, a
// bold title and a paragraph that wraps. Symbols are drawn as text, as the hall draws its icon
// glyphs. Like bare_controls it loads no style sheet, image or library of its own.
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QWidget *filled(QWidget *widget, QColor colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // Light text on the dark bands, as the hall has.
    if (colour.lightness() < 100) {
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::ButtonText, Qt::white);
    }
    widget->setPalette(palette);
    return widget;
}

QToolButton *tool(const QString &text, QWidget *parent, Qt::ToolButtonStyle style = Qt::ToolButtonTextOnly)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(style);
    button->setAutoRaise(true);
    return button;
}

QLabel *bold(const QString &text, int pixels, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

struct Card
{
    const char *symbol;
    const char *title;
    const char *text;
};

const Card Cards[] = {
    {"\u25a3", "Many shops from one place",
     "Each shop keeps a profile of its own with its own address, so that the shops are never seen "
     "together and each keeps the customers it has won over the years."},
    {"\u25a6", "Many accounts side by side",
     "Several accounts on the same sites run at once, each in a profile of its own, so that one "
     "account blocked never takes the others with it, whether they are new or old."},
    {"\u25b2", "Work in batches",
     "When many accounts need the same care every day, the work is given once and carried out for "
     "each of them in turn: keeping them alive, answering, commenting and following."},
    {"\u25cb", "Finding customers",
     "Possible customers are gathered from the large social sites and search engines, with their "
     "mail, telephone, account and number of followers, ready to be written to."},
};

QWidget *card(const Card &c, QWidget *parent)
{
    auto *box = filled(new QFrame(parent), Qt::white);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    auto *symbol = bold(QString::fromUtf8(c.symbol), 22, box);
    symbol->setFixedSize(44, 44);
    symbol->setAlignment(Qt::AlignCenter);
    row->addWidget(symbol, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->addWidget(bold(QString::fromUtf8(c.title), 17, box));
    auto *text = new QLabel(QString::fromUtf8(c.text), box);
    text->setWordWrap(true);
    texts->addWidget(text);
    row->addLayout(texts, 1);
    return box;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(1400, 750);
    filled(&window, QColor(0xf0, 0xf2, 0xf5));
    auto *whole = new QVBoxLayout(&window);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);

    // The caption line.
    auto *caption = filled(new QWidget(&window), QColor(0xfa, 0xfa, 0xfa));
    auto *captionRow = new QHBoxLayout(caption);
    captionRow->setContentsMargins(8, 2, 8, 2);
    for (const char *mark : {"\u25cf", "\u25cf", "\u25cf"})
        captionRow->addWidget(tool(QString::fromUtf8(mark), caption));
    captionRow->addStretch(1);
    captionRow->addWidget(bold(QStringLiteral("Morvane"), 13, caption));
    captionRow->addWidget(new QLabel(QStringLiteral("1.0.0 - the company's name - its region"), caption));
    whole->addWidget(caption);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    whole->addLayout(body, 1);

    // The column of tool buttons down the left.
    auto *side = filled(new QWidget(&window), QColor(0x1e, 0x29, 0x3b));
    side->setFixedWidth(54);
    auto *sideColumn = new QVBoxLayout(side);
    for (const char *mark : {"\u25c6", "\u2699", "\u263a", "\u25ce", "\u25af", "\u25b6", "\u2039\u203a", "\u2261"})
        sideColumn->addWidget(tool(QString::fromUtf8(mark), side));
    sideColumn->addStretch(1);
    for (const char *mark : {"\u25b6", "\u2590", "\u25d0", "\u2691", "\u2600", "\u263b"})
        sideColumn->addWidget(tool(QString::fromUtf8(mark), side));
    body->addWidget(side);

    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    body->addLayout(right, 1);

    // The head row.
    auto *head = filled(new QWidget(&window), QColor(0x1e, 0x29, 0x3b));
    head->setFixedHeight(50);
    auto *headRow = new QHBoxLayout(head);
    for (const char *mark : {"W", "f", "I", "V", "X", "S", "A"})
        headRow->addWidget(tool(QString::fromUtf8(mark), head));
    auto *waiting = new QVBoxLayout;
    waiting->addWidget(new QLabel(QStringLiteral("Waiting chats"), head));
    waiting->addWidget(bold(QStringLiteral("+0"), 13, head));
    headRow->addLayout(waiting);
    headRow->addStretch(1);
    for (const char *word : {"Panel", "Notices", "Feedback"})
        headRow->addWidget(tool(QString::fromUtf8(word), head, Qt::ToolButtonTextUnderIcon));
    right->addWidget(head);

    auto *pageRow = new QHBoxLayout;
    right->addLayout(pageRow, 1);

    // The list page.
    auto *list = filled(new QWidget(&window), Qt::white);
    list->setFixedWidth(280);
    auto *listColumn = new QVBoxLayout(list);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(bold(QStringLiteral("Browser profiles"), 17, list), 1);
    for (const char *mark : {"\u21bb", "+", "i"})
        titleRow->addWidget(tool(QString::fromUtf8(mark), list));
    listColumn->addLayout(titleRow);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(tool(QStringLiteral("\u2637"), list));
    auto *search = new QLineEdit(list);
    search->setPlaceholderText(QStringLiteral("Model, name or number"));
    searchRow->addWidget(search, 1);
    searchRow->addWidget(new QPushButton(QStringLiteral("All"), list));
    searchRow->addWidget(tool(QStringLiteral("\u21f5"), list));
    listColumn->addLayout(searchRow);
    auto *view = new QListView(list);
    view->setModel(new QStringListModel(view));
    listColumn->addWidget(view, 1);
    auto *chips = new QHBoxLayout;
    chips->addWidget(tool(QStringLiteral("\u2302"), list));
    for (const char *word : {"All", "Invalid", "Slow"})
        chips->addWidget(new QPushButton(QString::fromUtf8(word), list));
    chips->addStretch(1);
    chips->addWidget(tool(QStringLiteral("\u2630"), list));
    listColumn->addLayout(chips);
    pageRow->addWidget(list);

    // The column of cards.
    auto *info = new QWidget(&window);
    auto *infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(20, 20, 20, 20);
    auto *column = new QWidget(info);
    column->setMaximumWidth(800);
    auto *cards = new QVBoxLayout(column);
    cards->setSpacing(12);
    auto *heading = bold(QStringLiteral("What can browser profiles do for you?"), 15, column);
    heading->setAlignment(Qt::AlignRight);
    cards->addWidget(heading);
    for (const Card &c : Cards)
        cards->addWidget(card(c, column));
    cards->addStretch(1);
    infoRow->addWidget(column, 1, Qt::AlignHCenter);
    pageRow->addWidget(info, 1);

    window.show();
    return app.exec();
}
