// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_dir_state.h"

#include "api/android_api.h"
#include "api/file_api.h"
#include "api/file_ext.h"
#include "generated/l10n.h"
#include "service/uploads.h"

#include <generated/l10n.h>

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

AndroidDirState::AndroidDirState(qint64 phoneId, QObject *parent)
    : QObject(parent)
    , m_phone(phoneId)
    , m_sleep([](std::chrono::seconds wait) -> QCoro::Task<> {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(wait);
        co_await timer;
    })
    , m_fetch(androidFetchToFile)
{
}

std::optional<QList<AndroidDirEntry>> AndroidDirState::entries() const
{
    const auto it = m_listings.constFind(m_current);
    return it == m_listings.cend() ? std::nullopt : std::optional(*it);
}

namespace {

QCoro::Task<ApiValue<QString>> phoneCommand(qint64 phone, qint64 cmd, QString data)
{
    RobotSendData send{phone, cmd, {}, std::move(data)};
    co_return co_await DeviceApi::apiAndroidCmdTask(std::move(send));
}

} // namespace

QCoro::Task<ApiValue<QString>> AndroidDirState::command(qint64 cmd, QString data)
{
    co_return co_await phoneCommand(m_phone, cmd, std::move(data));
}

QCoro::Task<> AndroidDirState::list(QString path, bool makeCurrent, bool forced)
{
    if (!AndroidDir::inside(path))
        co_return;
    if (makeCurrent) {
        m_current = path;
        Q_EMIT changed();
    }
    if (m_listings.contains(path) && !forced)
        co_return;
    QPointer<AndroidDirState> self(this);
    const ApiValue<QString> reply = co_await command(DeviceApi::RobotCmd::ListDir, path);
    if (!self || !reply.ok)
        co_return;
    const auto entries = AndroidDir::parseListing(reply.value);
    if (!entries)
        co_return;
    m_listings.insert(path, *entries);
    Q_EMIT changed();
}

QCoro::Task<AndroidNotice> AndroidDirState::remove(AndroidDirEntry entry)
{
    if (!AndroidDir::inside(entry.path) || entry.path == AndroidDir::Root)
        co_return AndroidNotice{};
    QPointer<AndroidDirState> self(this);
    const ApiValue<QString> reply = co_await command(DeviceApi::RobotCmd::DeleteFile, entry.path);
    if (!reply.ok)
        co_return AndroidNotice{AndroidNotice::Fail, reply.msg};
    if (self) {
        const QString parent = AndroidDir::parent(entry.path);
        co_await list(parent, false, true);
    }
    co_return AndroidNotice{AndroidNotice::Ok, S::success()};
}

QCoro::Task<AndroidNotice> AndroidDirState::install(AndroidDirEntry entry)
{
    if (!entry.installable() || !AndroidDir::inside(entry.path))
        co_return AndroidNotice{};
    const ApiValue<QString> reply = co_await command(DeviceApi::RobotCmd::InstallApk, entry.path);
    if (!reply.ok)
        co_return AndroidNotice{AndroidNotice::Fail, reply.msg};
    co_return AndroidNotice{AndroidNotice::Ok, S::installLasterHand()};
}

QCoro::Task<AndroidNotice> AndroidDirState::push(QString folder, QString md5, QString fileName, QString url)
{
    const QPointer<AndroidDirState> self(this);
    co_return co_await pushFrom(self, m_phone, folder, md5, fileName, url);
}

QCoro::Task<AndroidNotice> AndroidDirState::pushFrom(QPointer<AndroidDirState> state, qint64 phone, QString folder,
                                                     QString md5, QString fileName, QString url)
{
    if (!AndroidDir::inside(folder) || fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        co_return AndroidNotice{AndroidNotice::Fail, S::fail()};
    const QString data = AndroidDir::pushData(md5, folder, fileName, url);
    const ApiValue<QString> reply = co_await phoneCommand(phone, DeviceApi::RobotCmd::PushFile, data);
    if (!reply.ok)
        co_return AndroidNotice{AndroidNotice::Fail, reply.msg};
    if (state)
        co_await state->list(folder, false, true);
    co_return AndroidNotice{AndroidNotice::Ok, S::success()};
}

QCoro::Task<AndroidNotice> AndroidDirState::upload(QString folder, QString localPath)
{
    // The state may go with its screen while the file uploads: the push needs only the phone.
    const QPointer<AndroidDirState> self(this);
    const qint64 phone = m_phone;
    const UploadResult uploaded = co_await Tools::uploadFile(true, false, localPath, 2, 30);
    if (!uploaded.ok || !uploaded.info)
        co_return AndroidNotice{AndroidNotice::Fail, uploaded.msg};
    const ApiValue<QString> url = co_await FileInfoExt::downloadUrl(*uploaded.info);
    if (!url.ok)
        co_return AndroidNotice{AndroidNotice::Fail, url.msg};
    const QString md5 = uploaded.info->md5;
    const QString name = QFileInfo(localPath).fileName();
    co_return co_await pushFrom(self, phone, folder, md5, name, url.value);
}

QCoro::Task<AndroidNotice> AndroidDirState::download(AndroidDirEntry entry, QString localPath)
{
    if (entry.folder || !AndroidDir::inside(entry.path))
        co_return AndroidNotice{};
    // The state may go with its screen while the download goes on: keep what it needs.
    const Sleep sleep = m_sleep;
    const Fetch fetch = m_fetch;
    const ApiValue<QString> key = co_await command(DeviceApi::RobotCmd::UploadFile, entry.path);
    if (!key.ok)
        co_return AndroidNotice{AndroidNotice::Fail, key.msg};
    for (int i = 0; i < AddressTries; ++i) {
        co_await sleep(std::chrono::seconds(i * 10));
        // Cache age 0: an early answer must not stand in for the later tries.
        const ApiValue<QString> url = co_await FileApi::apiFileUrlByMd5(key.value, 0);
        if (url.ok && !url.value.isEmpty())
            co_return co_await fetch(url.value, localPath);
    }
    co_return AndroidNotice{AndroidNotice::Fail, S::downloadTimeOut()};
}

QCoro::Task<AndroidNotice> androidFetchToFile(QString url, QString localPath)
{
    // The body goes to the file as it arrives (a phone's video can be larger than memory); the
    // file replaces the chosen one only once the transfer ended whole.
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        co_return AndroidNotice{AndroidNotice::Fail, S::fail()};
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(url))));
    qint64 received = 0;
    bool written = true;
    QObject::connect(reply.get(), &QIODevice::readyRead, reply.get(), [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        written = written && file.write(chunk) == chunk.size();
    });
    co_await qCoro(reply.get()).waitForFinished();
    const QByteArray rest = reply->readAll();
    received += rest.size();
    written = written && file.write(rest) == rest.size();
    // A known total must have arrived whole; without one, the reply ending without an error is
    // the end of the file.
    const QVariant total = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool whole = !total.isValid() || total.toLongLong() == received;
    if (reply->error() != QNetworkReply::NoError || !whole || !written || !file.commit()) {
        file.cancelWriting();
        co_return AndroidNotice{AndroidNotice::Fail, S::fail()};
    }
    co_return AndroidNotice{AndroidNotice::Ok, S::success()};
}
