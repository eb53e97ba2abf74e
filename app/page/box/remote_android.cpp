// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "remote_android.h"

#include "box_widgets.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "model/cs_msg_model.h"
#include "remote_android_state.h"
#include "screen_view.h"
#include "service/box/box_settings.h"
#include "service/box/screen_poller.h"
#include "util/log/logger.h"
#include "websocket/msg_id.h"
#include "websocket/socket.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

QPushButton *keyButton(const QString &text, QWidget *parent, char32_t glyph = 0)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    if (glyph)
        button->setIcon(Icons::faIcon(glyph, 14, Theme::Primary));
    return button;
}

// The controls' column width: a key's text longer than that breaks into two lines at the space
// that leaves the shorter longest line, so every word shows.
constexpr int KeyColumnWidth = 190;
// The picture area (or the box in its place while the phone is off): 313:540 and its frame.
constexpr QSize ScreenAreaSize{323, 550};

void fitKeyText(QPushButton *button)
{
    button->ensurePolished();
    const QString text = button->text().simplified();
    const QFontMetrics metrics = button->fontMetrics();
    const int frame = button->sizeHint().width() - metrics.horizontalAdvance(button->text());
    const int room = KeyColumnWidth - frame;
    if (metrics.horizontalAdvance(text) <= room)
        return;
    QString best = text;
    int bestWidth = std::numeric_limits<int>::max();
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at >= 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const int widest = std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1)));
        if (widest < bestWidth) {
            bestWidth = widest;
            best = text.left(at) + QLatin1Char('\n') + text.mid(at + 1);
        }
    }
    button->setText(best);
}

// The black box in the picture's place while the phone shows no screen: corners rounded by 10,
// its text in white.
class ScreenOffBox : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::ScreenGround);
        p.drawRoundedRect(rect(), 10, 10);
        p.end();
        QLabel::paintEvent(event);
    }
};

} // namespace

RemoteAndroid::RemoteAndroid(const AndroidModel &phone, QWidget *parent)
    : QWidget(parent)
    , m_phone(phone)
    , m_online(phone.managerId != 0 && phone.isOnline)
    , m_state(new RemoteAndroidState(phone, this))
{
    setMaximumWidth(542);
    auto *layout = new QHBoxLayout(this);
    if (m_online) {
        m_view = new ScreenView(this);
        // 313:540, the containers' screen, inside the 5 px frame.
        m_view->setFixedSize(ScreenAreaSize);
        m_poller = new ScreenPoller(
            [state = m_state] { return state->screenshot(); }, [] { return BoxSettings::vquick.get(); }, this);
        connect(m_poller, &ScreenPoller::pictureChanged, m_view, &ScreenView::setPicture);
        connect(m_view, &ScreenView::tapped, this,
                [this](double x, double y) { send(320, RemoteInput::tap(m_phone.id, x, y)); });
        connect(m_view, &ScreenView::swiped, this, [this](double x1, double y1, double x2, double y2) {
            send(321, RemoteInput::swipe(m_phone.id, x1, y1, x2, y2));
        });
        layout->addWidget(m_view);
    } else {
        auto *off = new ScreenOffBox(this);
        Tr::text(off, m_phone.managerId ? &S::nolaunch : &S::noSupport);
        off->setObjectName(QStringLiteral("ScreenOff"));
        off->setAlignment(Qt::AlignCenter);
        off->setWordWrap(true);
        off->setFixedSize(ScreenAreaSize);
        QPalette palette = off->palette();
        palette.setColor(QPalette::WindowText, Theme::OnDark);
        off->setPalette(palette);
        layout->addWidget(off);
    }

    // The controls' column keeps the panel within its 542.
    auto *column = new QWidget(this);
    column->setFixedWidth(KeyColumnWidth);
    auto *side = BoxLayout::column(column, {});
    const QString id = QString::number(m_phone.id);
    auto *home = keyButton(QString(), this, Icons::Fa::House);
    auto *apps = keyButton(QString(), this, Icons::Fa::Clone);
    auto *back = keyButton(QString(), this, Icons::Fa::ArrowLeft);
    auto *window = keyButton(QString(), this, Icons::Fa::ArrowUpRightFromSquare);
    connect(home, &QPushButton::clicked, this, [this, id] { send(323, id); });
    connect(apps, &QPushButton::clicked, this, [this, id] { send(324, id); });
    connect(back, &QPushButton::clicked, this, [this, id] { send(322, id); });
    // The window is told nothing of: its own window shows.
    connect(window, &QPushButton::clicked, this, [this] { onContainer(&RemoteAndroidState::openWindow, std::nullopt); });
    for (QPushButton *b : {home, apps, back, window})
        side->addWidget(b);
    // A divider between the keys and the refresh settings.
    auto *rule = new QFrame(column);
    rule->setObjectName(QStringLiteral("KeysDivider"));
    rule->setFrameShape(QFrame::HLine);
    Theme::setLook(rule, Theme::Look::Rule);
    side->addSpacing(6);
    side->addWidget(rule);
    side->addSpacing(6);
    side->addWidget(selector(&S::videoQick,
                             {{1, QStringLiteral("8x")}, {4, QStringLiteral("4x")}, {8, QStringLiteral("1x")}}, true));
    side->addWidget(selector(&S::videoQick2,
                             {{3, QStringLiteral("3x")}, {2, QStringLiteral("2x")}, {1, QStringLiteral("1x")}}, false));
    auto *reset = keyButton(QString(), this);
    Tr::toolTip(reset, &S::resetDeviceInfoDesc);
    auto *grant = keyButton(QString(), this);
    Tr::toolTip(grant, &S::grantPriAllDesc);
    auto *restart = keyButton(QString(), this);
    connect(reset, &QPushButton::clicked, this, [this] { resetDevice(); });
    connect(grant, &QPushButton::clicked, this, [this] { grantPriv(); });
    connect(restart, &QPushButton::clicked, this, [this] { rebotApp(); });
    for (QPushButton *b : {reset, grant, restart})
        side->addWidget(b);
    // The keys' texts follow the language, each broken again to fit the column.
    const QList<std::pair<QPushButton *, Tr::Make>> keys = {
        {home, &S::home},
        {apps, &S::apps},
        {back, &S::back},
        {window, &S::showWindow},
        {reset, &S::resetDeviceInfo},
        {grant, &S::grantPriAll},
        {restart, &S::rebotApp},
    };
    for (const auto &[button, make] : keys)
        Tr::bind(button, "text", [button, make] {
            button->setText(make());
            fitKeyText(button);
        });
    side->addStretch();
    layout->addWidget(column);
}

QWidget *RemoteAndroid::selector(QString (*label)(), const QList<QPair<qint64, QString>> &values, bool smooth)
{
    auto *box = new QWidget(this);
    auto *layout = BoxLayout::column(box, {});
    auto *caption = new QLabel(box);
    Tr::text(caption, label);
    layout->addWidget(caption);
    auto *row = new QHBoxLayout;
    auto *group = new QButtonGroup(box);
    const auto &key = smooth ? BoxSettings::vquick : BoxSettings::vquick2;
    const qint64 shown = smooth ? BoxSettings::shownSmoothness(m_online) : key.get();
    for (const auto &[value, text] : values) {
        auto *segment = new QPushButton(text, box);
        segment->setMinimumWidth(0);
        segment->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        segment->setCheckable(true);
        segment->setChecked(shown == value);
        group->addButton(segment, int(value));
        row->addWidget(segment);
    }
    connect(group, &QButtonGroup::idClicked, box, [&key](int value) { key.set(value); });
    layout->addLayout(row);
    return box;
}

void RemoteAndroid::send(int cmd, const QString &data)
{
    CsMsgModel message;
    message.id = MsgId::genMsgId();
    message.cmd = cmd;
    message.data = data;
    Socket::instance().sendData(message);
}

QCoro::Task<> RemoteAndroid::currentDevice()
{
    QPointer<RemoteAndroid> self(this);
    const bool found = co_await m_state->findContainer();
    // Without the container the waiting dots stay until the screen is shown again, which looks
    // the container up afresh.
    if (!self || !found)
        co_return;
    m_poller->fetchNow();
}

void RemoteAndroid::showEvent(QShowEvent *)
{
    if (!m_poller)
        return;
    if (!m_state->container())
        currentDevice();
    m_poller->start(std::chrono::milliseconds(150));
}

void RemoteAndroid::hideEvent(QHideEvent *)
{
    if (m_poller)
        m_poller->stop();
}

QCoro::Task<std::optional<MytSimModel>> RemoteAndroid::matchedContainer()
{
    QPointer<RemoteAndroid> self(this);
    std::optional<MytSimModel> sim = co_await m_state->matched();
    if (self && !sim)
        Tools::showFailToast(S::noDevice(), {this});
    co_return sim;
}

QCoro::Task<> RemoteAndroid::onContainer(ContainerCall call, std::optional<CallToast::Options> told)
{
    QPointer<RemoteAndroid> self(this);
    const std::optional<MytSimModel> sim = co_await matchedContainer();
    if (!self || !sim)
        co_return;
    const MytSimModel container = *sim;
    if (told)
        co_await CallToast::run(this, [call, container] { return call(container); }, *told);
    else
        co_await call(container);
}

QCoro::Task<> RemoteAndroid::resetDevice()
{
    QPointer<RemoteAndroid> self(this);
    const std::optional<MytSimModel> sim = co_await matchedContainer();
    if (!self || !sim)
        co_return;
    const MytSimModel container = *sim;
    Tools::showLoading({this});
    const QString proposed = co_await RemoteAndroidState::proposedAddress(m_phone);
    Tools::dismissLoading();
    if (!self)
        co_return;
    // The operator confirms the address or gives another (an empty one too) before the reset.
    const std::optional<QString> address = co_await BoxTextInput::ask(
        this, [] { return QStringLiteral("IP"); }, proposed);
    if (!self || !address)
        co_return;
    const QString typed = *address;
    co_await CallToast::run(
        this, [container, typed] { return RemoteAndroidState::setAddress(container, typed); },
        CallToast::Options{.okText = &S::success});
}

QCoro::Task<> RemoteAndroid::grantPriv()
{
    co_await onContainer(&RemoteAndroidState::grantAll, CallToast::Options{.okText = &S::success, .overlay = false});
}

QCoro::Task<> RemoteAndroid::rebotApp()
{
    co_await onContainer(&RemoteAndroidState::restartCompanion, CallToast::Options{.okText = &S::success});
}
