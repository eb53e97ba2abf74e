// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_chat.h"

#include "api/bus_api_wa.h"
#include "model/topic.h"
#include "model/wa_message_send.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "waapi_store.h"
#include "websocket/sync.h"
#include "websocket/ws_chat.h"

#include <generated/l10n.h>

namespace {

// Posts the body to the contact's account from its sender number; the chat is read again after a
// send the back-end took.
QCoro::Task<ApiResult> postBody(WaContact contact, WaMessageSend body)
{
    const std::optional<WaNumber> sender = WaContactExt::getHostNumber(contact);
    if (!sender)
        co_return ApiResult{false, S::nofindsend()};
    const WaSendRequest request = waSendRequest(QString::number(sender->from), {QString::number(contact.number)}, body);
    const ApiResult sent = co_await BusApi::apiWaTemplateSend(request, contact.waId);
    if (sent.ok)
        co_await Sync::refreshWaChatHistory(contact.id, false, 0);
    co_return sent;
}

// The body of a message: a text, or a medium by its address; only a picture keeps its caption.
WaMessageSend waapiBodyOf(const InboxOutgoing &message, const QString &text)
{
    if (message.pictureKey.isEmpty())
        return WaMessageSend::ofText(text);
    switch (message.kind) {
    case InboxOutgoing::Kind::Video:
        return WaMessageSend::ofMedia(QStringLiteral("video"), message.pictureKey, QString());
    case InboxOutgoing::Kind::Document:
        return WaMessageSend::ofMedia(QStringLiteral("document"), message.pictureKey, QString());
    case InboxOutgoing::Kind::Voice:
        return WaMessageSend::ofMedia(QStringLiteral("audio"), message.pictureKey, QString());
    case InboxOutgoing::Kind::Text:
    case InboxOutgoing::Kind::Picture:
        break;
    }
    return WaMessageSend::ofMedia(QStringLiteral("image"), message.pictureKey, text);
}

// A long-used installation's contacts are read once first asked for: a send awaits them before it
// looks its contact up.
QCoro::Task<bool> contactsOpen()
{
    co_return Boxes::waContacts().isOpen() || co_await Boxes::waContacts().whenOpen();
}

QCoro::Task<ApiResult> sendOf(qint64 contactId, InboxOutgoing message)
{
    if (!co_await contactsOpen())
        co_return ApiResult{false, S::localDataUnreadable()};
    const std::optional<WaContact> contact = Boxes::waContacts().find(contactId);
    if (!contact)
        co_return ApiResult{false, S::nofindsend()};
    QString text = message.text;
    if (WsChat::trSend.get() && !text.isEmpty()) {
        const QString language = SysLanguages::chatSendLang(ChatKey::direct(contactId).text()).code.toString();
        const ApiResult translated = co_await BusApi::apiTran(text, language);
        if (translated.ok && !translated.msg.isEmpty()) {
            Settings::box().put(Topic::sendTrOrigin(translated.msg), text);
            text = translated.msg;
        }
    }
    co_return co_await postBody(*contact, waapiBodyOf(message, text));
}

} // namespace

std::optional<WaNumber> WaapiChat::sender() const
{
    // None while a long-used installation's contacts are still being read.
    if (!Boxes::waContacts().isOpen())
        return std::nullopt;
    const std::optional<WaContact> contact = Boxes::waContacts().find(m_id);
    return contact ? WaContactExt::getHostNumber(*contact) : std::nullopt;
}

InboxOutgoing::Kind WaapiChat::fileKind(const QString &path)
{
    if (path.endsWith(QLatin1String(".mp3")) || path.endsWith(QLatin1String(".opus")))
        return InboxOutgoing::Kind::Voice;
    if (path.endsWith(QLatin1String(".mp4")) || path.endsWith(QLatin1String(".mov")))
        return InboxOutgoing::Kind::Video;
    return InboxOutgoing::Kind::Document;
}

QCoro::Task<ApiResult> WaapiChat::send(InboxOutgoing message) const
{
    return sendOf(m_id, std::move(message));
}

QCoro::Task<Tools::ChatUpload> WaapiChat::upload(QString path) const
{
    return Tools::uploadChatMediaUrl(std::move(path));
}

QCoro::Task<ApiResult> WaapiChat::sync() const
{
    return Sync::refreshWaChatHistory(m_id, false, 3);
}
