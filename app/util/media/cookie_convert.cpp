// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cookie_convert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace CookieConvert {
namespace {

// A JSON object with its members in the given order (QJsonObject sorts its keys).
class Ordered
{
public:
    void add(const char *key, const QJsonValue &value)
    {
        m_text += (m_text.isEmpty() ? "{" : ",") + QJsonDocument(QJsonArray{QString::fromLatin1(key)}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ':'
                  + QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }
    QByteArray text() const { return m_text.isEmpty() ? QByteArray("{}") : m_text + '}'; }

private:
    QByteArray m_text;
};

const QStringList &facebookNames()
{
    static const QStringList names = {"fr", "presence", "xs", "fbl_st", "c_user", "sb", "datr"};
    return names;
}

const QStringList &tiktokNames()
{
    static const QStringList names = {"msToken",   "odin_tt",        "tt-target-idc-sign", "tt-target-idc",
                                      "ttwid",     "sid_guard",      "sessionid_ss",       "tt_csrf_token",
                                      "sid_ucp_v1", "uid_tt",        "sessionid",          "ssid_ucp_v1"};
    return names;
}

QByteArray cookie(const QString &name, const QString &value, Variant variant)
{
    Ordered o;
    o.add("name", name);
    o.add("value", value);
    o.add("domain", domain(variant));
    o.add("path", QStringLiteral("/"));
    if (variant == Variant::Facebook) {
        o.add("httpOnly", true);
        o.add("secure", true);
        o.add("session", false);
        o.add("sameSite", QStringLiteral("None"));
    } else if (name == QLatin1String("msToken")) {
        o.add("httpOnly", false);
        o.add("secure", true);
        o.add("session", false);
        o.add("sameSite", QStringLiteral("None"));
    } else {
        if (name == QLatin1String("tt_csrf_token"))
            o.add("expires", -1);
        o.add("httpOnly", true);
        o.add("secure", false);
        o.add("session", false);
    }
    o.add("priority", QStringLiteral("Medium"));
    o.add("sameParty", false);
    o.add("sourceScheme", QStringLiteral("Secure"));
    return o.text();
}

} // namespace

QMap<QString, QString> pairs(const QString &text)
{
    QMap<QString, QString> out;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        const qsizetype at = part.indexOf(QLatin1Char('='));
        const QString name = (at < 0 ? part : part.left(at)).trimmed();
        const QString value = (at < 0 ? part : part.mid(at + 1)).trimmed();
        out.insert(name, value);
    }
    return out;
}

QByteArray convert(const QString &text, Variant variant)
{
    const QMap<QString, QString> found = pairs(text);
    QByteArray list = "[";
    for (const QString &name : variant == Variant::Facebook ? facebookNames() : tiktokNames()) {
        const auto it = found.constFind(name);
        if (it == found.constEnd())
            continue;
        if (list.size() > 1)
            list += ',';
        list += cookie(name, *it, variant);
    }
    return list + ']';
}

QString domain(Variant variant)
{
    return variant == Variant::Facebook ? QStringLiteral(".facebook.com") : QStringLiteral(".tiktok.com");
}

} // namespace CookieConvert
