// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "webchat_pages.h"

#include "api/bus_api_website.h"
#include "generated/l10n.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/form/form_builder.h"
#include "kit/inbox/transcript_pictures.h"
#include "kit/list/list_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/tool_buttons.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "webchat_form.h"
#include "webchat_state.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

qint64 webchatMyId()
{
    if (!Settings::isOpen())
        return -1;
    const std::optional<LoginModel> me = Settings::user.find();
    return me ? me->id : -1;
}

// A check mark, green when `on`, in the normal colour otherwise.
template<typename T>
Column<T> webchatMark(MessageText label, std::function<bool(const T &)> on, bool crossWhenOff = false)
{
    return {.label = label,
            .value = [on](const T &r) { return on(r); },
            .kind = CellKind::Icon,
            .width = ColumnWidth::fixedAt(90),
            .look = [on, crossWhenOff](const T &r, int role) -> QVariant {
                if (role != Qt::DecorationRole)
                    return {};
                const bool yes = on(r);
                return Icons::faIcon(!yes && crossWhenOff ? Icons::Fa::Xmark : Icons::Fa::Check, 16,
                                     yes ? Theme::Online : Theme::Icon);
            }};
}

// A seat's avatar, round, from the file store; a person mark until the picture is in.
constexpr int WebchatAvatarSide = 32;

QPixmap webchatAvatar(const QString &key, qreal ratio)
{
    QPixmap round = PaintedMarks::clear(QSize(WebchatAvatarSide, WebchatAvatarSide), ratio);
    QPainter p(&round);
    const QRect circle(0, 0, WebchatAvatarSide, WebchatAvatarSide);
    if (!AvatarPictures::instance().paint(&p, circle, key)) {
        PaintedMarks::disc(&p, circle, Theme::ScreenGround);
        p.drawPixmap(circle.center() - QPoint(8, 8),
                     Icons::faIcon(Icons::Fa::User, 16, Theme::QuietGlyph).pixmap(16, 16));
    }
    return round;
}

Column<WebsiteUserModel> webchatAvatarColumn(QWidget *screen)
{
    return {.label = &S::avatar,
            .value = [](const WebsiteUserModel &seat) { return QVariant(seat.avatar); },
            .kind = CellKind::Icon,
            .width = ColumnWidth::fixedAt(80),
            .look = [screen](const WebsiteUserModel &seat, int role) -> QVariant {
                if (role == Qt::DecorationRole)
                    return webchatAvatar(seat.avatar, screen->devicePixelRatioF());
                if (role == Qt::TextAlignmentRole)
                    return int(Qt::AlignCenter);
                return {};
            }};
}

// Keyword replies' rows are this high: an image reply shows its picture in the row.
constexpr int WebchatReplyRowHeight = 80;

// A reply's text, or for any other kind the picture its key names in the file store, at most 180
// wide and as high as the row lets it be.
Column<WebsiteReplayModel> webchatReplyColumn()
{
    Column<WebsiteReplayModel> column = Cols::longText(&S::autoReplay, &WebsiteReplayModel::replay, 260);
    const auto isText = [](const WebsiteReplayModel &r) { return r.rtype == QLatin1String("text"); };
    column.value = [isText](const WebsiteReplayModel &r) { return QVariant(isText(r) ? r.replay : QString()); };
    column.look = [isText](const WebsiteReplayModel &r, int role) -> QVariant {
        if (role == Qt::ToolTipRole)
            return isText(r) ? QVariant(r.replay) : QVariant();
        if (role != Qt::DecorationRole || isText(r) || r.replay.isEmpty())
            return {};
        const QPixmap picture = TranscriptPictures::instance().picture(QStringLiteral("static"), r.replay);
        if (picture.isNull())
            return Icons::faIcon(Icons::Fa::Image, 24, Theme::QuietGlyph);
        const QSize room(TranscriptPictures::Width, WebchatReplyRowHeight - 8);
        const QSizeF shown = picture.deviceIndependentSize().scaled(QSizeF(room), Qt::KeepAspectRatio);
        if (shown.width() >= picture.deviceIndependentSize().width())
            return picture;
        QPixmap fitted = picture.scaled((shown * picture.devicePixelRatio()).toSize(), Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(picture.devicePixelRatio());
        return fitted;
    };
    return column;
}

bool webchatFilled(const QJsonObject &form, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        if (form.value(QLatin1String(key)).toString().isEmpty())
            return false;
    return true;
}

// The seat's stored avatar as the change form's chosen file, once the file store names it.
QCoro::Task<> webchatFindAvatar(QPointer<WebchatFormPage> form, QString key)
{
    const std::optional<QJsonObject> found = co_await WebchatState::avatarOf(std::move(key));
    if (!form || !found)
        co_return;
    form->form().state->setValue(QStringLiteral("avatar"), *found);
}

// The caption "Optional" over a rule, between the required fields and the optional ones.
FieldSpec webchatRule()
{
    FieldSpec rule;
    rule.span = true;
    rule.kind = FieldKind::Custom;
    rule.make = [](const FormEdit &, QWidget *parent) {
        auto *box = new QWidget(parent);
        box->setObjectName(QStringLiteral("optionalRule"));
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 8, 0, 0);
        column->setSpacing(4);
        auto *caption = new QLabel(box);
        caption->setObjectName(QStringLiteral("Muted"));
        Tr::text(caption, &S::op);
        auto *line = new QFrame(box);
        line->setFixedHeight(1);
        Theme::setLook(line, Theme::Look::GreyDivider);
        column->addWidget(caption);
        column->addWidget(line);
        return FormEditor{box, {}, {}};
    };
    return rule;
}

} // namespace

// ---- The list screens --------------------------------------------------------------------------

template<typename T>
void WebchatListScreen<T>::setList(typename ListPage<T>::Spec spec)
{
    m_list = new ListPage<T>(std::move(spec), this);
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        load(180);
    });
    ToolButtons::paintDanger(m_list->actionButtons().value(m_list->actionButtons().size() - 1));
    addWidget(m_list);
    QTimer::singleShot(300, this, [this] { load(180); });
}

template<typename T>
void WebchatListScreen<T>::openForm(WebchatFormPage *form, int unsavedAge)
{
    // A list shown by another list's stack stands under that stack's back bar; the form, which
    // draws its own way back, covers that stack so that it does not show under the bar with two.
    SubScreenStack *host = this;
    for (QWidget *at = parentWidget(); at; at = at->parentWidget())
        if (auto *outer = qobject_cast<SubScreenStack *>(at)) {
            host = outer;
            break;
        }
    host->pushUntil(form, &WebchatFormPage::finished, false);
    connect(form, &WebchatFormPage::finished, this, [this, unsavedAge](bool saved) { load(saved ? 0 : unsavedAge); });
}

template<typename T>
template<typename Call>
QCoro::Task<> WebchatListScreen<T>::removeBy(Call call)
{
    const auto outcome = co_await CallToast::answer(this, call);
    if (outcome.done())
        co_await load(0);
}

// ---- Sites -------------------------------------------------------------------------------------

WebsiteManagerPage::WebsiteManagerPage(QWidget *parent)
    : WebchatListScreen(parent)
{
    setObjectName(QStringLiteral("WebsiteManagerPage"));
    using W = WebsiteModel;
    ListPage<W>::Spec spec;
    spec.title = &S::webSiteManager;
    spec.columns = {
        Cols::id(&W::code),
        Cols::text(&S::website, &W::website),
        Cols::text(&S::title, &W::title),
        webchatMark<W>(&S::admin, [](const W &site) { return WebsiteAdmin::isAdmin(site); }),
        Cols::time(&S::createAt, &W::at),
    };
    spec.fetch = ListFetch::of([](ListFetch::Page p) { return BusApi::apiWebsiteList(p.cacheAge); }, this);
    spec.actions = {
        {&S::websiteUrlCopy, Icons::Fa::Copy, [this] { copyAddress(); }},
        {&S::websiteSeat, Icons::Fa::Users, [this] { openSeats(); }},
        {&S::autoReplay, Icons::Fa::Comments, [this] { openReplies(); }},
        {&S::websiteCreate, Icons::Fa::Plus, [this] { create(); }},
        {&S::change, Icons::Fa::PenToSquare, [this] { change(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(2); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    setList(std::move(spec));
}

std::optional<WebsiteModel> WebsiteManagerPage::administered()
{
    const std::optional<WebsiteModel> site = list()->state().getOneItem(this);
    if (!site)
        return std::nullopt;
    if (!WebsiteAdmin::isAdmin(*site)) {
        Tools::showWarnToast(S::websiteNoManager(), {.context = this});
        return std::nullopt;
    }
    return site;
}

void WebsiteManagerPage::copyAddress()
{
    const std::optional<WebsiteModel> site = list()->state().getOneItem(this);
    if (!site)
        return;
    QGuiApplication::clipboard()->setText(WebsiteAdmin::scriptAddress(site->code));
    Tools::showOkToast(S::copySuccess(), {.context = this});
}

void WebsiteManagerPage::openSeats()
{
    const std::optional<WebsiteModel> site = administered();
    if (site)
        push(new WebsiteUserManagerPage(site->id));
}

void WebsiteManagerPage::openReplies()
{
    const std::optional<WebsiteModel> site = list()->state().getOneItem(this);
    if (site)
        push(new WebsiteReplayManagerPage(site->id));
}

WebchatFormPage *WebsiteManagerPage::createForm()
{
    using WebsiteAdmin::textRow;
    WebchatFormPage::Spec spec;
    spec.title = &S::websiteCreate;
    spec.rows = {textRow(QStringLiteral("website"), &S::website),
                 textRow(QStringLiteral("title"), &S::title),
                 textRow(QStringLiteral("nick"), &S::nickname),
                 textRow(QStringLiteral("bio"), &S::bio),
                 WebsiteAdmin::fileRow(QStringLiteral("avatar"), &S::avatar),
                 webchatRule(),
                 textRow(QStringLiteral("whatsapp"), [] { return QStringLiteral("WhatsApp"); }),
                 textRow(QStringLiteral("email"), &S::email)};
    spec.complete = [](const QJsonObject &form) {
        return webchatFilled(form, {"website", "title", "nick", "bio"}) && WebchatState::fileChosen(form, "avatar");
    };
    spec.save = [](QJsonObject form) { return WebchatState::createSite(std::move(form)); };
    return new WebchatFormPage(std::move(spec));
}

void WebsiteManagerPage::create()
{
    openForm(createForm(), 0);
}

void WebsiteManagerPage::change()
{
    const std::optional<WebsiteModel> site = administered();
    if (!site)
        return;
    using WebsiteAdmin::textRow;
    WebchatFormPage::Spec spec;
    spec.title = &S::change;
    spec.rows = {textRow(QStringLiteral("website"), &S::website), textRow(QStringLiteral("title"), &S::title),
                 webchatRule(), textRow(QStringLiteral("whatsapp"), [] { return QStringLiteral("WhatsApp"); }),
                 textRow(QStringLiteral("email"), &S::email)};
    spec.applied = {{QStringLiteral("website"), site->website},
                    {QStringLiteral("title"), site->title},
                    {QStringLiteral("whatsapp"), site->whatsapp},
                    {QStringLiteral("email"), site->email}};
    spec.complete = [](const QJsonObject &form) { return webchatFilled(form, {"website", "title"}); };
    const WebsiteModel chosen = *site;
    // The rule again where the call is made: the stored user may have changed meanwhile.
    spec.save = [chosen](QJsonObject form) { return WebchatState::changeSite(chosen, std::move(form)); };
    openForm(new WebchatFormPage(std::move(spec)), 2);
}

QCoro::Task<> WebsiteManagerPage::remove()
{
    const std::optional<WebsiteModel> site = administered();
    if (!site)
        co_return;
    const qint64 id = site->id;
    co_await removeBy([id] { return BusApi::apiWebsiteDel(id); });
}

// ---- Seats -------------------------------------------------------------------------------------

WebsiteUserManagerPage::WebsiteUserManagerPage(qint64 siteId, QWidget *parent)
    : WebchatListScreen(parent)
    , m_siteId(siteId)
    , m_state(new WebchatState(siteId, this))
{
    setObjectName(QStringLiteral("WebsiteUserManagerPage"));
    using U = WebsiteUserModel;
    ListPage<U>::Spec spec;
    spec.title = &S::websiteSeat;
    spec.columns = {
        Cols::id(&U::id),
        Cols::text(&S::nickname, &U::nick),
        webchatAvatarColumn(this),
        Cols::text(&S::bio, &U::bio, 240),
        Cols::text<U>(&S::phone, [](const U &seat) { return QString::number(seat.phone); }),
        webchatMark<U>(&S::admin, [](const U &seat) { return seat.uid == webchatMyId(); }),
        Cols::time(&S::createAt, &U::at),
    };
    spec.fetch = ListFetch::of(
        [this](ListFetch::Page p) { return BusApi::apiWebsiteUserList(m_siteId, p.cacheAge); }, this);
    spec.actions = {
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::setting, Icons::Fa::Gear, [this] { change(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(2); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    setList(std::move(spec));
    // Each avatar that arrives paints the rows again.
    QWidget *rows = list()->table()->view()->viewport();
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, rows, [rows] { rows->update(); });
}

qint64 WebsiteUserManagerPage::phoneOf(const QString &text)
{
    return WebchatState::phoneOf(text);
}

// The site's administrator only: its record must be stored and name the signed-in user.
bool WebsiteUserManagerPage::allowed()
{
    if (m_state->administers())
        return true;
    Tools::showWarnToast(S::websiteNoManager(), {.context = this});
    return false;
}

void WebsiteUserManagerPage::add()
{
    if (!allowed())
        return;
    using WebsiteAdmin::textRow;
    WebchatFormPage::Spec spec;
    spec.title = &S::websiteCreate;
    FieldSpec account = textRow(QStringLiteral("phone"), &S::account);
    account.placeholder = &S::accountPre;
    spec.rows = {account, textRow(QStringLiteral("nick"), &S::nickname), textRow(QStringLiteral("bio"), &S::bio),
                 WebsiteAdmin::fileRow(QStringLiteral("avatar"), &S::avatar)};
    spec.complete = [](const QJsonObject &form) {
        return phoneOf(form.value(QStringLiteral("phone")).toString()) != 0 && webchatFilled(form, {"nick", "bio"})
               && WebchatState::fileChosen(form, "avatar");
    };
    spec.save = [state = m_state](QJsonObject form) { return state->addSeat(std::move(form)); };
    openForm(new WebchatFormPage(std::move(spec)), 5);
}

void WebsiteUserManagerPage::change()
{
    const std::optional<WebsiteUserModel> seat = list()->state().getOneItem(this);
    if (!seat || !allowed())
        return;
    using WebsiteAdmin::textRow;
    WebchatFormPage::Spec spec;
    spec.title = &S::setting;
    spec.rows = {textRow(QStringLiteral("nick"), &S::nickname), textRow(QStringLiteral("bio"), &S::bio),
                 WebsiteAdmin::fileRow(QStringLiteral("avatar"), &S::avatar)};
    spec.applied = {{QStringLiteral("nick"), seat->nick}, {QStringLiteral("bio"), seat->bio}};
    spec.complete = [](const QJsonObject &form) {
        return webchatFilled(form, {"nick", "bio"}) && WebchatState::fileChosen(form, "avatar");
    };
    const WebsiteUserModel chosen = *seat;
    spec.save = [state = m_state, chosen](QJsonObject form) { return state->changeSeat(chosen, std::move(form)); };
    auto *form = new WebchatFormPage(std::move(spec));
    openForm(form, 5);
    // The stored avatar, found by its key a moment after the form opens.
    if (!chosen.avatar.isEmpty()) {
        const QPointer<WebchatFormPage> guard(form);
        const QString key = chosen.avatar;
        QTimer::singleShot(300, form, [guard, key] { webchatFindAvatar(guard, key); });
    }
}

QCoro::Task<> WebsiteUserManagerPage::remove()
{
    const std::optional<WebsiteUserModel> seat = list()->state().getOneItem(this);
    if (!seat || !allowed())
        co_return;
    const qint64 site = seat->webId;
    const qint64 holder = seat->uid;
    co_await removeBy([site, holder] { return BusApi::apiWebsiteUserDel(site, holder); });
}

// ---- Replies -----------------------------------------------------------------------------------

WebsiteReplayManagerPage::WebsiteReplayManagerPage(qint64 siteId, QWidget *parent)
    : WebchatListScreen(parent)
    , m_siteId(siteId)
    , m_state(new WebchatState(siteId, this))
{
    setObjectName(QStringLiteral("WebsiteReplayManagerPage"));
    using R = WebsiteReplayModel;
    ListPage<R>::Spec spec;
    spec.title = &S::autoReplay;
    spec.columns = {
        Cols::id(&R::id),
        Cols::text(&S::keyword, &R::keyword),
        webchatReplyColumn(),
        Cols::text(&S::rtype, &R::rtype, 100),
        webchatMark<R>(
            &S::matchAll, [](const R &r) { return r.matchAll; }, true),
        Cols::time(&S::createAt, &R::at),
    };
    spec.fetch = ListFetch::of(
        [this](ListFetch::Page p) { return BusApi::apiWebsiteReplayList(m_siteId, p.cacheAge); }, this);
    spec.actions = {
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(2); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    setList(std::move(spec));
    list()->table()->setRowHeight(WebchatReplyRowHeight);
    QWidget *rows = list()->table()->view()->viewport();
    connect(&TranscriptPictures::instance(), &TranscriptPictures::arrived, rows, [rows] { rows->update(); });
}

std::optional<WebsiteReplayModel> WebsiteReplayManagerPage::replyOf(qint64 siteId, const QJsonObject &form)
{
    return WebchatState::replyOf(siteId, form);
}

void WebsiteReplayManagerPage::add()
{
    using WebsiteAdmin::textRow;
    WebchatFormPage::Spec spec;
    spec.title = &S::replayCreate;
    FieldSpec keyword = textRow(QStringLiteral("keyword"), &S::keyword);
    keyword.placeholder = &S::keyword;
    FieldSpec matchAll;
    matchAll.id = QStringLiteral("match_all");
    matchAll.labelKey = &S::matchAll;
    matchAll.kind = FieldKind::Switch;
    matchAll.def = false;
    matchAll.switchLook = FieldSpec::SwitchLook::Toggle;
    FieldSpec kind;
    kind.id = QStringLiteral("rtype");
    kind.labelKey = &S::rtype;
    kind.kind = FieldKind::Segments;
    kind.options = {{QStringLiteral("text"), &S::text_}, {QStringLiteral("img"), &S::image}};
    kind.def = QStringLiteral("text");
    FieldSpec image = WebsiteAdmin::fileRow(QStringLiteral("image"), &S::image);
    image.hidden = true;
    spec.rows = {keyword, matchAll, kind, textRow(QStringLiteral("content"), &S::content, 5), image};
    const qint64 site = m_siteId;
    spec.complete = [site](const QJsonObject &form) { return replyOf(site, form).has_value(); };
    spec.save = [state = m_state](QJsonObject form) { return state->addReply(std::move(form)); };
    auto *form = new WebchatFormPage(std::move(spec));
    // The content row for a text, the picture row for an image; each keeps what it holds.
    FormState *state = form->form().state;
    connect(state, &FormState::fieldChanged, form, [state](const QString &id) {
        if (id != QStringLiteral("rtype"))
            return;
        const bool image = state->value(QStringLiteral("rtype")).toString() == QStringLiteral("img");
        state->setHidden(QStringLiteral("content"), image);
        state->setHidden(QStringLiteral("image"), !image);
    });
    openForm(form, 5);
}

QCoro::Task<> WebsiteReplayManagerPage::remove()
{
    const std::optional<WebsiteReplayModel> reply = list()->state().getOneItem(this);
    if (!reply)
        co_return;
    const qint64 id = reply->id;
    co_await removeBy([id] { return BusApi::apiWebsiteReplayDel(id); });
}

void registerWebchatScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("WebsiteManagerPage"),
                 [](const RouteState &, QWidget *parent) { return new WebsiteManagerPage(parent); });
    registry.add(QStringLiteral("WebsiteCreatePage"), [](const RouteState &) {
        WebchatFormPage *form = WebsiteManagerPage::createForm();
        QObject::connect(form, &WebchatFormPage::finished, form, [] { Navigation::pop(); });
        return form;
    });
    registry.add(QStringLiteral("WebsiteUserManagerPage"), [](const RouteState &s) {
        return new WebsiteUserManagerPage(s.arguments.value(QStringLiteral("websiteId")).toLongLong());
    });
}
