// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_account_info.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/chat_icons.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/country_icon.h"
#include "model/browser_model.h"
#include "model/whatsapp_model.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_ext_device.h"
#include "util/store/boxes.h"
#include "websocket/sync.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint64 WeekSeconds = 604800;

} // namespace

WsAccountInfo::WsAccountInfo(qint64 device, const QString &number, QWidget *parent)
    : InfoPanel(parent)
    , m_device(device)
    , m_state(new WsAccountInfoState(device, this))
    , m_number(number)
    , m_tasks(addAction(Icons::Fa::ListCheck))
    , m_sync(addAction(Icons::Fa::RightLeft))
    , m_country(new QLabel(this))
    , m_kind(new QLabel(this))
    , m_about(new QPushButton(this))
    , m_aboutText(new QLabel(this))
{
    setCollapsing(true);
    // The profile name carries the pencil mark of a name the account can change.
    showTitlePencil();
    m_lineCard = addCard();
    auto *line = new QHBoxLayout;
    line->addStretch();
    m_country->setObjectName(QStringLiteral("Muted"));
    m_country->setTextFormat(Qt::PlainText);
    line->addWidget(m_country);
    line->addWidget(m_kind);
    m_lineCard->addLayout(line);
    // The About entry: an information mark, the name and the stored text under it, a chevron; the
    // whole entry opens the about page.
    QVBoxLayout *about = addCard();
    m_aboutCard = about->parentWidget();
    m_aboutCard->setMaximumWidth(AboutCardWidth);
    m_aboutCard->setCursor(Qt::PointingHandCursor);
    m_aboutCard->installEventFilter(this);
    auto *entry = new QHBoxLayout;
    entry->setSpacing(10);
    entry->addWidget(ChatIcons::label(Icons::Fa::CircleInfo, 16, Theme::Icon, m_aboutCard));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_about->setObjectName(QStringLiteral("Link"));
    m_about->setFlat(true);
    m_about->setCursor(Qt::PointingHandCursor);
    texts->addWidget(m_about, 0, Qt::AlignLeft);
    m_aboutText->setObjectName(QStringLiteral("Muted"));
    m_aboutText->setTextFormat(Qt::PlainText);
    m_aboutText->setWordWrap(true);
    texts->addWidget(m_aboutText);
    entry->addLayout(texts, 1);
    m_aboutChevron = ChatIcons::label(Icons::Fa::ChevronRight, 12, Theme::Muted, m_aboutCard);
    entry->addWidget(m_aboutChevron);
    about->addLayout(entry);

    const QString base = QStringLiteral("/workspace/account_info/%1/%2").arg(device).arg(number);
    connect(m_about, &QPushButton::clicked, this, [this] { openAbout(); });
    onAvatarClick([base] { Navigation::go(base + QStringLiteral("/change_photo")); });
    onSubtitleClick([this] {
        QApplication::clipboard()->setText(m_number);
        Tools::showOkToast(S::copySuccess(), {.context = this});
    });
    connect(m_tasks, &QPushButton::clicked, this,
            [device] { Navigation::push(QStringLiteral("/workspace/browser_deze_tasks/%1").arg(device)); });
    connect(m_sync, &QPushButton::clicked, this, [this] { sync(); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { refresh(); });
    Boxes::accountConfigs().listen({number}, this, [this] { refresh(); });
    refresh();
    Sync::refreshConfig(number, WeekSeconds, true);
}

void WsAccountInfo::openAbout() const
{
    Navigation::go(QStringLiteral("/workspace/account_info/%1/%2/change_about").arg(m_device).arg(m_number));
}

bool WsAccountInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_aboutCard && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        openAbout();
    return InfoPanel::eventFilter(watched, event);
}

void WsAccountInfo::refresh()
{
    // Marks with their names as tips.
    m_tasks->setToolTip(S::deviceTask());
    m_sync->setToolTip(S::sync());
    m_about->setText(S::about());
    const auto config = Boxes::accountConfigs().find(m_number);
    const auto device = Boxes::browsers().find(m_device);
    setFilled(config && device);
    if (!config || !device)
        return;
    // A row of a 40 avatar, the name and the number in small letters, at the bottom of the cover
    // and drawn at twice its size while expanded; a Business account's row lies on a dark strip.
    setHeaderLook({.avatar = 40,
                   .collapsedAvatar = 40,
                   .titlePx = Theme::Px::AccountName,
                   .subtitlePx = Theme::Px::Note,
                   .expanded = 2,
                   .strip = config->isBus,
                   .titleColor = Theme::Plain,
                   .subtitleColor = Theme::Secondary,
                   .expandedPlace = Qt::AlignBottom});
    setHeader(config->name, QLatin1Char('+') + m_number, false, BrowserExt::wsAvatarUrl(*device));
    setCover(config->bgcover);
    m_country->setText(BrowserExt::getCountryText(*device));
    // The WhatsApp mark, teal for a Business account.
    const bool business = device->target == 14;
    m_kind->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(16), Icons::Brand::WhatsApp, 18,
                                         business ? Theme::Business : Theme::WhatsApp, devicePixelRatioF()));
    m_kind->setToolTip(business ? QStringLiteral("WhatsApp Business") : QStringLiteral("WhatsApp"));
    if (!m_flag) {
        m_flag = Tools::getCountryIcon(m_number, 14, this);
        static_cast<QHBoxLayout *>(m_lineCard->itemAt(0)->layout())->insertWidget(1, m_flag);
        m_flag->setToolTip(BrowserExt::getCountryText(*device));
    }
    m_aboutText->setText(config->about);
    m_aboutText->setVisible(!config->about.isEmpty());
}

QCoro::Task<> WsAccountInfo::sync()
{
    const auto read = [state = m_state] { return state->readAgain(); };
    co_await CallToast::run(this, read, {.okText = &S::success, .overlay = false});
}
