// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QList>
#include <QString>

#include <optional>

// The signed-in company account as the back-end returns it at sign-in; kept under the settings key
// `user` while somebody is signed in.
struct LoginModel
{
    qint64 id = -1;
    qint64 phone = 0;
    QString ip;
    QString token;
    qint64 expire = 0;
    qint64 createdAt = 0;
    qint64 lastLogin = 0;
    QString staticUrl;
    bool isProxy = false;
    qint64 parent = 0;
    bool remote = false;
    bool douyin = false;
    QList<qint64> open{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    std::optional<bool> isSelect;

    MV_RECORD(LoginModel, 1,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(phone, "phone", 1, Record::Required),
              MV_FIELD(ip, "ip", 2),
              MV_FIELD(token, "token", 3, Record::BoxRequired),
              MV_FIELD(expire, "expire", 4),
              MV_FIELD(createdAt, "created_at", 5),
              MV_FIELD(lastLogin, "last_login", 6),
              MV_FIELD(staticUrl, "static_url", 7),
              MV_FIELD(isProxy, "is_proxy", 8),
              MV_FIELD(parent, "parent", 9),
              MV_FIELD(remote, "remote", 10),
              MV_FIELD(douyin, "douyin", 11),
              MV_FIELD(open, "open", 12),
              MV_FIELD(isSelect, "isSelect", -1))
};
