// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "name_record.h"

#include <QString>

#include <optional>

// One proxy of the company's pool. `content` is one element of the proxy core's "proxies" list as
// compact JSON text (see proxy_entry.h); `ptype` is its kind, see ProxyExt.
struct ProxyModel : SelectModel
{
    qint64 id = 0;
    QString name;
    qint64 ptype = 0;
    QString content;
    qint64 createAt = 0;
    qint64 uid = 0;
    qint64 group = 0; // 0: no group

    // Read strictly: a text that is not a text, or a number given as anything but a number, makes
    // the record unreadable rather than read as something else.
    MV_RECORD(ProxyModel, 0,
              MV_FIELD(id, "id", -1, Record::Strict),
              MV_FIELD(name, "name", -1, Record::Required | Record::Strict),
              MV_FIELD(ptype, "ptype", -1, Record::Strict),
              MV_FIELD(content, "content", -1, Record::Required | Record::Strict),
              MV_FIELD(createAt, "create_at", -1, Record::Strict),
              MV_FIELD(uid, "uid", -1, Record::Required | Record::Strict),
              MV_FIELD(group, "group", -1, Record::Strict))
};

// A named group of proxies, mirrored in the box `proxyGroup` under its id.
struct ProxyGroupModel : NameRecord
{
    MV_RECORD(ProxyGroupModel, 159,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(name, "name", 1, Record::Required),
              MV_FIELD(createAt, "create_at", 2, Record::BoxRequired),
              MV_FIELD(uid, "uid", 3, Record::Required))
};

// The fifteen proxy kinds: display names and the proxy core's type words, in kind order.
namespace ProxyExt {

inline constexpr int KindCount = 15;

QString getType(qint64 ptype);      // display name, "Unknow" outside the table
QString getTypeReal(qint64 ptype);  // core type word, "Unknow" outside the table
std::optional<int> getTypeRealId(const QString &word); // first kind with that word, exact case

} // namespace ProxyExt
