// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_delay_check.h"

#include "model/topic.h"
#include "service/proxy_core.h"
#include "util/box/box.h"
#include "util/config/config.h"
#include "util/config/tools_paths.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/shell.h"
#include "util/log/logger.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

QUrl controlUrl(int port, const QString &path)
{
    QUrl url(QStringLiteral("http://127.0.0.1") + path);
    url.setPort(port);
    return url;
}

// The delay of the last check in the history of the last proxy of the auto provider.
std::optional<qint64> lastDelay(const QByteArray &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonArray proxies = doc.object().value(QStringLiteral("proxies")).toArray();
    if (proxies.isEmpty())
        return std::nullopt;
    const QJsonArray history = proxies.last().toObject().value(QStringLiteral("history")).toArray();
    if (history.isEmpty())
        return std::nullopt;
    const QJsonValue delay = history.last().toObject().value(QStringLiteral("delay"));
    if (!delay.isDouble())
        return std::nullopt;
    return qint64(delay.toDouble());
}

// Waits until the shell's process has ended, at most `limit`.
QCoro::Task<> ended(QPointer<Shell> shell, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (shell && shell->isRunning() && std::chrono::steady_clock::now() < end) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    }
}

} // namespace

ProxyDelayCheck::ProxyDelayCheck()
    : ProxyDelayCheck(Options{})
{
}

ProxyDelayCheck::ProxyDelayCheck(Options options)
    : m_options(std::move(options))
{
    if (!m_options.pause)
        m_options.pause = [](int) { return QCoro::sleepFor(std::chrono::seconds(1)); };
}

QCoro::Task<bool> ProxyDelayCheck::run(QList<qint64> proxyIds)
{
    if (m_running)
        co_return false;
    m_running = true;
    const QString folder = Tools::cachePath() + QStringLiteral("/proxy/test");
    QDir().mkpath(folder);
    for (const qint64 id : std::as_const(proxyIds))
        co_await measure(id, folder);
    m_running = false;
    co_return true;
}

QCoro::Task<> ProxyDelayCheck::measure(qint64 proxyId, const QString &folder)
{
    const ClashTestLaunch core = co_await Tools::launchClashForTest(proxyId, folder);
    if (!core.ok) {
        logger().info(QStringLiteral("delay test: no core for proxy %1").arg(proxyId));
        co_return;
    }
    // The shell of this core, whatever later launches do to the key.
    const QPointer<Shell> shell = Config::shellProxy().value(QStringLiteral("test"));
    // The health checks repeat while the core answers "not yet" (a 2xx other than 200); a check
    // that fails (refused, timed out, no 2xx) ends this proxy's measurement, its delay kept.
    bool checked = true;
    for (int i = 0; i < m_options.healthChecks; ++i) {
        co_await m_options.pause(core.controlPort);
        const QUrl health = controlUrl(core.controlPort, QStringLiteral("/providers/proxies/auto/healthcheck"));
        const LocalAnswer answer = co_await Tools::localGet(health, m_options.requestTimeout);
        if (!answer.ok) {
            logger().info(
                QStringLiteral("delay test: health check failed for proxy %1 %2").arg(proxyId).arg(answer.error));
            checked = false;
            break;
        }
        if (answer.status == 200)
            break;
    }
    if (checked) {
        const QUrl auto_ = controlUrl(core.controlPort, QStringLiteral("/providers/proxies/auto"));
        const LocalAnswer answer = co_await Tools::localGet(auto_, m_options.requestTimeout);
        const std::optional<qint64> delay = answer.ok ? lastDelay(answer.body) : std::nullopt;
        if (delay) {
            logger().info(QStringLiteral("update delay:%1---%2").arg(proxyId).arg(*delay));
            Settings::box().put(Topic::proxyDelay(proxyId), QVariant(*delay));
        } else {
            logger().info(QStringLiteral("delay test: no delay for proxy %1 %2").arg(proxyId).arg(answer.error));
        }
    }
    // The core must not outlive its test: when it does not take the stop request, or takes it and
    // stays, it is ended by its process.
    const QUrl stop = controlUrl(core.controlPort, QStringLiteral("/stop"));
    const LocalAnswer stopped = co_await Tools::localGet(stop, std::chrono::seconds(3));
    if (!stopped.ok)
        logger().info(QStringLiteral("delay test: stop failed, ending the core: %1").arg(stopped.error));
    else
        co_await ended(shell, m_options.stopGrace);
    if (shell && shell->isRunning()) {
        logger().info(QStringLiteral("delay test: the core of proxy %1 is ended").arg(proxyId));
        shell->kill();
    }
    // The configuration holds the proxy's credentials in the clear: it goes with its core.
    QFile::remove(QDir(folder).filePath(QStringLiteral("config.yaml")));
}
