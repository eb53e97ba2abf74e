// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "load_file.h"

#include "api/file_api.h"
#include "util/config/deployment.h"
#include "util/config/tools_paths.h"
#include "util/helpers/components_download.h"
#include "util/helpers/video_thumbnail.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"
#include "util/net/media_address.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace Tools {
namespace {

using namespace std::chrono_literals;

// A pause before a fresh copy is announced, as the file-server side expects.
constexpr auto SettleTime = 300ms;

QNetworkAccessManager &network()
{
    static QNetworkAccessManager manager;
    return manager;
}

QString filesFolder()
{
    return serverPath() + QStringLiteral("/files");
}

QString lastSegment(const QString &address)
{
    return QUrl(address).path().section(QLatin1Char('/'), -1); // as parseSaveUrl finds it
}

// "<files>/<folder>/<segment>", "opus" appended to a segment ending in ".".
QString addressPath(const QString &folder, const QString &address)
{
    QString name = lastSegment(address);
    if (name.endsWith(QLatin1Char('.')))
        name += QStringLiteral("opus");
    return filesFolder() + QLatin1Char('/') + safeBaseName(folder) + QLatin1Char('/') + safeBaseName(name);
}

// The extension of a stored file: after the last "." of the address's last segment (the whole
// segment when it has none), "opus" when that is empty.
QString extensionOf(const QString &address)
{
    const QString segment = lastSegment(address);
    const QString ext = segment.mid(segment.lastIndexOf(QLatin1Char('.')) + 1);
    return ext.isEmpty() ? QStringLiteral("opus") : ext;
}

QString originOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':')
           + QString::number(
               url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80));
}

// An address of this computer (any of its interfaces, whatever range it is in) or of the local
// network, or one of the ranges that are never a public host.
bool isLocalAddress(QHostAddress address)
{
    bool v4 = false;
    const quint32 mapped = address.toIPv4Address(&v4);
    if (v4 && address.protocol() == QAbstractSocket::IPv6Protocol)
        address = QHostAddress(mapped);
    address.setScopeId({});
    if (address.isLoopback() || address.isLinkLocal() || address.isSiteLocal() || address.isUniqueLocalUnicast()
        || address.isMulticast() || address.isBroadcast() || address == QHostAddress::AnyIPv4
        || address == QHostAddress::AnyIPv6)
        return true;
    for (const char *net :
         {"0.0.0.0/8", "10.0.0.0/8", "100.64.0.0/10", "127.0.0.0/8", "169.254.0.0/16", "172.16.0.0/12",
          "192.0.0.0/24", "192.0.2.0/24", "192.168.0.0/16", "198.18.0.0/15", "198.51.100.0/24", "203.0.113.0/24",
          "240.0.0.0/4"})
        if (address.isInSubnet(QHostAddress::parseSubnet(QLatin1String(net))))
            return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::any_of(own.cbegin(), own.cend(), [&address](QHostAddress mine) {
        mine.setScopeId({});
        return mine.isEqual(address, QHostAddress::TolerantConversion);
    });
}

bool isLocalHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && isLocalAddress(address);
}

// A configured service host (the back-end, the downloads, the file store, the static files).
bool isServiceHost(const QUrl &url)
{
    const Deployment &d = Deployment::current();
    QStringList hosts{d.directHost, d.apiHost, d.downloadHostDirect, d.downloadHostProxy, d.storeHost};
    if (const auto user = Settings::user.find())
        hosts.append(user->staticUrl);
    const QString origin = originOf(url);
    for (const QString &host : std::as_const(hosts))
        if (!host.isEmpty() && originOf(QUrl(host)) == origin)
            return true;
    return false;
}

// Chat data may carry any address; one on this computer or the local network (the robot's /stop,
// a router's page) is fetched only when it is a configured service host, as the stand-in is. A
// name is judged by what it resolves to (the computer's own name resolves to itself), and so is
// every hop of a redirect.
QCoro::Task<bool> hostAllowed(QUrl url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        co_return false;
    if (isServiceHost(url))
        co_return true;
    const QString host = url.host();
    if (host.isEmpty() || isLocalHost(host))
        co_return false;
    if (!QHostAddress(host).isNull())
        co_return true;
    const QHostInfo info = co_await QtConcurrent::run(&QHostInfo::fromName, host);
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        co_return false;
    const QList<QHostAddress> addresses = info.addresses();
    co_return std::none_of(addresses.cbegin(), addresses.cend(), isLocalAddress);
}

bool endsWithAny(const QString &path, std::initializer_list<const char *> endings)
{
    for (const char *e : endings)
        if (path.endsWith(QLatin1String(e)))
            return true;
    return false;
}

QCoro::Task<> ensureStill(QString video, QString still)
{
    if (!QFileInfo::exists(still))
        co_await makeVideoThumbnail(video, still);
}

// The still of a video fetched by address: the same name with ".mp4" replaced by ".png".
QString addressStill(const QString &path)
{
    return path.left(path.size() - 4) + QStringLiteral(".png");
}

// The copy's path remembered for its address or digest: written only when it changed, since every
// view of a stored copy comes here (a burst of new chats, each with its avatar) and a write of
// the settings box tells all of its listeners.
void remember(const Settings::Key<QString> &key, const QString &path)
{
    if (key.get() != path)
        key.set(path);
}

// One download of a local path at a time; later callers for the same path wait for its end.
class Flight : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void landed(const QString &path); // "" when nothing came
};

QHash<QString, QPointer<Flight>> &flights()
{
    static QHash<QString, QPointer<Flight>> table;
    return table;
}

// Fetches address into path (through a partial file: an older copy at path is replaced only by a
// complete new one), makes the still when asked, waits the settle time and remembers the copy.
QCoro::Task<std::optional<QString>> fetchInto(QString address, QString path, QString still, Settings::Key<QString> key)
{
    if (const QPointer<Flight> running = flights().value(path)) {
        const QString landed = co_await qCoro(running.data(), &Flight::landed);
        co_return landed.isEmpty() ? std::nullopt : std::optional<QString>(landed);
    }
    auto flight = std::make_unique<Flight>();
    flights().insert(path, flight.get());
    std::optional<QString> result;
    const std::function<void(qint64, qint64)> noProgress;
    const Components::HopCheck hop = [](QUrl next) { return hostAllowed(std::move(next)); };
    const Components::DownloadResult got = co_await Components::download(network(), address, path, noProgress, hop);
    if (!got.ok) {
        logger().warning(QStringLiteral("file download failed: %1").arg(got.error));
    } else {
        if (!still.isEmpty())
            co_await makeVideoThumbnail(path, still);
        co_await QCoro::sleepFor(SettleTime);
        remember(key, path);
        result = path;
    }
    flights().remove(path);
    Flight *done = flight.release();
    Q_EMIT done->landed(result.value_or(QString()));
    done->deleteLater();
    co_return result;
}

// Addresses whose last download failed (a picture the host does not have), with when (s since
// the epoch): not asked again within the retry interval, so a missing avatar shown in many rows
// costs one request, not one per row and redraw.
QHash<QString, qint64> &missingAddresses()
{
    static QHash<QString, qint64> table;
    return table;
}

QCoro::Task<std::optional<QString>> loadByAddress(QString folder, QString source, qint64 seconds, bool force)
{
    const auto key = Settings::autoFile(folder, source);
    const QUrl url(source);
    if (!co_await hostAllowed(url)) {
        logger().warning(QStringLiteral("file download refused: %1 is not a service host").arg(url.host()));
        co_return std::nullopt;
    }
    const QString path = addressPath(folder, source);
    ensureFolder(QFileInfo(path).path());
    const QString still = path.endsWith(QLatin1String(".mp4")) ? addressStill(path) : QString();
    if (!force && QFileInfo(path).isFile()) {
        if (!still.isEmpty())
            co_await ensureStill(path, still);
        remember(key, path);
        co_return path;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const auto missing = missingAddresses().constFind(source);
    if (!force && missing != missingAddresses().cend() && *missing + seconds > now)
        co_return std::nullopt;
    const std::optional<QString> got = co_await fetchInto(source, path, still, key);
    if (got)
        missingAddresses().remove(source);
    else
        missingAddresses().insert(source, now);
    co_return got;
}

QCoro::Task<std::optional<QString>> loadByDigest(QString md5, qint64 seconds, bool force)
{
    const auto key = Settings::autoFile(QStringLiteral("static"), md5);
    // The record is asked only for a copy on this computer: a digest the store does not list yet
    // (a device is still uploading it) goes on to the address, which tells when it has arrived.
    const auto records = co_await FileApi::apiFileByMd5s(md5, 72000);
    const QString saved = records.ok && !records.value.isEmpty() ? records.value.first().save : QString();
    // A file that lies on this computer is the copy; it is never deleted or fetched over.
    if (!saved.isEmpty() && QFileInfo(saved).isFile()) {
        const QString savedStill = saved + QStringLiteral(".png");
        if (endsWithAny(saved, {".mp4", ".mov", ".avi"}))
            co_await ensureStill(saved, savedStill);
        remember(key, saved);
        co_return saved;
    }

    const qint64 cacheAge = force ? 0 : seconds;
    const auto address = co_await FileApi::apiFileUrlByMd5V2(md5, cacheAge);
    if (!address.ok || address.value.isEmpty())
        co_return std::nullopt;
    const QString path = ensureFolder(filesFolder()) + QLatin1Char('/')
                         + safeBaseName(md5 + QLatin1Char('.') + extensionOf(address.value));
    const QString pathStill = path + QStringLiteral(".png");
    if (!force && QFileInfo(path).isFile()) {
        if (endsWithAny(path, {".mp4", ".mov", ".avi"}))
            co_await ensureStill(path, pathStill);
        remember(key, path);
        co_return path;
    }

    // At most one attempt per digest and interval; a refused forced call keeps the copy it has.
    const auto attempt = Settings::downloadAttempt(md5);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (attempt.get() + seconds > now)
        co_return std::nullopt;
    attempt.set(now);

    const QUrl url(address.value);
    if (!co_await hostAllowed(url)) {
        logger().warning(QStringLiteral("file download refused: %1 is not a service host").arg(url.host()));
        co_return std::nullopt;
    }
    const QString fresh = address.value
                          + (address.value.contains(QLatin1Char('?')) ? QStringLiteral("&t=") : QStringLiteral("?t="))
                          + QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString freshStill = endsWithAny(path, {".mp4", ".mov"}) ? pathStill : QString();
    co_return co_await fetchInto(fresh, path, freshStill, key);
}

} // namespace

QCoro::Task<std::optional<QString>> autoLoadFile(QString folder, QString source, qint64 seconds, bool force)
{
    if (source.isEmpty())
        co_return std::nullopt;
    if (source.startsWith(QLatin1String("http")))
        co_return co_await loadByAddress(folder, source, seconds, force);
    co_return co_await loadByDigest(source, seconds, force);
}

void deleteLoadFile(const QString &address)
{
    const QString path = addressPath(QStringLiteral("avatar"), address);
    if (QFileInfo(path).isFile() && !QFile::remove(path))
        logger().warning(QStringLiteral("cannot delete the cached avatar %1").arg(path));
}

} // namespace Tools

#include "load_file.moc"
