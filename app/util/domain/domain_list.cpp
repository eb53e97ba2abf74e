// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "domain_list.h"

#include "domain_job.h"
#include "domain_keys.h"
#include "domain_zones.h"
#include "generated/l10n.h"
#include "line_reader.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/helpers/components_archive.h"
#include "util/helpers/components_download.h"
#include "util/log/logger.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>
#include <stdexcept>

using namespace std::chrono_literals;

namespace Config {

ZoneReading readZoneLines(const QString &listPath)
{
    DomainLineReader reader;
    if (!reader.open(listPath))
        return {{}, reader.error()};
    QList<ZoneRange> ranges;
    QHash<QString, qsizetype> at;
    for (qint64 n = 0;; ++n) {
        const std::optional<QString> line = reader.next();
        if (!line)
            break;
        const QString zone = Tools::topLevelDomain(*line);
        const auto it = at.constFind(zone);
        if (it == at.constEnd()) {
            at.insert(zone, ranges.size());
            ranges.append({zone, n, n});
        } else {
            ranges[*it].end = n;
        }
    }
    if (reader.failed())
        return {{}, reader.error()};
    return {ranges, {}};
}

} // namespace Config

namespace Tools {
namespace {

// The list is far larger than the other components: its own limit on what unpacking may write.
constexpr qint64 domainListMaxBytes = qint64(64) << 30;

QString domainPercent(qint64 received, qint64 total)
{
    if (total <= 0)
        return QStringLiteral("%1 MB").arg(double(received) / (1024 * 1024), 0, 'f', 1);
    return QStringLiteral("%1%").arg(double(received) * 100 / double(total), 0, 'f', 2);
}

} // namespace

QCoro::Task<int> checkNeedUpdateDomainLib()
{
    const Libx lib = Config::domainLib();
    int state = 2;
    if (QFile::exists(lib.savePath)) {
        const QString digest = co_await Components::fileMd5Async(lib.savePath);
        state = digest == lib.md5 ? 0 : 1;
    }
    DomainKeys::dataStatue.set(state);
    co_return state;
}

QCoro::Task<> makeZoneLines()
{
    const QString list = Config::domainLib().filePath;
    QFuture<Config::ZoneReading> reading = QtConcurrent::run([list] { return Config::readZoneLines(list); });
    const Config::ZoneReading read = co_await reading;
    if (!read.error.isEmpty()) {
        logger().warning(QStringLiteral("global domain list: no table of ranges: %1").arg(read.error));
        co_return;
    }
    const QStringList other = Config::zonesDisagreeing(read.ranges);
    if (!other.isEmpty())
        logger().warning(QStringLiteral("global domain list: the installed list is not the published one; %1 known "
                                        "endings lie elsewhere (%2)")
                             .arg(other.size())
                             .arg(other.mid(0, 5).join(QStringLiteral(", "))));
    if (!Config::saveZoneLines(Config::zoneLinesPath(), read.ranges))
        logger().warning(QStringLiteral("global domain list: cannot write %1").arg(Config::zoneLinesPath()));
    Config::setZoneLines(read.ranges);
}

QCoro::Task<> initDomainUpdate()
{
    DomainKeys::installProcess.set(QStringLiteral("0"));
    checkNeedUpdateDomainLib();
    // A list installed before its table was kept beside it gets one now (not waited for).
    const Libx lib = Config::domainLib();
    if (QFile::exists(lib.filePath) && !QFile::exists(Config::zoneLinesPath()))
        makeZoneLines();
    co_return;
}

QCoro::Task<> execDomainUpdate()
{
    const Libx lib = Config::domainLib();
    if (lib.md5.isEmpty()) {
        // Nothing could tell the published list from any other bytes.
        DomainKeys::installError.set(lib.name + QStringLiteral(" donwload err:") +
                                     QStringLiteral("the deployment names no digest of the list"));
        logger().warning(QStringLiteral("global domain list: no digest is configured (MV_DOMAIN_DIGEST or "
                                        "[components] domain in morvane.ini); not installed"));
        // The screen marked the install as starting: it is over, and a later press may try again.
        DomainKeys::installProcess.set(QStringLiteral("0"));
        co_return;
    }
    DomainKeys::installProcess.set(QStringLiteral("0.01%"));
    bool present = false;
    if (QFile::exists(lib.savePath)) {
        const QString digest = co_await Components::fileMd5Async(lib.savePath);
        present = digest == lib.md5;
        if (!present)
            QFile::remove(lib.savePath);
    }
    if (!present) {
        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        const auto progress = [](qint64 received, qint64 total) {
            DomainKeys::installProcess.set(domainPercent(received, total));
        };
        const Components::DownloadResult loaded =
            co_await Components::download(network, lib.url, lib.savePath, progress);
        if (!loaded.ok) {
            DomainKeys::installError.set(lib.name + QStringLiteral(" donwload err:") + loaded.error);
            co_await initDomainUpdate();
            co_return;
        }
        // Unpacking bytes that are not the published list would install whatever was served.
        const QString digest = co_await Components::fileMd5Async(lib.savePath);
        if (digest != lib.md5) {
            DomainKeys::installError.set(lib.name + QStringLiteral(" donwload err:") +
                                         QStringLiteral("the archive's digest %1 is not the expected %2")
                                             .arg(digest, lib.md5));
            logger().warning(QStringLiteral("global domain list: the downloaded archive has digest %1, expected %2")
                                 .arg(digest, lib.md5));
            DomainKeys::installProcess.set(QStringLiteral("0"));
            DomainKeys::dataStatue.set(1);
            co_return;
        }
    }
    if (QFile::exists(lib.filePath) && !QFile::remove(lib.filePath))
        logger().info(QStringLiteral("global domain list: cannot delete %1").arg(lib.filePath));
    // The old list's table goes with it.
    QFile::remove(Config::zoneLinesPath());
    Config::setZoneLines({});
    DomainKeys::installProcess.set(S::uncompare());
    const QString archive = lib.savePath;
    const QString target = lib.extraPath;
    const QString file = lib.filePath;
    QFuture<Components::UnpackResult> unpacking = QtConcurrent::run(
        [archive, target, file] { return Components::unpack(archive, target, file, domainListMaxBytes); });
    const Components::UnpackResult unpacked = co_await unpacking;
    DomainKeys::installProcess.set(QStringLiteral("0"));
    if (!unpacked.ok || !QFile::exists(lib.filePath)) {
        const QString why = unpacked.ok ? QStringLiteral("the archive holds no domains.txt") : unpacked.error;
        DomainKeys::installError.set(lib.name + QStringLiteral(" unpack err:") + why);
        logger().warning(QStringLiteral("global domain list: %1").arg(why));
        // An archive that does not unpack would otherwise count as installed.
        QFile::remove(lib.savePath);
        co_await checkNeedUpdateDomainLib();
        co_return;
    }
    DomainKeys::dataStatue.set(0);
    co_await makeZoneLines();
}

QCoro::Task<> countDomain(QString path)
{
    if (path.isEmpty())
        path = Config::domainLib().filePath;
    DomainLineReader reader;
    if (!reader.open(path))
        throw std::runtime_error(reader.error().toStdString());
    QStringList order;
    QHash<QString, QPair<qint64, qint64>> found;
    qint64 n = 0;
    for (;;) {
        const std::optional<QString> line = reader.next();
        if (!line)
            break;
        if (n % 10000000 == 0)
            logger().info(n);
        const QString zone = topLevelDomain(*line);
        auto it = found.find(zone);
        if (it == found.end()) {
            found.insert(zone, {n, n});
            order.append(zone);
        } else {
            it->second = n;
        }
        ++n;
        if ((n & 0xffff) == 0)
            co_await QCoro::sleepFor(0ms);
    }
    if (reader.failed())
        throw std::runtime_error(reader.error().toStdString());
    // The ranges in the order of their first lines, "start" before "end".
    QByteArray json = "{";
    for (const QString &zone : order) {
        if (json.size() > 1)
            json += ',';
        const auto range = found.value(zone);
        json += QJsonDocument(QJsonObject{{QStringLiteral("k"), zone}}).toJson(QJsonDocument::Compact).mid(5).chopped(1);
        json += ":{\"start\":" + QByteArray::number(range.first) + ",\"end\":" + QByteArray::number(range.second) + "}";
    }
    json += "}";
    logger().info(QString::fromUtf8(json));
}

} // namespace Tools
