// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_host_home.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/card_paint.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "model/browser_model.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_ext_device.h"
#include "util/store/boxes.h"
#include "websocket/ws_chat.h"
#include "workspace_keys.h"
#include "ws_chats_box_page.h"
#include "ws_contact_box_page.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

std::optional<BrowserModel> deviceOf(qint64 id)
{
    return Boxes::browsers().find(id);
}

int storedTab()
{
    return WorkspaceKeys::hostHomeTab.get() >= 1 ? 1 : 0;
}

} // namespace

WsHostHome::WsHostHome(qint64 device, QWidget *parent)
    : QWidget(parent)
{
    auto *column = BoxLayout::column(this, {});
    // The record is read once: a device that arrives later shows when it is chosen again.
    if (!Boxes::browsers().find(device))
        return;
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(new WsContactBoxPage(device, m_tabs), QString());
    m_chats = new WsChatsBoxPage(device, m_tabs);
    m_tabs->addTab(m_chats, QString());
    m_tabs->setCurrentIndex(storedTab());
    column->addWidget(m_tabs);
    // The contacts tab is an address book with its name in the tip; the chats tab is named, in
    // bold (the only text the bar shows).
    m_tabs->setTabIcon(0, Icons::faIcon(Icons::Fa::AddressBook, 15, Theme::Icon));
    QFont bold = m_tabs->tabBar()->font();
    bold.setBold(true);
    m_tabs->tabBar()->setFont(bold);
    const auto retranslate = [this] {
        m_tabs->setTabToolTip(0, S::contact());
        m_tabs->setTabText(1, S::chats());
    };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [](int index) {
        if (index >= 0 && WorkspaceKeys::hostHomeTab.get() != index)
            WorkspaceKeys::hostHomeTab.set(index);
    });
    WorkspaceKeys::hostHomeTab.listen(this, [this] { follow(); });
}

void WsHostHome::follow()
{
    if (m_tabs->currentIndex() != storedTab())
        m_tabs->setCurrentIndex(storedTab());
}

WsHostHeader::WsHostHeader(qint64 device, QWidget *parent)
    : QWidget(parent)
    , m_device(device)
{
    setFixedHeight(57);
    setCursor(Qt::PointingHandCursor);
    Boxes::browsers().listen({device}, this, [this] { update(); });
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, this, qOverload<>(&QWidget::update));
}

QStringList WsHostHeader::texts() const
{
    const auto d = deviceOf(m_device);
    if (!d)
        return {QString(), QString()};
    return {d->nick.isEmpty() ? d->name : d->nick, d->account.isEmpty() ? d->host : QLatin1Char('+') + d->account};
}

void WsHostHeader::paintEvent(QPaintEvent *)
{
    const auto d = deviceOf(m_device);
    if (!d)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect face(8, 8, 40, 40);
    CardPaint::avatar(&p, face, d->nick.isEmpty() ? d->name : d->nick, false, BrowserExt::wsAvatarUrl(*d));
    const QRect mark(face.right() - 12, face.bottom() - 12, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::Surface);
    p.drawEllipse(mark);
    const bool business = d->target == 14;
    CardPaint::glyph(&p, mark, business ? Icons::Fa::Briefcase : Icons::Brand::WhatsApp,
                     business ? Theme::Business : CardPaint::WaGreen, business ? 9 : 13, !business);
    const QStringList lines = texts();
    const int left = face.right() + 10;
    CardPaint::text(&p, QRect(left, 9, width() - left - 8, 20), lines.value(0),
                    CardPaint::font(Theme::Px::CardTitle, true), Theme::Ink);
    // The account's country flag before its number.
    const QRect numberLine(left, 30, width() - left - 8, 18);
    const int flag = CardPaint::countryFlag(&p, left, numberLine, d->account);
    m_flag = flag > 0 ? QRect(left, numberLine.top(), flag, numberLine.height()) : QRect();
    const int numberLeft = left + flag;
    CardPaint::text(&p, QRect(numberLeft, 30, width() - numberLeft - 8, 18), lines.value(1),
                    CardPaint::font(Theme::Px::Caption), Theme::Muted);
    p.setPen(Theme::Line);
    p.drawLine(0, height() - 1, width(), height() - 1);
}

bool WsHostHeader::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const auto d = deviceOf(m_device);
        if (d && m_flag.contains(help->pos()))
            PlainTip::show(help->globalPos(), BrowserExt::getCountryText(*d), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void WsHostHeader::mouseReleaseEvent(QMouseEvent *event)
{
    const auto d = deviceOf(m_device);
    if (event->button() != Qt::LeftButton || !d || !rect().contains(event->position().toPoint()))
        return;
    Navigation::go(QStringLiteral("/workspace/account_info/%1/%2").arg(m_device).arg(d->account));
}

WsHostAccountBoxPage::WsHostAccountBoxPage(QWidget *parent)
    : QWidget(parent)
{
    BoxLayout::column(this, {}, 0);
    WsChat::currentHostWsId.listen(this, [this] { rebuild(); });
    rebuild();
}

void WsHostAccountBoxPage::rebuild()
{
    const qint64 device = WsChat::currentHostWsId.get();
    if (device == m_device)
        return;
    m_device = device;
    delete m_header;
    delete m_home;
    m_header = nullptr;
    m_home = nullptr;
    // No account chosen: the pane takes no width.
    setFixedWidth(device == 0 ? 0 : 280);
    if (device == 0)
        return;
    m_header = new WsHostHeader(device, this);
    m_home = new WsHostHome(device, this);
    layout()->addWidget(m_header);
    layout()->addWidget(m_home);
}
