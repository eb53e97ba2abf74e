// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/pick/choice_popup.h"
#include "language_switch.h"
#include "view_fixture.h"

#include <generated/l10n.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace {

using MvTest::spin;

class ChoicePopupTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        MvTest::ViewTest::SetUp();
        anchor = new QToolButton(window.get());
        anchor->move(20, 20);
        anchor->show();
        for (qint64 id = 1; id <= 300; ++id)
            entries << ChoiceEntry{id, QStringLiteral("Label %1").arg(id, 3, 10, QLatin1Char('0'))};
    }

    ChoicePopup *open(ChoicePopup::Spec spec)
    {
        spec.entries = entries;
        popup = ChoicePopup::open(anchor, std::move(spec), [this](std::optional<QList<qint64>> got) {
            ++answers;
            answer = std::move(got);
        });
        spin(std::chrono::milliseconds(5));
        return popup;
    }

    static ChoicePopup::Spec several(QList<qint64> ticked)
    {
        ChoicePopup::Spec spec;
        spec.title = [] { return QStringLiteral("Label"); };
        spec.ticked = std::move(ticked);
        return spec;
    }
    static ChoicePopup::Spec one(bool pinned = true)
    {
        ChoicePopup::Spec spec;
        spec.mode = ChoicePopup::Mode::One;
        if (pinned)
            spec.first = PinnedChoice{0, [] { return QStringLiteral("Select all"); }};
        return spec;
    }

    int shown() const { return popup->listView()->model()->rowCount(); }
    QString text(int row) const { return popup->listView()->model()->index(row, 0).data().toString(); }
    void tap(int row)
    {
        QListView *list = popup->listView();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    }
    void search(const QString &typed)
    {
        popup->searchField()->clear();
        QTest::keyClicks(popup->searchField(), typed);
    }

    QToolButton *anchor = nullptr;
    QList<ChoiceEntry> entries;
    QPointer<ChoicePopup> popup;
    int answers = 0;
    std::optional<QList<qint64>> answer;
};

// Three hundred labels: a bounded list on the screen, narrowed by the search (case aside); ticks
// made under one search stay under the next; closing answers the ticks in entry order, once.
TEST_F(ChoicePopupTest, SeveralAreTickedUnderASearchAndAnsweredOnClose)
{
    open(several({250}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shown(), 300);
    EXPECT_LE(popup->listView()->height(), ChoicePopup::MaxListHeight);
    const QRect room = popup->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(popup->frameGeometry())) << "kept on the screen";

    search(QStringLiteral("label 01"));
    EXPECT_EQ(shown(), 10); // 010 ... 019
    EXPECT_EQ(text(0), QStringLiteral("Label 010"));
    tap(2);
    tap(3);
    tap(3); // ticked and unticked again
    search(QStringLiteral("29"));
    EXPECT_EQ(text(0), QStringLiteral("Label 029"));
    tap(0);
    EXPECT_EQ(popup->tickedIds(), (QList<qint64>{12, 29, 250}));
    EXPECT_EQ(answers, 0);

    QTest::keyClick(popup->searchField(), Qt::Key_Escape);
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, (QList<qint64>{12, 29, 250}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull()) << "the popup goes once closed";
}

// One: the entry clicked is the answer; the pinned first entry stays whatever the search; Enter
// takes the first entry found; closing without a choice answers nothing.
TEST_F(ChoicePopupTest, OneIsTheEntryClickedOrNothing)
{
    open(one());
    EXPECT_EQ(shown(), 301);
    search(QStringLiteral("label 120"));
    ASSERT_EQ(shown(), 2);
    EXPECT_EQ(text(0), QStringLiteral("Select all"));
    tap(1);
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, (QList<qint64>{120}));

    open(one());
    search(QStringLiteral("7"));
    QTest::keyClick(popup->searchField(), Qt::Key_Return);
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(answer, (QList<qint64>{7}));

    open(one());
    tap(0);
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(answer, (QList<qint64>{0}));

    open(one(false));
    popup->close();
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(answers, 4);
    EXPECT_FALSE(answer.has_value());
}

// Held open across a language switch, the popup's own texts (its title, the search hint and the
// pinned entry) are those of the new language; the entries, outside text, and a search typed
// before stay as they were.
TEST_F(ChoicePopupTest, OwnTextsFollowALanguageSwitchWhileOpen)
{
    ChoicePopup::Spec spec = one();
    spec.title = &S::label;
    spec.first = PinnedChoice{0, &S::selAll};
    open(std::move(spec));
    search(QStringLiteral("label 120"));
    const auto *title = popup->findChild<QLabel *>(QStringLiteral("PickerTitle"));
    ASSERT_NE(title, nullptr);
    MvTest::afterEachSwitch([&] {
        ASSERT_TRUE(popup);
        EXPECT_EQ(title->text(), S::label());
        EXPECT_EQ(popup->searchField()->placeholderText(), S::searchKey());
        ASSERT_EQ(shown(), 2) << "the search stays, the pinned entry with it";
        EXPECT_EQ(text(0), S::selAll());
        EXPECT_EQ(text(1), QStringLiteral("Label 120"));
    });
    tap(0);
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(answer, (QList<qint64>{0}));
}

} // namespace
