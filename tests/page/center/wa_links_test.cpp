// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/center/card/ws_cards.h"
#include "page/center/shunt/wa_links.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

using namespace ApiTest;

namespace {

// What the form typed becomes: the warning, or the entry with its number, count and calling code.
TEST(WaLinkEntries, TypedEntriesAreCheckedBeforeTheyGo)
{
    WaLinkModel changed;
    changed.id = 7051;
    const struct
    {
        const char *name;
        bool changing;
        WaLinks::Typed typed;
        QString warning; // empty: the entry goes
        qint64 number;
        qint64 count;
    } cases[] = {
        {"no number", false, {"  ", "hi", std::nullopt, "+49"}, S::pifm(), 0, 0},
        {"no greeting", false, {"15123", "", std::nullopt, "+49"}, S::pifm(), 0, 0},
        {"letters inside", false, {"151 23", "hi", std::nullopt, "+49"}, S::phoneFormat(), 0, 0},
        {"zero", false, {"000", "hi", std::nullopt, "+49"}, S::phoneFormat(), 0, 0},
        {"too long", false, {"1234567890123456789", "hi", std::nullopt, "+49"}, S::phoneFormat(), 0, 0},
        {"wide digits", false, {"１５１２３", "hi", std::nullopt, "+49"}, S::phoneFormat(), 0, 0},
        {"new", false, {" 15123 ", "hi", std::nullopt, "+49"}, {}, 15123, 0},
        {"count empty is 0", true, {"15123", "hi", QString(), "+86"}, {}, 15123, 0},
        {"count not a number", true, {"15123", "hi", QStringLiteral("-1"), "+86"}, S::countInvalid(), 0, 0},
        {"count", true, {"15123", "hi", QStringLiteral("12"), "+86"}, {}, 15123, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = WaLinks::entryOf(c.changing ? std::optional<WaLinkModel>(changed) : std::nullopt, c.typed);
        if (!c.warning.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<QString>(checked));
            EXPECT_EQ(std::get<QString>(checked), c.warning);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<WaLinkModel>(checked));
        const WaLinkModel &entry = std::get<WaLinkModel>(checked);
        EXPECT_EQ(entry.id, c.changing ? 7051 : 0);
        EXPECT_EQ(entry.number, c.number);
        EXPECT_EQ(entry.count, c.count);
        EXPECT_EQ(entry.countryCode, c.typed.dialCode.mid(1).toLongLong());
        EXPECT_EQ(entry.greet, c.typed.greet);
    }
}

class WaLinksTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    QList<QJsonObject> &rows() { return server->state().tables[QStringLiteral("wa_links")]; }
};

// The calls: a new entry is added, a changed one keeps its id, the counts start again, ticked
// entries go; an entry's own calling code picks its country, an unknown one starts at the
// country chosen at sign-in.
TEST_F(WaLinksTest, EntriesAreAddedChangedResetAndDeleted)
{
    const PageAnswer<WaLinkModel> first = run(WaLinks::fetch(1, 0));
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    const qsizetype before = first.rows.size();
    ASSERT_GE(before, 1);

    WaLinkModel added = std::get<WaLinkModel>(WaLinks::entryOf(std::nullopt, {"15550001", "hello", std::nullopt, "+1"}));
    ASSERT_TRUE(run(WaLinks::save(added, true)).ok);
    ASSERT_EQ(rows().size(), before + 1);

    WaLinkModel changed = first.rows.first();
    changed.greet = QStringLiteral("changed");
    ASSERT_TRUE(run(WaLinks::save(changed, false)).ok);
    EXPECT_EQ(rows().size(), before + 1) << "a change adds nothing";
    const auto stored = std::find_if(rows().cbegin(), rows().cend(),
                                     [&](const QJsonObject &r) { return r.value("id").toInteger() == changed.id; });
    ASSERT_NE(stored, rows().cend());
    EXPECT_EQ(stored->value("greet").toString(), QStringLiteral("changed"));

    ASSERT_TRUE(run(WaLinks::resetCount()).ok);
    for (const QJsonObject &r : rows())
        EXPECT_EQ(r.value("count").toInteger(), 0);
    ASSERT_TRUE(run(WaLinks::remove({changed.id})).ok);
    EXPECT_EQ(rows().size(), before);

    WaLinkModel german;
    german.countryCode = 49;
    EXPECT_EQ(WaLinks::countryOf(german).dialCode, QStringLiteral("+49"));
    Settings::countryCode.set(QStringLiteral("VN"));
    german.countryCode = 99999;
    EXPECT_EQ(WaLinks::countryOf(german).dialCode, QStringLiteral("+84")) << "an unknown code starts where a new entry does";
    EXPECT_EQ(WaLinks::countryOf(std::nullopt).dialCode, QStringLiteral("+84"));
}

// A typed business card: required fields, the number's digits with a leading "+" dropped; a
// change keeps the card's id and other values.
TEST(WsCardEntries, TypedCardsAreCheckedBeforeTheyGo)
{
    WhatsappCardModel changed;
    changed.id = 9;
    changed.createAt = 1767225600;
    const struct
    {
        const char *org, *nickname, *number;
        QString warning; // empty: the card goes
        qint64 digits;
    } cases[] = {
        {"", "Ana", "4915", S::pifm(), 0},       {"Shop", "", "4915", S::pifm(), 0},
        {"Shop", "Ana", "", S::pifm(), 0},       {"Shop", "Ana", "49 15", S::phoneFormat(), 0},
        {"Shop", "Ana", "49-15", S::phoneFormat(), 0}, {"Shop", "Ana", "1234567890123456789", S::phoneFormat(), 0},
        {"Shop", "Ana", " +4915 ", {}, 4915},   {"Shop", "Ana", "4915", {}, 4915},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const auto checked = WsCards::cardOf(changed, QString::fromUtf8(c.org), QString::fromUtf8(c.nickname),
                                             QString::fromUtf8(c.number));
        if (!c.warning.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<QString>(checked));
            EXPECT_EQ(std::get<QString>(checked), c.warning);
            continue;
        }
        const WhatsappCardModel &card = std::get<WhatsappCardModel>(checked);
        EXPECT_EQ(card.id, 9);
        EXPECT_EQ(card.createAt, 1767225600);
        EXPECT_EQ(card.number, c.digits);
        EXPECT_EQ(card.org, QStringLiteral("Shop"));
    }
    EXPECT_EQ(std::get<WhatsappCardModel>(WsCards::cardOf(std::nullopt, "Shop", "Ana", "4915")).id, 0);
}

// The card calls: added, changed in place, listed, deleted.
TEST_F(WaLinksTest, CardsAreAddedChangedAndDeleted)
{
    QList<QJsonObject> &cards = server->state().tables[QStringLiteral("ws_cards")];
    const qsizetype before = cards.size();
    ASSERT_TRUE(run(WsCards::save(std::get<WhatsappCardModel>(WsCards::cardOf(std::nullopt, "Shop", "Ana", "4915")), true)).ok);
    ASSERT_EQ(cards.size(), before + 1);
    const PageAnswer<WhatsappCardModel> page = run(WsCards::fetch(1, 50));
    ASSERT_TRUE(page.ok) << page.message.toStdString();
    const auto ana = std::find_if(page.rows.cbegin(), page.rows.cend(), [](const WhatsappCardModel &c) { return c.nickname == "Ana"; });
    ASSERT_NE(ana, page.rows.cend());
    WhatsappCardModel changed = std::get<WhatsappCardModel>(WsCards::cardOf(*ana, "Shop", "Ana B", "4916"));
    ASSERT_TRUE(run(WsCards::save(changed, false)).ok);
    EXPECT_EQ(cards.size(), before + 1) << "a change adds nothing";
    ASSERT_TRUE(run(WsCards::remove({ana->id})).ok);
    EXPECT_EQ(cards.size(), before);
}

} // namespace
