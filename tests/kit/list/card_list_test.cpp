// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/card_list.h"
#include "language_switch.h"
#include "kit/toast/toast_pill.h"
#include "kit/widgets/plain_tip.h"
#include "memory_box.h"
#include "view_fixture.h"

#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

using namespace std::chrono_literals;
using MvTest::spin;

namespace {

struct Card
{
    QString key;
    QString text;
    int lines = 1;
    bool operator==(const Card &) const = default;
};

// Paints each card's text and counts, per key, what the list asked of it.
class CountingDelegate : public CardDelegate<Card>
{
public:
    explicit CountingDelegate(int fixedHeight)
        : CardDelegate<Card>(fixedHeight)
    {
    }

    mutable QHash<QString, int> painted;
    mutable QHash<QString, int> measured;
    mutable QHash<QString, QString> drawnText;
    QHash<QString, QString> tips; // by key; a card of no key here has no tips

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const Card &card) const override
    {
        ++painted[card.key];
        drawnText[card.key] = card.text;
        p->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, card.text);
    }
    int cardHeight(const Card &card, int) const override
    {
        ++measured[card.key];
        return 30 * card.lines;
    }
    std::optional<QString> cardTip(const QStyleOptionViewItem &, const Card &card, const QPoint &) const override
    {
        return tips.contains(card.key) ? std::optional(tips.value(card.key)) : std::nullopt;
    }
};

class CardListTest : public MvTest::ViewTest
{
protected:
    void open(int fixedHeight = 40)
    {
        delegate = new CountingDelegate(fixedHeight);
        cards = new CardList<Card>([](const Card &c) { return c.key; }, delegate, window.get());
        cards->setGeometry(window->rect());
        cards->show();
    }

    static QList<Card> three()
    {
        return {{QStringLiteral("a"), QStringLiteral("Ana")},
                {QStringLiteral("b"), QStringLiteral("Bruno")},
                {QStringLiteral("c"), QStringLiteral("Carla")}};
    }

    // Waits until the view has painted its rows and paints nothing more, then forgets the counts.
    void settle()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return delegate->painted.size() == cards->model()->rowCount(); }, 30000));
        for (int quiet = 0; quiet < 100 && !delegate->painted.isEmpty(); ++quiet) {
            delegate->painted.clear();
            spin(20ms);
        }
        delegate->painted.clear();
        delegate->measured.clear();
    }

    QWidget *viewport() const { return cards->view()->viewport(); }

    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }

    CountingDelegate *delegate = nullptr;
    CardList<Card> *cards = nullptr;
};

// Rows are drawn from the records; setting them again with one record changed redraws that row
// and no other; another key list starts over.
TEST_F(CardListTest, OneChangedRecordRedrawsItsRowOnly)
{
    open();
    cards->setRows(three());
    settle();
    EXPECT_EQ(delegate->drawnText.value(QStringLiteral("b")), QStringLiteral("Bruno"));
    EXPECT_EQ(cards->view()->visualRect(cards->model()->index(1)).height(), 40);

    QSignalSpy changed(cards->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(cards->model(), &QAbstractItemModel::modelReset);
    QList<Card> next = three();
    next[1].text = QStringLiteral("Bruno M.");
    cards->setRows(next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate->painted.isEmpty(); }, 30000));
    spin(20ms);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(delegate->painted.value(QStringLiteral("b")), 1);
    EXPECT_EQ(delegate->painted.value(QStringLiteral("a")), 0);
    EXPECT_EQ(delegate->painted.value(QStringLiteral("c")), 0);
    EXPECT_EQ(delegate->drawnText.value(QStringLiteral("b")), QStringLiteral("Bruno M."));

    cards->setRows(next);
    EXPECT_EQ(changed.size(), 1) << "the same records redraw nothing";
    EXPECT_TRUE(cards->model()->update({QStringLiteral("c"), QStringLiteral("Carla R.")}));
    EXPECT_FALSE(cards->model()->update({QStringLiteral("z"), QStringLiteral("nobody")}));
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.last().at(0).toModelIndex().row(), 2);

    next.removeAt(0);
    cards->setRows(next);
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(cards->model()->keys(), (QStringList{"b", "c"}));
}

// A card's own words (a stand-in for a missing name, "Yesterday") are made as it is painted, so a
// language switch paints every card again, with no change of its record.
TEST_F(CardListTest, ALanguageSwitchPaintsEveryCardAgain)
{
    open();
    cards->setRows(three());
    settle();
    MvTest::afterEachSwitch([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return delegate->painted.size() == 3; }, 30000));
        delegate->painted.clear();
    });
}

// A box that the list follows redraws the cards of the keys it writes, not the others.
TEST_F(CardListTest, AFollowedBoxRedrawsTheCardsOfItsKeys)
{
    open();
    MvTest::MemoryBox box(QStringLiteral("cards"));
    cards->followBox(&box);
    cards->setRows(three());
    settle();
    QSignalSpy changed(cards->model(), &QAbstractItemModel::dataChanged);
    box.put(QStringLiteral("c"), 1);
    box.put(QStringLiteral("x"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() == 1 && !delegate->painted.isEmpty(); }, 30000));
    spin(20ms);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 2);
    EXPECT_EQ(delegate->painted.value(QStringLiteral("c")), 1);
    EXPECT_EQ(delegate->painted.value(QStringLiteral("a")), 0);
}

// A write of many keys (a synchronisation of a whole address book) and a setRows with many
// changed records are each one change over the rows they touch, not one per row; the rows between
// keep their revisions, so they are neither measured nor drawn as changed.
TEST_F(CardListTest, ManyChangedRowsAreOneChange)
{
    open();
    MvTest::MemoryBox box(QStringLiteral("cards"));
    cards->followBox(&box);
    QList<Card> rows;
    for (const char *key : {"a", "b", "c", "d", "e"})
        rows.append({QString::fromLatin1(key), QString::fromLatin1(key).toUpper()});
    cards->setRows(rows);
    settle();
    const auto revision = [&](int row) {
        return cards->model()->index(row).data(CardListModelBase::RevisionRole).toULongLong();
    };
    const quint64 middle = revision(2);
    const quint64 before = revision(1);
    QSignalSpy changed(cards->model(), &QAbstractItemModel::dataChanged);
    box.putAll({{QStringLiteral("d"), 1}, {QStringLiteral("b"), 1}, {QStringLiteral("x"), 1}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() >= 1; }, 30000));
    spin(20ms);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 3);
    EXPECT_NE(revision(1), before);
    EXPECT_EQ(revision(2), middle) << "a row between the changed ones stays as it was";

    rows[0].text = QStringLiteral("A2");
    rows[4].text = QStringLiteral("E2");
    cards->setRows(rows);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(1).at(1).toModelIndex().row(), 4);
    EXPECT_EQ(revision(2), middle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate->drawnText.value(QStringLiteral("e")) == QStringLiteral("E2"); }, 30000));
    EXPECT_EQ(delegate->drawnText.value(QStringLiteral("a")), QStringLiteral("A2"));
}

// A write of a whole list's keys (an address book synchronised again) is one change over every
// row, each with a new revision, found without a lookup per key.
TEST_F(CardListTest, AWriteOfTheWholeListRedrawsEveryRow)
{
    open();
    MvTest::MemoryBox box(QStringLiteral("cards"));
    cards->followBox(&box);
    QList<Card> rows;
    QList<QPair<QString, QVariant>> written;
    for (qsizetype i = 0; i < CardListModelBase::ManyKeys; ++i) {
        rows.append({QStringLiteral("k%1").arg(i), QStringLiteral("K%1").arg(i)});
        if (i % 4 != 1) // three in four, past half the rows
            written.append({rows.last().key, 1});
    }
    written.append({QStringLiteral("elsewhere"), 1});
    while (written.size() < CardListModelBase::ManyKeys)
        written.append({QStringLiteral("elsewhere%1").arg(written.size()), 1});
    cards->setRows(rows);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate->painted.isEmpty(); }, 30000));
    spin(50ms);
    const auto revision = [&](int row) {
        return cards->model()->index(row).data(CardListModelBase::RevisionRole).toULongLong();
    };
    QList<quint64> before;
    for (int row = 0; row < rows.size(); ++row)
        before.append(revision(row));
    QSignalSpy changed(cards->model(), &QAbstractItemModel::dataChanged);
    box.putAll(written);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() >= 1; }, 30000));
    spin(20ms);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), rows.size() - 1);
    for (int row = 0; row < rows.size(); ++row)
        ASSERT_NE(revision(row), before.at(row)) << row;
}

// Cards of varying height are measured once per record and width: a redraw measures nothing, a
// changed record is measured again and moves the cards under it, the others are not measured.
TEST_F(CardListTest, VaryingHeightsAreMeasuredOncePerRecord)
{
    open(0);
    QList<Card> rows = three();
    rows[2].lines = 3;
    cards->setRows(rows);
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate->painted.size() == 3; }, 30000));
    EXPECT_EQ(cards->view()->visualRect(cards->model()->index(2)).height(), 90);
    settle();

    cards->view()->viewport()->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate->painted.size() == 3; }, 30000));
    EXPECT_TRUE(delegate->measured.isEmpty()) << "a redraw measures nothing again";

    rows[0].lines = 2;
    cards->setRows(rows);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cards->view()->visualRect(cards->model()->index(1)).top() == 60; },
                                30000)) << "the rows under it move down";
    EXPECT_EQ(cards->view()->visualRect(cards->model()->index(0)).height(), 60);
    EXPECT_GE(delegate->measured.value(QStringLiteral("a")), 1);
    EXPECT_EQ(delegate->measured.value(QStringLiteral("b")), 0);
    EXPECT_EQ(delegate->measured.value(QStringLiteral("c")), 0);
}

// A tool tip over a card is the card's own, shown as written (markup included); where the card
// tells nothing the tip showing goes, and a card without tips leaves the event to the plain
// delegate, which finds no tip in the model.
TEST_F(CardListTest, ATipOverACardIsTheCardsOwnAsWritten)
{
    open();
    const QString markup = QStringLiteral("<b>Ana</b> & co");
    delegate->tips = {{QStringLiteral("a"), markup}, {QStringLiteral("b"), QString()}};
    cards->setRows(three());
    settle();
    QListView *view = cards->view();
    const auto help = [&](int row) {
        const QModelIndex index = cards->model()->index(row);
        QStyleOptionViewItem option;
        option.rect = view->visualRect(index);
        const QPoint at = option.rect.center();
        QHelpEvent event(QEvent::ToolTip, at, viewport()->mapToGlobal(at));
        return delegate->helpEvent(&event, view, option, index);
    };
    QToolTip::hideText();

    EXPECT_TRUE(help(0));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), PlainTip::of(markup));
    // A tip goes a moment after it is told to.
    const auto hidden = [] { return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000); };
    EXPECT_TRUE(help(1)) << "a part that tells nothing answers the event";
    EXPECT_TRUE(hidden());
    ASSERT_TRUE(help(0));
    EXPECT_FALSE(help(2)) << "no tip in the model for the plain delegate";
    EXPECT_TRUE(hidden());
}

// The empty state takes the list's place while there are no rows, unless the list does not allow
// it at the moment.
TEST_F(CardListTest, TheEmptyStateShowsWithoutRows)
{
    open();
    auto *empty = new QLabel(QStringLiteral("nothing yet"));
    cards->setEmptyState(empty);
    EXPECT_TRUE(cards->isShowingEmptyState());
    cards->setRows(three());
    EXPECT_FALSE(cards->isShowingEmptyState());
    EXPECT_EQ(cards->currentWidget(), cards->view());
    cards->setRows({});
    EXPECT_TRUE(cards->isShowingEmptyState());
    cards->setEmptyAllowed(false);
    EXPECT_FALSE(cards->isShowingEmptyState());
    cards->setEmptyAllowed(true);
    EXPECT_TRUE(empty->isVisible());
}

// A wheel past the top and a drag down from the top each run the sync once; the release that ends
// the drag taps no card; a failed sync toasts its message. A short press taps, a long one holds.
TEST_F(CardListTest, PullRunsTheSyncAndPressesTapOrHold)
{
    open();
    cards->setRows(three());
    int syncs = 0;
    ApiResult answer{true, {}};
    cards->setPull([&]() -> QCoro::Task<ApiResult> {
        ++syncs;
        co_return answer;
    });
    QSignalSpy tapped(cards, &CardListBase::tapped);
    QSignalSpy held(cards, &CardListBase::held);
    spin(30ms);

    const QPoint top(20, 10);
    QWheelEvent wheel(top, viewport()->mapToGlobal(top), QPoint(), QPoint(0, PullRefresh::WheelPull), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &wheel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return syncs == 1 && !cards->pull()->running(); }, 30000));

    send(QEvent::MouseButtonPress, top, Qt::LeftButton);
    send(QEvent::MouseMove, top + QPoint(0, PullRefresh::DragPull + 5), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, top + QPoint(0, PullRefresh::DragPull + 5), Qt::NoButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return syncs == 2 && !cards->pull()->running(); }, 30000));
    EXPECT_EQ(tapped.size(), 0);

    answer = {false, QStringLiteral("device offline")};
    QApplication::sendEvent(viewport(), &wheel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return syncs == 3 && !cards->pull()->running(); }, 30000));
    auto *pill = qobject_cast<ToastPill *>(current());
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->text(), QStringLiteral("device offline"));
    EXPECT_EQ(cards->rows().size(), 3) << "the list keeps its rows";

    const QPoint second = cards->view()->visualRect(cards->model()->index(1)).center();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, second);
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(cards->recordAt(tapped.at(0).at(0).toModelIndex())->text, QStringLiteral("Bruno"));
    EXPECT_EQ(tapped.at(0).at(1).toPoint(), second);

    QTest::mousePress(viewport(), Qt::LeftButton, {}, second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.size() == 1; }, 30000));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(tapped.size(), 1) << "a long press is no tap";
}

} // namespace
