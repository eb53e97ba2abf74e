// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/contact/contact_import_state.h"
#include "util/tables/xlsx_stream.h"

#include <generated/l10n.h>

#include <QFile>
#include <QSignalSpy>

using namespace ApiTest;

namespace {

using Out = ContactImportState::Outcome;

class ContactImportStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        book = documents.file(QStringLiteral("contacts.xlsx"));
        XlsxStream writer;
        ASSERT_TRUE(writer.open(book, {S::name(), S::phone()}));
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(writer.addRow({QStringLiteral("c%1").arg(i), QStringLiteral("+1 555 010 %1").arg(1000 + i)}));
        ASSERT_TRUE(writer.close());
    }

    qsizetype adds() const { return server->requestsTo(apiPath(QStringLiteral("/robot_android_op/contact/adds"))).size(); }
    ContactImportState::Choice choice(QString path, QList<qint64> devices = {401, 402}) const
    {
        return {std::move(path), std::move(devices), {QStringLiteral("Phone one"), QStringLiteral("Phone two")}, 0, 1};
    }

    QString book;
    ContactImportState state{ContactImport::Kind::Phone};
};

// The contacts go share by share to the devices; the count follows each answer and the import is
// idle again at its end.
TEST_F(ContactImportStateTest, SharesGoToTheDevices)
{
    QSignalSpy idle(&state, &ContactImportState::idleChanged);
    QSignalSpy counted(&state, &ContactImportState::counted);
    const std::optional<Out> out = run(state.run(choice(book)));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->look, Out::Done);
    EXPECT_EQ(out->text, S::b9(4));
    EXPECT_TRUE(out->ran);
    EXPECT_EQ(adds(), 2);
    EXPECT_EQ(state.count(), 4);
    ASSERT_EQ(counted.size(), 2);
    EXPECT_EQ(counted.at(0).at(0).toLongLong(), 2);
    EXPECT_EQ(idle.size(), 2);
    EXPECT_TRUE(state.idle());
}

// What keeps an import from going, or from going whole, is told; nothing is sent for the first three.
TEST_F(ContactImportStateTest, RefusalsAreTold)
{
    const QString damaged = documents.file(QStringLiteral("damaged.xlsx"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no workbook");
    file.close();
    const struct
    {
        const char *name;
        ContactImportState::Choice choice;
        Out::Look look;
        bool ran;
    } cases[] = {
        {"no file", choice({}), Out::Warning, false},
        {"no workbook", choice(damaged), Out::Failure, true},
        {"no device", choice(book, {}), Out::Warning, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Out> out = run(state.run(c.choice));
        ASSERT_TRUE(out);
        EXPECT_EQ(out->look, c.look);
        EXPECT_FALSE(out->text.isEmpty());
        EXPECT_EQ(out->ran, c.ran);
        EXPECT_TRUE(state.idle());
    }
    EXPECT_EQ(adds(), 0);

    // The second device refuses its share: the first one's are counted and the second named.
    Standin::Fault busy = Standin::Fault::envelope(500, QStringLiteral("busy")).afterRequests(1);
    busy.times = 1;
    server->setFault(QStringLiteral("POST /robot_android_op/contact/adds"), busy);
    const std::optional<Out> half = run(state.run(choice(book)));
    ASSERT_TRUE(half);
    EXPECT_EQ(half->look, Out::Warning);
    EXPECT_TRUE(half->text.contains(S::b9(2))) << half->text.toStdString();
    EXPECT_TRUE(half->text.contains(QStringLiteral("Phone two (busy)"))) << half->text.toStdString();
}

// One import at a time; one whose screen goes while a device's call waits still gives the other
// devices their shares and tells nothing.
TEST_F(ContactImportStateTest, OneAtATimeAndDeletionWhileACallWaits)
{
    Standin::Fault slow = Standin::Fault::delayed(std::chrono::seconds(1));
    slow.times = 1;
    server->setFault(QStringLiteral("POST /robot_android_op/contact/adds"), slow);
    auto gone = std::make_unique<ContactImportState>(ContactImport::Kind::Phone);
    auto pending = gone->run(choice(book));
    EXPECT_FALSE(gone->idle());
    EXPECT_FALSE(run(gone->run(choice(book)))) << "a second import is refused while one is under way";
    ASSERT_TRUE(waitUntil([&] { return adds() == 1; }));
    gone.reset();
    EXPECT_FALSE(run(std::move(pending)));
    EXPECT_EQ(adds(), 2);
}

} // namespace
