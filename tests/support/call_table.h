// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <type_traits>

// One table per call group: each row names a call, the request it must send and how many rows it
// must read. The same table then runs twice, once against the stand-in as it is and once with every
// request failing, so a call added to a group is checked both ways by adding one row.
namespace ApiTest {

// What a call gave, reduced to what a table checks.
struct Outcome
{
    bool ok = false;
    QString msg;
    qsizetype rows = 0;
    qint64 total = 0;
};

using OutcomeCall = std::function<QCoro::Task<Outcome>()>;

// Any call as an OutcomeCall: a page gives its rows and its total, a list its length (as rows and
// total), an optional record 1 or 0, anything else no rows.
template<typename Call>
OutcomeCall outcome(Call call)
{
    return [call]() -> QCoro::Task<Outcome> {
        const auto r = co_await call();
        if constexpr (requires { r.list.size(); r.total; })
            co_return Outcome{r.ok, r.msg, r.list.size(), r.total};
        else if constexpr (requires { r.value.size(); })
            co_return Outcome{r.ok, r.msg, r.value.size(), r.value.size()};
        else if constexpr (requires { r.value.has_value(); })
            co_return Outcome{r.ok, r.msg, r.value.has_value() ? 1 : 0, r.value.has_value() ? 1 : 0};
        else
            co_return Outcome{r.ok, r.msg, 0, 0};
    };
}

struct CallCase
{
    const char *name;
    OutcomeCall call;
    QString method;
    QString path; // without the API prefix
    QJsonValue body = {}; // undefined: no body
    qsizetype rows = 0;
    std::optional<qint64> total = std::nullopt; // checked when given
};

// The shorter row of a group whose calls all post and read nothing back.
struct PostCase
{
    const char *name;
    std::function<QCoro::Task<ApiResult>()> call;
    QString path;
    QJsonValue body = {};
};

inline QList<CallCase> posts(const QList<PostCase> &cases)
{
    QList<CallCase> out;
    for (const PostCase &c : cases)
        out.append({c.name, outcome(c.call), QStringLiteral("POST"), c.path, c.body});
    return out;
}

inline const QString Get = QStringLiteral("GET");
inline const QString Post = QStringLiteral("POST");

class CallTableFixture : public ApiFixture
{
protected:
    // Every call succeeds, sends its method, path and body, and reads its rows.
    void expectRequests(const QList<CallCase> &cases)
    {
        for (const CallCase &c : cases) {
            SCOPED_TRACE(c.name);
            const Outcome result = run(c.call());
            EXPECT_TRUE(result.ok) << result.msg.toStdString();
            EXPECT_EQ(lastRequest().method, c.method);
            EXPECT_EQ(lastRequest().path, apiPath(c.path));
            EXPECT_EQ(bodyOf(lastRequest()), c.body);
            EXPECT_EQ(result.rows, c.rows);
            if (c.total) {
                EXPECT_EQ(result.total, *c.total);
            }
        }
    }

    // With the back-end failing every request, every call fails with the back-end's message and
    // gives no rows.
    void expectFailures(const QList<CallCase> &cases)
    {
        server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("down")));
        for (const CallCase &c : cases) {
            SCOPED_TRACE(c.name);
            const Outcome failed = run(c.call());
            EXPECT_FALSE(failed.ok);
            EXPECT_EQ(failed.msg, QStringLiteral("down"));
            EXPECT_EQ(failed.rows, 0);
            EXPECT_EQ(failed.total, 0);
        }
    }
};

} // namespace ApiTest
