// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "domain_job.h"

#include "contact_extract.h"
#include "domain_keys.h"
#include "domain_lib.h"
#include "domain_results.h"
#include "domain_store.h"
#include "generated/l10n.h"
#include "line_reader.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/answer_limit.h"
#include "util/net/local_ip.h"
#include "util/store/database.h"
#include "util/text/json_order.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>

using namespace std::chrono_literals;

namespace DomainKeys {

QString anyText(const Settings::Key<QString> &key)
{
    return Settings::box().get(key.name()).toString();
}

} // namespace DomainKeys

namespace Tools {
namespace {

const QString domainRun = QStringLiteral("run");
const QString domainStop = QStringLiteral("stop");

// The items of a text written one a line or joined by "||", as they stand (empty ones too).
QStringList domainItems(const QString &text)
{
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("||"));
    joined.replace(QStringLiteral("\n"), QStringLiteral("||"));
    return joined.split(QStringLiteral("||"));
}

DomainJobTimings &domainTimingsStore()
{
    static DomainJobTimings timings;
    return timings;
}

QString &domainListOverride()
{
    static QString path;
    return path;
}

// The pool that parses the pages: five threads, kept for the life of the process.
QThreadPool &sysComputer()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(5);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

// Whether the tasks of this run go on: a Stop, or a newer run, ends them.
bool domainAlive(quint64 run)
{
    const DomainJobState &s = domainJob();
    return s.run == run && s.status == domainRun;
}

void countRequest(quint64 run)
{
    if (domainJob().run == run)
        ++domainJob().requestCount;
}

bool domainKeywordHit(const QStringList &keywords, const QString &entry)
{
    if (keywords.isEmpty())
        return true;
    for (const QString &word : keywords)
        if (entry.contains(word))
            return true;
    return false;
}

// Queues the entry when it holds a keyword (any entry, without keywords) once the queue has fewer
// than `cap` entries; false when the run has ended, before or while it waits.
QCoro::Task<bool> domainQueue(quint64 run, int cap, QStringList keywords, QString entry)
{
    if (!domainAlive(run))
        co_return false;
    while (domainJob().queue.size() >= cap) {
        co_await QCoro::sleepFor(domainJobTimings().feederWait);
        if (!domainAlive(run))
            co_return false;
    }
    if (domainKeywordHit(keywords, entry))
        domainJob().queue.append(entry);
    co_return true;
}

// The own list: true when it was read to its end or to the end number (then drain).
QCoro::Task<bool> feedOwnList(quint64 run, QStringList keywords, qint64 start, qint64 end)
{
    const QStringList entries = ownDomainEntries(DomainKeys::anyText(DomainKeys::searchSelf));
    DomainJobState &s = domainJob();
    qint64 position = 0;
    for (const QString &entry : entries) {
        ++position;
        if (s.run != run)
            co_return false;
        ++s.index;
        if (position < start)
            continue;
        if (position >= end)
            break;
        if (!co_await domainQueue(run, domainJobTimings().ownQueue, keywords, entry))
            co_return false;
    }
    co_return true;
}

// The global list, streamed: lines of the chosen endings within the scan numbers.
QCoro::Task<bool> feedGlobalList(quint64 run, QStringList keywords, qint64 start, qint64 end,
                                 std::function<void(const QString &)> warn)
{
    const QSet<QString> chosen = [] {
        const QStringList zones = DomainKeys::searchGlobal.get();
        return QSet<QString>(zones.begin(), zones.end());
    }();
    const QString path = domainListOverride().isEmpty() ? Config::domainLib().filePath : domainListOverride();
    DomainJobState &s = domainJob();
    if (!QFileInfo::exists(path)) {
        if (warn)
            warn(S::pleaseInstallGlobalDB());
        if (s.run == run)
            s.status = domainStop;
        co_return false;
    }
    DomainLineReader reader;
    if (!reader.open(path)) {
        logger().info(QStringLiteral("domain search: %1").arg(reader.error()));
        if (s.run == run) {
            s.lastError = reader.error();
            s.status = domainStop;
        }
        if (warn)
            warn(S::pleaseInstallGlobalDB());
        co_return false;
    }
    qint64 line = -1;
    for (;;) {
        const std::optional<QString> text = reader.next();
        if (!text)
            break;
        ++line;
        // A long stretch of skipped lines gives the event loop its turn now and then.
        if ((line & 0x1fff) == 0x1fff) {
            co_await QCoro::sleepFor(0ms);
            if (!domainAlive(run))
                co_return false;
        }
        ++s.index;
        if (line < start)
            continue;
        if (line >= end)
            co_return true;
        const QString domain = text->trimmed();
        if (!chosen.contains(topLevelDomain(domain)))
            continue;
        if (!co_await domainQueue(run, domainJobTimings().globalQueue, keywords, domain))
            co_return false;
    }
    if (reader.failed()) {
        // Without an end of its source the job would wait for entries until a Stop: what is
        // queued is still fetched, then the job stops, and it says why.
        logger().info(QStringLiteral("domain search: the global list: %1").arg(reader.error()));
        if (s.run == run)
            s.lastError = reader.error();
        if (warn)
            warn(reader.error());
        co_return true;
    }
    co_return true;
}

QCoro::Task<> drainDomainQueue(quint64 run)
{
    while (!domainJob().queue.isEmpty()) {
        if (!domainAlive(run))
            co_return;
        co_await QCoro::sleepFor(domainJobTimings().drainWait);
    }
    if (domainJob().run == run)
        domainJob().status = domainStop;
}

struct RobotPage
{
    bool answered = false; // the robot's answer came and was read
    bool fetched = false;
    QString error;
    QStringList tech;
    QString body;
};

// The robot's answer holds one page's text: a larger one is given up, not read.
constexpr qint64 MaxRobotAnswerBytes = 8 * 1024 * 1024;

QCoro::Task<RobotPage> fetchDomainPage(QNetworkAccessManager &network, QString address, qint64 timeout)
{
    QUrl url(QStringLiteral("http://127.0.0.1"));
    url.setPort(lanOptions().robotPort);
    url.setPath(QStringLiteral("/wap/%1").arg(timeout));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The robot answers within the time-out it is given; a robot that hangs is not waited for
    // without end.
    request.setTransferTimeout(int(std::max<qint64>(timeout, 1) * 1000 + 10000));
    std::unique_ptr<QNetworkReply> reply(network.post(request, address.toUtf8()));
    const std::shared_ptr<const bool> tooLarge = Tools::limitAnswerSize(reply.get(), MaxRobotAnswerBytes);
    co_await qCoro(reply.get()).waitForFinished();
    RobotPage page;
    if (*tooLarge) {
        page.error = QStringLiteral("the robot's answer is larger than %1 bytes and was given up").arg(MaxRobotAnswerBytes);
        co_return page;
    }
    if (reply->error() != QNetworkReply::NoError) {
        page.error = reply->errorString();
        co_return page;
    }
    page.answered = true;
    const QByteArray bytes = reply->readAll();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject answer = doc.object();
    if (!doc.isObject()) {
        page.error = QStringLiteral("the robot's answer is no object: %1").arg(parseError.errorString());
        co_return page;
    }
    if (answer.value(QStringLiteral("code")).toInt(-1) != 0) {
        page.fetched = false; // not fetched: dropped without a log line
        co_return page;
    }
    const QJsonValue tech = answer.value(QStringLiteral("tech"));
    const QJsonValue body = answer.value(QStringLiteral("body"));
    if (!tech.isObject() || !body.isString()) {
        page.error = QStringLiteral("the robot's answer has no tech object or no body text");
        co_return page;
    }
    page.fetched = true;
    // In the answer's order: the toolkit's object keeps its members sorted.
    page.tech = JsonOrder::memberNames(bytes, {QStringLiteral("tech")});
    page.body = body.toString();
    co_return page;
}

} // namespace

DomainJobState &domainJob()
{
    static DomainJobState state;
    return state;
}

const QStringList &domainTechFilter()
{
    static const QStringList techs = {QStringLiteral("ShopBase"), QStringLiteral("Shopify"),
                                      QStringLiteral("WooCommerce"), QStringLiteral("WordPress"),
                                      QStringLiteral("Stripe")};
    return techs;
}

const DomainJobTimings &domainJobTimings()
{
    return domainTimingsStore();
}

void setDomainJobTimings(const DomainJobTimings &timings)
{
    domainTimingsStore() = timings;
}

void setDomainListPathForTest(const QString &path)
{
    domainListOverride() = path;
}

QStringList splitDomainKeywords(const QString &text)
{
    QStringList out;
    for (const QString &item : domainItems(text)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            out.append(trimmed);
    }
    return out;
}

QStringList ownDomainEntries(const QString &text)
{
    QStringList out;
    for (const QString &item : domainItems(text)) {
        if (item.isEmpty())
            continue;
        const QString trimmed = item.trimmed();
        out.append(trimmed.startsWith(QLatin1String("http")) ? trimmed : QStringLiteral("http://") + trimmed);
    }
    return out;
}

qint64 domainStartNumber(const QString &text)
{
    if (text.isEmpty())
        return -1;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 0;
}

qint64 domainEndNumber(const QString &text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 300000000;
}

std::optional<QString> matchContentKeywords(const QStringList &lines, const QString &page)
{
    if (lines.isEmpty())
        return QString();
    for (const QString &line : lines) {
        bool all = true;
        for (const QString &part : line.split(QLatin1Char(',')))
            if (!page.contains(part)) {
                all = false;
                break;
            }
        if (all)
            return line;
    }
    return std::nullopt;
}

QString topLevelDomain(const QString &line)
{
    const qsizetype dot = line.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? line : line.mid(dot + 1);
}

std::optional<QString> domainFetchAddress(const QString &entry)
{
    const QString address = entry.startsWith(QLatin1String("http")) ? entry : QStringLiteral("http://") + entry;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return std::nullopt;
    return address;
}

QCoro::Task<> startRequest(quint64 run, bool quick, QStringList contentKeywords, qint64 timeout,
                           QStringList techs)
{
    if (!quick)
        co_return;
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    DomainJobState &s = domainJob();
    while (domainAlive(run)) {
        if (s.queue.isEmpty()) {
            co_await QCoro::sleepFor(domainJobTimings().idleWait);
            continue;
        }
        const QString entry = s.queue.takeFirst();
        // The entry is this worker's until its fetch, check and store are done, after a Stop too.
        ++s.held;
        const auto done = qScopeGuard([&s] { --s.held; });
        co_await QCoro::sleepFor(domainJobTimings().takePause);
        const std::optional<QString> address = domainFetchAddress(entry);
        if (!address) {
            countRequest(run);
            logger().info(QStringLiteral("domain search: not an http address: %1").arg(entry));
            continue;
        }
        const RobotPage page = co_await fetchDomainPage(network, *address, timeout);
        // One for the answer that came, one for a failed step: an answer the job cannot read
        // counts twice, a fetch that got none once.
        if (page.answered)
            countRequest(run);
        if (!page.error.isEmpty()) {
            countRequest(run);
            logger().info(QStringLiteral("domain search %1: %2").arg(*address, page.error));
            continue;
        }
        if (!page.fetched)
            continue;
        const std::optional<QString> word = matchContentKeywords(contentKeywords, page.body);
        if (!word)
            continue;
        try {
            const QString body = page.body;
            QFuture<ContactInfo> parsed = QtConcurrent::run(&sysComputer(), [body] { return extraContactInfo(body); });
            const ContactInfo info = co_await parsed;
            bool keep = false;
            if (techs.isEmpty()) {
                keep = !info.isEmpty();
            } else {
                for (const QString &name : page.tech)
                    keep = keep || techs.contains(name);
            }
            if (!keep)
                continue;
            DomainSearchModel row;
            row.domain = *address;
            row.phone = info.phone;
            row.email = info.email;
            row.whatsapp = info.whatsapp;
            row.facebook = info.facebook;
            row.instagram = info.instagram;
            row.twitter = info.twitter;
            row.tiktok = info.tiktok;
            row.vk = info.vk;
            row.word = *word;
            row.tech = page.tech.join(QLatin1Char(','));
            row.at = (QDateTime::currentMSecsSinceEpoch() + 999) / 1000;
            DomainStore::insertLater(Tools::database(), row); // written in batches, off the window's thread
        } catch (const std::exception &e) {
            logger().info(QStringLiteral("domain search %1: %2").arg(*address, QString::fromUtf8(e.what())));
            co_return;
        }
    }
}

QCoro::Task<> storeProcessIndex(quint64 run)
{
    while (domainAlive(run)) {
        const DomainJobState &s = domainJob();
        DomainKeys::process.set(s.index - s.queue.size());
        co_await QCoro::sleepFor(domainJobTimings().progressEvery);
    }
}

QCoro::Task<> startExecDomainTask(std::function<void(const QString &)> warn)
{
    DomainJobState &s = domainJob();
    const quint64 run = ++s.run;
    s.queue.clear();
    s.index = 0;
    s.lastError.clear();
    const QStringList techs = DomainKeys::tech.get();
    DomainKeys::process.set(0);
    s.requestCount = 0;
    s.status = domainRun;

    const qint64 timeout = DomainKeys::timeout.get();
    const QString type = DomainKeys::searchType.get();
    const QStringList keywords = splitDomainKeywords(DomainKeys::anyText(DomainKeys::keyWord));
    const bool quick = DomainKeys::execType.get() == QLatin1String("quick");
    // Taken as stored: 0 or less starts no worker, and the queued entries wait for a Stop.
    const qint64 workers = DomainKeys::pallerMaxNum.get();
    const QStringList content = splitDomainKeywords(DomainKeys::anyText(DomainKeys::contentKeyword));
    for (qint64 i = 0; i < workers; ++i)
        startRequest(run, quick, content, timeout, techs);
    storeProcessIndex(run);

    const qint64 start = domainStartNumber(DomainKeys::startPos.get());
    const qint64 end = domainEndNumber(DomainKeys::endPos.get());
    if (start >= end) {
        s.status = domainStop;
        co_return;
    }
    bool drain = false;
    if (type == QLatin1String("self"))
        drain = co_await feedOwnList(run, keywords, start, end);
    else
        drain = co_await feedGlobalList(run, keywords, start, end, warn);
    if (drain)
        co_await drainDomainQueue(run);
}

void stopDomainTask()
{
    domainJob().status = domainStop;
}

bool domainJobRunning()
{
    return domainJob().status != domainStop;
}

} // namespace Tools
