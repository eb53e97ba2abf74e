// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_info_page.h"

#include "android_ext.h"
#include "android_ext_views.h"
#include "android_feature_pane.h"
#include "android_info_state.h"
#include "android_views.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/toggle_switch.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "page/routes/screen_registry.h"
#include "util/config/tools_paths.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AndroidViews;

AndroidInfoPage::AndroidInfoPage(qint64 phoneId, QWidget *parent)
    : QStackedWidget(parent)
    , m_id(phoneId)
    , m_state(new AndroidInfoState(phoneId, this))
{
    setObjectName(QStringLiteral("AndroidInfoPage"));
    m_placeholder = placeholder(this);
    addWidget(m_placeholder);
    build();
    Boxes::phones().listen({m_id}, this, [this] { refresh(); });
    Boxes::labels().listen({}, this, [this] { refresh(); });
    AndroidKeys::watting(m_id).listen(this, [this] { refresh(); });
    refresh();
    // The start or stop tip and the label chip's tip are catalogue texts chosen by the state.
    Tr::onSwitch(this, [this] { refresh(); });
    QTimer::singleShot(300, this, [this] { initProxy(); });
}

void AndroidInfoPage::build()
{
    m_page = new QWidget(this);
    auto *column = BoxLayout::column(m_page, {}, 0);
    m_title = new TitleBar(QString(), m_page);
    const QString base = QStringLiteral("/android/%1").arg(m_id);
    m_camera = m_title->addAction(&S::camera, Icons::Fa::Camera, [this] { chooseCamera(); });
    m_title->addAction(&S::task, Icons::Fa::ListCheck, [base] { Navigation::go(base + QStringLiteral("/deze_tasks")); });
    m_title->addAction(&S::fileManager, Icons::Fa::FolderOpen,
                       [base] { Navigation::go(base + QStringLiteral("/file_manager")); });
    m_title->addAction(&S::addressBook, Icons::Fa::AddressBook,
                       [base] { Navigation::go(base + QStringLiteral("/contacts")); });
    m_proxyAction = m_title->addAction(&S::proxy, Icons::Fa::Globe, [this] { openProxy(); });
    m_title->addAction(&S::reConnect, Icons::Fa::Link, [this] { goReconnect(); });
    m_title->addAction(&S::setting, Icons::Fa::Gear, [base] { Navigation::go(base + QStringLiteral("/setting")); });
    m_title->addAction(&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { refreshRecord(); });
    m_title->addAction(
        &S::delete_, Icons::Fa::Trash, [this] { deletePhone(); }, Theme::Danger);
    column->addWidget(m_title);
    column->addWidget(header());
    column->addWidget(body(), 1);
    addWidget(m_page);
}

QWidget *AndroidInfoPage::header()
{
    auto *card = new QWidget(m_page);
    card->setAutoFillBackground(true);
    QPalette p = card->palette();
    p.setColor(QPalette::Window, Theme::Surface);
    card->setPalette(p);
    auto *row = BoxLayout::row(card, {16, 10, 16, 10});
    m_badge = new Badge(56, card);
    row->addWidget(m_badge);
    auto *lines = new QVBoxLayout;
    auto *first = new QHBoxLayout;
    m_name = new QLabel(card);
    m_name->setObjectName(QStringLiteral("AndroidPhoneName"));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setMaximumWidth(250);
    first->addWidget(m_name);
    m_delay = new Chip(QString(), Theme::Danger, card);
    m_delay->setCursor(Qt::PointingHandCursor);
    Tr::toolTip(m_delay, &S::freshDelay);
    first->addWidget(m_delay);
    m_proxyText = new QLabel(card);
    m_proxyText->setTextFormat(Qt::PlainText); // the proxy's name as typed
    first->addWidget(m_proxyText);
    first->addStretch();
    lines->addLayout(first);
    auto *second = new QHBoxLayout;
    m_manager = iconButton(Icons::Fa::Server, Theme::Ink, QString(), card, {}, 18);
    m_wifi = iconButton(Icons::Fa::Wifi, Theme::Offline, QString(), card, {}, 17);
    m_waiting = new QToolButton(card);
    m_waiting->setObjectName(QStringLiteral("AndroidWaiting"));
    m_waiting->setAutoRaise(true);
    QFont waitingFont = m_waiting->font(); // "RPA:" and the count in bold
    waitingFont.setBold(true);
    m_waiting->setFont(waitingFont);
    Tr::toolTip(m_waiting, &S::clickFreshRpa);
    connect(m_waiting, &QToolButton::clicked, this, [this] { AndroidSync::androidWattingSync(m_id, 5); });
    m_ids = new QLabel(card);
    m_ids->setTextFormat(Qt::RichText);
    m_uuid = new QLabel(card);
    m_uuid->setObjectName(QStringLiteral("AndroidPhoneUuid"));
    m_uuid->setTextFormat(Qt::PlainText);
    m_mip = new QLabel(card);
    m_mip->setTextFormat(Qt::RichText);
    // The second line: the managing computer, the online state, the label, the waiting tasks,
    // the ids and the box address.
    m_labelSlot = new QHBoxLayout;
    m_labelSlot->setContentsMargins(0, 0, 0, 0);
    second->addWidget(m_manager);
    second->addWidget(m_wifi);
    second->addLayout(m_labelSlot);
    second->addWidget(m_waiting);
    second->addWidget(m_ids);
    second->addWidget(m_uuid);
    second->addWidget(m_mip);
    second->addStretch();
    lines->addLayout(second);
    row->addLayout(lines, 1);
    auto *taskTurn = new QLabel(card);
    Tr::text(taskTurn, &S::taskTurn);
    row->addWidget(taskTurn);
    m_taskRun = new ToggleSwitch(card);
    m_taskRun->setObjectName(QStringLiteral("AndroidTaskRun"));
    connect(m_taskRun, &QCheckBox::clicked, this, [this](bool on) {
        m_taskRun->setChecked(!on); // the switch moves once the change succeeded
        toggleTaskRun(on);
    });
    row->addWidget(m_taskRun);
    m_startStop = new QToolButton(card);
    m_startStop->setAutoRaise(true);
    m_startStop->setIconSize(QSize(36, 36));
    connect(m_startStop, &QToolButton::clicked, this, [this] { startOrStop(); });
    row->addWidget(m_startStop);
    m_delay->installEventFilter(this);
    return card;
}

QWidget *AndroidInfoPage::body()
{
    auto *box = new QWidget(m_page);
    auto *row = BoxLayout::row(box, {});
    RouteState remote;
    remote.arguments.insert(QStringLiteral("deviceId"), m_id);
    QWidget *screen = ScreenRegistry::instance().contains(QStringLiteral("RemoteAndroid"))
                          ? ScreenRegistry::instance().build(QStringLiteral("RemoteAndroid"), remote)
                          : new QWidget(box);
    row->addWidget(screen, 1);
    auto *divider = new QFrame(box);
    divider->setFrameShape(QFrame::VLine);
    divider->setForegroundRole(QPalette::Mid);
    divider->setFixedHeight(600);
    row->addWidget(divider, 0, Qt::AlignTop);
    m_features = new AndroidFeaturePane(
        m_id,
        [this](const AndroidFeatureCard &card) {
            RouteState state;
            state.arguments.insert(QStringLiteral("cmd"), QLatin1String(card.command));
            Tools::defaultPageRoute(this, ScreenRegistry::instance().build(QLatin1String(card.screen), state));
        },
        box);
    m_features->setFixedWidth(500);
    row->addWidget(m_features);
    return box;
}

QCoro::Task<> AndroidInfoPage::openProxy()
{
    QPointer<AndroidInfoPage> self(this);
    RouteState state;
    state.arguments.insert(QStringLiteral("deviceId"), m_id);
    co_await Tools::defaultPageRoute(this, ScreenRegistry::instance().build(QStringLiteral("AndroidProxyPage"), state));
    if (self)
        co_await self->initProxy();
}

bool AndroidInfoPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_delay && event->type() == QEvent::MouseButtonRelease) {
        if (const auto phone = AndroidSync::phone(m_id))
            AndroidExt::delayRequest(*phone, false).show(this);
        return true;
    }
    return QStackedWidget::eventFilter(watched, event);
}

void AndroidInfoPage::refresh()
{
    const std::optional<AndroidModel> phone = AndroidSync::phone(m_id);
    const qint64 waiting = AndroidKeys::watting(m_id).get();
    m_view = AndroidDashboardView::of(phone, waiting);
    if (m_view.placeholder) {
        setCurrentWidget(m_placeholder);
        return;
    }
    if (currentWidget() == m_placeholder)
        setCurrentWidget(m_page);
    m_title->title()->setText(phone->name);
    m_camera->setVisible(m_view.cameraMenu);
    m_badge->set(m_view.badge,
                 Icons::faIcon(m_view.phoneIcon ? Icons::Fa::MobileScreen : Icons::Fa::Server, 24, Theme::OnDark),
                 Theme::Primary);
    m_name->ensurePolished(); // the style sheet's size, for the cut
    m_name->setText(m_name->fontMetrics().elidedText(phone->name, Qt::ElideRight, 250));
    m_name->setToolTip(PlainTip::of(phone->name));
    replaceIn(m_labelSlot, AndroidExt::labelItem(*phone, m_page, false));
    m_delay->setVisible(m_view.delayChip);
    m_delay->setText(m_view.delayText);
    m_delay->setColour(chipColour(m_view.chip));
    m_proxyText->setVisible(m_view.delayChip);
    m_proxyText->setText(androidProxyText(m_state->proxy()));
    const auto manager = AndroidExt::manager(*phone);
    m_manager->setVisible(manager.has_value());
    if (manager) {
        m_manager->setIcon(Icons::faIcon(Icons::Fa::Server, 18, manager->isOnline ? Theme::Online : Theme::Plain));
        m_manager->setToolTip(PlainTip::of(manager->host));
    }
    m_wifi->setIcon(Icons::faIcon(Icons::Fa::Wifi, 17, m_view.wifiGreen ? Theme::Online : Theme::Offline));
    m_waiting->setText(QStringLiteral("RPA:%1").arg(waiting));
    QPalette wp = m_waiting->palette();
    wp.setColor(QPalette::ButtonText, m_view.waitingRed ? Theme::Danger : Theme::Plain);
    m_waiting->setPalette(wp);
    m_ids->setText(QStringLiteral("<b>ID:%1</b>").arg(phone->id));
    m_uuid->setText(phone->uuid);
    m_mip->setVisible(m_view.boxAddress);
    m_mip->setText(QStringLiteral("<b>%1</b>").arg(phone->mip.toHtmlEscaped()));
    m_taskRun->setChecked(m_view.switchOn);
    m_startStop->setVisible(m_view.startStop);
    m_startStop->setIcon(m_view.stopButton ? Icons::faIcon(Icons::Fa::Stop, 36, Theme::Danger)
                                           : Icons::faIcon(Icons::Fa::Play, 36, Theme::Online));
    m_startStop->setToolTip(m_view.stopButton ? S::ctsp() : S::ctst());
}

QCoro::Task<> AndroidInfoPage::initProxy()
{
    QPointer<AndroidInfoPage> self(this);
    const bool looked = co_await m_state->lookUpProxy();
    if (!self || !looked)
        co_return;
    refresh();
}

QCoro::Task<> AndroidInfoPage::toggleTaskRun(bool on)
{
    const auto toggle = [state = m_state, on] { return state->setTaskRun(on); };
    const auto toggled = co_await CallToast::answer(this, toggle, {.onOk = CallToast::Toast::None, .overlay = false});
    if (toggled.screenAlive)
        refresh();
}

QCoro::Task<> AndroidInfoPage::startOrStop()
{
    const auto phone = m_state->phone();
    if (!phone)
        co_return;
    QPointer<AndroidInfoPage> self(this);
    if (!phone->isOnline) {
        if (!phone->taskRun)
            Tools::showLoading({.context = this});
        const AndroidNotice notice = co_await AndroidInfoState::start(*phone);
        if (!phone->taskRun)
            Tools::dismissLoading();
        if (self)
            notice.show(self);
        co_return;
    }
    co_await m_state->pauseTasks();
    if (!self)
        co_return;
    co_await AndroidNotice::tellAfterLoading(this, [&] { return AndroidInfoState::stop(*phone); });
}

QCoro::Task<> AndroidInfoPage::goReconnect()
{
    const auto reconnect = [state = m_state] { return state->reconnect(); };
    co_await CallToast::run(this, reconnect);
}

QCoro::Task<> AndroidInfoPage::refreshRecord()
{
    Tools::showLoading({.context = this});
    co_await m_state->reread(5);
    Tools::dismissLoading();
}

QCoro::Task<> AndroidInfoPage::deletePhone()
{
    QPointer<AndroidInfoPage> self(this);
    // A refused deletion is told even when the dashboard has gone meanwhile: over its window.
    QPointer<QWidget> window(this->window());
    const bool yes = co_await ConfirmDialog::ask(this, &S::notice, &S::deviceDeal, &S::delete_);
    if (!yes || !self)
        co_return;
    Tools::showLoading({.context = this});
    const ApiResult result = co_await m_state->remove();
    Tools::dismissLoading();
    if (!result.ok) {
        AndroidNotice{AndroidNotice::Fail, result.msg}.show(self ? static_cast<QWidget *>(self) : window.data());
        co_return;
    }
    co_await AndroidInfoState::afterRemoval();
    if (self)
        AndroidNotice{AndroidNotice::Ok, result.msg}.show(self);
}

QCoro::Task<> AndroidInfoPage::chooseCamera()
{
    const QPointer<AndroidInfoPage> self(this);
    auto *menu = new QMenu(this);
    const QList<Tr::Make> labels{&S::RemoteVideo, &S::LocalVideo,
                                 [] { return QStringLiteral("RTP/UDP ") + S::stream(); }, &S::LocalImg, &S::RemoteImg};
    for (int i = 0; i < labels.size(); ++i) {
        QAction *action = menu->addAction(QString());
        action->setData(AndroidCamera::Sources.at(i));
        Tr::text(action, labels.at(i));
    }
    QAction *picked = co_await Ask::menu(this, menu, m_camera->mapToGlobal(QPoint(0, m_camera->height())));
    if (self && picked)
        updateCamera(picked->data().toString());
}

QCoro::Task<> AndroidInfoPage::updateCamera(QString source)
{
    if (!m_state->phone())
        co_return;
    QPointer<AndroidInfoPage> self(this);
    AndroidCamera::Chooser chooser;
    chooser.chooseFile = [self](QStringList extensions) -> QCoro::Task<std::optional<QString>> {
        QStringList patterns;
        for (const QString &e : extensions)
            patterns << QStringLiteral("*.") + e;
        const QString path = co_await Ask::openFile(self, {QString(), QString(), patterns.join(QLatin1Char(' '))});
        co_return path.isEmpty() ? std::nullopt : std::optional(path);
    };
    chooser.askText = [self](Tr::Make title) { return Ask::text(self, title, title); };
    const AndroidNotice notice = co_await m_state->updateCamera(source, chooser);
    // "No device found" is told even when the dashboard has gone.
    if (self || notice.text == S::noDevice())
        notice.show(self);
}

QWidget *newAndroidInfoIntro(QWidget *parent)
{
    auto *outer = new QWidget(parent);
    outer->setObjectName(QStringLiteral("AndroidInfo"));
    auto *centre = new QHBoxLayout(outer);
    auto *column = new QVBoxLayout;
    auto *heading = new QLabel(outer);
    Tr::text(heading, &S::ainfo1);
    heading->setObjectName(QStringLiteral("AndroidIntroHeading"));
    column->addStretch();
    column->addWidget(heading);
    const struct
    {
        char32_t glyph;
        QString (*title)();
        QString (*text)();
    } cards[] = {
        {Icons::Fa::MobileScreen, &S::ainfo2, &S::ainfo3},
        {Icons::Fa::TableCells, &S::ainfo4, &S::ainfo5},
        {Icons::Fa::Rocket, &S::ainfo6, &S::ainfo7},
        {Icons::Fa::Search, &S::ainfo8, &S::ainfo9},
    };
    for (const auto &c : cards) {
        auto *row = new QHBoxLayout;
        auto *badge = new Badge(44, outer);
        badge->set(QString(), Icons::faIcon(c.glyph, 20, Theme::OnDark), Theme::Primary);
        row->addWidget(badge, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        auto *title = new QLabel(outer);
        Tr::text(title, c.title);
        title->setObjectName(QStringLiteral("AndroidIntroTitle"));
        auto *text = new QLabel(outer);
        Tr::text(text, c.text);
        text->setWordWrap(true);
        texts->addWidget(title);
        texts->addWidget(text);
        row->addLayout(texts, 1);
        column->addSpacing(16);
        column->addLayout(row);
    }
    column->addStretch();
    auto *holder = new QWidget(outer);
    holder->setFixedWidth(800);
    holder->setLayout(column);
    centre->addStretch();
    centre->addWidget(holder);
    centre->addStretch();
    return outer;
}
