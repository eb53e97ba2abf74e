// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_read.h"
#include "api_fixture.h"
#include "generated/l10n.h"

using namespace ApiTest;
using Standin::Fault;

namespace {

class AnswerSize : public ApiFixture
{
};

// A JSON answer is read up to the client's limit; a larger one ends the call with its own text.
TEST_F(AnswerSize, AnswersAboveTheLimitAreGivenUp)
{
    ApiBox::Options options;
    options.maxAnswerBytes = 4096;
    ApiBox::resetForTest(options);
    const auto envelopeOf = [](int bytes) {
        const QString head = QStringLiteral(R"({"msg":"ok","data":")");
        const QString tail = QStringLiteral(R"("})");
        return head + QString(bytes - head.size() - tail.size(), QLatin1Char('x')) + tail;
    };
    struct Case
    {
        const char *name;
        int bytes;
        bool ok;
    };
    const Case cases[] = {
        {"small", 200, true},
        {"exactly the limit", 4096, true},
        {"one byte over", 4097, false},
        {"far over", 4 * 1024 * 1024, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->setFault(QStringLiteral("GET /country"), Fault::raw(200, envelopeOf(c.bytes)));
        const ApiResult result = Api::plain(run(ApiBox::instance().get(QStringLiteral("/country"), 0)));
        EXPECT_EQ(result.ok, c.ok) << result.msg.toStdString();
        if (!c.ok) {
            EXPECT_EQ(result.msg, S::netTooLarge());
        }
    }
}

} // namespace
