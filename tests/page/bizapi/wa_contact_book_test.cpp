// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/country_phone_api.h"
#include "api/wa_contact_api.h"
#include "page/bizapi/wa_contact_book.h"
#include "util/store/boxes.h"
#include "wa_contacts_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace ApiTest;

namespace {

class WaContactState : public WaContactsFixture
{
protected:
    QStringList pathsTo(const QString &prefix) const
    {
        QStringList out;
        // A logged path has two characters in front of "/bus/..."; mid(2) drops them so that the
        // results compare with the plain paths in the tests.
        for (const Standin::LoggedRequest &r : server->requestsTo(apiPath(prefix)))
            out << r.path.mid(2);
        return out;
    }
    QJsonObject lastBody(const QString &path) const
    {
        // With nothing sent the object is empty, so a missing request fails the comparison of its
        // values instead of calling last() on an empty list.
        const QList<Standin::LoggedRequest> sent = server->requestsTo(apiPath(path));
        return sent.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(sent.last().body).object();
    }
};

// The list's filter and pages, a move to a category and a delete, each followed by the number's
// stored contacts; a refused move leaves them.
TEST_F(WaContactState, TheBookPagesMovesAndDeletesWithoutAWindow)
{
    ASSERT_TRUE(run(CountryPhoneApi::apiAllCountry(0)).ok);
    // The book takes the number first, the drafts below take it second: (11, 1) here, (1, 11)
    // there.
    WaContactBook book(11, 1);
    ApiPage<WaContact> page = run(book.page(1, WaContactBook::PageSize));
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(page.list.size(), 2);
    // The path ends in number, category, page and page size: 11/-1/1/50 is the first page of 50
    // with no category chosen.
    EXPECT_EQ(pathsTo("/bus/wa_contact/list/").last(), "/bus/wa_contact/list/11/-1/1/50");
    EXPECT_FALSE(book.codes()->isEmpty()) << "a good page reads the country codes";

    book.setCategory(7031);
    page = run(book.page(1, WaContactBook::PageSize));
    EXPECT_EQ(pathsTo("/bus/wa_contact/list/").last(), "/bus/wa_contact/list/11/7031/1/50");
    EXPECT_EQ(page.list.size(), 1);
    EXPECT_EQ(WaContactBook::categoryName(7031), Boxes::contactCategories().find(7031)->name);
    EXPECT_TRUE(WaContactBook::categoryName(0).isEmpty());
    book.setCategory(std::nullopt);
    EXPECT_EQ(book.category(), WaContactBook::AnyCategory);

    // The fault is set on the route's pattern, so it meets the move whatever category the path
    // names. The check that 62 is not in 7032 afterwards also gives the later wait its meaning.
    server->setFault("POST /bus/wa_contact/group/<category>", Standin::Fault::envelope(500, "no way"));
    EXPECT_FALSE(run(book.moveTo(7032, {61, 62})).ok);
    server->clearFaults();
    EXPECT_NE(Boxes::waContacts().find(62)->groupId, 7032);

    ASSERT_TRUE(run(book.moveTo(7032, {61, 62})).ok);
    EXPECT_EQ(pathsTo("/bus/wa_contact/group/").last(), "/bus/wa_contact/group/7032");
    // The box may lag behind the move's answer, so it is polled rather than checked once.
    ASSERT_TRUE(waitUntil([] { return Boxes::waContacts().find(62)->groupId == 7032; })) << "the stored contacts follow";

    // The log already holds earlier readings of this list, so the wait is for one more than before
    // the delete.
    const qsizetype reads = pathsTo("/bus/wa_contact/list/11/-1/").size();
    ASSERT_TRUE(run(book.remove({61})).ok);
    EXPECT_EQ(lastBody("/bus/wa_contact/del").value("ids").toArray(), (QJsonArray{61}));
    ASSERT_TRUE(waitUntil([&] { return pathsTo("/bus/wa_contact/list/11/-1/").size() > reads; }))
        << "the stored contacts follow";
}

// record() gives the contact to send, or nullopt. The number loses its outer blanks and its plus,
// so " +15555550199 " becomes 15555550199; "1-555", an empty number and an empty name are refused.
TEST_F(WaContactState, TheDraftChecksWhatWasTyped)
{
    const struct
    {
        const char *name;
        const char *number;
        qint64 sent; // 0: refused
    } cases[] = {
        {"Gus", " +15555550199 ", 15555550199}, {"", "15555550199", 0}, {"Gus", "1-555", 0}, {"Gus", "", 0},
        {" Gus ", "15555550199", 15555550199},
    };
    const WaContactDraft adding(1, 11, std::nullopt);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name + std::string("/") + c.number);
        const std::optional<WaContact> sent = adding.record(QString::fromLatin1(c.name), QString::fromLatin1(c.number));
        ASSERT_EQ(sent.has_value(), c.sent != 0);
        if (!sent)
            continue;
        EXPECT_EQ(sent->number, c.sent);
        EXPECT_EQ(sent->name, QString::fromLatin1(c.name)) << "the name goes as typed";
        EXPECT_EQ(sent->waId, 1);
        EXPECT_EQ(sent->waPhoneId, 11);
        EXPECT_EQ(sent->uid, 1001);
    }
    // The third argument decides what the draft does: nullopt above adds, the stored contact 61
    // here is changed.
    const WaContactDraft changing(1, 11, Boxes::waContacts().find(61));
    const std::optional<WaContact> changed = changing.record("Dana K.", "15555550180");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->id, 61) << "a change keeps the contact's id";
}

// An added contact is the one the draft changes from then on; a failed change still reads the
// number's contacts; a draft deleted while it sends does nothing more.
TEST_F(WaContactState, TheDraftAddsOnceThenChanges)
{
    auto draft = std::make_unique<WaContactDraft>(1, 11, std::nullopt);
    ASSERT_TRUE(run(draft->send(*draft->record("Gus", "15555550199"))).ok);
    // Checked without a wait: when the answer to an addition is in, the draft must already hold
    // the contact with its new id, and the box must have it too.
    ASSERT_TRUE(draft->contact());
    const qint64 gus = draft->contact()->id;
    EXPECT_NE(gus, 0);
    EXPECT_EQ(Boxes::waContacts().find(gus)->name, "Gus");

    ASSERT_TRUE(run(draft->send(*draft->record("Gus B.", "15555550199"))).ok);
    EXPECT_EQ(pathsTo("/bus/wa_contact/add").size(), 1) << "no second contact";
    EXPECT_EQ(lastBody("/bus/wa_contact/change").value("id").toInteger(), gus);
    EXPECT_EQ(draft->contact()->name, "Gus B.");

    server->setFault("POST /bus/wa_contact/change", Standin::Fault::envelope(500, "busy"));
    const qsizetype reads = pathsTo("/bus/wa_contact/list/11/-1/").size();
    const ApiResult refused = run(draft->send(*draft->record("Gus C.", "15555550199")));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, "busy");
    EXPECT_GT(pathsTo("/bus/wa_contact/list/11/-1/").size(), reads) << "read again whatever the answer";
    EXPECT_EQ(draft->contact()->name, "Gus B.");
    server->clearFaults();

    // The draft is destroyed before the pending send is run to its end. The answer is not checked;
    // the send only has to finish without its draft.
    auto pending = draft->send(*draft->record("Gus D.", "15555550199"));
    draft.reset();
    run(std::move(pending));
}

} // namespace
