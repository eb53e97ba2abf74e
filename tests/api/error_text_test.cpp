// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_read.h"
#include "api/derr_ext.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "util/log/logger.h"

#include <QFile>

using namespace ApiTest;
using Standin::Fault;

namespace {

class ErrorText : public ApiFixture
{
protected:
    void TearDown() override
    {
        S::load(S::localeForLang(QStringLiteral("en")));
        ApiFixture::TearDown();
    }

    ApiResult get(const QString &path) { return Api::plain(run(ApiBox::instance().get(path, 0))); }

    QString logText() const
    {
        QFile file(logPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString logPath = documents.path() + QStringLiteral("/error_text.log");
};

// What a person is shown is a sentence in the interface language; the client's own wording goes
// to the log.
TEST_F(ErrorText, PeopleSeeSentencesInTheirLanguageAndTheLogKeepsTheDetail)
{
    logger().open(logPath);
    struct Case
    {
        const char *name;
        const char *lang;
        std::optional<Fault> fault; // none: the back-end cannot be reached
        QString (*shown)();
        const char *logged;
    };
    const Case cases[] = {
        {"status without envelope, Korean", "ko", Fault::plain(502, QStringLiteral("upstream gone")), &S::serverErr,
         "status 502"},
        {"unreadable answer, Vietnamese", "vi", Fault::nonEnvelope(QStringLiteral("<html>")), &S::netBadAnswer,
         "ApiFailure [unknown]: The answer is not an envelope"},
        {"late answer, Malay", "ms", Fault::delayed(std::chrono::seconds(3)), &S::netTimeout,
         "ApiFailure [receive timeout]"},
        // The back-end stops listening from here on.
        {"no connection, English", "en", std::nullopt, &S::netUnreachable, "ApiFailure [connection error]"},
        {"no connection, Chinese", "zh", std::nullopt, &S::netUnreachable, "ApiFailure [connection error]"},
    };
    resetClient(std::chrono::milliseconds(300));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        S::load(S::localeForLang(QString::fromLatin1(c.lang)));
        server->clearFaults();
        if (c.fault)
            server->setFault(QStringLiteral("GET /country"), *c.fault);
        else
            server->refuseConnections();
        const ApiResult result = get(QStringLiteral("/country"));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.msg, c.shown());
        EXPECT_FALSE(result.msg.contains(QStringLiteral("ApiFailure")));
        EXPECT_TRUE(logText().contains(QString::fromLatin1(c.logged))) << logText().toStdString();
    }
    EXPECT_NE(S::netUnreachable(), QString()) << "the key has a text in every language";
}

} // namespace
