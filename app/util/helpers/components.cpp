// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "components.h"

#include "components_archive.h"
#include "components_download.h"
#include "util/config/core_lib.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>

namespace Tools {
namespace {

ComponentHooks &hooks()
{
    static ComponentHooks h;
    return h;
}

QNetworkAccessManager &network()
{
    static QNetworkAccessManager manager;
    return manager;
}

// The folder made executable: the browser's whole unpacked folder, else the executable's folder.
QString executableFolder(const Libx &lib)
{
    return lib.name == QLatin1String("browser") ? lib.extraPath : lib.binDir;
}

QCoro::Task<bool> makeRunnable(const Libx &lib)
{
    if (lib.name == QLatin1String("mmdb"))
        co_return true;
    const bool ok = co_await Components::makeExecutableAsync(executableFolder(lib));
    co_return ok;
}

// Progress texts change with every network block; the settings box (and the login screen that
// listens to it) gets at most one new text per interval, plus the last one.
class ProgressWriter
{
public:
    explicit ProgressWriter(QString key)
        : m_key(std::move(key))
    {
    }

    void operator()(qint64 received, qint64 total)
    {
        if (total <= 0)
            return;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (received < total && now - m_lastWrite < 100)
            return;
        const QString text = m_key + QLatin1Char(' ') + QString::number(double(received) / double(total) * 100, 'f', 2)
                             + QStringLiteral("% download");
        if (text == m_last)
            return;
        m_last = text;
        m_lastWrite = now;
        Settings::libTarget.set(text);
    }

private:
    QString m_key;
    QString m_last;
    qint64 m_lastWrite = 0;
};

enum class Step {
    Next,
    Skipped, // not installed here, and not counted
    Stop
};

QCoro::Task<Step> install(const Libx &lib, qint64 handled)
{
    Settings::libTarget.set(lib.name);
    if (QFileInfo::exists(lib.filePath)) {
        Settings::libProcess.set(handled + 1);
        co_await makeRunnable(lib);
        co_return Step::Next;
    }
    if (QFileInfo::exists(lib.savePath)) {
        const QString digest = co_await Components::fileMd5Async(lib.savePath);
        if (digest != lib.md5)
            QFile::remove(lib.savePath);
    }
    if (!QFileInfo::exists(lib.savePath)) {
        // A component this platform does without is passed over once it is named, not fetched.
        if (Config::coreLibSkippedHere(lib.name))
            co_return Step::Skipped;
        const Components::DownloadResult done =
            co_await Components::download(network(), lib.url, lib.savePath, ProgressWriter(lib.name));
        if (!done.ok) {
            Settings::libUpdateErr.set(lib.name + QStringLiteral(" donwload err:") + done.error);
            logger().error(lib.name + QStringLiteral(" donwload err:") + done.error);
            co_return Step::Stop;
        }
        Settings::libTarget.set(lib.name + QStringLiteral(" Download completed"));
        const QString digest = co_await Components::fileMd5Async(lib.savePath);
        if (digest != lib.md5) {
            logger().error(lib.name + QStringLiteral("===") + digest);
            // An archive that is not the published one is never kept, unpacked or run.
            QFile::remove(lib.savePath);
            Settings::libUpdateErr.set(lib.name + QStringLiteral(" not match md5"));
            co_return Step::Stop;
        }
    }
    if (!QFileInfo::exists(lib.filePath)) {
        Settings::libTarget.set(lib.name + QStringLiteral(" Unzipping"));
        const Components::UnpackResult unpacked =
            co_await Components::unpackAsync(lib.savePath, lib.extraPath, lib.filePath);
        if (!unpacked.ok) {
            logger().error(lib.name + QStringLiteral(" unzip err:") + unpacked.error);
            Settings::libUpdateErr.set(lib.name + QStringLiteral(" unzip err:") + unpacked.error);
            co_return Step::Stop;
        }
    }
    co_await makeRunnable(lib);
    Settings::libProcess.set(handled + 1);
    co_return Step::Next;
}

} // namespace

void setComponentHooks(ComponentHooks hooks_)
{
    hooks() = std::move(hooks_);
}

bool componentHooksInstalled()
{
    return hooks().showLogin && hooks().afterInstall;
}

QCoro::Task<bool> checkNeedUpdateLib()
{
    // A copy: the table may be rebuilt while this runs.
    const QList<Libx> entries = Config::coreLib().entries();
    for (const Libx &lib : entries) {
        // A missing component that this platform does without is passed over; a present one is
        // made runnable like the others.
        if (!QFileInfo::exists(lib.filePath)) {
            if (Config::coreLibSkippedHere(lib.name))
                continue;
            co_return true;
        }
        if (!co_await makeRunnable(lib))
            co_return true;
    }
    co_return false;
}

QCoro::Task<> checkLib()
{
    Settings::libUpdate.set(false);
    Settings::libUpdateErr.set(QString());
    const bool needUpdate = co_await checkNeedUpdateLib();
    logger().info(QStringLiteral("needUpdate:") + (needUpdate ? QStringLiteral("true") : QStringLiteral("false")));
    if (!needUpdate)
        co_return;

    Settings::user.remove();
    if (hooks().showLogin)
        hooks().showLogin();
    Settings::libUpdate.set(true);
    Settings::libProcess.set(0);
    Settings::libTarget.set(QString());

    qint64 handled = 0;
    const QList<Libx> entries = Config::coreLib().entries();
    for (const Libx &lib : entries) {
        const Step step = co_await install(lib, handled);
        if (step == Step::Stop)
            co_return;
        if (step == Step::Next)
            ++handled;
    }
    Settings::libUpdate.set(false);
    if (hooks().afterInstall)
        hooks().afterInstall();
}

} // namespace Tools
