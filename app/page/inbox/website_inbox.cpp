// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "website_inbox.h"

#include "api/bus_api_website.h"
#include "generated/l10n.h"
#include "inbox_calls.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "model/topic.h"
#include "page/routes/screen_registry.h"
#include "util/box/box.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/time_format.h"
#include "website_bubbles.h"
#include "website_columns.h"
#include "websocket/msg_id.h"
#include "websocket/socket.h"
#include "websocket/sync.h"
#include "websocket/translation_requests.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A place's latitude and longitude joined by ",", each in its shortest decimal form.
QString websitePlace(double latitude, double longitude)
{
    return QString::number(latitude, 'g', QLocale::FloatingPointShortest) + QLatin1Char(',')
           + QString::number(longitude, 'g', QLocale::FloatingPointShortest);
}

// The map service's search page for a place.
QString websiteMapLink(double latitude, double longitude)
{
    QUrl url(QStringLiteral("https://www.google.com/maps/search/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("query"), websitePlace(latitude, longitude));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

namespace WebsiteInbox {

namespace {

// Takes the visitor, or lets it go; the visitor's new state comes with the channel's update.
QCoro::Task<> websiteServe(QPointer<QWidget> shell, qint64 visitorId, bool take)
{
    const auto call = [visitorId, take] { return WebsiteVisitors::serve(visitorId, take); };
    co_await CallToast::answer(shell.get(), call, {.onOk = CallToast::Toast::None});
}

QCoro::Task<> websiteEditTag(QPointer<QWidget> shell, qint64 visitorId)
{
    const std::optional<QString> text = co_await PromptDialog::ask(shell.get(), Prompts::websiteTagChange());
    if (!text || text->isEmpty() || !shell)
        co_return;
    const QString tag = *text;
    const auto call = [visitorId, tag] { return WebsiteVisitors::changeTag(visitorId, tag); };
    co_await CallToast::answer(shell.get(), call, {.okText = &S::success});
}

QCoro::Task<> websiteSyncTalk(QPointer<QWidget> shell, qint64 visitorId)
{
    const auto call = [visitorId] { return WebsiteVisitors::syncTalk(visitorId); };
    co_await CallToast::answer(shell.get(), call,
                               {.onOk = CallToast::Toast::None, .onFail = CallToast::Toast::None});
}

// Taking or ending the talk (or the colleague who serves the visitor), the talk's sync, the
// site's place in the list and the visitor's place on the map.
QList<InboxTool> websiteHeaderTools(const InboxConversation &conversation)
{
    QList<InboxTool> tools;
    const std::optional<WebsiteVisitorModel> visitor =
        Boxes::websiteVisitors().find(conversation.key.conversationId());
    if (!visitor)
        return tools;
    const qint64 id = visitor->id;
    if (visitor->userId == 0) {
        tools << InboxButton{.name = QStringLiteral("WebsiteConnect"),
                             .glyph = Icons::Fa::Link,
                             .run = [id](const InboxConversation &, QWidget *shell) { websiteServe(shell, id, true); },
                             .text = &S::chatConnect};
    } else if (WebsiteVisitorExt::isMeConnect(*visitor)) {
        tools << InboxButton{.name = QStringLiteral("WebsiteEnd"),
                             .glyph = Icons::Fa::PowerOff,
                             .run = [id](const InboxConversation &, QWidget *shell) { websiteServe(shell, id, false); },
                             .text = &S::chatEnd};
    } else {
        // A colleague serves the visitor: the seat's picture stands where the button would (the
        // person mark while the seat is not stored).
        const auto seat = WebsiteVisitorExt::getServiceUser(*visitor);
        tools << InboxPicture{.name = QStringLiteral("WebsiteServingSeat"),
                              .picture = seat ? seat->avatar : QString(),
                              .width = 52,
                              .border = 2,
                              .borderColor = Theme::SeatRing};
    }
    tools << InboxButton{.name = QStringLiteral("WebsiteSyncTalk"),
                         .glyph = Icons::Fa::ArrowsRotate,
                         .tip = &S::syncTalk,
                         .run = [id](const InboxConversation &, QWidget *shell) { websiteSyncTalk(shell, id); }};
    const qint64 site = visitor->webId;
    tools << InboxButton{.name = {},
                         .glyph = Icons::Fa::Crosshairs,
                         .tip = &S::location,
                         .run = [site](const InboxConversation &, QWidget *) { chooseSite(site); }};
    const QString link = websiteMapLink(visitor->latitude, visitor->longitude);
    tools << InboxButton{.name = QStringLiteral("WebsiteMap"),
                         .glyph = Icons::Fa::LocationDot,
                         .run = [link](const InboxConversation &, QWidget *) { Tools::launchWebURL(link); },
                         .recordTip = websitePlace(visitor->latitude, visitor->longitude)};
    return tools;
}

// The region and the city joined by "," (when there is a city), then the time of the last
// activity.
QString websitePartnerLine(const WebsiteVisitorModel &visitor)
{
    const QString time = Tools::timestampToStr(visitor.last);
    if (visitor.city.isEmpty())
        return time;
    return visitor.region + QLatin1Char(',') + visitor.city + QLatin1Char(' ') + time;
}

} // namespace

InboxShellSpec shellSpec()
{
    InboxShellSpec spec;
    spec.headerMinWidth = 390;
    // The visitor's entry is 390 wide, its note's edit button at its end; the line under the
    // address takes what the device's face, the flag and the button leave.
    spec.partnerTileWidth = 390;
    spec.partnerLineWidth = 270;
    spec.header = InboxShellSpec::Header::Tools;
    spec.headerGround = InboxShellSpec::HeaderGround::White;
    spec.composerGround = InboxShellSpec::ComposerGround::White;
    spec.notMessageable = &S::talkConnectDesc;
    spec.notMessageableHeight = 45;
    // The send-language entries stand at 13 points.
    spec.sendLanguagePt = 13;
    // The language the visitor's texts are shown translated into, chosen beside the tools.
    spec.composerTools = {InboxLanguagePick{QStringLiteral("WebsiteReceiveLanguage"), SysLanguages::Conversation::Site}};
    return spec;
}

} // namespace WebsiteInbox

std::optional<InboxConversation> WebsiteInboxAdapter::selected() const
{
    const qint64 id = WebsiteInbox::chosenVisitor();
    if (id == 0)
        return std::nullopt;
    const auto visitor = Boxes::websiteVisitors().find(id);
    return visitor ? std::optional<InboxConversation>(toConversation(*visitor)) : std::nullopt;
}

void WebsiteInboxAdapter::select(const InboxConversation &conversation)
{
    WebsiteInbox::chooseVisitor(conversation.key.conversationId());
}

QStringList WebsiteInboxAdapter::selectionKeys() const
{
    return {WebsiteInbox::visitorSel.name()};
}

// The visitor's record changes with the channel's updates (taken, let go, noted): the pane
// follows them.
void WebsiteInboxAdapter::follow(QObject *context, std::function<void()> changed) const
{
    Boxes::websiteVisitors().listen({}, context, std::move(changed));
    // A text that arrives in the open chat is asked for in the chat's language; a burst of
    // them makes one request.
    auto *translateSoon = new QTimer(context);
    translateSoon->setSingleShot(true);
    translateSoon->setInterval(200);
    QObject::connect(translateSoon, &QTimer::timeout, context, [] {
        if (const qint64 visitor = WebsiteInbox::chosenVisitor())
            TranslationRequests::reqTranslateWebsiteChat(visitor);
    });
    QObject::connect(&Settings::box(), &Box::changed, context, [translateSoon](const QStringList &keys) {
        const qint64 visitor = WebsiteInbox::chosenVisitor();
        if (visitor != 0 && !translateSoon->isActive() && keys.contains(Topic::websiteVisitorMessage(visitor)))
            translateSoon->start();
    });
}

void WebsiteInboxAdapter::opened(const InboxConversation &conversation)
{
    TranslationRequests::reqTranslateWebsiteChat(conversation.key.conversationId());
}

QList<InboxTool> WebsiteInboxAdapter::headerTools(const InboxConversation &conversation) const
{
    return WebsiteInbox::websiteHeaderTools(conversation);
}

InboxPartner WebsiteInboxAdapter::partner(const InboxConversation &conversation) const
{
    InboxPartner partner;
    const std::optional<WebsiteVisitorModel> visitor = Boxes::websiteVisitors().find(conversation.key.conversationId());
    if (!visitor)
        return partner;
    // The device in its well, the serving seat's picture over its edge, the presence dot.
    partner.face = InboxFace{.name = QStringLiteral("WebsiteVisitorFace"),
                             .glyph = WebsiteColumns::deviceGlyph(visitor->ua),
                             .tip = WebsiteColumns::deviceName(visitor->ua),
                             .online = visitor->online};
    if (visitor->userId != 0) {
        const std::optional<WebsiteUserModel> seat = WebsiteVisitorExt::getServiceUser(*visitor);
        partner.face->picture = seat ? seat->avatar : QString();
    }
    if (!visitor->tag.isEmpty())
        partner.badge = InboxLabel{.name = QStringLiteral("WebsiteTag"), .text = visitor->tag, .badge = Theme::Tag};
    partner.line = WebsiteInbox::websitePartnerLine(*visitor);
    partner.lineMark = InboxMark{.name = QStringLiteral("WebsiteCountryFlag"),
                                 .size = 10,
                                 .tip = visitor->countryLong,
                                 .country = visitor->countryShort};
    const qint64 id = visitor->id;
    partner.trailing = InboxButton{
        .name = QStringLiteral("WebsiteTagEdit"),
        .glyph = Icons::Fa::Pen,
        .tip = &S::visitorEdit,
        .run = [id](const InboxConversation &, QWidget *shell) { WebsiteInbox::websiteEditTag(shell, id); }};
    return partner;
}

// The line follows the visitor's record (a new place, a later activity).
void WebsiteInboxAdapter::followPartner(const InboxConversation &conversation, QObject *context,
                                        std::function<void()> changed) const
{
    Q_UNUSED(conversation);
    Boxes::websiteVisitors().listen({}, context, std::move(changed));
}

QString WebsiteInboxAdapter::stamp(const InboxConversation &conversation) const
{
    const auto visitor = Boxes::websiteVisitors().find(conversation.key.conversationId());
    if (!visitor)
        return QString();
    // The header's face, title and flag are made with the pane: it is made again when they change.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(visitor->userId)
        .arg(conversation.open)
        .arg(visitor->online)
        .arg(visitor->countryShort, visitor->countryLong, visitor->ua, visitor->tag);
}

QStringList WebsiteInboxAdapter::deviceKeys() const
{
    return {WebsiteInbox::siteSel.name(), Settings::site.name()};
}

QList<qint64> WebsiteInboxAdapter::devices() const
{
    return Settings::isOpen() ? Settings::site.get() : QList<qint64>();
}

void WebsiteInboxAdapter::fetchConversations(qint64 siteId)
{
    BusApi::apiWebsiteVisitorList(siteId, 300);
}

QCoro::Task<ApiResult> WebsiteInboxAdapter::reloadConversations(qint64 siteId)
{
    return WebsiteVisitors::reload(siteId);
}

InboxConversation WebsiteInboxAdapter::toConversation(const WebsiteVisitorModel &visitor)
{
    InboxConversation row;
    row.key = ChatKey::visitor(visitor.id);
    row.deviceId = visitor.webId;
    row.name = visitor.ip;
    row.last = visitor.last;
    // Only the seat serving the visitor may write to it.
    row.open = WebsiteVisitorExt::isMeConnect(visitor);
    return row;
}

InboxMessage WebsiteInboxAdapter::toMessage(const WebsiteVisitorMessageModel &message)
{
    InboxMessage row;
    row.key = QString::number(message.id);
    row.incoming = message.inout;
    row.folder = QString::number(message.uid);
    const WebsiteInbox::Content content = WebsiteInbox::splitContent(message.message);
    row.text = content.payload;
    // Texts and pictures are the conversation's own bubbles (WebsiteTranscriptRows); a kind no one
    // writes is an empty row.
    row.kind = content.kind == QStringLiteral("text") || content.kind == QStringLiteral("img")
                   ? InboxMessage::Kind::Own
                   : InboxMessage::Kind::Other;
    return row;
}

QList<InboxConversation> WebsiteInboxAdapter::conversations(qint64 siteId, InboxWindow window) const
{
    QList<InboxConversation> rows;
    for (const WebsiteVisitorModel &visitor : WebsiteInbox::visitors(siteId, true))
        rows << toConversation(visitor);
    return window.of(rows);
}

QStringList WebsiteInboxAdapter::conversationKeys(qint64 siteId) const
{
    // The counts are worked out again on every visitor update: a visitor taken or let go changes
    // them even when the list of ids stays as it was.
    return {Topic::websiteVisitor(siteId), Topic::websiteVistorCount(siteId)};
}

std::optional<InboxConversation> WebsiteInboxAdapter::conversation(const ChatKey &chat) const
{
    if (!chat.isVisitor())
        return std::nullopt;
    const auto visitor = Boxes::websiteVisitors().find(chat.conversationId());
    return visitor ? std::optional<InboxConversation>(toConversation(*visitor)) : std::nullopt;
}

QList<InboxMessage> WebsiteInboxAdapter::messages(const ChatKey &chat, InboxWindow window) const
{
    if (!chat.isVisitor())
        return {};
    // Newest first; a message continues the run of the next newer one from the same sender (the
    // visitor, one seat, or the site without a seat).
    const QList<qint64> ids = Settings::websiteVisitorMessage(chat.conversationId()).get();
    const int first = std::max(0, window.first);
    const int end = window.count < 0 ? int(ids.size()) : std::min(int(ids.size()), first + window.count);
    QList<InboxMessage> rows;
    std::optional<WebsiteVisitorMessageModel> newer;
    // The newer neighbour of the window's first row decides whether that row closes its run.
    for (int i = first - 1; i >= 0 && !newer; --i)
        newer = Boxes::websiteVisitorMessages().find(ids.at(i));
    for (int i = first; i < end; ++i) {
        const std::optional<WebsiteVisitorMessageModel> message = Boxes::websiteVisitorMessages().find(ids.at(i));
        if (!message)
            continue;
        InboxMessage row = toMessage(*message);
        if (newer && newer->inout == message->inout && newer->uid == message->uid)
            row.before = QString::number(newer->id);
        rows << row;
        newer = message;
    }
    return rows;
}

QStringList WebsiteInboxAdapter::messageKeys(const ChatKey &chat) const
{
    return {Topic::websiteVisitorMessage(chat.conversationId())};
}

QString WebsiteInboxAdapter::languageKey(const ChatKey &chat) const
{
    return Topic::sitelang(chat.conversationId());
}

void WebsiteInboxAdapter::translate(const ChatKey &chat)
{
    if (chat.isVisitor())
        TranslationRequests::reqTranslateWebsiteChat(chat.conversationId());
}

QCoro::Task<ApiResult> WebsiteInboxAdapter::send(ChatKey chat, InboxOutgoing message)
{
    const auto visitor = chat.isVisitor() ? Boxes::websiteVisitors().find(chat.conversationId()) : std::nullopt;
    if (!visitor || !WebsiteVisitorExt::isMeConnect(*visitor))
        co_return ApiResult{false, S::talkConnectDesc()};
    bool sent = false;
    if (!message.pictureKey.isEmpty()) {
        sent = Socket::instance().sendData(
            WebsiteInbox::sendFrame(*visitor, QStringLiteral("img||") + message.pictureKey, MsgId::genMsgId()));
        // The caption follows as a text of its own; its outcome is not waited for.
        if (sent && !message.text.trimmed().isEmpty())
            Socket::instance().sendData(
                WebsiteInbox::sendFrame(*visitor, QStringLiteral("text||") + message.text, MsgId::genMsgId()));
    } else {
        sent = Socket::instance().sendData(
            WebsiteInbox::sendFrame(*visitor, QStringLiteral("text||") + message.text, MsgId::genMsgId()));
    }
    co_return sent ? ApiResult{true, {}} : ApiResult{false, S::fail()};
}

std::optional<Settings::Key<QString>> WebsiteInboxAdapter::sharedText(const ChatKey &chat) const
{
    Q_UNUSED(chat);
    return WsChat::input;
}

std::shared_ptr<TranscriptRows> WebsiteInboxAdapter::rows(const InboxConversation &conversation) const
{
    Q_UNUSED(conversation);
    return std::make_shared<WebsiteTranscriptRows>();
}

QString WebsiteInboxAdapter::avatar(const ChatKey &chat) const
{
    Q_UNUSED(chat);
    return {};
}

std::optional<QString> WebsiteInboxAdapter::preview(const ChatKey &chat) const
{
    // Nothing to show yet (the messages are still being read) shows the time.
    const QString line = WebsiteInbox::preview(chat.conversationId());
    return line.isEmpty() ? std::nullopt : std::optional(line);
}

void registerWebsiteInboxScreens(ScreenRegistry &registry)
{
    const auto adapter = std::make_shared<WebsiteInboxAdapter>();
    registry.add(QStringLiteral("WebsiteChatBox"),
                 [adapter](const RouteState &) { return new InboxShell(adapter, WebsiteInbox::shellSpec()); });
    registerWebsiteColumns(registry);
}

bool WebsiteInboxAdapter::historyOpen() const
{
    return Boxes::websiteVisitorMessages().isOpen();
}

QCoro::Task<bool> WebsiteInboxAdapter::whenHistoryOpen() const
{
    return Boxes::websiteVisitorMessages().whenOpen();
}
