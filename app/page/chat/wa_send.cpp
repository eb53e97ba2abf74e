// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_send.h"

#include "api/file_api.h"
#include "api/im_api.h"
#include "model/wa_message_ext.h"
#include "service/uploads.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"
#include "websocket/ws_chat.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>

namespace WaSend {

QCoro::Task<bool> readyDevice(BrowserModel device)
{
    bool ok = false;
    const qint64 account = device.account.toLongLong(&ok);
    if (!ok || account == 0)
        co_return false;
    if (!device.taskRun) {
        // The device runs its tasks before it can send; the answer does not stop the send.
        co_await ImApi::apiBrowserTaskRunToggle(device.id, true);
    }
    co_return true;
}

WsMessage build(const BrowserModel &device, const QString &chatKey, qint64 mtype)
{
    const qint64 account = device.account.toLongLong();
    WsMessage m = WsMessageExt::make(mtype, QString(), QString::number(account) + WsMessageExt::PersonSuffix,
                                     WsMessageExt::chatJid(chatKey), false, WsMessageParticle{device.nick, account});
    m.time = QDateTime::currentSecsSinceEpoch();
    return m;
}

namespace {

QCoro::Task<Result> waPost(QString chatKey, WsMessage message)
{
    message.id = WsMessageExt::genId(message);
    const ApiResult sent = co_await WsChat::sendMessage(chatKey, message);
    co_return Result{sent.ok ? Result::Step::Sent : Result::Step::Failed, sent.msg};
}

} // namespace

QCoro::Task<Result> text(QString chatKey, BrowserModel device, QString text)
{
    if (!co_await readyDevice(device))
        co_return Result{};
    WsMessage message = build(device, chatKey, WsKind::Text);
    message.conversation = WsMessageConversation{text};
    co_return co_await waPost(chatKey, message);
}

QCoro::Task<Result> media(QString chatKey, BrowserModel device, qint64 mtype, QString digest, QString path,
                          QString caption)
{
    QString fileName;
    QString mime;
    if (mtype == WsKind::Document) {
        logger().info(QStringLiteral("chat document uploaded: %1").arg(digest));
        const auto files = co_await FileApi::apiFileByMd5s(digest);
        if (!files.ok)
            co_return Result{Result::Step::LookupFailed, files.msg};
        // A store that knows the digest but lists no file: the document keeps its own name.
        fileName = files.value.isEmpty() ? QFileInfo(path).fileName() : files.value.first().name;
        mime = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name();
        if (mime == QLatin1String("application/octet-stream"))
            mime.clear();
    }
    if (!co_await readyDevice(device))
        co_return Result{};
    // The chat shows the file from the local copy, without downloading it. An image waits for its
    // copy; the other kinds go out while theirs is made.
    auto saving = Tools::autoSaveFile(digest, path);
    if (mtype == WsKind::Image)
        co_await std::move(saving);
    WsMessage message = build(device, chatKey, mtype);
    const WsMessageMedia file{digest, std::nullopt};
    switch (mtype) {
    case WsKind::Image:
        message.image = WsMessageImage{file, caption};
        break;
    case WsKind::Document:
        message.document = WsMessageDocument{file, mime, fileName, QString()};
        break;
    case WsKind::Audio:
        message.audio = WsMessageAudio{file, std::nullopt};
        break;
    case WsKind::Video:
        message.video = WsMessageVideo{file, std::nullopt, QString(), std::nullopt};
        break;
    default:
        co_return Result{};
    }
    co_return co_await waPost(chatKey, message);
}

} // namespace WaSend
