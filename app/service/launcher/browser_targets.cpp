// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_targets.h"

#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace BrowserExt {

namespace {

struct Row
{
    qint64 code;
    const char *name;
    const char *home;
};

const Row Rows[] = {
    {1, "WhatsApp", "https://web.whatsapp.com"},
    {2, "Facebook", "https://www.facebook.com"},
    {3, "Instagram", "https://www.instagram.com"},
    {4, "LinkedIn", "https://www.linkedin.com"},
    {5, "TikTok", "https://www.tiktok.com"},
    {6, "Browser", "https://www.google.com"},
    {7, "Youtube", "https://www.youtube.com"},
    {8, "Reddit", "https://www.reddit.com"},
    {9, "Twitter", "https://x.com"},
    {10, "GoogleMap", "https://www.google.com/maps"},
    {11, "Threads", "https://www.threads.net"},
    {12, "VK", "https://vk.com"},
    {13, "DouYin", "https://www.douyin.com"},
    {14, "WA Business", "https://web.whatsapp.com"},
    {15, "Pinterest", "https://www.pinterest.com"},
    {16, "Zalo", "https://chat.zalo.me"},
    {17, "Amazon", "https://www.amazon.com"},
};

const Row *row(qint64 code)
{
    for (const Row &r : Rows)
        if (r.code == code)
            return &r;
    return nullptr;
}

QList<Target> offered(std::initializer_list<qint64> codes)
{
    const auto user = Settings::user.find();
    QList<Target> out;
    for (const qint64 code : codes)
        if (user && user->open.contains(code)) {
            Target t = targetById(code);
            // The creatable list writes this one in lower case.
            if (code == 9)
                t.name = QStringLiteral("twitter");
            out << t;
        }
    return out;
}

const QString FacebookDomain = QStringLiteral("\"facebook.com\"");

} // namespace

Target targetById(qint64 code)
{
    if (const Row *r = row(code))
        return {code, QString::fromLatin1(r->name)};
    return {code, QStringLiteral("Unknow")};
}

QList<Target> allTarget()
{
    return offered({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15});
}

QList<Target> all2FaTarget()
{
    return offered({2, 3, 9});
}

qint64 cmdToTarget(const QString &command)
{
    static const struct
    {
        const char *word;
        qint64 code;
    } words[] = {{"whatsapp", 1}, {"ws_", 1},        {"facebook", 2}, {"instagram", 3}, {"linkedin", 4},
                 {"tiktok", 5},   {"youtube", 7},    {"reddit", 8},   {"twitter", 9},   {"thread", 11},
                 {"vk", 12},      {"pinterest", 15}, {"amazon", 17},  {"zalo", 16}};
    const QString lower = command.toLower();
    for (const auto &w : words)
        if (lower.contains(QLatin1String(w.word)))
            return w.code;
    return 6;
}

QString startPage(qint64 code)
{
    const Row *r = row(code);
    return QString::fromLatin1(r ? r->home : Rows[5].home);
}

QString resetCookie(const QString &cookie, const QString &website)
{
    if (cookie.contains(QStringLiteral("facebook.com"))) {
        QString out = cookie;
        return out.replace(FacebookDomain, QStringLiteral("\".facebook.com\""));
    }
    if (!cookie.contains(QLatin1Char(';')))
        return {};
    QString host = QUrl(website).host();
    const qsizetype www = host.indexOf(QStringLiteral("www."));
    if (www >= 0)
        host.replace(www, 4, QStringLiteral("."));
    QJsonArray list;
    for (const QString &piece : cookie.split(QLatin1Char(';'))) {
        const QStringList pair = piece.split(QLatin1Char('='));
        if (pair.size() != 2)
            continue;
        QJsonObject c;
        c.insert(QStringLiteral("domain"), host);
        c.insert(QStringLiteral("hostOnly"), false);
        c.insert(QStringLiteral("httpOnly"), false);
        c.insert(QStringLiteral("name"), pair.at(0));
        c.insert(QStringLiteral("path"), QStringLiteral("/"));
        c.insert(QStringLiteral("sameSite"), QStringLiteral("no_restriction"));
        c.insert(QStringLiteral("secure"), false);
        c.insert(QStringLiteral("session"), true);
        c.insert(QStringLiteral("storeId"), QStringLiteral("0"));
        c.insert(QStringLiteral("value"), pair.at(1));
        list.append(c);
    }
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

} // namespace BrowserExt
