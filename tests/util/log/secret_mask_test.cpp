// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/log/logger.h"
#include "util/log/secret_mask.h"

#include <QFile>
#include <gtest/gtest.h>
#include <temp_folder.h>

namespace {

TEST(SecretMask, MasksAddressesByShape)
{
    struct Case
    {
        const char *in;
        const char *out;
    };
    const Case cases[] = {
        {"wss://h.example.com/b/chat/merchant/tok123abc", "wss://h.example.com/b/chat/merchant/***"},
        {"wss://h.example.com/b/manager/8613800000000/5e884898da/dev-1/ws/client",
         "wss://h.example.com/b/manager/8613800000000/***/dev-1/ws/client"},
        {"https://h.example.com/b/login?phone=1&password=abc", "https://h.example.com/b/login?phone=1&password=***"},
        {"https://h.example.com/up?token=x&name=a.png", "https://h.example.com/up?token=***&name=a.png"},
        {"https://h.example.com/b/bus/company", "https://h.example.com/b/bus/company"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(SecretMask::url(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
    }
}

TEST(SecretMask, RegisteredSecretsNeverReachTheLog)
{
    MvTest::TempFolder folder;
    Logger log;
    log.open(folder.file(QStringLiteral("log.txt")));
    const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.session");
    SecretMask::addSecret(token);
    log.info(QStringLiteral("request with Authorization ") + token);
    log.error(QVariantMap{{QStringLiteral("token"), token}});
    log.flush();
    SecretMask::removeSecret(token);

    QFile file(folder.file(QStringLiteral("log.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains(token.toUtf8()));
    EXPECT_EQ(text.count("***"), 2);
}

} // namespace
