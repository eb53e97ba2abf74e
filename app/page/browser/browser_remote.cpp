// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_remote.h"

#include "browser_keys.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/spinners.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/boxes.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int NoticeSign = 40;    // the notice's sign, in logical pixels
constexpr int NoticeHeight = 350; // the panel's height while it shows no picture

QString real(double v)
{
    QString text = QString::number(v, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

RemotePicture::RemotePicture(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void RemotePicture::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

QRect RemotePicture::pictureRect() const
{
    if (m_picture.isNull())
        return rect();
    const QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void RemotePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath path;
    const QRect r = pictureRect();
    path.addRoundedRect(r, 8, 8);
    p.setClipPath(path);
    p.drawPixmap(r, m_picture);
}

void RemotePicture::send(int cmd, const QPointF &pos)
{
    const QRect r = pictureRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    Q_EMIT pointer(cmd, (pos.x() - r.left()) / r.width(), (pos.y() - r.top()) / r.height());
}

void RemotePicture::mousePressEvent(QMouseEvent *event)
{
    send(94, event->position());
}

void RemotePicture::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        send(95, event->position());
}

void RemotePicture::wheelEvent(QWheelEvent *event)
{
    const QRect r = pictureRect();
    if (r.height() <= 0)
        return;
    // Logical pixels; a wheel notch (120 eighths of a degree) counts as 120.
    const double delta = event->pixelDelta().isNull() ? -event->angleDelta().y() : -event->pixelDelta().y();
    Q_EMIT scrolled(r.height(), delta);
}

BrowserRemote::BrowserRemote(qint64 deviceId, QWidget *parent)
    : QWidget(parent)
    , m_id(deviceId)
    , m_stack(new QStackedLayout(this))
    , m_picture(new RemotePicture(this))
    , m_noticeBox(new QWidget(this))
    , m_noticeIcon(new QLabel(m_noticeBox))
    , m_notice(new QLabel(m_noticeBox))
    , m_loading(new QWidget(this))
{
    setObjectName(QStringLiteral("BrowserRemote"));
    setMinimumHeight(NoticeHeight);
    m_stack->setContentsMargins(8, 8, 8, 8);
    // The notice: its sign above its text, in the middle of the panel.
    auto *noticeColumn = new QVBoxLayout(m_noticeBox);
    noticeColumn->setSpacing(12);
    noticeColumn->addStretch();
    noticeColumn->addWidget(m_noticeIcon, 0, Qt::AlignHCenter);
    noticeColumn->addWidget(m_notice);
    noticeColumn->addStretch();
    m_noticeIcon->setObjectName(QStringLiteral("RemoteNoticeIcon"));
    m_noticeIcon->setAlignment(Qt::AlignCenter);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setObjectName(QStringLiteral("RemoteNotice"));
    m_notice->setWordWrap(true);
    m_loading->setObjectName(QStringLiteral("RemoteLoading"));
    auto *centre = new QVBoxLayout(m_loading);
    centre->addWidget(new InkDropSpinner(44, Theme::Primary, Theme::OnDarkTrack, m_loading), 0, Qt::AlignCenter);
    m_stack->addWidget(m_noticeBox);
    m_stack->addWidget(m_picture);
    m_stack->addWidget(m_loading);
    connect(m_picture, &RemotePicture::pointer, this,
            [this](int cmd, double x, double y) { command(cmd, pointerData(x, y)); });
    connect(m_picture, &RemotePicture::scrolled, this,
            [this](double height, double deltaY) { command(96, scrollData(height, deltaY)); });
    Boxes::browsers().listen({deviceId}, this, [this] { rebuild(); });
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &BrowserRemote::tick);
    m_timer.start();
    rebuild();
}

QString BrowserRemote::pointerData(double x, double y)
{
    return QStringLiteral("{\"x\":%1,\"y\":%2}").arg(real(qBound(0.0, x, 1.0)), real(qBound(0.0, y, 1.0)));
}

QString BrowserRemote::scrollData(double height, double deltaY)
{
    return QStringLiteral("{\"height\":%1,\"deltaY\":%2}").arg(real(height), real(deltaY));
}

qint64 BrowserRemote::interval()
{
    // 0 is no interval: it acts as 1.
    return qMax<qint64>(1, qAbs(BrowserKeys::bquick.get()));
}

void BrowserRemote::paintEvent(QPaintEvent *)
{
    // The picture and the notice lie on a black rounded panel.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::ScreenGround);
    p.drawRoundedRect(rect(), 10, 10);
}

bool BrowserRemote::live() const
{
    return m_record && m_record->isOnline && m_profile && m_profile->headless;
}

bool BrowserRemote::pictureShown() const
{
    return m_stack->currentWidget() == m_picture;
}

void BrowserRemote::rebuild()
{
    m_record = Boxes::browsers().find(m_id);
    m_profile = m_record ? FBrowserModelExt::profile(m_record->uuid) : std::nullopt;
    if (live()) {
        // Until the first picture comes the spinner turns.
        m_stack->setCurrentWidget(m_picture->picture().isNull() ? m_loading : static_cast<QWidget *>(m_picture));
        // The picture fills the room it is given; the spinner and the notices keep to the panel.
        setMaximumHeight(pictureShown() ? QWIDGETSIZE_MAX : NoticeHeight);
        return;
    }
    setMaximumHeight(NoticeHeight);
    // The text follows a language switch; the sign tells the case at a glance.
    std::optional<char32_t> sign;
    if (!m_profile) {
        Tr::text(m_notice, &S::deviceNotSremote);
    } else if (m_record && m_record->isOnline) {
        Tr::text(m_notice, &S::bwindow);
        sign = Icons::Fa::WindowRestore;
    } else {
        Tr::text(m_notice, &S::nofplaunch);
        sign = Icons::Fa::Stop;
    }
    if (sign)
        m_noticeIcon->setPixmap(
            Icons::glyphPixmap(Icons::fontAwesome(32), *sign, NoticeSign, Theme::OnDark, devicePixelRatioF()));
    m_noticeIcon->setVisible(sign.has_value());
    m_stack->setCurrentWidget(m_noticeBox);
}

void BrowserRemote::tick()
{
    ++m_ticks;
    if (m_ticks % interval() != 0)
        return;
    if (!live() || !isVisible())
        return;
    freshScreen();
}

QCoro::Task<> BrowserRemote::freshScreen()
{
    if (!m_profile)
        co_return;
    QPointer<BrowserRemote> self(this);
    const FBrowserModel profile = *m_profile;
    const QString shot = co_await FBrowserModelExt::screenshot(profile, int(BrowserKeys::bquick2.get()));
    if (shot.isEmpty() || !self)
        co_return;
    // The content decides, not the length: a new picture of the same size is still new.
    const QByteArray text = shot.toLatin1();
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha1);
    if (digest == m_lastDigest)
        co_return;
    // Decoded off the window's thread; the picture shown meanwhile stays. Answers count in the
    // order they came: one decoded after a later one has been shown is dropped.
    const quint64 arrival = ++m_arrivals;
    QImage image = co_await QtConcurrent::run(&BrowserRemote::decode, text);
    if (!self || image.isNull() || arrival < m_shownArrival)
        co_return;
    m_shownArrival = arrival;
    m_lastDigest = digest;
    m_picture->setPicture(QPixmap::fromImage(std::move(image)));
    rebuild();
}

QImage BrowserRemote::decode(const QByteArray &base64)
{
    QImage image;
    image.loadFromData(QByteArray::fromBase64(base64));
    return image;
}

void BrowserRemote::command(int cmd, QString data)
{
    if (!m_profile)
        return;
    BsMsgModel msg;
    msg.cmd = cmd;
    msg.data = std::move(data);
    FBrowserModel profile = *m_profile;
    profile.id = m_id;                            // the profile may not have been launched through its device yet
    FBrowserModelExt::execLocalCmd(profile, msg); // each command on its own; answers ignored
}
