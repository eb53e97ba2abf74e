// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/form/labelled_field.h"
#include "kit/pick/country_code_picker.h"
#include "page/center/card/ws_card_pages.h"
#include "page/center/shunt/wa_link_pages.h"
#include "util/config/deployment.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {


class ShuntLinks : public CenterScreenTest<WaLikePage>
{
protected:
    QList<QJsonObject> &rows() { return server->state().tables[QStringLiteral("wa_links")]; }

    void seed(int count)
    {
        rows().clear();
        for (int i = 1; i <= count; ++i)
            rows() << QJsonObject{{"id", i},          {"uid", 1001}, {"count", 5 * i}, {"number", qint64(13800000000 + i)},
                                  {"country_code", i == 1 ? 999 : 86}, {"greet", QStringLiteral("hello %1").arg(i)},
                                  {"at", 1767225600}};
    }

    void open(int shown)
    {
        page = std::make_unique<WaLikePage>();
        page->resize(1200, 700);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == shown; }));
    }

    QJsonObject lastPost(const char *path)
    {
        return QJsonDocument::fromJson(posts(QString::fromLatin1(path)).value(posts(QString::fromLatin1(path)).size() - 1)).object();
    }

    // Opens the list with its loads' cache ages recorded and its delayed steps held back.
    void openRecorded(int shown)
    {
        page = std::make_unique<WaLikePage>();
        page->list()->state().setFetch([this](int p, int, int age) {
            ages << age;
            return WaLinks::fetch(p, age);
        });
        page->setLater([this](std::chrono::milliseconds pause, std::function<void()> step) {
            later.append({pause, std::move(step)});
        });
        page->resize(1200, 700);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == shown; }));
    }

    QList<int> ages;
    QList<std::pair<std::chrono::milliseconds, std::function<void()>>> later;
};

TEST_F(ShuntLinks, ListShowsTheAddressAndTheNumbers)
{
    Settings::phone.set(8613800001111);
    seed(120);
    open(50);
    EXPECT_EQ(page->list()->state().pageCount, 3) << "120 entries are pages of 50, 50 and 20";
    const QList<SysColumn> &columns = page->list()->model()->columns();
    EXPECT_EQ(columns.constFirst().fixedWidth, 80) << "ID";
    EXPECT_EQ(columns.constLast().heading(), S::createAt());
    EXPECT_EQ(columns.constLast().fixedWidth, 210);
    ASSERT_EQ(columns.at(2).heading(), S::greetings());
    EXPECT_TRUE(columns.at(2).oneLine) << "a greeting stands on one line, cut with an ellipsis";
    const QString address = Deployment::current().webHost + QStringLiteral("/wa/8613800001111");
    EXPECT_EQ(page->addressLabel()->text(), QStringLiteral("分流链接: ") + address);
    page->findChild<QPushButton *>(QStringLiteral("copyAddress"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), address);
    EXPECT_TRUE(toasts.texts.contains(S::copySuccess()));

    WaLinkModel entry;
    entry.countryCode = 86;
    entry.number = 13800000002;
    EXPECT_EQ(WaLinks::numberText(entry), QStringLiteral("+8613800000002"));
    entry.countryCode = 999;
    EXPECT_TRUE(WaLinks::flagCountry(entry).isEmpty()) << "no country's code begins 999: the text alone";

    // Change: exactly one tick.
    page->change();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::selectOneItem()); }));
    page->list()->state().items[0].selected = true;
    page->list()->state().items[1].selected = true;
    page->change();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::c53()); }));
    EXPECT_EQ(page->findChild<ShuntChangePage *>(), nullptr);

    // Reset needs no tick; Delete asks first and sends the ticked ids in list order. The list
    // is read back a second after the reset, allowed an answer two seconds old.
    nowMs += 3000;
    page->resetCount();
    ASSERT_TRUE(waitUntil([&] { return posts(QStringLiteral("/wa_link/reset_count")).size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.value(0).count == 0; }));
    for (int i : {0, 1, 2})
        page->list()->state().items[i].selected = true;
    page->remove();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page.get()) != nullptr; }));
    ConfirmDialog::current(page.get())->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 47; }));
    EXPECT_EQ(lastPost("/wa_link/delete").value("ids").toArray(), (QJsonArray{1, 2, 3}));
    EXPECT_EQ(page->list()->state().total, 120) << "the old total until the next load";
}

// Each load allows its own age of cached answer; a reset counter is read back only a second after
// the back-end took it, and a refused reset reads nothing.
TEST_F(ShuntLinks, LoadsAllowTheirCacheAges)
{
    seed(60);
    openRecorded(50);
    EXPECT_EQ(ages, QList<int>{600}) << "the opening";

    page->resetCount();
    ASSERT_TRUE(waitUntil([&] { return later.size() == 1; }));
    EXPECT_EQ(later.first().first, std::chrono::milliseconds(1000));
    EXPECT_EQ(ages.size(), 1) << "nothing is read before the pause";
    later.first().second();
    ASSERT_TRUE(waitUntil([&] { return ages.size() == 2; }));
    EXPECT_EQ(ages.last(), 2);

    server->setFault(QStringLiteral("POST /wa_link/reset_count"), Standin::Fault::envelope(500, "not now"));
    page->resetCount();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("not now")); }));
    EXPECT_EQ(later.size(), 1) << "a refused reset is not read back";
    server->clearFaults();

    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 50; }));
    page->findChild<QToolButton *>(QStringLiteral("refresh"))->click();
    ASSERT_TRUE(waitUntil([&] { return ages.size() == 3; }));
    page->list()->pager()->nextButton()->click();
    ASSERT_TRUE(waitUntil([&] { return ages.size() == 4 && page->list()->state().items.size() == 10; }));
    page->list()->state().items[0].selected = true;
    page->change();
    ASSERT_TRUE(page->findChild<ShuntChangePage *>());
    page->pop();
    ASSERT_TRUE(waitUntil([&] { return ages.size() == 5; }));
    EXPECT_EQ(ages, (QList<int>{600, 2, 3, 5, 2})) << "reset, refresh, another page, back from the change form";
}

// The change form: the entry's values; an emptied counter saves 0, a counter with letters is
// refused. (The creation route is driven through the router in shunt_create_route_test.cpp.)
TEST_F(ShuntLinks, ChangeFormRefusesABadCounter)
{
    seed(3);
    open(3);
    page->list()->state().items[1].selected = true;
    page->change();
    auto *change = page->findChild<ShuntChangePage *>();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->numberField()->text(), QStringLiteral("13800000002"));
    EXPECT_EQ(change->picker()->country().dialCode, QStringLiteral("+86"));
    EXPECT_TRUE(change->numberField()->placeholderText().isEmpty())
        << "no hint to type the calling code: the picker beside the number gives it";
    EXPECT_EQ(change->countField()->text(), QStringLiteral("10"));
    change->countField()->setText(QStringLiteral("1x"));
    change->save();
    EXPECT_TRUE(toasts.texts.contains(S::countInvalid()));
    change->countField()->clear();
    change->save();
    ASSERT_TRUE(waitUntil([&] { return page->findChild<ShuntChangePage *>() == nullptr; }));
    const QJsonObject changed = lastPost("/wa_link/mod");
    EXPECT_EQ(changed.value("id").toInteger(), 2);
    EXPECT_EQ(changed.value("count").toInteger(), 0);
    EXPECT_EQ(rows().at(1).value("count").toInteger(), 0);
}

TEST_F(ShuntLinks, TheFormsNumberFieldHoldsAWholeInternationalNumber)
{
    // The form's column is narrow: a long caption must not leave the number a sliver.
    WaLikeCreatePage form;
    form.resize(1000, 600);
    form.show();
    QLineEdit *number = form.numberField();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const int wholeNumber = number->fontMetrics().horizontalAdvance(QStringLiteral("491512345678901"));
    EXPECT_GE(number->width(), wholeNumber);
    EXPECT_GE(form.greetField()->width(), number->width()) << "the greeting has the row's width";

    // Each field's name reads whole on one line, in either language, in that narrow column.
    for (const char *lang : {"en", "zh"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        QCoreApplication::sendPostedEvents();
        const QList<std::pair<QLineEdit *, QString>> names = {{number, S::whatsappNumber()},
                                                               {form.greetField(), S::greetings()}};
        for (const auto &[edit, name] : names) {
            auto *field = qobject_cast<LabelledField *>(edit->parentWidget());
            ASSERT_TRUE(field);
            EXPECT_EQ(field->label(), name);
            EXPECT_FALSE(field->labelView()->wordWrap());
            EXPECT_GE(field->labelView()->width(), field->labelView()->fontMetrics().horizontalAdvance(name));
        }
    }
    S::load(S::localeForLang(QStringLiteral("en")));
}

class Cards : public CenterScreenTest<WsCardListPage>
{
protected:
    QList<QJsonObject> &rows() { return server->state().tables[QStringLiteral("ws_cards")]; }
};

TEST_F(Cards, EveryColumnButTheIdSharesTheWidth)
{
    page = std::make_unique<WsCardListPage>();
    const QList<std::pair<QString, int>> expected = {
        {QStringLiteral("ID"), 80}, {S::company(), 0}, {S::nickname(), 0}, {S::mNumber(), 0}, {S::createAt(), 0}};
    EXPECT_EQ(headingsAndWidths(page->list()->model()), expected);
}

TEST_F(Cards, AddChangeAndDelete)
{
    rows().clear();
    for (int i = 1; i <= 120; ++i)
        rows() << QJsonObject{{"id", i}, {"uid", 1001}, {"org", "Shop"}, {"nickname", QStringLiteral("n%1").arg(i)},
                              {"number", qint64(4915100000000 + i)}, {"create_at", 0}};
    page = std::make_unique<WsCardListPage>();
    page->show();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 50; }));
    EXPECT_EQ(page->list()->state().pageCount, 3);
    EXPECT_EQ(page->list()->model()->index(0, 5).data().toString(), QStringLiteral("--"));

    page->add();
    auto *form = page->findChild<WsCardChangePage *>();
    ASSERT_TRUE(form);
    const auto caption = [form](const char *id) {
        const auto *label = form->findChild<QLabel *>(QLatin1String(id) + QLatin1String("_caption"));
        return label ? label->text() : QString();
    };
    EXPECT_EQ(caption("org"), S::org()) << "the organisation's own caption, not the list's column";
    EXPECT_EQ(caption("nickname"), S::nickname());
    EXPECT_EQ(caption("number"), S::mNumber());
    form->field(QStringLiteral("org"))->setText(QStringLiteral("Velo"));
    form->field(QStringLiteral("nickname"))->setText(QStringLiteral("  "));
    form->field(QStringLiteral("number"))->setText(QStringLiteral("49 151"));
    form->submit();
    EXPECT_TRUE(toasts.texts.contains(S::phoneFormat()));
    form->field(QStringLiteral("number"))->setText(QStringLiteral("+4915199"));
    run(form->submit());
    ASSERT_EQ(posts(QStringLiteral("/bus/ws_card/add")).size(), 1);
    const QJsonObject added = QJsonDocument::fromJson(posts(QStringLiteral("/bus/ws_card/add")).value(0)).object();
    EXPECT_EQ(added.value("number").toInteger(), 4915199) << "the plus sign is dropped";
    EXPECT_EQ(added.value("nickname").toString(), QStringLiteral("  "));
    // The form stays open after an add: a second Submit adds a second card, and the list is not
    // read again until Refresh.
    ASSERT_EQ(page->findChild<WsCardChangePage *>(), form);
    run(form->submit());
    EXPECT_EQ(posts(QStringLiteral("/bus/ws_card/add")).size(), 2);
    EXPECT_EQ(page->findChild<WsCardChangePage *>(), form);
    EXPECT_EQ(page->list()->state().items.size(), 50);
    page->pop();
    ASSERT_TRUE(waitUntil([&] { return page->findChild<WsCardChangePage *>() == nullptr; }));

    // A failed change leaves the list's row as stored.
    page->list()->state().items[0].selected = true;
    page->change();
    form = page->findChild<WsCardChangePage *>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->field(QStringLiteral("nickname"))->text(), QStringLiteral("n1"));
    server->setFault(QStringLiteral("POST /bus/ws_card/mod"), Standin::Fault::envelope(500, "refused"));
    form->field(QStringLiteral("nickname"))->setText(QStringLiteral("changed"));
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("refused")); }));
    EXPECT_EQ(page->list()->state().items.value(0).nickname, QStringLiteral("n1"));
    server->clearFaults();
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return rows().first().value("nickname").toString() == QStringLiteral("changed"); }));
    page->pop();

    for (int i : {0, 1})
        page->list()->state().items[i].selected = true;
    page->remove();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page.get()) != nullptr; }));
    ConfirmDialog::current(page.get())->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 48; }));
    EXPECT_EQ(page->list()->state().total, 120) << "an add shows after Refresh; a delete keeps the total";
}

} // namespace
