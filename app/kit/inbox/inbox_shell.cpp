// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_shell.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "inbox_composer.h"
#include "inbox_parts.h"
#include "inbox_send.h"
#include "inbox_tools.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/emoji_box.h"
#include "kit/chat/region_capture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/card_list.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/clickable_widget.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "transcript.h"
#include "util/box/box.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "util/text/time_format.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int InboxHeaderHeight = 57;
// The slot has this height only while it is visible; once hidden, the layout gives the room back
// to the transcript.
constexpr int InboxEmojiHeight = 300;
constexpr int InboxHeaderAvatar = 32;

// A round mark with the initial of a name, in the name's colour (as the conversation cards draw it).
QPixmap inboxDisc(const QString &name, int side, qreal ratio, const QString &picture = {})
{
    QPixmap disc = PaintedMarks::clear(QSize(side, side), ratio);
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing);
    // paint() tells whether it drew the picture. If not, the initial is drawn instead, and the
    // header paints the disc again when the picture arrives.
    if (AvatarPictures::instance().paint(&p, QRect(0, 0, side, side), picture))
        return disc;
    // An empty name takes the colour of "?" and gets a disc without a letter.
    PaintedMarks::disc(&p, QRectF(0, 0, side, side),
                       ChatPalette::colorByMsg(name.isEmpty() ? QStringLiteral("?") : name));
    QFont font = QApplication::font();
    font.setPixelSize(side / 2);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Theme::OnDark);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, name.left(1).toUpper());
    return disc;
}

// The partner's name in the header, bold. On one line: as wide as the name where there is room,
// cut with "…" where the header is narrower, the whole name then in its tip unless the platform
// gives a tip of its own. Otherwise wrapped onto as many lines as it takes, always whole.
class InboxPartnerName : public QLabel
{
public:
    InboxPartnerName(const QString &name, const QString &tip, bool oneLine, QWidget *parent)
        : QLabel(parent)
        , m_name(name.simplified())
        , m_tip(tip)
        , m_oneLine(oneLine)
    {
        setObjectName(QStringLiteral("InboxPartnerName"));
        // Names come from other people, so markup in one is shown as typed instead of being
        // rendered.
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        if (m_oneLine) {
            // The font must be bold before this measurement. Starting at the full width shows the
            // whole name until the first resize tells the real room.
            fit(fontMetrics().horizontalAdvance(m_name));
            return;
        }
        setWordWrap(true);
        setText(m_name);
        if (!m_tip.isEmpty())
            setToolTip(PlainTip::of(m_tip));
    }

    const QString &whole() const { return m_name; }

    QSize sizeHint() const override
    {
        if (!m_oneLine)
            return QLabel::sizeHint();
        // The width comes from the whole name, not from the text shown: a hint taken from the cut
        // text would keep the label from growing back when room returns.
        return {fontMetrics().horizontalAdvance(m_name) + 2, QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override
    {
        if (!m_oneLine)
            return QLabel::minimumSizeHint();
        // A small minimum lets the layout squeeze the name instead of pushing the header's buttons
        // out.
        return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), QLabel::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // fit() changes the text, but the one-line width hints depend on the name and the font
        // alone, so this does not start a loop of layouts.
        if (m_oneLine)
            fit(width());
    }

private:
    void fit(int room)
    {
        const QString shown = fontMetrics().elidedText(m_name, Qt::ElideRight, room);
        // In very little room elidedText() can return nothing at all; the ellipsis then shows that
        // there is a name.
        setText(shown.isEmpty() && !m_name.isEmpty() ? QStringLiteral("…") : shown);
        if (!m_tip.isEmpty())
            setToolTip(PlainTip::of(m_tip));
        else
            setToolTip(text() == m_name ? QString() : PlainTip::of(m_name));
    }

    QString m_name;
    QString m_tip;
    bool m_oneLine;
};

// The box of the partner's tile: as wide as the look gives it where the header has room, narrower
// where it has not, so that the header's buttons stay in view.
class InboxPartnerBox : public QWidget
{
public:
    InboxPartnerBox(int width, QWidget *parent)
        : QWidget(parent)
        , m_width(width)
    {
        setObjectName(QStringLiteral("InboxPartnerBox"));
        setMaximumWidth(width);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    // The hint equals the maximum width, so the box never grows past the look's width but may
    // shrink under the Preferred policy.
    QSize sizeHint() const override { return {m_width, QWidget::sizeHint().height()}; }

private:
    int m_width;
};

// The partner's names in the header as one target: a click runs what the platform opens for it.
class InboxPartnerTile : public ClickableWidget
{
public:
    InboxPartnerTile(std::function<void()> open, QWidget *parent)
        : ClickableWidget(parent)
    {
        setObjectName(QStringLiteral("InboxPartnerTile"));
        setCursor(Qt::PointingHandCursor);
        connect(this, &ClickableWidget::clicked, this, std::move(open));
    }

protected:
    // An accepted press does not travel on to the parent, and it makes this tile the widget that
    // receives the release.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
};

} // namespace

// With the history open, `then` runs before this function returns. Otherwise it runs later, and
// not at all when the wait answers false or the context has been destroyed.
void afterHistoryOpens(const std::shared_ptr<InboxAdapter> &adapter, QObject *context, std::function<void()> then)
{
    if (adapter->historyOpen()) {
        then();
        return;
    }
    // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
    // while captures would die with the temporary lambda at the first suspension.
    [](std::shared_ptr<InboxAdapter> adapter, QPointer<QObject> context, std::function<void()> then) -> QCoro::Task<> {
        const bool open = co_await adapter->whenHistoryOpen();
        if (open && context)
            then();
    }(adapter, context, std::move(then));
}

constexpr qint64 InboxReloadEvery = 100; // milliseconds
constexpr qint64 InboxReloadShare = 4;   // the pause after a reading, in readings' lengths

InboxShell::InboxShell(std::shared_ptr<InboxAdapter> adapter, InboxShellSpec spec, QWidget *parent)
    : QWidget(parent)
    , m_adapter(std::move(adapter))
    , m_spec(std::move(spec))
    , m_stack(new QStackedLayout(this))
    , m_empty(new QWidget(this))
    , m_hint(new QLabel(m_empty))
{
    // One timer serves whichever chat is shown. When it fires, reloadMessages() reads the chat of
    // that moment, so a timer started for an earlier chat does no harm.
    m_reloadSoon = new QTimer(this);
    m_reloadSoon->setSingleShot(true);
    connect(m_reloadSoon, &QTimer::timeout, this, &InboxShell::reloadMessages);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    auto *picture = new QLabel(m_empty);
    picture->setPixmap(ChatIcons::linkedPhone(picture->devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setObjectName(QStringLiteral("Muted"));
    emptyColumn->addStretch();
    emptyColumn->addWidget(picture);
    emptyColumn->addWidget(m_hint);
    emptyColumn->addStretch();
    m_stack->addWidget(m_empty);
    if (Settings::isOpen()) {
        // Several sources lead to rebuild(). Calling it often is cheap, since it returns early
        // while the chosen chat and its stamp stay the same.
        Settings::box().listen(m_adapter->group<InboxChoices>().selectionKeys(), this, [this] { rebuild(); });
        WsChat::emojiOpen.listen(this, [this] { refreshEmoji(); });
        m_adapter->group<InboxChoices>().follow(this, [this] { rebuild(); });
    }
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &InboxShell::retranslate);
    // This gives the hint its text before rebuild() can bring the empty page forward.
    retranslate();
    rebuild();
}

void InboxShell::retranslate()
{
    m_hint->setText(m_awaitingHistory ? S::loading() : S::b93());
    // The adapter composes this line, so it is asked for it again rather than the old text being
    // reused.
    if (m_partnerLine && m_shown)
        refreshPartnerLine(m_partnerLine, *m_shown);
    if (m_blocked && m_spec.notMessageable)
        m_blocked->setText(m_spec.notMessageable());
}

void InboxShell::rebuild()
{
    const InboxChoices &choices = m_adapter->group<InboxChoices>();
    const std::optional<InboxConversation> chosen = choices.selected();
    const QString stamp = chosen ? choices.stamp(*chosen) : QString();
    // The stamp decides whether a changed record needs a new pane. With the same stamp only
    // m_shown is replaced, so handlers that read it later see the fresh record. m_chat is null
    // while the history is awaited, which lets the call after the wait get past this test.
    if (chosen && m_shown && chosen->key == m_shown->key && m_chat && stamp == m_shownStamp) {
        m_shown = chosen;
        return;
    }
    // The pane made again for the conversation it shows (its record changed) keeps what is being
    // written there; a composer of another conversation starts as its adapter says.
    const bool sameChat = chosen && m_shown && chosen->key == m_shown->key;
    // Read before the old pane is dropped, because the composer goes with it.
    const QString writing = sameChat && m_composer ? m_composer->field()->toPlainText() : QString();
    m_shown = chosen;
    m_shownStamp = stamp;
    if (m_chat) {
        m_stack->removeWidget(m_chat);
        // Deletion waits for the event loop, since this may run from a signal of a widget inside
        // the old pane, such as a header button. The pointers are cleared right away, so nothing
        // reaches the old widgets meanwhile.
        m_chat->deleteLater();
        m_chat = nullptr;
        m_transcript = nullptr;
        m_composer = nullptr;
        m_blocked = nullptr;
        m_header = m_headerContent = nullptr;
        m_deviceButton = nullptr;
        m_partnerName = m_partnerLine = nullptr;
        m_emojiBox = nullptr;
        m_buttons.clear();
    }
    if (!chosen) {
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    if (!m_adapter->historyOpen()) {
        // The chat is built once the stored messages are in; until then the pane says so.
        m_stack->setCurrentWidget(m_empty);
        // The flag keeps it to one wait, however often rebuild() is called before the history
        // opens; without it each call would queue another callback.
        if (!m_awaitingHistory) {
            m_awaitingHistory = true;
            retranslate();
            afterHistoryOpens(m_adapter, this, [this] {
                // Cleared first, so that retranslate() puts the usual hint back. rebuild() then
                // reads the selection anew, so a chat chosen during the wait is the one built.
                m_awaitingHistory = false;
                retranslate();
                rebuild();
            });
        }
        return;
    }
    m_chat = new QWidget(this);
    auto *column = BoxLayout::column(m_chat, {}, 0);
    // Null for the Chat header without an installed maker; the pane then starts with the
    // transcript.
    if (QWidget *header = buildHeader(*chosen)) {
        column->addWidget(header);
        if (m_spec.headerGround == InboxShellSpec::HeaderGround::White) {
            header->setBackgroundRole(QPalette::Base);
            header->setAutoFillBackground(true);
            auto *rule = new QFrame(m_chat);
            rule->setFrameShape(QFrame::HLine);
            rule->setObjectName(QStringLiteral("Separator"));
            column->addWidget(rule);
        }
    }
    m_transcript = new TranscriptView(m_adapter->languageKey(chosen->key), m_chat);
    // The look is read, changed in one field and set back, so its other values stay as the
    // transcript set them.
    TranscriptLook look = m_transcript->bubbles()->look();
    look.roomAboveOldest = m_spec.roomAboveOldest;
    m_transcript->bubbles()->setLook(look);
    // When the adapter returns null, the transcript keeps the rows it was made with.
    if (std::shared_ptr<TranscriptRows> rows = m_adapter->rows(*chosen))
        m_transcript->setRows(std::move(rows));
    connect(m_transcript, &TranscriptView::touched, this, [this] {
        // Reads m_shown rather than a captured record, because rebuild() may renew the record
        // without making a new transcript.
        if (m_shown)
            m_adapter->touched(*m_shown);
    });
    m_transcript->bubbles()->setPartnerName(chosen->name);
    m_transcript->bubbles()->setPartnerPicture(chosen->avatar);
    connect(m_transcript, &TranscriptView::bubbleClicked, this, [this](const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        Tools::showOkToast(S::copySuccess(), {.context = this});
    });
    // The only stretch in the column: the transcript takes all the spare height, and gives it up
    // when the emoji slot opens.
    column->addWidget(m_transcript, 1);
    if (m_spec.aboveComposer == InboxShellSpec::Bar::Quote && InboxParts::get().quoteBar)
        column->addWidget(InboxParts::get().quoteBar(m_chat));
    if (chosen->open) {
        m_composer = new InboxComposer(m_adapter.get(), *chosen, m_spec, m_chat);
        // An empty text is not written back, so a composer that starts with a text from its
        // adapter keeps it.
        if (!writing.isEmpty())
            m_composer->mirror(writing);
        column->addWidget(m_composer);
    } else {
        // A white bar under a thin rule.
        auto *rule = new QFrame(m_chat);
        rule->setFrameShape(QFrame::HLine);
        rule->setObjectName(QStringLiteral("Separator"));
        column->addWidget(rule);
        m_blocked = new QLabel(m_chat);
        m_blocked->setObjectName(QStringLiteral("InboxBlockedBar"));
        m_blocked->setAlignment(Qt::AlignCenter);
        m_blocked->setWordWrap(true);
        m_blocked->setFixedHeight(m_spec.notMessageableHeight);
        m_blocked->setBackgroundRole(QPalette::Base);
        m_blocked->setAutoFillBackground(true);
        m_blocked->setText(m_spec.notMessageable ? m_spec.notMessageable() : QString());
        column->addWidget(m_blocked);
    }
    // The slot is made with each pane, empty. refreshEmoji() fills it the first time it is opened
    // and shows or hides it afterwards.
    m_emojiSlot = new QWidget(m_chat);
    m_emojiSlot->setFixedHeight(InboxEmojiHeight);
    BoxLayout::column(m_emojiSlot, {});
    column->addWidget(m_emojiSlot);
    m_stack->addWidget(m_chat);
    m_stack->setCurrentWidget(m_chat);

    // The keys belong to this one chat, so the transcript, which is made anew for each pane, is
    // given as the context and not the shell.
    if (Settings::isOpen())
        Settings::box().listen(m_adapter->messageKeys(chosen->key), m_transcript, [this] { reloadMessagesSoon(); });
    // Called directly and not through reloadMessagesSoon(), so a newly opened chat is filled at
    // once even if the previous one was read a moment ago.
    reloadMessages();
    refreshEmoji();
    m_adapter->opened(*chosen);
}

// A burst of messages reads the chat again at most every InboxReloadEvery, and never sooner than
// InboxReloadShare times what the last reading took: each reading costs the whole chat, so reading
// it once per message would cost the square of the burst, and a long chat read every 100 ms would
// leave little time for anything else.
void InboxShell::reloadMessagesSoon()
{
    // The pending reading will take in the whole chat, this message included, so nothing is lost
    // by returning.
    if (m_reloadSoon->isActive())
        return;
    // A last reading of 10 ms gives max(100, 40) = 100 ms; one of 60 ms gives max(100, 240) = 240
    // ms.
    const qint64 every = std::max(InboxReloadEvery, InboxReloadShare * m_lastReloadCost);
    // Before the first reading the timer is not valid; `since` then equals `every`, and the chat
    // is read at once.
    const qint64 since = m_lastReload.isValid() ? m_lastReload.elapsed() : every;
    if (since >= every) {
        reloadMessages();
        return;
    }
    // With a gap of 240 ms and 90 ms gone by, the timer waits the remaining 150 ms.
    m_reloadSoon->start(int(every - since));
}

void InboxShell::reloadMessages()
{
    // The clock starts before the reading, so the gap is counted from the start of one reading to
    // the start of the next: after a reading of 60 ms with a gap of 240 ms, 180 ms stay free.
    m_lastReload.start();
    if (m_transcript && m_shown)
        m_transcript->setMessages(m_adapter->messages(m_shown->key));
    m_lastReloadCost = m_lastReload.elapsed();
}

void InboxShell::refreshEmoji()
{
    if (!m_emojiSlot)
        return;
    const bool open = Settings::isOpen() && WsChat::emojiOpen.get();
    // The box is made on the first opening and then only hidden, so reopening it in the same pane
    // costs nothing. A new pane starts without one.
    if (open && !m_emojiBox) {
        m_emojiBox = new EmojiBox(
            [this](const QString &emoji) {
                // A text shared between the composers grows in its key, whatever the field shows (a new
                // composer starts empty) and with no composer at all; the field mirrors the key.
                const std::optional<Settings::Key<QString>> shared =
                    m_shown ? m_adapter->group<InboxComposing>().sharedText(m_shown->key) : std::nullopt;
                if (shared && Settings::isOpen()) {
                    // The key is the source of the text here: it is read, extended and stored
                    // first, and the field is then set to the same value. Appending to the field
                    // alone could drop what another composer had put into the key.
                    const QString grown = shared->get() + emoji;
                    shared->set(grown);
                    if (m_composer)
                        m_composer->mirror(grown);
                } else if (m_composer)
                    m_composer->append(emoji);
            },
            m_emojiSlot);
        m_emojiSlot->layout()->addWidget(m_emojiBox);
    }
    m_emojiSlot->setVisible(open);
}

QWidget *InboxShell::buildHeader(const InboxConversation &conversation)
{
    if (m_spec.header == InboxShellSpec::Header::Chat) {
        if (!InboxParts::get().chatHeader)
            return nullptr;
        m_header = m_headerContent = InboxParts::get().chatHeader(conversation, m_chat);
        // WhatsApp's header never holds the pane wide; it leaves out what does not fit.
        m_header->setSizePolicy(QSizePolicy::Ignored, m_header->sizePolicy().verticalPolicy());
        return m_header;
    }
    const bool direct = m_spec.header == InboxShellSpec::Header::Direct;
    m_header = new QWidget(m_chat);
    m_header->setFixedHeight(InboxHeaderHeight);
    // The Ignored policy keeps the header's content from setting a minimum width for the pane.
    m_header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *outer = BoxLayout::row(m_header, {});
    // The content sits in a widget of its own, so that it can be hidden in a narrow pane while the
    // header keeps its height.
    m_headerContent = new QWidget(m_header);
    outer->addWidget(m_headerContent);
    auto *row = BoxLayout::row(m_headerContent, {12, 4, 12, 4});
    // The tile (in the Direct header the pictures, the names and the copy button; otherwise the
    // names and the partner's trailing button), in a box of `partnerTileWidth` when one is given.
    QBoxLayout *tileRow = row;
    // Without a tile width, tileRow stays the header's own row, and the code below adds the tile's
    // widgets straight into it.
    if (m_spec.partnerTileWidth > 0) {
        auto *box = new InboxPartnerBox(m_spec.partnerTileWidth, m_headerContent);
        tileRow = BoxLayout::row(box, {}, 4);
        row->addWidget(box);
    }
    m_deviceButton = nullptr;
    if (direct) {
        // The conversation's device (a click chooses it), a link, and the partner.
        const std::optional<BrowserModel> device = Boxes::browsers().find(conversation.deviceId);
        // For a device without a stored record only its button is left out; the link mark and the
        // partner are still shown.
        if (device) {
            const QString deviceName = device->nick.isEmpty() ? device->name : device->nick;
            m_deviceButton = new QPushButton(m_headerContent);
            m_deviceButton->setObjectName(QStringLiteral("InboxDeviceAvatar"));
            m_deviceButton->setFlat(true);
            m_deviceButton->setCursor(Qt::PointingHandCursor);
            m_deviceButton->setFixedSize(InboxHeaderAvatar + 4, InboxHeaderAvatar + 4);
            m_deviceButton->setIconSize(QSize(InboxHeaderAvatar, InboxHeaderAvatar));
            const QString devicePicture = device->avatar;
            // Values are captured by copy, since `device` is a local that is gone when a picture
            // arrives.
            const auto paintDevice = [this, button = m_deviceButton, deviceName, devicePicture] {
                button->setIcon(inboxDisc(deviceName, InboxHeaderAvatar, devicePixelRatioF(), devicePicture));
            };
            paintDevice();
            // The button is the context, so the connection ends with it. Pictures of every address
            // are announced here, hence the comparison; an empty address has nothing to wait for.
            if (!devicePicture.isEmpty())
                connect(&AvatarPictures::instance(), &AvatarPictures::arrived, m_deviceButton,
                        [paintDevice, devicePicture](const QString &address) {
                            if (address == devicePicture)
                                paintDevice();
                        });
            m_deviceButton->setToolTip(PlainTip::of(deviceName));
            const qint64 id = device->id;
            connect(m_deviceButton, &QPushButton::clicked, this, [this, id] {
                m_adapter->group<InboxDevices>().selectDevice(id);
            });
            tileRow->addWidget(m_deviceButton);
        }
        tileRow->addWidget(ChatIcons::label(Icons::Fa::Link, 12, ChatPalette::Time, m_headerContent));
        auto *partner = new QLabel(m_headerContent);
        partner->setObjectName(QStringLiteral("InboxPartnerAvatar"));
        const QString picture = conversation.avatar;
        const QString partnerName = conversation.name;
        const auto paintPartner = [this, partner, partnerName, picture] {
            partner->setPixmap(inboxDisc(partnerName, InboxHeaderAvatar, devicePixelRatioF(), picture));
        };
        paintPartner();
        if (!picture.isEmpty())
            connect(&AvatarPictures::instance(), &AvatarPictures::arrived, partner,
                    [paintPartner, picture](const QString &address) {
                        if (address == picture)
                            paintPartner();
                    });
        partner->setFixedSize(InboxHeaderAvatar, InboxHeaderAvatar);
        tileRow->addWidget(partner);
        tileRow->addSpacing(4);
    }
    // Asked once, so the face, marks, line and buttons below all come from the same answer.
    const InboxPartner partner = m_adapter->group<InboxPartnerDetails>().partner(conversation);
    auto *names = new QVBoxLayout;
    auto *name = new InboxPartnerName(conversation.name, partner.tip, m_spec.partnerNameOneLine, m_headerContent);
    m_partnerName = name;
    // The extra row is made only when something stands beside the name. Its stretch keeps the
    // marks next to the name instead of at the far end.
    if (!partner.marks.isEmpty() || partner.badge) {
        auto *titleRow = new QHBoxLayout;
        titleRow->setSpacing(4);
        if (partner.badge)
            titleRow->addWidget(InboxTools::label(*partner.badge, m_headerContent), 0, Qt::AlignVCenter);
        titleRow->addWidget(name);
        for (const InboxMark &mark : partner.marks)
            titleRow->addWidget(InboxTools::mark(mark, m_headerContent), 0, Qt::AlignVCenter);
        titleRow->addStretch();
        names->addLayout(titleRow);
    } else {
        names->addWidget(name);
    }
    if (partner.line) {
        auto *lineRow = new QHBoxLayout;
        lineRow->setSpacing(4);
        if (partner.lineMark)
            lineRow->addWidget(InboxTools::mark(*partner.lineMark, m_headerContent), 0, Qt::AlignVCenter);
        auto *line = new QLabel(m_headerContent);
        line->setObjectName(QStringLiteral("Muted"));
        line->setTextFormat(Qt::PlainText);
        m_partnerLine = line;
        lineRow->addWidget(line);
        lineRow->addStretch();
        names->addLayout(lineRow);
        // The line is cut by the same method that later refreshes use, so the first text and the
        // following ones follow one rule.
        showPartnerLine(line, *partner.line);
        if (Settings::isOpen())
            m_adapter->group<InboxPartnerDetails>().followPartner(conversation, line,
                                     [this, line, conversation] { refreshPartnerLine(line, conversation); });
    } else {
        auto *time = new QLabel(Tools::timestampToStr(conversation.last), m_headerContent);
        time->setObjectName(QStringLiteral("Muted"));
        names->addWidget(time);
    }
    // The names (clickable with the partner's `open`), then the tile's trailing button; the
    // partner's face, when it has one, before them.
    if (partner.face)
        tileRow->addWidget(InboxTools::face(*partner.face, m_headerContent), 0, Qt::AlignVCenter);
    if (partner.open) {
        auto *tile = new InboxPartnerTile(partner.open, m_headerContent);
        names->setContentsMargins(0, 0, 0, 0);
        // Setting the layout also moves the labels in it under the tile, although they were made
        // with another parent, so a click on the name or the line reaches the tile.
        tile->setLayout(names);
        // In a box of fixed width the names take the spare room, which puts the trailing button at
        // the right end. Without a box they keep to their own width.
        tileRow->addWidget(tile, m_spec.partnerTileWidth > 0 ? 1 : 0);
    } else {
        tileRow->addLayout(names, m_spec.partnerTileWidth > 0 ? 1 : 0);
    }
    QList<QPushButton *> leadButtons;
    if (partner.trailing) {
        QPushButton *trailing = InboxTools::button(*partner.trailing, conversation, this, m_headerContent);
        tileRow->addWidget(trailing, 0, Qt::AlignVCenter);
        leadButtons << trailing;
    }
    if (partner.receiveLanguage)
        // The picker keeps its own narrow width: a long name is cut there, and reads whole in
        // its tip and in the open list.
        row->addWidget(InboxTools::languagePicker(*partner.receiveLanguage, conversation, m_headerContent), 0,
                       Qt::AlignVCenter);
    if (!direct) {
        // Pushes the tools that follow to the right edge.
        row->addStretch();
        // The tile's trailing button comes first in m_buttons, then the tools in the adapter's
        // order.
        m_buttons = leadButtons;
        for (const InboxTool &tool : m_adapter->group<InboxHeaderActions>().headerTools(conversation)) {
            QWidget *made = InboxTools::make(tool, conversation, this, m_headerContent);
            row->addWidget(made);
            // A tool may also be a label, a picture or a language picker; those are shown but not
            // kept in m_buttons.
            if (auto *button = qobject_cast<QPushButton *>(made))
                m_buttons << button;
        }
        // A header made by rebuild() may see no resize afterwards, so the width rule of
        // resizeEvent() is applied here too. The limit itself hides: at a headerMinWidth of 400, a
        // pane of 400 shows no content and one of 401 does.
        m_headerContent->setVisible(width() > m_spec.headerMinWidth);
        return m_header;
    }
    // Copy and home share this one link, fixed when the header is built; an empty link disables
    // both buttons.
    const QString link = m_adapter->group<InboxHeaderActions>().profileLink(conversation);
    auto *copy = ChatIcons::button(Icons::Fa::Copy, m_headerContent);
    copy->setToolTip(PlainTip::of(link));
    copy->setEnabled(!link.isEmpty());
    connect(copy, &QPushButton::clicked, this, [this, link] {
        QGuiApplication::clipboard()->setText(link);
        Tools::showOkToast(S::copySuccess(), {.context = this});
    });
    tileRow->addWidget(copy, 0, Qt::AlignVCenter);
    row->addWidget(SysLanguages::chatImLangWidget(conversation.key.conversationId(), m_headerContent));
    row->addStretch();

    auto *home = ChatIcons::button(Icons::Fa::House, m_headerContent);
    Tr::toolTip(home, &S::socialHome);
    home->setEnabled(!link.isEmpty());
    connect(home, &QPushButton::clicked, this, [this, link] {
        const Tools::LaunchResult opened = Tools::launchWebURL(link);
        if (!opened.ok)
            Tools::showFailToast(opened.msg, {.context = this});
    });
    auto *refresh = ChatIcons::button(Icons::Fa::RotateRight, m_headerContent);
    Tr::toolTip(refresh, &S::settingFresh);
    connect(refresh, &QPushButton::clicked, this, [this] { runAction(&InboxHeaderActions::refresh, &S::success); });
    auto *sync = ChatIcons::button(Icons::Fa::ArrowsRotate, m_headerContent);
    Tr::toolTip(sync, &S::d19);
    connect(sync, &QPushButton::clicked, this, [this] { runAction(&InboxHeaderActions::forceSync, &S::syncLate); });
    auto *locate = ChatIcons::button(Icons::Fa::Crosshairs, m_headerContent);
    Tr::toolTip(locate, &S::location);
    connect(locate, &QPushButton::clicked, this, [this] {
        if (m_shown)
            m_adapter->group<InboxDevices>().selectDevice(m_shown->deviceId);
    });
    // Copy is listed here but not added to the row below, as it already stands in the tile.
    m_buttons = {home, refresh, sync, locate, copy};
    for (QPushButton *button : {home, refresh, sync, locate})
        row->addWidget(button);
    m_headerContent->setVisible(width() > m_spec.headerMinWidth);
    return m_header;
}

void InboxShell::refreshPartnerLine(QLabel *line, const InboxConversation &conversation)
{
    // When the adapter no longer gives a line, the label is emptied and the last text does not
    // linger.
    showPartnerLine(line, m_adapter->group<InboxPartnerDetails>().partner(conversation).line.value_or(QString()));
}

// One line, cut with an ellipsis; the whole text in its tooltip when cut.
void InboxShell::showPartnerLine(QLabel *line, const QString &whole)
{
    // Line breaks and runs of spaces are folded first, so that they neither break the single line
    // nor make an uncut text look cut in the comparison below.
    const QString text = whole.simplified();
    // The cut is made at the look's fixed width and not at the label's, so resizing the pane needs
    // no new cut.
    const QString shown = line->fontMetrics().elidedText(text, Qt::ElideRight, m_spec.partnerLineWidth);
    line->setText(shown);
    line->setToolTip(shown == text ? QString() : PlainTip::of(text));
}

QCoro::Task<> InboxShell::runAction(QCoro::Task<ApiResult> (InboxHeaderActions::*action)(InboxConversation),
                                    QString (*success)())
{
    if (!m_shown)
        co_return;
    // Copied before the await, because another chat may be chosen while the call runs; the action
    // still concerns the one that was clicked.
    const InboxConversation conversation = *m_shown;
    // The adapter is held for the call: the pane may go while it waits.
    const auto call = [adapter = m_adapter, action, conversation] {
        // The group is looked up when the call is made, through the captured adapter and not
        // through the shell.
        return (adapter->group<InboxHeaderActions>().*action)(conversation);
    };
    co_await CallToast::run(this, call, {.okText = success});
}

void InboxShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A Chat header stands in m_headerContent as well, but it handles narrow widths itself and
    // must not be hidden here. The pointer is null while no chat is built.
    if (m_headerContent && m_spec.header != InboxShellSpec::Header::Chat)
        m_headerContent->setVisible(width() > m_spec.headerMinWidth);
}
