// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "update_feed.h"

#include "answer_limit.h"
#include "web_links.h"

#include <QCoro/QCoroNetworkReply>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

namespace UpdateFeed {
namespace {

struct Token
{
    bool number = false;
    QString text; // digits without leading zeros, or the word in lower case
};

QList<Token> tokens(const QString &version)
{
    QList<Token> out;
    qsizetype i = 0;
    while (i < version.size()) {
        const QChar c = version.at(i);
        if (c.isDigit() || c.isLetter()) {
            const bool digits = c.isDigit();
            qsizetype end = i;
            while (end < version.size() && (digits ? version.at(end).isDigit() : version.at(end).isLetter()))
                ++end;
            QString text;
            if (digits) {
                // The number's own digits, in ASCII whatever script they were written in, from its
                // first that is not zero (one zero stays for zero): compared by length and then
                // digit by digit, they compare as the numbers do, however long.
                qsizetype first = i;
                while (first + 1 < end && version.at(first).digitValue() == 0)
                    ++first;
                text.reserve(end - first);
                for (qsizetype k = first; k < end; ++k)
                    text += QChar(char16_t(u'0' + version.at(k).digitValue()));
            } else {
                text = version.mid(i, end - i).toLower();
            }
            out.append({digits, text});
            i = end;
        } else {
            ++i; // separators: ".", "-", "_", "+", blanks
        }
    }
    return out;
}

int compareTokens(const Token &a, const Token &b)
{
    if (a.number != b.number)
        return a.number ? 1 : -1; // "1.0.1" is after "1.0.beta"
    if (a.number && a.text.size() != b.text.size())
        return a.text.size() < b.text.size() ? -1 : 1;
    return a.text.compare(b.text);
}

// What the rest of the longer version says once the shared part is equal: zeros say nothing, a
// number makes it newer, a word makes it a pre-release.
int compareRest(const QList<Token> &rest, qsizetype from)
{
    for (qsizetype i = from; i < rest.size(); ++i) {
        const Token &t = rest.at(i);
        if (!t.number)
            return -1;
        if (t.text != QLatin1String("0"))
            return 1;
    }
    return 0;
}

struct Release
{
    QString version;
    QString link;
};

QString attribute(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    for (const QXmlStreamAttribute &a : attributes)
        if (a.name() == name)
            return a.value().toString().trimmed();
    return {};
}

// The item's own fields; the reader stands on the item's start and ends on its end.
Release readItem(QXmlStreamReader &xml)
{
    QString shortVersion;
    QString version;
    QString enclosureShort;
    QString enclosureVersion;
    Release release;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        const bool plain = xml.namespaceUri().isEmpty();
        if (name == QLatin1String("shortVersionString") && !plain) {
            shortVersion = xml.readElementText().trimmed();
        } else if (name == QLatin1String("version") && !plain) {
            version = xml.readElementText().trimmed();
        } else if (name == QLatin1String("link") && plain) {
            release.link = xml.readElementText().trimmed();
        } else if (name == QLatin1String("enclosure") && plain) {
            enclosureShort = attribute(xml.attributes(), QLatin1String("shortVersionString"));
            enclosureVersion = attribute(xml.attributes(), QLatin1String("version"));
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    for (const QString &candidate : {shortVersion, version, enclosureShort, enclosureVersion}) {
        if (!candidate.isEmpty()) {
            release.version = candidate;
            break;
        }
    }
    return release;
}

struct Feed
{
    std::optional<Release> latest;
    QString channelLink;
    QString error;
};

Feed readFeed(const QByteArray &body)
{
    Feed feed;
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("rss")) {
        feed.error = xml.hasError() ? xml.errorString() : QStringLiteral("not an RSS feed");
        return feed;
    }
    bool channel = false;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("channel")) {
            xml.skipCurrentElement();
            continue;
        }
        channel = true;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("item") && xml.namespaceUri().isEmpty()) {
                const Release release = readItem(xml);
                if (!release.version.isEmpty()
                    && (!feed.latest || compareVersions(release.version, feed.latest->version) > 0))
                    feed.latest = release;
            } else if (xml.name() == QLatin1String("link") && xml.namespaceUri().isEmpty()) {
                feed.channelLink = xml.readElementText().trimmed();
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError())
        feed.error = xml.errorString();
    else if (!channel)
        feed.error = QStringLiteral("the feed has no channel");
    else if (!feed.latest)
        feed.error = QStringLiteral("the feed names no release");
    return feed;
}

QNetworkAccessManager &network()
{
    static auto *manager = new QNetworkAccessManager;
    return *manager;
}

Check failed(Outcome outcome, QString detail)
{
    Check c;
    c.outcome = outcome;
    c.detail = std::move(detail);
    return c;
}

} // namespace

int compareVersions(const QString &a, const QString &b)
{
    const QList<Token> left = tokens(a);
    const QList<Token> right = tokens(b);
    const qsizetype shared = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < shared; ++i) {
        if (const int order = compareTokens(left.at(i), right.at(i)); order != 0)
            return order < 0 ? -1 : 1;
    }
    if (left.size() > shared)
        return compareRest(left, shared);
    return -compareRest(right, shared);
}

Check judge(const QByteArray &body, const QString &runningVersion)
{
    const Feed feed = readFeed(body);
    if (!feed.error.isEmpty())
        return failed(Outcome::Unreadable, feed.error);
    Check c;
    c.latestVersion = feed.latest->version;
    c.outcome = compareVersions(c.latestVersion, runningVersion) > 0 ? Outcome::Newer : Outcome::Latest;
    // The page comes from outside: only a web address is ever offered.
    for (const QString &page : {feed.latest->link, feed.channelLink}) {
        const QString scheme = QUrl(page).scheme().toLower();
        if (Tools::isLaunchableUrl(page) && scheme != QLatin1String("mailto")) {
            c.downloadPage = page;
            break;
        }
    }
    return c;
}

QCoro::Task<Check> check(QUrl feed, QString runningVersion, Limits limits)
{
    const QString scheme = feed.scheme().toLower();
    if (!feed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || feed.host().isEmpty())
        co_return failed(Outcome::Unreadable, QStringLiteral("no feed address: \"%1\"").arg(feed.toString()));

    QNetworkReply *reply = network().get(QNetworkRequest(feed));
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(reply, [](QNetworkReply *r) { r->deleteLater(); });

    // Aborts are queued: an abort finishes the reply, which resumes this coroutine and ends its
    // frame, and that must not happen while the timer or the reply is still emitting.
    const qint64 limit = limits.maxBytes;
    const std::shared_ptr<const bool> tooLarge = Tools::limitAnswerSize(reply, limit);
    auto timedOut = std::make_shared<bool>(false);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    deadline.start(limits.timeout);

    co_await qCoro(reply).waitForFinished();
    deadline.stop();

    if (*tooLarge)
        co_return failed(Outcome::Unreadable, QStringLiteral("the feed is larger than %1 bytes").arg(limit));
    if (*timedOut)
        co_return failed(Outcome::Unreachable,
                         QStringLiteral("no whole answer within %1 ms").arg(qint64(limits.timeout.count())));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        co_return failed(Outcome::Unreachable, reply->errorString());
    if (status.toInt() < 200 || status.toInt() >= 300)
        co_return failed(Outcome::Unreadable, QStringLiteral("status %1").arg(status.toInt()));
    const QByteArray body = reply->readAll();
    if (body.size() > limit)
        co_return failed(Outcome::Unreadable, QStringLiteral("the feed is larger than %1 bytes").arg(limit));
    co_return judge(body, runningVersion);
}

} // namespace UpdateFeed
