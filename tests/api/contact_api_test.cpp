// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/contact_calls.h"
#include "api/contact_group_api.h"
#include "api/ftag_api.h"
#include "api/label_api.h"
#include "util/store/boxes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <call_table.h>

#include <functional>

using namespace ApiTest;

namespace {

class ContactApiTest : public CallTableFixture
{
protected:
    void SetUp() override
    {
        CallTableFixture::SetUp();
        signIn();
    }
};

ContactModel newContact(const QString &name, qint64 number, qint64 phone, qint64 browser)
{
    ContactModel c;
    c.uid = 1001;
    c.name = name;
    c.number = number;
    c.androidId = phone;
    c.browserId = browser;
    c.statue = phone ? 1 : 0;
    return c;
}

QJsonValue json(const char *text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text));
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

TEST_F(ContactApiTest, EveryCallSendsItsRequestAndReadsItsRows)
{
    using namespace ContactApi;
    ContactModel changed = newContact(QStringLiteral("Ben C."), 15555550142, 401, 0);
    changed.id = 4102;
    ContactGroupModel category;
    category.name = QStringLiteral("VIP");
    category.color = QStringLiteral("FF3F51B5");
    LabelModel label;
    label.name = QStringLiteral("Night shift");
    label.uid = 1001;
    FtagModel tag;
    tag.id = 7021;
    tag.name = QStringLiteral("Photos");
    tag.uid = 1001;

    const QList<CallCase> cases = {
        {"phone list, no filter", outcome([] { return apiContactList(-1, 401, 1, -1, -1, -1); }), Get,
         QStringLiteral("/robot_android_op/contact/list/401/-1/-1/-1/-1/1/30"), {}, 3, 3},
        {"phone list, pending deleted", outcome([] { return apiContactList(-1, 401, 1, -1, -1, 2); }), Get,
         QStringLiteral("/robot_android_op/contact/list/401/2/-1/-1/-1/1/30"), {}, 1, 1},
        {"phone list, category and WhatsApp", outcome([] { return apiContactList(7031, 401, 1, 1, -1, -1); }), Get,
         QStringLiteral("/robot_android_op/contact/list/401/-1/1/-1/7031/1/30"), {}, 1, 1},
        {"browser list", outcome([] { return apiContactBrowserList(-1, 302, 1); }), Get,
         QStringLiteral("/robot_browser_op/contact/list/302/-1/1/30"), {}, 2, 2},
        {"category list", outcome([] { return ContactGroupApi::apiContactGroupList(0); }), Get,
         QStringLiteral("/robot_android_op/contact_group/list/1/5000"), {}, 3, 3},
        {"label list", outcome([] { return LabelApi::labels.list(1, 1000, 0); }), Get, QStringLiteral("/label/list/1/1000"), {}, 3},
        {"change", outcome([changed] { return apiContactMod(changed); }), Post,
         QStringLiteral("/robot_android_op/contact/change"),
         json(R"({"id":4102,"uid":1001,"android_id":401,"name":"Ben C.","number":15555550142,"ws_reg":false,
                 "source":0,"create_at":0,"statue":1,"group_id":0,"avatar":false,"avatar_at":0,"browser_id":0,"wa":false})")},
        {"delete", outcome([] { return apiContactDel({5, 9}); }), Post, QStringLiteral("/robot_android_op/contact/del"),
         json(R"({"ids":[5,9]})")},
        {"move to category", outcome([] { return ContactGroupApi::apiContactUpdateGroup(4, {5, 9}); }), Post,
         QStringLiteral("/robot_android_op/contact/group/4"), json("[5,9]")},
        {"category add", outcome([category] { return ContactGroupApi::apiContactGroupAdd(category); }), Post,
         QStringLiteral("/robot_android_op/contact_group/add"),
         json(R"({"id":0,"uid":0,"name":"VIP","create_at":0,"color":"FF3F51B5"})")},
        {"category delete", outcome([] { return ContactGroupApi::apiContactGroupDel({7032}); }), Post,
         QStringLiteral("/robot_android_op/contact_group/del"), json(R"({"ids":[7032]})")},
        {"label add", outcome([label] { return LabelApi::labels.add(label); }), Post, QStringLiteral("/label/add"),
         json(R"({"id":0,"name":"Night shift","create_at":0,"uid":1001})")},
        {"label delete", outcome([] { return LabelApi::labels.del({7011}); }), Post, QStringLiteral("/label/delete"),
         json(R"({"ids":[7011]})")},
        {"tag change", outcome([tag] { return FtagApi::tags.mod(tag); }), Post, QStringLiteral("/ftag/mod"),
         json(R"({"id":7021,"name":"Photos","create_at":0,"uid":1001})")},
        {"tag delete", outcome([] { return FtagApi::tags.del({7022}); }), Post, QStringLiteral("/ftag/delete"),
         json(R"({"ids":[7022]})")},
    };
    expectRequests(cases);
    expectFailures(cases);
}

// The bulk adds answer how many the back-end took; the failure shape is (false, 0, error text).
TEST_F(ContactApiTest, BulkAddsCountWhatWasAdded)
{
    const QList<ContactModel> phones = {newContact(QStringLiteral("A"), 11, 401, 0),
                                        newContact(QStringLiteral("B"), 12, 401, 0)};
    const ApiValue<qint64> added = run(ContactApi::apiContactsAdd(phones));
    EXPECT_TRUE(added.ok) << added.msg.toStdString();
    EXPECT_EQ(added.value, 2);
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/robot_android_op/contact/adds")));
    EXPECT_EQ(bodyOf(lastRequest()).toArray().size(), 2);
    EXPECT_EQ(run(ContactApi::apiContactList(-1, 401, 1, -1, -1, -1)).total, 5);

    // An empty list is still one request.
    const ApiValue<qint64> none = run(ContactApi::apiContactsBrowsersAdd({}));
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(bodyOf(lastRequest()), QJsonValue(QJsonArray()));

    server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("down")));
    const ApiValue<qint64> failed = run(ContactApi::apiContactsBrowsersAdd(phones));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.value, 0);
    EXPECT_EQ(failed.msg, QStringLiteral("down"));
}

// The stored labels and file tags are replaced only by a listing that holds them all: a later
// page or a page shorter than the total leaves the box as it was.
TEST_F(ContactApiTest, OnlyACompleteListingReplacesStoredLabelsAndTags)
{
    struct Kind
    {
        const char *name;
        std::function<bool(qint64 page, qint64 rows)> list;
        std::function<qsizetype()> stored;
        qsizetype total;
    };
    const QList<Kind> kinds = {
        {"labels", [this](qint64 p, qint64 n) { return run(LabelApi::labels.list(p, n, 0)).ok; },
         [] { return Boxes::labels().all().size(); }, 3},
        {"file tags", [this](qint64 p, qint64 n) { return run(FtagApi::tags.list(p, n, 0)).ok; },
         [] { return Boxes::ftags().all().size(); }, 2},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(kind.list(1, 1000));
        EXPECT_EQ(kind.stored(), kind.total);
        ASSERT_TRUE(kind.list(2, 1000)); // an empty later page
        EXPECT_EQ(kind.stored(), kind.total);
        ASSERT_TRUE(kind.list(1, 1)); // a short first page
        EXPECT_EQ(kind.stored(), kind.total);
        ASSERT_TRUE(kind.list(2, 1)); // a later page of one
        EXPECT_EQ(kind.stored(), kind.total);
    }
}

// A label the client cannot read (no name, no owner, a value of another kind) is never stored: alone
// in its answer it fails the listing; beside readable ones it is left out, and the answer, no
// longer whole, adds what it could read without dropping any stored label.
TEST_F(ContactApiTest, AnUnreadableLabelIsNeverStored)
{
    ASSERT_TRUE(run(LabelApi::labels.list(1, 1000, 0)).ok);
    const qsizetype stored = Boxes::labels().all().size();
    ASSERT_GT(stored, 0);
    const auto answer = [this](const char *list, int total) {
        server->setFault(QStringLiteral("*"),
                         Standin::Fault::raw(200, QStringLiteral(R"({"msg":"success","data":{"total":%1,"list":[%2]}})")
                                                      .arg(total)
                                                      .arg(QLatin1String(list))));
        ApiPage<LabelModel> got = run(LabelApi::labels.list(1, 1000, 0));
        server->clearFaults();
        return got;
    };
    const char *unreadable[] = {
        R"({"id": 1, "uid": 1001, "create_at": 0})",
        R"({"id": 1, "name": null, "uid": 1001, "create_at": 0})",
        R"({"id": 1, "name": "Shop", "create_at": 0})",
        R"({"id": 1, "name": 7, "uid": 1001, "create_at": 0})",
        R"({"id": 1, "name": "Shop", "uid": "1001", "create_at": 0})",
    };
    for (const char *entry : unreadable) {
        SCOPED_TRACE(entry);
        const ApiPage<LabelModel> got = answer(entry, 1);
        EXPECT_FALSE(got.ok);
        EXPECT_FALSE(got.msg.isEmpty());
        EXPECT_TRUE(got.list.isEmpty());
        EXPECT_EQ(Boxes::labels().all().size(), stored);
        EXPECT_FALSE(Boxes::labels().contains(1));
    }

    const ApiPage<LabelModel> part =
        answer(R"({"id": 1, "name": "Shop", "uid": 1001}, {"id": 2, "uid": 1001, "create_at": 0})", 2);
    ASSERT_TRUE(part.ok);
    ASSERT_EQ(part.list.size(), 1);
    EXPECT_EQ(part.list.first().createAt, 0);
    EXPECT_EQ(Boxes::labels().all().size(), stored + 1);
    EXPECT_FALSE(Boxes::labels().contains(2));

    ASSERT_TRUE(answer(R"({"id": 1, "name": "Shop", "uid": 1001})", 1).ok);
    EXPECT_EQ(Boxes::labels().all().size(), 1) << "a whole answer replaces the box";
}

} // namespace
