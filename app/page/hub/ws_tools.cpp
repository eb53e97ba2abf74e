// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_tools.h"

#include "api/api_keys.h"
#include "api/collect_api.h"
#include "api/task_api.h"
#include "api/whatsapp_api.h"
#include "generated/l10n.h"
#include "kit/chat/android_contact_ext.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/list/list_fetch.h"
#include "kit/list/sys_page.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/card_flow.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/press_guard.h"
#include "kit/widgets/tool_buttons.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/login_model.h"
#include "model/platform_code.h"
#include "model/record_json_text.h"
#include "model/wa_message_ext.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_ext_device.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/time_format.h"
#include "ws_template_editor.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace WsMessageTemplateExt {

std::optional<WsMessage> getWsMessage(const WsMessageTemplateModel &messageTemplate)
{
    return Record::fromJsonText<WsMessage>(messageTemplate.content);
}

QString typeLabel(const WsMessageTemplateModel &messageTemplate)
{
    const std::optional<WsMessage> message = getWsMessage(messageTemplate);
    return message ? WsMessageExt::getType(*message) : QStringLiteral("CONBINE");
}

} // namespace WsMessageTemplateExt

namespace {

ListPage<WsMessageTemplateModel>::Spec templateListSpec()
{
    using M = WsMessageTemplateModel;
    ListPage<M>::Spec spec;
    spec.title = &S::adt;
    spec.fetch = ListFetch::of([](ListFetch::Page p) { return WhatsappApi::apiWsMessageTemplateList(p.page); });
    spec.columns = {
        Cols::id(&M::id),
        Cols::text(&S::name, &M::title),
        Cols::text<M>(&S::type, &WsMessageTemplateExt::typeLabel),
        Cols::time(&S::createAt, &M::createAt),
    };
    spec.remove = [](QList<M> rows) -> QCoro::Task<ChangeAnswer> {
        const ApiResult result = co_await WsTemplateList::remove(std::move(rows));
        co_return ChangeAnswer{result.ok, result.msg};
    };
    return spec;
}

} // namespace

AdvTemplatePage::AdvTemplatePage(QWidget *parent)
    : ListPage<WsMessageTemplateModel>(templateListSpec(), parent)
{
    setObjectName(QStringLiteral("AdvTemplatePage"));
    setActions({
        {&S::create, Icons::Fa::Plus,
         [this] {
             // A new template belongs to the signed-in user; without one nothing opens.
             if (const std::optional<LoginModel> user = Settings::user.find())
                 openEditor(QStringLiteral("AdvAddPage"), user->id);
         }},
        {&S::change, Icons::Fa::PenToSquare,
         [this] {
             // Anything but one ticked row is told twice: why, then that one is wanted.
             if (const std::optional<WsMessageTemplateModel> one = state().getOneItem(this))
                 openEditor(QStringLiteral("AdvChangePage"), QVariant::fromValue(Record::toJson(*one)));
             else
                 Tools::showWarnToast(S::a22(), {.context = this});
         }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { state().refresh(); }},
        {&S::delete_, Icons::Fa::Trash, [this] { deleteTicked(); }},
    });
    // Delete stands with the other actions, in red; the pager keeps no second one.
    ToolButtons::paintDanger(actionButtons().value(3));
    if (pager()->deleteButton())
        pager()->deleteButton()->hide();
    state().loadData(0);
    state().openLater();
}

QCoro::Task<> AdvTemplatePage::openEditor(QString screen, QVariant argument)
{
    RouteState route;
    route.location = screen;
    route.arguments.insert(screen == QLatin1String("AdvAddPage") ? QStringLiteral("uid") : QStringLiteral("template"),
                           argument);
    QPointer<AdvTemplatePage> self(this);
    const QVariant saved = co_await Tools::defaultPageRoute(this, ScreenRegistry::instance().build(screen, route));
    // After a save the page is read again.
    if (self && saved.toBool())
        co_await state().loadData(0);
}

namespace {

constexpr int CallCardWidth = 400;

// The captions of the call fields, in the state's order.
const MessageText CallLabels[CallSettingState::Fields] = {&S::a49, &S::a50, &S::a45, &S::a47};

QWidget *callCard(MessageText heading, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("callCard"));
    card->setFixedWidth(CallCardWidth);
    card->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(card);
    auto *title = new QLabel(card);
    Tr::text(title, [heading] { return QStringLiteral("# ") + heading(); });
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    return card;
}

} // namespace

CallSettingPage::CallSettingPage(QWidget *parent)
    : QWidget(parent)
    , m_state(new CallSettingState(this))
{
    setObjectName(QStringLiteral("CallSettingPage"));
    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(this);
    Tr::text(title, &S::callSetting);
    title->setObjectName(QStringLiteral("PageTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    m_save = PlatformWidgets::textButton(Icons::Fa::Upload, QString(), this);
    Tr::text(m_save, &S::save);
    m_save->setObjectName(QStringLiteral("save"));
    connect(m_save, &QAbstractButton::clicked, this, [this] { save(); });
    bar->addWidget(m_save);
    column->addLayout(bar);
    // Side by side, or one under the other in a narrow window.
    auto *cards = new CardFlow({.hintWidth = CallCardWidth, .minimumWidth = CallCardWidth}, this);
    cards->setObjectName(QStringLiteral("callCards"));
    QWidget *voice = callCard(&S::b90, cards);
    QWidget *video = callCard(&S::b89, cards);
    for (int i = 0; i < CallSettingState::Fields; ++i) {
        QWidget *card = i < 2 ? voice : video;
        auto *line = new QHBoxLayout;
        auto *edit = new QLineEdit(QString::number(m_state->value(i)), card);
        edit->setObjectName(QStringLiteral("callField%1").arg(i));
        line->addWidget(edit, 1);
        auto *label = new QLabel(card);
        Tr::text(label, CallLabels[i]);
        line->addWidget(label);
        static_cast<QVBoxLayout *>(card->layout())->addLayout(line);
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString &text) { edited(i, text); });
        m_fields << edit;
    }
    column->addWidget(cards);
    column->addStretch(1);
}

void CallSettingPage::edited(int index, const QString &text)
{
    // The field keeps what was typed; the copy holds the number that will be saved.
    if (m_state->edit(index, text))
        Tools::showWarnToast(S::gtSencond(CallSettingState::bound(index)), {.context = this});
}

QCoro::Task<> CallSettingPage::save()
{
    const PressGuard running(m_save);
    if (running.refused())
        co_return; // the first press is still waiting for its answer
    QPointer<CallSettingPage> self(this);
    const ApiValue<QJsonValue> result = co_await m_state->save();
    if (!self)
        co_return;
    if (result.ok)
        Tools::showOkToast(result.msg, {.context = this});
    else
        Tools::showFailToast(result.msg, {.context = this});
}

void registerWsToolScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("CallSettingPage"),
                 [](const RouteState &, QWidget *parent) { return new CallSettingPage(parent); });
    registry.add(QStringLiteral("AdvTemplatePage"),
                 [](const RouteState &, QWidget *parent) { return new AdvTemplatePage(parent); });
    registerWsTemplateEditors(registry);
}
