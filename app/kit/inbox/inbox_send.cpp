// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_send.h"

#include "api/bus_api_wa.h"
#include "api/im_api.h"
#include "generated/l10n.h"
#include "kit/toast/toasts.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "service/uploads.h"
#include "util/box/box.h"
#include "util/store/boxes.h"
#include "util/store/settings_key.h"

#include <QSet>

#include <chrono>

namespace InboxSend {
namespace {

// The keys of the chats with a send under way, one set for the whole process. It has no lock, so
// sends must start and end on the same thread.
QSet<QString> &inboxSending()
{
    static QSet<QString> chats;
    return chats;
}

// Marks the chat as sending for the life of the guard.
struct InboxSendingGuard
{
    // The guard owns its copy of the key, so the destructor removes the entry it inserted on every
    // way out. Entries are not counted: a second guard for the same chat would free it early, so
    // callers test busy() first.
    QString chat;
    explicit InboxSendingGuard(QString key) : chat(std::move(key)) { inboxSending().insert(chat); }
    ~InboxSendingGuard() { inboxSending().remove(chat); }
};

constexpr auto InboxWarnFor = std::chrono::seconds(10);

// The device must be known; its task running is switched on when it is off.
QCoro::Task<Outcome> inboxReadyDevice(qint64 deviceId)
{
    const std::optional<BrowserModel> device = Boxes::browsers().find(deviceId);
    if (!device)
        co_return Outcome{false, S::deviceNotFound()};
    if (!device->taskRun) {
        co_await ImApi::apiBrowserTaskRunToggle(deviceId, true);
    }
    co_return Outcome{true, {}};
}

// The last step of both texts and uploads. The caller already holds the chat's guard, so testing
// busy() here would refuse each send.
QCoro::Task<Outcome> inboxPost(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, InboxOutgoing message,
                               QPointer<QWidget> screen)
{
    // Asked here as well, because a translation or an upload may have taken a while since the
    // caller began. A refusal is an empty Outcome, without a toast.
    if (!adapter->canSend(chat))
        co_return Outcome{};
    const bool overlay = look.overlay;
    if (overlay)
        Tools::showLoading({.context = screen});
    Outcome ready{true, {}};
    if (adapter->sendsThroughDevice())
        ready = co_await inboxReadyDevice(deviceId);
    if (!ready.sent) {
        if (overlay)
            Tools::dismissLoading();
        // The pointer turns null when the widget is destroyed during an await, so it is tested
        // again before each toast.
        if (screen)
            Tools::showFailToast(ready.msg, {.context = screen});
        co_return ready;
    }
    const ApiResult result = co_await adapter->send(chat, message);
    if (overlay)
        Tools::dismissLoading();
    // A refusal is a warning for ten seconds or a plain failure toast, as the look says; success
    // stays silent unless the look asks for a toast.
    if (!result.ok && screen && look.refusalWarns)
        Tools::showWarnToast(result.msg, {.context = screen, .toastDuration = InboxWarnFor});
    else if (!result.ok && screen)
        Tools::showFailToast(result.msg, {.context = screen});
    else if (result.ok && look.successToast && screen)
        Tools::showOkToast(S::success(), {.context = screen});
    co_return Outcome{result.ok, result.msg};
}

QCoro::Task<Outcome> sendUpload(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, QString path,
                                InboxOutgoing::Kind kind, QString caption, QPointer<QWidget> screen);

} // namespace

bool busy(const ChatKey &chat)
{
    return inboxSending().contains(chat.text());
}

QCoro::Task<Outcome> sendText(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, QString text,
                              bool translate, QString language, QPointer<QWidget> screen)
{
    // Trimming comes before the test, so "  \n" becomes empty and ends here with no message.
    text = text.trimmed();
    if (text.isEmpty() || busy(chat) || !adapter->canSend(chat))
        co_return Outcome{};
    // Nothing is awaited between the busy() test and this line, so a second Enter cannot slip in
    // between them. The guard then covers the translation and the post.
    InboxSendingGuard guard(chat.text());
    QString outgoing = text;
    // An adapter that translates on its own gets the text as written.
    if (translate && !adapter->translatesOnSend()) {
        const bool overlay = look.overlay;
        if (overlay)
            Tools::showLoading({.context = screen});
        const ApiResult translated = co_await BusApi::apiTran(text, language);
        if (overlay)
            Tools::dismissLoading();
        // Without a translation the text goes as it was written.
        if (translated.ok && !translated.msg.isEmpty()) {
            outgoing = translated.msg;
            // The key is built from the translation: for "hello" sent as "hola", the entry of
            // "hola" holds "hello", so the original can be found from the text that was sent.
            if (Settings::isOpen())
                Settings::box().put(Topic::sendTrOrigin(outgoing), text);
        }
    }
    const InboxOutgoing message{outgoing, {}, InboxOutgoing::Kind::Text, {}};
    co_return co_await inboxPost(adapter, look, chat, deviceId, message, screen);
}

QCoro::Task<Outcome> sendPicture(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, QString path,
                                 QString caption, QPointer<QWidget> screen)
{
    return sendUpload(adapter, look, std::move(chat), deviceId, std::move(path), InboxOutgoing::Kind::Picture,
                      std::move(caption), std::move(screen));
}

QCoro::Task<Outcome> sendFile(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, QString path,
                              InboxOutgoing::Kind kind, QPointer<QWidget> screen)
{
    return sendUpload(adapter, look, std::move(chat), deviceId, std::move(path), kind, QString(), std::move(screen));
}

namespace {

QCoro::Task<Outcome> sendUpload(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, QString path,
                                InboxOutgoing::Kind kind, QString caption, QPointer<QWidget> screen)
{
    if (busy(chat))
        co_return Outcome{};
    InboxSendingGuard guard(chat.text());
    // The chat counts as busy from here on, so a text cannot be sent into it while a file is still
    // uploading.
    const Tools::ChatUpload upload = co_await adapter->upload(chat, path);
    if (!upload.ok) {
        // The failure of a kind the platform names stays longer.
        Tools::ToastOptions shown{.context = screen};
        if (look.longFailures.contains(kind))
            shown.toastDuration = InboxWarnFor;
        if (screen)
            Tools::showFailToast(upload.msg, shown);
        co_return Outcome{false, upload.msg};
    }
    // With the screen gone during the upload, the file is not posted. A text differs: once begun,
    // it is posted even without its screen.
    if (!screen)
        co_return Outcome{false, {}};
    const InboxOutgoing message{caption, upload.value, kind, path};
    const Outcome posted = co_await inboxPost(adapter, look, chat, deviceId, message, screen);
    co_return posted;
}

} // namespace

} // namespace InboxSend
