// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/list_bar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString heading()
{
    return QStringLiteral("Resource library");
}
QString first()
{
    return QStringLiteral("Category management");
}
QString second()
{
    return QStringLiteral("Change Category");
}
QString third()
{
    return QStringLiteral("Refresh");
}

// Lays the bar out until its controls stand still (a fold asks for another layout).
void settle()
{
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Where the bar runs short the actions give way from the last one, to their icons alone with the
// whole text in the tip, and the title reads whole; only a bar too short for the title beside
// the icons cuts the title, its whole text then in its tip. text() always holds the whole text.
TEST(ListBar, ActionsGiveWayFromTheLastAndTheTitleReadsWhole)
{
    QWidget screen; // the bar's width is the screen's to give
    screen.resize(900, 60);
    ListBar &bar = *new ListBar(&screen);
    bar.setTitle(&heading);
    bar.setActions({{&first, 0xF02B, {}}, {&second, 0xF02B, {}}, {&third, 0xF021, {}}});
    screen.show();
    bar.resize(2000, 40);
    settle();
    const int whole = bar.sizeHint().width();
    const auto tips = [&] {
        QStringList out{bar.title()->toolTip()};
        for (QToolButton *b : bar.actionButtons())
            out << b->toolTip();
        return out;
    };
    const QToolButton *last = bar.actionButtons().at(2);
    const int lastText = last->fontMetrics().horizontalAdvance(third());
    struct Case
    {
        const char *name;
        int width;
        QStringList tips;
        bool titleWhole;
    };
    const Case cases[] = {
        {"room for all", whole + 40, {QString(), QString(), QString(), QString()}, true},
        {"the last folds", whole - lastText / 2, {QString(), QString(), QString(), third()}, true},
        {"the last two fold", whole - lastText - bar.actionButtons().at(1)->fontMetrics().horizontalAdvance(second()) / 2,
         {QString(), QString(), second(), third()}, true},
        {"no room for the title", 90, {heading(), first(), second(), third()}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bar.resize(c.width, bar.sizeHint().height());
        settle();
        EXPECT_EQ(tips(), c.tips);
        EXPECT_EQ(bar.title()->width() >= bar.title()->sizeHint().width(), c.titleWhole) << bar.title()->width();
        EXPECT_EQ(bar.title()->text(), heading());
        EXPECT_EQ(last->text(), third());
        for (QToolButton *b : bar.actionButtons())
            EXPECT_LE(b->geometry().right(), std::max(bar.width(), bar.minimumSizeHint().width())) << b->text().toStdString();
        if (c.titleWhole)
            EXPECT_LE(bar.minimumSizeHint().width(), c.width) << "a screen may make the bar narrower";
    }
}

// In a column, which gives the bar the height it asks for at its width, the last actions go onto
// a second line with their whole texts where the first line is short of them, and come back where
// it has room; only where the second line could not hold them whole do they fold as above.
TEST(ListBar, InAColumnTheLastActionsGoOntoASecondLineWhole)
{
    QWidget screen;
    auto *column = new QVBoxLayout(&screen);
    column->setContentsMargins(0, 0, 0, 0);
    ListBar &bar = *new ListBar(&screen);
    column->addWidget(&bar);
    column->addStretch();
    bar.setTitle(&heading);
    bar.setActions({{&first, 0xF02B, {}}, {&second, 0xF02B, {}}, {&third, 0xF021, {}}});
    screen.resize(2000, 300);
    screen.show();
    settle();
    const int oneLine = bar.height();
    const int whole = bar.sizeHint().width();
    const int gap = bar.row()->spacing();
    const auto full = [&](int i) { return bar.actions().at(i)->fullWidth(); };
    int icons = 0; // the three folded, each after a gap
    for (const TitleAction *action : bar.actions())
        icons += action->leastWidth() + gap;
    struct Case
    {
        const char *name;
        int width;
        qsizetype wrappedFrom;
    };
    const Case cases[] = {
        {"room for all", whole + 40, 3},
        {"the last on the second line", whole - full(2) / 2, 2},
        {"the last two on the second line", whole - full(2) - gap - full(1) / 2, 1},
        {"back on one line", whole, 3},
        {"the second line too short: they fold", bar.title()->sizeHint().width() + icons + 4, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        screen.resize(c.width, 300);
        settle();
        ASSERT_EQ(bar.width(), c.width);
        EXPECT_EQ(bar.wrappedFrom(), c.wrappedFrom);
        EXPECT_GE(bar.title()->width(), bar.title()->sizeHint().width());
        EXPECT_EQ(bar.title()->toolTip(), QString());
        const bool wrapped = c.wrappedFrom < 3;
        const bool fits = c.width >= whole;
        EXPECT_EQ(bar.height() > oneLine, wrapped) << bar.height();
        for (int i = 0; i < 3; ++i) {
            const TitleAction *action = bar.actions().at(i);
            SCOPED_TRACE(action->text().toStdString());
            // Whole on either line; folded, the whole text in the tip, only where neither has room.
            EXPECT_EQ(action->shownText() == action->text(), wrapped || fits);
            EXPECT_EQ(action->toolTip().isEmpty(), wrapped || fits);
            EXPECT_LE(action->geometry().right(), bar.width() - 1);
            EXPECT_LE(action->geometry().bottom(), bar.height() - 1);
            EXPECT_EQ(action->geometry().top() > bar.row()->geometry().bottom(), i >= c.wrappedFrom);
        }
    }
}

} // namespace
