// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/contact/contact_category_state.h"
#include "util/store/boxes.h"

using namespace ApiTest;

namespace {

// Checks the state behind the contact categories against the fixture's server: reading them,
// making one and deleting one. Making one takes two steps: draft() checks the input and builds the
// record, add() sends it, and until that call ends sending() is true and draft() gives nothing.
// The state's own list shows what the last load() read, so the tests load again before they look
// for a change. The stored categories in Boxes follow an add at their own pace and are waited for.
class ContactCategoryStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    QStringList names() const
    {
        QStringList out;
        for (const ContactGroupModel &c : state.categories())
            out << c.name;
        return out;
    }

    // Constructed together with the fixture, before SetUp() signs in; the first request is made
    // when a test calls it.
    ContactCategoryState state;
};

// The categories are read, one is made (never with an empty name, never twice at once) and the
// stored ones follow, one is deleted.
TEST_F(ContactCategoryStateTest, CategoriesAreMadeAndDeleted)
{
    ASSERT_TRUE(run(state.load(0)));
    // The baseline for both later counts: the stored categories must reach one more than this, and
    // after the delete the list must be back at it.
    const qsizetype before = state.categories().size();
    ASSERT_GT(before, 0);

    EXPECT_FALSE(state.draft(QString(), QStringLiteral("FF3F51B5"))) << "no empty name";
    const std::optional<ContactGroupModel> made = state.draft(QStringLiteral("Wholesale"), QStringLiteral("FF3F51B5"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->color, QStringLiteral("FF3F51B5"));
    // The state counts as sending from the call itself, before the task is waited for, so the two
    // checks below need no event loop in between.
    auto pending = state.add(*made);
    EXPECT_TRUE(state.sending());
    EXPECT_FALSE(state.draft(QStringLiteral("Wholesale"), QStringLiteral("FF3F51B5"))) << "one at a time";
    ASSERT_TRUE(run(std::move(pending)).ok);
    EXPECT_FALSE(state.sending());
    ASSERT_TRUE(waitUntil([&] { return Boxes::contactCategories().all().size() == before + 1; }))
        << "the stored categories follow";

    // Loaded again to learn the id the server gave the new category, which the draft could not
    // know; the check for the name keeps indexOf() below from giving -1.
    ASSERT_TRUE(run(state.load(0)));
    ASSERT_TRUE(names().contains(QStringLiteral("Wholesale")));
    const qint64 id = state.categories().at(names().indexOf(QStringLiteral("Wholesale"))).id;
    // remove() is static and so cannot touch this state's list; only the load after it shows the
    // category gone.
    ASSERT_TRUE(run(ContactCategoryState::remove(id)).ok);
    ASSERT_TRUE(run(state.load(0)));
    EXPECT_FALSE(names().contains(QStringLiteral("Wholesale")));
    EXPECT_EQ(state.categories().size(), before);
}

// A failed add says why and lets the next one go; a state deleted while a call waits changes
// nothing.
TEST_F(ContactCategoryStateTest, AFailedAddAndAStateGoneMeanwhile)
{
    server->setFault(QStringLiteral("POST /robot_android_op/contact_group/add"),
                     Standin::Fault::envelope(500, QStringLiteral("name taken")));
    const ApiResult refused = run(state.add(*state.draft(QStringLiteral("Dup"), QStringLiteral("FF000000"))));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("name taken"));
    EXPECT_FALSE(state.sending());
    server->clearFaults();

    auto gone = std::make_unique<ContactCategoryState>();
    // Both calls are started while the state lives, and their tasks outlive it. The load then ends
    // with false, while the add still hands back the server's answer.
    auto loading = gone->load(0);
    auto adding = gone->add(*gone->draft(QStringLiteral("Late"), QStringLiteral("FF000000")));
    gone.reset();
    EXPECT_FALSE(run(std::move(loading)));
    EXPECT_TRUE(run(std::move(adding)).ok) << "the call itself still ends";
}

} // namespace
