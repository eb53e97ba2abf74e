// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_inbox.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/chat_icons.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/plain_tip.h"
#include "model/contact_group_model.h"
#include "model/record_registry.h"
#include "model/topic.h"
#include "model/wa_template_model.h"
#include "page/routes/screen_registry.h"
#include "util/box/box.h"
#include "util/store/boxes.h"
#include "util/store/key_store_wa.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "util/text/time_format.h"
#include "util/text/tools_text.h"
#include "waapi_bubbles.h"
#include "waapi_chat.h"
#include "waapi_contacts.h"
#include "websocket/translation_requests.h"
#include "websocket/wa_chats.h"
#include "websocket/ws_chat.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace WaapiInbox {

QString bodyText(const WaMessage &message, const std::optional<WaMessageSend> &body)
{
    if (!body)
        return S::unknowMsg();
    if (body->templ) {
        const QString name = body->templ->name;
        const std::optional<WaTemplate> stored =
            Boxes::waTemplates().find(QString::number(message.waId) + QLatin1Char('_') + name);
        if (!stored)
            return QStringLiteral("Template Message [") + name + QLatin1Char(']');
        try {
            const WaTemplateComponents parts = WaTemplateComponents::read(stored->components);
            QStringList lines;
            if (parts.header && WaMarktingHeadExt::isFormat(*parts.header, QStringLiteral("text")))
                lines << WaMarktingHeadExt::getFontExampleContent(*parts.header);
            lines << WaMarktingBodyExt::getExampleContent(parts.body);
            if (parts.footer)
                lines << parts.footer->text;
            if (parts.buttons)
                for (const WaMarktingButton &button : WaMarktingButtonsExt::shownButtons(*parts.buttons))
                    lines << QStringLiteral("[ ") + button.text + QStringLiteral(" ]");
            lines.removeAll(QString());
            return lines.join(QLatin1Char('\n'));
        } catch (const Record::RecordError &) {
            return QStringLiteral("Template Message [") + name + QLatin1Char(']');
        }
    }
    if (body->text)
        return body->text->body;
    if (body->image)
        return S::imageMsg();
    if (body->video)
        return S::videoMsg();
    if (body->sticker)
        return S::stickerMsg();
    if (body->document) {
        const QString name = body->document->filename.value_or(QString());
        return name.isEmpty() ? S::unknowMsg() : name;
    }
    if (body->audio)
        return S::audioMsg();
    return S::unknowMsg();
}

namespace {

QCoro::Task<> syncChat(QPointer<QWidget> shell, qint64 contactId)
{
    Tools::showLoading({.context = shell});
    co_await WaapiChat(contactId).sync();
    Tools::dismissLoading();
}

// At the right end: sync and location. Built with the chat, once the stored chats are in.
QList<InboxTool> headerTools(const InboxConversation &conversation)
{
    const std::optional<WaContact> contact = Boxes::waContacts().find(conversation.key.conversationId());
    if (!contact)
        return {};
    const qint64 id = contact->id;
    const qint64 number = contact->waPhoneId;
    return {InboxButton{.name = QStringLiteral("WaapiSync"),
                        .glyph = Icons::Fa::ArrowsRotate,
                        .tip = &S::sync,
                        .run = [id](const InboxConversation &, QWidget *shell) { syncChat(shell, id); }},
            InboxButton{.name = QStringLiteral("WaapiLocation"),
                        .glyph = Icons::Fa::Crosshairs,
                        .tip = &S::location,
                        .run = [number](const InboxConversation &, QWidget *) { numberSel.set(number); }}};
}

} // namespace

InboxShellSpec shellSpec()
{
    InboxShellSpec spec;
    spec.header = InboxShellSpec::Header::Tools;
    spec.headerGround = InboxShellSpec::HeaderGround::White;
    spec.composerGround = InboxShellSpec::ComposerGround::White;
    spec.sendLook.successToast = true;
    spec.sendLook.refusalWarns = false;
    // A failed upload of any file is told for the failure toast's usual time.
    spec.sendLook.longFailures = {};
    // The send-language entries stand at 13 points.
    spec.sendLanguagePt = 13;
    spec.headerMinWidth = 320;
    // The tile is 320 wide with its label button at the end; the language picker follows it.
    spec.partnerTileWidth = 320;
    // Files besides pictures through the composer's folder button (what each goes as: fileSentAs).
    spec.fileButton = true;
    spec.fileGlyph = Icons::Fa::Folder;
    return spec;
}

} // namespace WaapiInbox

// The tile: the number in the name's tooltip, the category and the mute mark after the name, the
// number's country and the newest message under it; the names open the contact's editor, the
// label button at the end picks its category, and the language picker follows. Built with the
// chat, once the stored chats are in.
InboxPartner WaapiInboxAdapter::partner(const InboxConversation &conversation) const
{
    InboxPartner partner;
    const std::optional<WaContact> contact = Boxes::waContacts().find(conversation.key.conversationId());
    const qint64 id = conversation.key.conversationId();
    partner.open = [id] { WaapiContacts::openEditor(id); };
    partner.line = contact ? WaContactExt::lastMsgDesc(*contact) : QString();
    if (!contact)
        return partner;
    partner.tip = WaapiInbox::plusNumber(contact->number);
    if (const auto category = Boxes::contactCategories().find(contact->groupId))
        partner.marks << InboxMark{.name = QStringLiteral("WaapiCategoryMark"),
                                   .glyph = Icons::Fa::Tag,
                                   .size = 18,
                                   .color = QColor::fromRgba(Tools::hexStringToHexInt(category->color)),
                                   .tip = category->name};
    if (WaContactExt::isMuted(*contact))
        partner.marks << InboxMark{.name = QStringLiteral("WaapiMuteMark"),
                                   .glyph = Icons::Fa::VolumeXmark,
                                   .size = 15,
                                   .color = Theme::QuietGlyph};
    partner.lineMark = InboxMark{.name = QStringLiteral("WaapiCountryFlag"), .size = 12,
                                 .number = QString::number(contact->number)};
    partner.trailing = InboxButton{
        .name = QStringLiteral("WaapiTagEdit"),
        .glyph = Icons::Fa::Tag,
        .tip = &S::visitorEdit,
        .run = [id](const InboxConversation &, QWidget *shell) { WaChats::batchUpdateWaCategory({id}, shell); }};
    partner.receiveLanguage = InboxLanguagePick{QStringLiteral("WaapiReceiveLanguage"), SysLanguages::Conversation::WaApi};
    return partner;
}

QList<InboxTool> WaapiInboxAdapter::headerTools(const InboxConversation &conversation) const
{
    return WaapiInbox::headerTools(conversation);
}

// The chat's messages are stored before their ids: the ids' key says the newest changed.
void WaapiInboxAdapter::followPartner(const InboxConversation &conversation, QObject *context,
                                      std::function<void()> changed) const
{
    Settings::box().listen({Topic::waConversation(conversation.key.conversationId())}, context, std::move(changed));
}

std::shared_ptr<TranscriptRows> WaapiInboxAdapter::rows(const InboxConversation &conversation) const
{
    return std::make_shared<WaapiTranscriptRows>(conversation.key.conversationId());
}

std::optional<InboxConversation> WaapiInboxAdapter::selected() const
{
    const qint64 id = Settings::isOpen() ? WaapiInbox::currentChat.get() : 0;
    if (id && !Boxes::waContacts().isOpen()) {
        // The contacts are still being read: the chosen chat by its key alone, for the pane to
        // say it is loading; it is looked up once they are in.
        InboxConversation chosen;
        chosen.key = ChatKey::direct(id);
        return chosen;
    }
    const auto contact = id ? Boxes::waContacts().find(id) : std::nullopt;
    return contact ? std::optional<InboxConversation>(toConversation(*contact)) : std::nullopt;
}

void WaapiInboxAdapter::select(const InboxConversation &conversation)
{
    WaapiInbox::currentChat.set(conversation.key.conversationId());
}

QStringList WaapiInboxAdapter::selectionKeys() const
{
    return {WaapiInbox::currentChat.name()};
}

void WaapiInboxAdapter::follow(QObject *context, std::function<void()> changed) const
{
    Boxes::waContacts().listen({}, context, changed);
    Boxes::contactCategories().listen({}, context, changed);
    WaapiInbox::chatMute.listen(context, changed);
}

QString WaapiInboxAdapter::stamp(const InboxConversation &conversation) const
{
    if (!Boxes::waContacts().isOpen())
        return QString();
    const auto contact = Boxes::waContacts().find(conversation.key.conversationId());
    if (!contact)
        return QString();
    const auto category = Boxes::contactCategories().find(contact->groupId);
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(contact->name)
        .arg(contact->groupId)
        .arg(category ? category->name + category->color : QString())
        .arg(WaContactExt::isMuted(*contact))
        .arg(contact->number);
}

void WaapiInboxAdapter::opened(const InboxConversation &conversation)
{
    TranslationRequests::reqTranslateWaChat(conversation.key.conversationId());
}

qint64 WaapiInboxAdapter::device() const
{
    return Settings::isOpen() ? WaapiInbox::numberSel.get() : 0;
}

void WaapiInboxAdapter::selectDevice(qint64 id)
{
    WaapiInbox::numberSel.set(id);
}

QStringList WaapiInboxAdapter::deviceKeys() const
{
    return {WaapiInbox::numberSel.name(), Settings::waBusinessApiAllNumber.name()};
}

QList<qint64> WaapiInboxAdapter::devices() const
{
    QList<qint64> ids;
    for (const WaNumber &number : WaapiInbox::numbers())
        ids << number.id;
    return ids;
}

namespace WaContactExt {

QString lastMsgTime(const WaContact &contact)
{
    const std::optional<WaMessage> newest = WaapiInbox::newestMessage(contact.id);
    if (!newest || newest->updateAt == 0)
        return {};
    return Tools::timestampToStr(newest->updateAt, {.msgTime = true});
}

QString lastMsgDesc(const WaContact &contact)
{
    if (!Boxes::waMessages().isOpen())
        return {}; // not yet read: no "no message"
    const std::optional<WaMessage> newest = WaapiInbox::newestMessage(contact.id);
    if (!newest)
        return S::lastNoMsg();
    const QString prefix = newest->inout ? QString() : S::me() + QStringLiteral(" : ");
    const std::optional<WaMessageSend> body = WaMessageSend::readContent(newest->content);
    if (!body)
        return prefix + S::unknowMsg();
    if (body->text)
        return prefix + body->text->body;
    if (body->templ)
        return prefix + S::tempalteMsg();
    if (body->image)
        return prefix + S::imageMsg();
    if (body->video)
        return prefix + S::videoMsg();
    if (body->audio)
        return prefix + S::audioMsg();
    if (body->sticker)
        return prefix + S::stickerMsg();
    return prefix + S::unknowMsg();
}

bool isMuted(const WaContact &contact)
{
    return Settings::isOpen() && WaapiInbox::chatMute.get().contains(QString::number(contact.id));
}

} // namespace WaContactExt

InboxConversation WaapiInboxAdapter::toConversation(const WaContact &contact)
{
    InboxConversation row;
    row.key = ChatKey::direct(contact.id);
    row.deviceId = contact.waPhoneId;
    row.name = WaapiInbox::displayName(contact);
    // Until a history still being read is in (the chosen chat is looked up before its pane waits
    // for it), the contact's own time stands for its last message's.
    const std::optional<WaMessage> newest = WaapiInbox::newestMessage(contact.id);
    row.last = newest ? newest->updateAt : contact.updateAt;
    return row;
}

QList<InboxMessage> WaapiInboxAdapter::toMessages(const WaMessage &message)
{
    // Every message is its own bubble (WaapiTranscriptRows); the text is what the row says in one line.
    InboxMessage row;
    row.key = WaapiTranscriptRows::rowKey(message);
    row.incoming = message.inout;
    row.kind = InboxMessage::Kind::Own;
    row.folder = QString::number(message.uid);
    row.text = WaapiInbox::bodyText(message, WaMessageSend::readContent(message.content));
    return {row};
}

QList<InboxConversation> WaapiInboxAdapter::conversations(qint64 numberId, InboxWindow window) const
{
    QList<InboxConversation> rows; // none while the contacts are still being read (historyOpen)
    for (const WaContact &contact : WaapiInbox::filtered(WaapiInbox::idList(Topic::hostWaChatContact(numberId)), 0, {}))
        rows << toConversation(contact);
    return window.of(rows);
}

QStringList WaapiInboxAdapter::conversationKeys(qint64 numberId) const
{
    return {Topic::hostWaChatContact(numberId)};
}

std::optional<InboxConversation> WaapiInboxAdapter::conversation(const ChatKey &chat) const
{
    // Not listed while the contacts are still being read (historyOpen).
    if (!chat.isDirect() || !Boxes::waContacts().isOpen())
        return std::nullopt;
    const auto contact = Boxes::waContacts().find(chat.conversationId());
    return contact ? std::optional<InboxConversation>(toConversation(*contact)) : std::nullopt;
}

QList<InboxMessage> WaapiInboxAdapter::messages(const ChatKey &chat, InboxWindow window) const
{
    if (!chat.isDirect())
        return {};
    QList<qint64> ids = WaapiInbox::idList(Topic::waConversation(chat.conversationId()));
    std::reverse(ids.begin(), ids.end());
    // Newest first; a message continues the run of the next newer one from the same side and owner.
    QList<InboxMessage> rows;
    std::optional<WaMessage> newer;
    for (qint64 id : std::as_const(ids)) {
        const std::optional<WaMessage> message = Boxes::waMessages().find(id);
        if (!message)
            continue;
        InboxMessage row = toMessages(*message).constFirst();
        if (newer && newer->inout == message->inout && newer->uid == message->uid)
            row.before = rows.constLast().key;
        rows << row;
        newer = message;
    }
    return window.of(rows);
}

QStringList WaapiInboxAdapter::messageKeys(const ChatKey &chat) const
{
    return {Topic::waConversation(chat.conversationId())};
}

QString WaapiInboxAdapter::languageKey(const ChatKey &chat) const
{
    return Topic::wslang(chat.conversationId());
}

void WaapiInboxAdapter::translate(const ChatKey &chat)
{
    if (chat.isDirect())
        TranslationRequests::reqTranslateWaChat(chat.conversationId());
}

QCoro::Task<ApiResult> WaapiInboxAdapter::send(ChatKey chat, InboxOutgoing message)
{
    // A chat that is no contact's finds no sender number.
    return WaapiChat(chat.isDirect() ? chat.conversationId() : 0).send(std::move(message));
}

InboxOutgoing::Kind WaapiInboxAdapter::fileSentAs(const QString &path) const
{
    return WaapiChat::fileKind(path);
}

std::optional<Settings::Key<QString>> WaapiInboxAdapter::sharedText(const ChatKey &chat) const
{
    Q_UNUSED(chat);
    return WsChat::input;
}

QCoro::Task<Tools::ChatUpload> WaapiInboxAdapter::upload(ChatKey chat, QString path)
{
    return WaapiChat(chat.isDirect() ? chat.conversationId() : 0).upload(std::move(path));
}

QString WaapiInboxAdapter::avatar(const ChatKey &chat) const
{
    Q_UNUSED(chat);
    return {};
}

std::optional<QString> WaapiInboxAdapter::preview(const ChatKey &chat) const
{
    if (!Boxes::waContacts().isOpen())
        return std::nullopt;
    // A contact without a latest message shows the time.
    const auto contact = Boxes::waContacts().find(chat.conversationId());
    const QString line = contact ? WaContactExt::lastMsgDesc(*contact) : QString();
    return line.isEmpty() ? std::nullopt : std::optional(line);
}

// The conversations are the contacts, listed and previewed with their messages: both are read.
bool WaapiInboxAdapter::historyOpen() const
{
    return Boxes::allOpen(Boxes::waContacts(), Boxes::waMessages());
}

QCoro::Task<bool> WaapiInboxAdapter::whenHistoryOpen() const
{
    return Boxes::whenAllOpen(Boxes::waContacts(), Boxes::waMessages());
}
