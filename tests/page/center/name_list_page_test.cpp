// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/ftag_api.h"
#include "api/label_api.h"
#include "api/proxy_api.h"
#include "center_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/form/name_kinds.h"
#include "language_switch.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

class NameLists : public CenterScreenTest<NameListPage>
{
protected:
    QList<QJsonObject> &rows(const char *table) { return server->state().tables[QString::fromLatin1(table)]; }

    void seed(const char *table, int count)
    {
        rows(table).clear();
        for (int i = 1; i <= count; ++i)
            rows(table) << QJsonObject{{QStringLiteral("id"), i},
                                       {QStringLiteral("uid"), 1001},
                                       {QStringLiteral("name"), QStringLiteral("n%1").arg(i)},
                                       {QStringLiteral("create_at"), 1767225600 + i}};
    }

    void open(NameListKind kind, int shown)
    {
        page = std::make_unique<NameListPage>(std::move(kind));
        page->show();
        ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == shown; }));
    }

};

TEST_F(NameLists, LabelsAddChangeAndDelete)
{
    seed("labels", 3);
    open(NameKinds::labels(), 3);

    // The label form stays open after a successful add (a second Submit adds again); the operator
    // leaves it with its back arrow, and the list shows the new labels only after Refresh.
    page->add();
    auto *form = page->findChild<NameFormPage *>();
    ASSERT_TRUE(form);
    form->findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return posts(QStringLiteral("/label/add")).size() == 1; }));
    EXPECT_EQ(QJsonDocument::fromJson(posts(QStringLiteral("/label/add")).value(0)).object().value(QLatin1String("name")),
              QJsonValue(QString())) << "the name goes as typed, empty too";
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.size() > 0; }));
    QTest::qWait(20);
    ASSERT_EQ(page->findChild<NameFormPage *>(), form) << "the form stays open";
    form->field()->setText(QStringLiteral("Second"));
    form->findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return posts(QStringLiteral("/label/add")).size() == 2; }));
    auto *back = page->findChild<QToolButton *>(QStringLiteral("subScreenBack"));
    ASSERT_TRUE(back);
    back->click();
    ASSERT_TRUE(waitUntil([&] { return page->findChild<NameFormPage *>() == nullptr; }));
    QTest::qWait(50);
    EXPECT_EQ(page->list()->state().items.size(), 3) << "not reloaded when the form goes";
    nowMs += 4000; // past the refresh's cache age of 3 s
    page->list()->actionButtons().at(2)->click(); // "Refresh"
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 5; }));

    for (NameRecord &n : page->list()->state().items)
        n.selected = n.id <= 2;
    page->change();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::c53()); }));
    EXPECT_EQ(page->findChild<NameFormPage *>(), nullptr);

    page->list()->state().items[1].selected = false;
    page->change();
    form = page->findChild<NameFormPage *>();
    ASSERT_TRUE(form);
    form->field()->setText(QStringLiteral("VIP"));
    form->findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return posts(QStringLiteral("/label/mod")).size() == 1; }));
    EXPECT_EQ(rows("labels").first().value(QLatin1String("name")).toString(), QStringLiteral("VIP"));
    page->pop();

    for (NameRecord &n : page->list()->state().items)
        n.selected = n.id <= 2;
    // Asked first: Cancel sends nothing, Delete sends the ticked ids.
    page->remove();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page.get()) != nullptr; }));
    ConfirmDialog::current(page.get())->cancelButton()->click();
    QTest::qWait(20);
    EXPECT_TRUE(posts(QStringLiteral("/label/delete")).isEmpty());
    page->remove();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page.get()) != nullptr; }));
    ConfirmDialog::current(page.get())->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 3; }));
    const QJsonArray ids = QJsonDocument::fromJson(posts(QStringLiteral("/label/delete")).value(0)).object().value(QLatin1String("ids")).toArray();
    EXPECT_EQ(ids, (QJsonArray{1, 2}));
}

// The kind of name stands inside the field at its end, in every language, and a name too long
// for the field never runs under it.
TEST_F(NameLists, TheFormsSuffixStandsInsideItsFieldWhereTypingNeverReaches)
{
    seed("labels", 1);
    open(NameKinds::labels(), 1);
    page->resize(1400, 900);
    page->add();
    auto *form = page->findChild<NameFormPage *>();
    ASSERT_TRUE(form);
    QLineEdit *edit = form->field();
    edit->setText(QString(200, QLatin1Char('W')));
    edit->end(false);
    auto *suffix = form->findChild<QLabel *>(QStringLiteral("NameKind"));
    ASSERT_TRUE(suffix);
    MvTest::afterEachSwitch([&] {
        ASSERT_TRUE(waitUntil([&] { return suffix->text() == S::label() && suffix->isVisible(); }));
        QApplication::sendPostedEvents();
        EXPECT_EQ(edit->width(), 400);
        const QRect after(suffix->mapTo(edit, QPoint(0, 0)), suffix->size());
        EXPECT_TRUE(edit->rect().contains(after)) << "inside the field";
        EXPECT_GT(after.left(), edit->width() / 2) << "at its end";
        EXPECT_GE(suffix->width(), suffix->sizeHint().width()) << "read whole";
        EXPECT_LE(edit->rect().right() - edit->textMargins().right(), after.left())
            << "the typed text ends before it";
    });
}

TEST_F(NameLists, ProxyGroupsUseTheSameScreen)
{
    seed("proxy_groups", 2);
    open(NameKinds::proxyGroups(), 2);
    page->list()->state().items.first().selected = true;
    page->remove();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page.get()) != nullptr; }));
    ConfirmDialog::current(page.get())->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 1; }));
    EXPECT_EQ(rows("proxy_groups").size(), 1);
}

// Labels and proxy groups open on an answer up to ten minutes old; their form stays open after an
// add, and the list is not read again until asked.
TEST_F(NameLists, ListsOpenOnATenMinuteAnswerAndAddsKeepTheFormOpen)
{
    struct Case
    {
        NameListKind kind;
        const char *table;
        const char *add;
    };
    const Case cases[] = {{NameKinds::labels(), "labels", "/label/add"},
                          {NameKinds::proxyGroups(), "proxy_groups", "/proxy_group/add"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        seed(c.table, 2);
        auto ages = std::make_shared<QList<qint64>>();
        NameListKind kind = c.kind;
        kind.list = [ages, list = c.kind.list](qint64 p, qint64 rows, qint64 sec) {
            *ages << sec;
            return list(p, rows, sec);
        };
        open(kind, 2);
        EXPECT_EQ(*ages, QList<qint64>{600});
        page->add();
        auto *form = page->findChild<NameFormPage *>();
        ASSERT_TRUE(form);
        const qsizetype added = posts(QString::fromLatin1(c.add)).size();
        const qsizetype told = toasts.texts.size();
        form->findChild<QLineEdit *>()->setText(QStringLiteral("new one"));
        form->findChild<QToolButton *>(QStringLiteral("submit"))->click();
        // The success toast is told as the add ends, with whatever comes of it.
        ASSERT_TRUE(waitUntil([&] { return toasts.texts.size() > told; }));
        EXPECT_EQ(posts(QString::fromLatin1(c.add)).size(), added + 1);
        EXPECT_TRUE(std::any_of(rows(c.table).cbegin(), rows(c.table).cend(),
                                [](const QJsonObject &row) { return row.value("name") == QLatin1String("new one"); }))
            << "added";
        EXPECT_EQ(page->findChild<NameFormPage *>(), form) << "the form stays open";
        EXPECT_EQ(ages->size(), 1) << "no reload";
        page.reset();
    }
}

TEST_F(NameLists, ALaterPageKeepsTheOtherLabelsInTheBox)
{
    seed("labels", 5);
    ASSERT_TRUE(run(LabelApi::labels.list(1, 1000, 0)).ok);
    EXPECT_EQ(Boxes::labels().all().size(), 5);
    ASSERT_TRUE(run(LabelApi::labels.list(2, 2, 0)).ok);
    EXPECT_EQ(Boxes::labels().all().size(), 5) << "page 2 adds, it does not replace";
    rows("labels").removeLast();
    ASSERT_TRUE(run(LabelApi::labels.list(1, 1000, 0)).ok);
    EXPECT_EQ(Boxes::labels().all().size(), 4) << "a full list replaces";
}

// Past the first page of 1,000: each page adds its entries, none drops those of another page, and
// only an answer that holds all of them replaces the box (labels and file tags alike).
TEST_F(NameLists, PagesPastTheFirstThousandKeepEveryEntry)
{
    seed("labels", 1500);
    seed("ftags", 1500);
    ASSERT_TRUE(run(LabelApi::labels.list(1, 10000, 0)).ok);
    ASSERT_TRUE(run(FtagApi::tags.list(1, 10000, 0)).ok);
    EXPECT_EQ(Boxes::labels().all().size(), 1500) << "the whole list replaces";
    EXPECT_EQ(Boxes::ftags().all().size(), 1500);
    rows("labels").removeLast();
    rows("ftags").removeLast();
    for (const qint64 page : {1, 2}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(run(LabelApi::labels.list(page, 1000, 0)).ok);
        ASSERT_TRUE(run(FtagApi::tags.list(page, 1000, 0)).ok);
        EXPECT_EQ(Boxes::labels().all().size(), 1500) << "a page of 1,000 drops none of the others";
        EXPECT_EQ(Boxes::ftags().all().size(), 1500);
    }
    rows("labels").first().insert(QStringLiteral("name"), QStringLiteral("renamed"));
    ASSERT_TRUE(run(LabelApi::labels.list(1, 1000, 0)).ok);
    EXPECT_EQ(Boxes::labels().find(1)->name, QStringLiteral("renamed")) << "a page updates its entries";
    ASSERT_TRUE(run(LabelApi::labels.list(1, 10000, 0)).ok);
    ASSERT_TRUE(run(FtagApi::tags.list(1, 10000, 0)).ok);
    EXPECT_EQ(Boxes::labels().all().size(), 1499) << "the whole list again replaces";
    EXPECT_EQ(Boxes::ftags().all().size(), 1499);
}

} // namespace
