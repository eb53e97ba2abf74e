// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/contact/browser_contact_book.h"
#include "page/contact/phone_contact_book.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace ApiTest;

namespace {

// Drives the phone and the browser contact book against the fixture's server and judges them by
// what that server logged: the address of a page request, the JSON body of an add, the message of
// a refused call. The fixture's own set-up runs before the sign-in. Records come from a checked
// function that gives nothing for bad input, and only a record that passed is handed to a save or
// an add. A book object keeps its filters between calls, so the order of the steps within a test
// matters.
class ContactBooks : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    QString lastPath(const QString &prefix) const
    {
        // The logged path has two more characters in front than the paths written in these tests,
        // and mid(2) drops them. With nothing logged the answer is an empty string, so a
        // comparison fails instead of last() running on an empty list.
        const QList<Standin::LoggedRequest> sent = server->requestsTo(apiPath(prefix));
        return sent.isEmpty() ? QString() : sent.last().path.mid(2);
    }
};

// Each filter goes into its place of the address; a category picker's answer sets the first
// category chosen, and none clears it.
TEST_F(ContactBooks, TheFiltersShapeThePage)
{
    using F = PhoneContactBook::Filter;
    // One book serves all the cases, so a filter once set stays in force for the later ones: after
    // State 2 and Whatsapp 1, the Source case expects 2/1/2/-1 in the address.
    PhoneContactBook book(401);
    const struct
    {
        F filter;
        qint64 value;
        const char *path; // robot_android_op/contact/list/<phone>/<state>/<wa>/<source>/<cat>/<page>/<num>
        int shown;
    } cases[] = {
        {F::State, -1, "/robot_android_op/contact/list/401/-1/-1/-1/-1/1/30", 3},
        {F::State, 2, "/robot_android_op/contact/list/401/2/-1/-1/-1/1/30", 1},
        {F::Whatsapp, 1, "/robot_android_op/contact/list/401/2/1/-1/-1/1/30", 1},
        {F::Source, 2, "/robot_android_op/contact/list/401/2/1/2/-1/1/30", 1},
        {F::Category, 7032, "/robot_android_op/contact/list/401/2/1/2/7032/1/30", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        book.setFilter(c.filter, c.value);
        EXPECT_EQ(book.filter(c.filter), c.value);
        const ApiPage<ContactModel> page = run(book.page(1));
        ASSERT_TRUE(page.ok);
        // The row count alone could not tell the filters apart, as it stays 1 from the second case
        // on; the address shows which place each value went to.
        EXPECT_EQ(lastPath("/robot_android_op/contact/list/"), c.path);
        EXPECT_EQ(page.list.size(), c.shown);
    }
    // The category is still 7032 from the last case, so reading 7031 shows that the answer
    // replaced it and that its second entry was ignored.
    book.setCategory(QList<qint64>{7031, 7032});
    EXPECT_EQ(book.filter(F::Category), 7031);
    book.setCategory(QList<qint64>{});
    EXPECT_EQ(book.filter(F::Category), PhoneContactBook::Any);
    book.setCategory(std::nullopt);
    EXPECT_EQ(book.filter(F::Category), PhoneContactBook::Any) << "a cancelled picker clears it";
}

// record() takes the phone, the contact being changed (none for a new one) and the two texts as
// typed. It gives nothing for an empty name, an empty number or a number with a blank between its
// digits; otherwise it gives a new record with the phone and the state filled in.
TEST_F(ContactBooks, TheEditorsRecordIsACheckedCopy)
{
    ContactModel ben;
    ben.id = 4102;
    ben.uid = 1001;
    ben.name = "Ben Carter";
    ben.number = 15555550142;
    // Ticked on purpose, so that the copy's cleared flag can be told from one merely copied over.
    ben.selected = true;
    const struct
    {
        bool changing;
        const char *name;
        const char *number;
        qint64 sent; // 0: refused
    } cases[] = {
        {false, "Mia", "447700900123", 447700900123}, {false, "", "447700900123", 0}, {false, "Mia", "", 0},
        {false, "Mia", "44 77", 0},                   {true, "Ben C.", "15555550143", 15555550143},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.number);
        const std::optional<ContactModel> given = c.changing ? std::optional<ContactModel>(ben) : std::nullopt;
        const std::optional<ContactModel> sent = PhoneContactBook::record(402, given, c.name, c.number);
        ASSERT_EQ(sent.has_value(), c.sent != 0);
        if (!sent)
            continue;
        EXPECT_EQ(sent->number, c.sent);
        EXPECT_EQ(sent->statue, 1) << "pending upgrade";
        EXPECT_EQ(sent->androidId, 402);
        EXPECT_FALSE(sent->selected);
        // A changed contact keeps its id 4102, while a new one goes out with 0.
        EXPECT_EQ(sent->id, c.changing ? 4102 : 0);
        // For Mia there is no contact to copy the uid from, so record() itself has to fill in
        // 1001; Ben brings the same value with him.
        EXPECT_EQ(sent->uid, 1001);
    }
    EXPECT_EQ(ben.name, "Ben Carter") << "the caller's record is not touched";
}

// A save, a move to a category, a delete and a sync reach the back-end; a refused save says why.
TEST_F(ContactBooks, TheCallsReachTheBackEnd)
{
    PhoneContactBook book(401);
    // true sends the record to contact/add; false, used further down, sends it to contact/change.
    // Dereferencing the optional at once relies on this name and number passing the checks of
    // record().
    ASSERT_TRUE(run(PhoneContactBook::save(true, *PhoneContactBook::record(401, std::nullopt, "Mia", "447700900123"))).ok);
    EXPECT_EQ(QJsonDocument::fromJson(server->requestsTo(apiPath("/robot_android_op/contact/add")).last().body)
                  .object().value("name").toString(), "Mia");
    ASSERT_TRUE(run(PhoneContactBook::moveTo(7032, {4101, 4102})).ok);
    ASSERT_TRUE(run(PhoneContactBook::remove({4101})).ok);
    // sync() is called on the book because the phone in its address, 401, comes from there; the
    // save, the move and the delete are static and get all they need as arguments.
    ASSERT_TRUE(run(book.sync()).ok);
    EXPECT_EQ(lastPath("/robot_android_op/fresh_contact_list"), "/robot_android_op/fresh_contact_list/401");

    // The fault is tied to one method and path and is set only now, so the calls above were
    // answered normally and only the change is refused.
    server->setFault("POST /robot_android_op/contact/change", Standin::Fault::envelope(500, "busy"));
    ContactModel ben;
    ben.id = 4102;
    const ApiResult refused = run(PhoneContactBook::save(false, *PhoneContactBook::record(401, ben, "Ben", "15555550142")));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, "busy");
}

// The browser device's book: its category in the address, a checked WhatsApp contact to add, and
// a delete.
TEST_F(ContactBooks, TheBrowserBookFiltersAddsAndDeletes)
{
    BrowserContactBook book(302);
    ASSERT_TRUE(run(book.page(1)).ok);
    EXPECT_EQ(lastPath("/robot_browser_op/contact/list/"), "/robot_browser_op/contact/list/302/-1/1/30");
    book.setCategory(QList<qint64>{7032});
    ASSERT_TRUE(run(book.page(2)).ok);
    EXPECT_EQ(lastPath("/robot_browser_op/contact/list/"), "/robot_browser_op/contact/list/302/7032/2/30");
    book.setCategory(std::nullopt);
    EXPECT_EQ(book.category(), BrowserContactBook::Any);

    // Blanks around the number and a leading plus are accepted, a blank between digits is not:
    // "+44 7700" gives nothing, " +447700900123 " gives 447700900123.
    EXPECT_FALSE(book.record("", "447700900123"));
    EXPECT_FALSE(book.record("Mia", "+44 7700"));
    const std::optional<ContactModel> mia = book.record("Mia", " +447700900123 ");
    ASSERT_TRUE(mia);
    EXPECT_EQ(mia->number, 447700900123);
    EXPECT_EQ(mia->browserId, 302);
    EXPECT_TRUE(mia->wsReg);
    EXPECT_EQ(mia->statue, 0);
    ASSERT_TRUE(run(BrowserContactBook::add(*mia)).ok);
    // A browser contact is added through the same path as a phone's, so the body has to tell them
    // apart: the device's id stands in browser_id.
    const QJsonObject sent =
        QJsonDocument::fromJson(server->requestsTo(apiPath("/robot_android_op/contact/add")).last().body).object();
    EXPECT_EQ(sent.value("browser_id").toInteger(), 302);
    // toInteger() also gives 0 for an absent field, so this holds whether android_id is sent as 0
    // or left out.
    EXPECT_EQ(sent.value("android_id").toInteger(), 0);

    server->setFault("POST /robot_browser_op/contact/del", Standin::Fault::envelope(500, "busy"));
    const ApiResult refused = run(BrowserContactBook::remove({1}));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, "busy");
}

} // namespace
