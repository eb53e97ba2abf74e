// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/contact_group_model.h"
#include "model/contact_model.h"
#include "model/country_model.h"
#include "model/fbrowser_model.h"
#include "model/ftag_model.h"
#include "model/label_model.h"
#include "model/manager_model.h"
#include "model/myt_sim_model.h"
#include "model/proxy_model.h"
#include "model/wa_api_model.h"
#include "model/wa_message.h"
#include "model/website_model.h"
#include "model/whatsapp_model.h"
#include "util/store/boxes.h"

#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

#include <functional>
#include <vector>

namespace {

// One table checked end to end: what it writes is what it reads, in the box it names, under the
// key as the box keeps it (a whole-number id as its decimal text).
struct TableCase
{
    // The name the box itself reports, compared letter for letter, and the label of the case in
    // failure messages.
    const char *box;
    // Before the store is open: reads are empty, a write is dropped. After: the table round trip.
    std::function<void()> closed;
    // Expects the box to be empty at the start and leaves it empty again.
    std::function<void(DBUtil &)> open;
};

// Builds both checks for one table. The table accessor and the DBUtil member are named separately,
// and the check proves that they lead to the same box. K is deduced from the accessor and from the
// key alike, so a whole-number key has to be passed as qint64: a plain 301 would deduce int and
// not compile.
template<class T, class K>
TableCase tableCase(const char *box, RecordBox<T, K> (*table)(), Box *DBUtil::*field, K key, T record)
{
    TableCase c;
    c.box = box;
    // Captures by value, because the checks run after this function has returned and its
    // parameters are gone.
    c.closed = [=] {
        // The table is fetched inside each check instead of being captured, so one is obtained
        // before the store exists and another after it has opened.
        const RecordBox<T, K> t = table();
        EXPECT_FALSE(t.find(key).has_value());
        EXPECT_FALSE(t.contains(key));
        EXPECT_TRUE(t.all().isEmpty());
        EXPECT_TRUE(t.keys().isEmpty());
        EXPECT_EQ(t.size(), 0);
        // Dropped without an error. That it was dropped, not queued, shows in the first
        // expectation of the open check, which uses the same key.
        EXPECT_NO_THROW(t.put(key, record));
        EXPECT_NO_THROW(t.remove(key));
        QObject context;
        // With no store there is nothing to listen to, and the false return says that the listener
        // was not registered.
        EXPECT_FALSE(t.listen({key}, &context, [] {}));
    };
    c.open = [=](DBUtil &db) {
        const RecordBox<T, K> t = table();
        EXPECT_FALSE(t.find(key).has_value()) << "a write before the store opened is not kept";
        t.put(key, record);
        EXPECT_EQ(t.find(key), record);
        EXPECT_TRUE(t.contains(key));
        EXPECT_EQ(t.all(), QList<T>{record});
        EXPECT_EQ(t.keys(), QList<K>{key});
        EXPECT_EQ(t.size(), 1);
        // Goes round the typed table to the box in the store, so a table wired to the wrong box
        // fails here even if its own round trip works.
        Box *stored = db.*field;
        EXPECT_EQ(stored->name(), QLatin1String(box));
        // Reads under the text form of the key: 301 is looked up as "301".
        EXPECT_EQ(stored->record<T>(BoxKey::text(key)), record);
        t.remove(key);
        EXPECT_FALSE(t.find(key).has_value());
        EXPECT_TRUE(t.all().isEmpty());
    };
    return c;
}

// T needs a default constructor and an id that takes a qint64. The other fields keep their
// defaults.
template<class T>
T withId(qint64 id)
{
    T record;
    record.id = id;
    return record;
}

// One entry for each table under test. The key is given apart from the record because the two can
// differ: the contact with id 11 is stored under "302:15555550189", and the message's id is just
// the part after "302:". A few records get more than an id, so that the round trip compares other
// fields too.
QList<TableCase> cases()
{
    BrowserModel browser = withId<BrowserModel>(301);
    browser.name = QStringLiteral("Shop front");
    FBrowserModel profile;
    profile.uuid = QStringLiteral("0f5c2a1e-9d3b-4c11-8a7e-6b2d4f0e9a13");
    profile.name = QStringLiteral("Shop front");
    ContactModel contact = withId<ContactModel>(11);
    contact.name = QStringLiteral("Tom");
    ChatGroupModel group = withId<ChatGroupModel>(12);
    group.name = QStringLiteral("Riders");
    WsMessage message;
    message.id = QStringLiteral("3EB0C431");
    message.mtype = 1;
    WsConfig config;
    config.name = QStringLiteral("Morvane Shop");
    WaTemplate waTemplate = withId<WaTemplate>(5);
    waTemplate.waId = 7;
    SimLaunchModel line;
    line.name = QStringLiteral("P1");
    return {
        tableCase("browser", &Boxes::browsers, &DBUtil::browser, qint64(301), browser),
        tableCase("fbrowser", &Boxes::profiles, &DBUtil::fbrowser, profile.uuid, profile),
        tableCase("android", &Boxes::phones, &DBUtil::android, qint64(401), withId<AndroidModel>(401)),
        tableCase("manager", &Boxes::managers, &DBUtil::manager, qint64(901), withId<ManagerModel>(901)),
        tableCase("sim_launch_log", &Boxes::launchLog, &DBUtil::simLog, qint64(1), line),
        tableCase("label", &Boxes::labels, &DBUtil::label, qint64(7001), withId<LabelModel>(7001)),
        tableCase("proxyGroup", &Boxes::proxyGroups, &DBUtil::proxyGroup, qint64(3), withId<ProxyGroupModel>(3)),
        tableCase("ftag", &Boxes::ftags, &DBUtil::ftag, qint64(4), withId<FtagModel>(4)),
        tableCase("country", &Boxes::countries, &DBUtil::country, qint64(1), withId<CountryModel>(1)),
        tableCase("contactCategory", &Boxes::contactCategories, &DBUtil::contactCategory, qint64(7031),
                  withId<ContactGroupModel>(7031)),
        tableCase("contact", &Boxes::contacts, &DBUtil::contact, QStringLiteral("302:15555550189"), contact),
        tableCase("wsChatGroup", &Boxes::chatGroups, &DBUtil::chatGroup, QStringLiteral("302:g_12"), group),
        tableCase("wsMsg", &Boxes::messages, &DBUtil::message, QStringLiteral("302:3EB0C431"), message),
        tableCase("wsConfig", &Boxes::accountConfigs, &DBUtil::wsConfig, QStringLiteral("15555550177"), config),
        tableCase("waContact", &Boxes::waContacts, &DBUtil::waContact, qint64(61), withId<WaContact>(61)),
        tableCase("waMsg", &Boxes::waMessages, &DBUtil::waMessage, qint64(1), withId<WaMessage>(1)),
        tableCase("waTemplate", &Boxes::waTemplates, &DBUtil::waTemplate, QStringLiteral("7_welcome"), waTemplate),
        tableCase("website", &Boxes::websites, &DBUtil::website, qint64(22), withId<WebsiteModel>(22)),
        tableCase("websiteUser", &Boxes::websiteSeats, &DBUtil::websiteUser, qint64(2), withId<WebsiteUserModel>(2)),
        tableCase("websiteVisitor", &Boxes::websiteVisitors, &DBUtil::websiteVisitor, qint64(77),
                  withId<WebsiteVisitorModel>(77)),
        tableCase("websiteVisitorMessage", &Boxes::websiteVisitorMessages, &DBUtil::websiteVisitorMessage, qint64(901),
                  withId<WebsiteVisitorMessageModel>(901)),
    };
}

class BoxesTest : public ::testing::Test
{
protected:
    // Runs before the members are destroyed, so the store is closed while its temporary folder
    // still exists.
    void TearDown() override { MvTest::closeStore(); }

    MvTest::TempFolder documents;
};

TEST_F(BoxesTest, EachTableReadsEmptyBeforeTheStoreOpensThenWritesItsOwnBox)
{
    const QList<TableCase> all = cases();
    // All the closed checks have to run before the store opens, hence two loops instead of one.
    // The same list serves both, so each write dropped here is looked for later under its own key.
    for (const TableCase &c : all) {
        SCOPED_TRACE(c.box);
        c.closed();
    }
    DBUtil &db = MvTest::openStore(documents.path());
    for (const TableCase &c : all) {
        SCOPED_TRACE(c.box);
        c.open(db);
    }
}

TEST_F(BoxesTest, BulkWritesAndListenersUseTheTablesKeys)
{
    MvTest::openStore(documents.path());
    const auto labels = Boxes::labels();
    QObject context;
    // One inner list for each call of the listener, so both the keys and their grouping can be
    // checked.
    QList<QList<qint64>> told;
    int heardSeven = 0;
    labels.listenKeys(&context, [&](const QList<qint64> &keys) { told << keys; });
    labels.listen({7}, &context, [&] { ++heardSeven; });

    // Keys 7 and 8 are written in one transaction and reported as one list; the put of 9 that
    // follows is reported separately.
    labels.putAll({{7, withId<LabelModel>(7)}, {8, withId<LabelModel>(8)}});
    labels.put(9, withId<LabelModel>(9));
    // Waits for both counts, so a call that arrives through the event loop still counts.
    ASSERT_TRUE(MvTest::waitUntil([&] { return told.size() == 2 && heardSeven == 1; }));
    EXPECT_EQ(told, (QList<QList<qint64>>{{7, 8}, {9}}));
    // Leaves time for a surplus call to show up; without it the next check could pass too early.
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(heardSeven, 1) << "one transaction, one call";

    // Removes 7, 8 and 9 and writes 10, so the listener on key 7 is called a second time.
    labels.replaceAll({{10, withId<LabelModel>(10)}});
    EXPECT_EQ(labels.keys(), QList<qint64>{10});
    // Writing nothing tells nobody. The four reports expected below come from the first putAll,
    // the put, the replacement and the removal of 10.
    labels.putAll({});
    labels.removeAll({10});
    EXPECT_EQ(labels.size(), 0);
    ASSERT_TRUE(MvTest::waitUntil([&] { return told.size() == 4 && heardSeven == 2; }))
        << "the replacement removed 7";
    // value() gives an empty list for a missing index, where at() would assert.
    EXPECT_EQ(told.value(3), QList<qint64>{10});

    // The response cache is no record table: it is there once the store is open.
    EXPECT_EQ(Boxes::responseCache().name(), QStringLiteral("apiRespCache"));
}

// A synchronisation's answer merged into the stored table: what is removed and written, what the
// listeners hear, and the order the table keeps.
TEST_F(BoxesTest, ASyncWritesOnlyWhatChangedAndKeepsTheAnswersOrder)
{
    MvTest::openStore(documents.path());
    const auto devices = Boxes::browsers();
    const auto named = [](qint64 id, const char *name) {
        BrowserModel d = withId<BrowserModel>(id);
        d.name = QString::fromLatin1(name);
        return d;
    };
    using Entries = QList<QPair<qint64, BrowserModel>>;
    // The cases run in sequence on one table, each starting from what the one before left behind,
    // so their order matters.
    struct Case
    {
        const char *what;
        Entries answer;
        QList<qint64> written; // the keys the merge reports (removed, then written)
        QList<qint64> order;   // the table's keys afterwards
    };
    // In the third case the table holds 3, 1, 2 and the answer is 3, 2 renamed, 4: key 1 is
    // removed, 2 rewritten and 4 added, which reports 1, 2, 4 and leaves 3 alone. In the fourth,
    // key 2 comes twice, first as "x" and last as "B2": it stays second in the order, holds "B2"
    // and is reported once.
    const QList<Case> cases = {
        {"into an empty table", {{3, named(3, "c")}, {1, named(1, "a")}, {2, named(2, "b")}}, {3, 1, 2}, {3, 1, 2}},
        {"the same answer again", {{3, named(3, "c")}, {1, named(1, "a")}, {2, named(2, "b")}}, {}, {3, 1, 2}},
        {"one renamed, one gone, one new at the end",
         {{3, named(3, "c")}, {2, named(2, "B")}, {4, named(4, "d")}},
         {1, 2, 4},
         {3, 2, 4}},
        {"a key given twice keeps its first place and its last record",
         {{3, named(3, "c")}, {2, named(2, "x")}, {4, named(4, "d")}, {2, named(2, "B2")}},
         {2},
         {3, 2, 4}},
        {"a new order moves the keys from the first out of place", {{4, named(4, "d")}, {3, named(3, "c")}, {2, named(2, "B2")}},
         {4, 3, 2}, {4, 3, 2}},
        {"a new key before the stored ones", {{5, named(5, "e")}, {4, named(4, "d")}, {3, named(3, "c")}, {2, named(2, "B2")}},
         {5, 4, 3, 2}, {5, 4, 3, 2}},
        {"an empty answer empties the table", {}, {5, 4, 3, 2}, {}},
    };
    QObject context;
    QList<qint64> heard;
    // Appends, because one merge may be reported in more than one call.
    devices.listenKeys(&context, [&](const QList<qint64> &keys) { heard += keys; });
    // Compared as vectors: Qt compares two empty lists of numbers with memcmp over a null pointer.
    const auto keys = [](const QList<qint64> &list) { return std::vector<qint64>(list.cbegin(), list.cend()); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        // The report is compared in order: removed keys first, then the written ones in the order
        // of the answer.
        EXPECT_EQ(keys(devices.syncAll(c.answer)), keys(c.written));
        EXPECT_EQ(keys(devices.keys()), keys(c.order));
        // Inserting a key again replaces its value, so a repeated key ends with the name of its
        // last record, as the table should.
        QHash<qint64, QString> last;
        for (const auto &[id, device] : c.answer)
            last.insert(id, device.name);
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            EXPECT_EQ(devices.find(it.key())->name, it.value());
        // A moved key is heard removed, then written.
        QSet<qint64> heardOnce(heard.cbegin(), heard.cend());
        // Compared as a set, since a moved key can be heard twice and the order of the calls does
        // not matter here.
        EXPECT_EQ(heardOnce, QSet<qint64>(c.written.cbegin(), c.written.cend()))
            << "listeners hear the changed keys, and only those";
        // Lets the box finish writing this case before the next one changes the table.
        MvTest::waitTask(MvTest::store().browser->whenWritten());
    }
}

// A change of the answer's order: the table, read now and read again from its file, gives the
// answer's order; the keys in place before the first one out of place are not written again.
TEST_F(BoxesTest, ASyncInANewOrderReadsBackInTheAnswersOrder)
{
    // Kept outside reopen and set again each time, so the boxes are opened with the key that
    // sealed them.
    auto keyStore = std::make_shared<MemoryKeyStore>();
    Tools::setAppDocDir(documents.path());
    // Stands for a restart: closes the store, if one is open, and reads the boxes from their files
    // again. Tables must be fetched anew afterwards, which is why the loop calls Boxes::browsers()
    // each time.
    const auto reopen = [&] {
        DBUtil::close();
        DBUtil::setKeyStore(keyStore);
        MvTest::waitTask(DBUtil::getInstance());
    };
    reopen();
    // The name follows from the id alone, so equal ids give equal records. In the cases below a
    // stored key is therefore rewritten for its place, not for its content.
    const auto device = [](qint64 id) {
        BrowserModel d = withId<BrowserModel>(id);
        d.name = QStringLiteral("device %1").arg(id);
        return d;
    };
    const auto answer = [&](const QList<qint64> &ids) {
        QList<QPair<qint64, BrowserModel>> out;
        for (const qint64 id : ids)
            out.append({id, device(id)});
        return out;
    };
    struct Case
    {
        const char *what;
        QList<qint64> order;
        // Removed keys come first, then those written. For the answer 1, 4, 3 the keys 2 and 5 are
        // gone, 1 is still in place, and 4 is the first out of place, so 4 and 3 are written
        // again: 2, 5, 4, 3. Removing 2 alone leaves the others in their relative order, so
        // nothing else is written.
        QList<qint64> changed; // what syncAll reports
    };
    // Each case starts from the table 1, 2, 3, 4, 5.
    const QList<Case> cases = {
        {"the same order", {1, 2, 3, 4, 5}, {}},
        {"a swap", {1, 2, 4, 3, 5}, {4, 3, 5}},
        {"the first and last swapped", {5, 2, 3, 4, 1}, {5, 2, 3, 4, 1}},
        {"an insert", {1, 2, 9, 3, 4, 5}, {9, 3, 4, 5}},
        {"a removal", {1, 3, 4, 5}, {2}},
        {"a removal and a swap", {1, 4, 3}, {2, 5, 4, 3}},
        {"reversed", {5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
    };
    const auto vec = [](const QList<qint64> &list) { return std::vector<qint64>(list.cbegin(), list.cend()); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the starting order back, so the cases do not depend on each other.
        Boxes::browsers().replaceAll(answer({1, 2, 3, 4, 5}));
        EXPECT_EQ(vec(Boxes::browsers().syncAll(answer(c.order))), vec(c.changed));
        // The order in memory, checked before the reopening, so a failure shows whether the merge
        // or the file lost it.
        EXPECT_EQ(vec(Boxes::browsers().keys()), vec(c.order));
        reopen(); // waits for the worker's write
        EXPECT_EQ(vec(Boxes::browsers().keys()), vec(c.order)) << "read again from the file";
        for (const qint64 id : c.order)
            EXPECT_EQ(Boxes::browsers().find(id)->name, device(id).name);
    }
}

TEST_F(BoxesTest, TheResponseCacheBeforeTheStoreOpensIsAnError)
{
    // The record tables read as empty while the store is closed. This call returns the box itself
    // and has none to give, so it throws.
    EXPECT_THROW(Boxes::responseCache(), BoxError);
}

} // namespace
