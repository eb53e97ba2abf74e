// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_shell.h"

#include "inbox_send.h"
#include "transcript.h"

#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/emoji_box.h"
#include "kit/chat/region_capture.h"
#include "kit/chat/toggle_switch.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/card_list.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "util/box/box.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "util/text/time_format.h"
#include "websocket/ws_chat.h"
#include "kit/widgets/plain_tip.h"

#include <QPointer>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char32_t InboxHomeGlyph = 0xF015;
constexpr char32_t InboxRefreshGlyph = 0xF01E;
constexpr char32_t InboxTuneGlyph = 0xF1DE; // sliders
constexpr int InboxHeaderHeight = 57;
constexpr int InboxToolsMinWidth = 360;
constexpr int InboxEmojiHeight = 300;
constexpr int InboxHeaderAvatar = 32;
constexpr int InboxPartnerLineWidth = 240; // the line under the partner's name is cut beyond it

// A round mark with the initial of a name, in the name's colour (as the conversation cards draw it).
QPixmap inboxDisc(const QString &name, int side, qreal ratio, const QString &picture = {})
{
    QPixmap disc(QSize(side, side) * ratio);
    disc.setDevicePixelRatio(ratio);
    disc.fill(Qt::transparent);
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing);
    if (AvatarPictures::instance().paint(&p, QRect(0, 0, side, side), picture))
        return disc;
    p.setPen(Qt::NoPen);
    p.setBrush(ChatPalette::colorByMsg(name.isEmpty() ? QStringLiteral("?") : name));
    p.drawEllipse(QRectF(0, 0, side, side));
    QFont font = QApplication::font();
    font.setPixelSize(side / 2);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, name.left(1).toUpper());
    return disc;
}

std::function<QString()> &inboxFilePicker()
{
    static std::function<QString()> picker;
    return picker;
}

std::function<QPixmap(QScreen *)> &inboxScreenGrabber()
{
    static std::function<QPixmap(QScreen *)> grabber;
    return grabber;
}

// The draft of one conversation (each has its own, so nothing typed for one partner goes to another).
Settings::Key<QString> inboxDraft(const ChatKey &chat)
{
    return Settings::Key<QString>(QStringLiteral("input_") + chat.text(), QString());
}

constexpr int InboxDotsEvery = 400; // milliseconds between two steps of the sending dots

QString inboxSendLanguage(const ChatKey &chat)
{
    return SysLanguages::chatSendLang(chat.text()).code.toString();
}

// The partner's names in the header as one target: a click runs what the platform opens for it.
class InboxPartnerTile : public QWidget
{
public:
    InboxPartnerTile(std::function<void()> open, QWidget *parent)
        : QWidget(parent)
        , m_open(std::move(open))
    {
        setObjectName(QStringLiteral("InboxPartnerTile"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_open();
    }

private:
    std::function<void()> m_open;
};

} // namespace

// ---- InboxConversationCard ------------------------------------------------------------------

InboxConversationCard::InboxConversationCard(QObject *parent)
    : CardDelegate<InboxConversation>(64, parent)
{
}

void InboxConversationCard::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                  const InboxConversation &c) const
{
    const QRect r = option.rect.adjusted(8, 4, -8, -4);
    if (chosen && chosen() == c.key)
        p->fillRect(option.rect, option.palette.color(QPalette::AlternateBase));
    else if (option.state & QStyle::State_MouseOver)
        p->fillRect(option.rect, option.palette.color(QPalette::Midlight));
    const QRect mark(r.left(), r.center().y() - 20, 40, 40);
    // The partner's picture where the platform gives one, else the initial.
    if (!AvatarPictures::instance().paint(p, mark, c.avatar)) {
        p->setPen(Qt::NoPen);
        p->setBrush(ChatPalette::colorByMsg(c.name.isEmpty() ? QStringLiteral("?") : c.name));
        p->drawEllipse(mark);
        p->setPen(Qt::white);
        p->drawText(mark, Qt::AlignCenter, c.name.left(1).toUpper());
    }
    if (showDevice) {
        // The conversation's device, as a small disc over the partner's.
        const QRect device(mark.right() - 14, mark.bottom() - 14, 20, 20);
        const std::optional<BrowserModel> record = Boxes::browsers().find(c.deviceId);
        const QString name = record ? (record->nick.isEmpty() ? record->name : record->nick) : QString();
        p->setPen(QPen(Qt::white, 1.5));
        p->setBrush(ChatPalette::colorByMsg(name.isEmpty() ? QStringLiteral("?") : name));
        p->drawEllipse(device);
        QFont small = option.font;
        small.setPixelSize(10);
        p->setFont(small);
        p->drawText(device, Qt::AlignCenter, name.left(1).toUpper());
        p->setFont(option.font);
    }
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(option.palette.color(QPalette::Text));
    const QRect text(mark.right() + 10, r.top() + 4, r.right() - mark.right() - 10, r.height() / 2 - 4);
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, p->fontMetrics().elidedText(c.name, Qt::ElideRight, text.width()));
    p->setFont(option.font);
    p->setPen(ChatPalette::Time);
    const QRect sub(text.left(), r.center().y(), text.width(), r.height() / 2);
    const QString line = preview ? preview(c) : QString();
    p->drawText(sub, Qt::AlignLeft | Qt::AlignVCenter,
                line.isEmpty() ? Tools::timestampToStr(c.last)
                               : p->fontMetrics().elidedText(line.simplified(), Qt::ElideRight, sub.width()));
}

// ---- InboxComposer ---------------------------------------------------------------------------

void InboxComposer::setFilePicker(std::function<QString()> picker)
{
    inboxFilePicker() = std::move(picker);
}

InboxComposer::InboxComposer(InboxAdapter *adapter, InboxConversation conversation, const InboxShellSpec &spec,
                             QWidget *parent)
    : QWidget(parent)
    , m_adapter(adapter)
    , m_conversation(std::move(conversation))
    , m_languageWidth(spec.sendLanguageWidth)
    , m_languageBlank(spec.sendLanguageBlank)
    , m_sharedText(spec.sharedText)
    , m_tools(new QWidget(this))
    , m_toolItems(new QWidget(m_tools))
    , m_emoji(ChatIcons::button(ChatIcons::Smile, m_toolItems))
    , m_shot(ChatIcons::button(ChatIcons::Scissors, m_toolItems))
    , m_picture(ChatIcons::button(ChatIcons::Image, m_toolItems))
    , m_language(new QComboBox(m_toolItems))
    , m_translate(new ToggleSwitch(m_toolItems))
    , m_send(new QPushButton(m_toolItems))
    , m_field(new QPlainTextEdit(this))
    , m_sending(spec.sending)
{
    setFixedHeight(150);
    setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tools->setFixedHeight(40);
    // The row never widens the pane: a narrow one simply shows no tools.
    m_tools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *toolsLayout = new QHBoxLayout(m_tools);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    toolsLayout->addWidget(m_toolItems);
    auto *row = new QHBoxLayout(m_toolItems);
    row->setContentsMargins(6, 4, 10, 4);
    row->addWidget(m_emoji);
    row->addWidget(m_shot);
    row->addWidget(m_picture);
    if (spec.fileKind) {
        m_fileKind = spec.fileKind;
        m_file = ChatIcons::button(ChatIcons::Clip, m_toolItems);
        m_file->setObjectName(QStringLiteral("InboxFileButton"));
        connect(m_file, &QPushButton::clicked, this, &InboxComposer::selectFile);
        row->addWidget(m_file);
    }
    if (spec.composerTools)
        for (QWidget *tool : spec.composerTools(m_conversation, m_toolItems))
            row->addWidget(tool);
    row->addStretch();
    row->addWidget(m_language);
    row->addWidget(m_translate);
    // Send, with its forward arrow at its end, in the accent colour.
    m_send->setObjectName(QStringLiteral("Primary"));
    m_send->setIcon(Icons::faIcon(ChatIcons::Send, 14, Qt::white));
    m_send->setLayoutDirection(Qt::RightToLeft);
    m_send->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_send);
    m_language->setMaximumWidth(m_languageWidth);
    column->addWidget(m_tools);
    column->addWidget(m_field, 1);
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->document()->setDocumentMargin(8); // the text clear of the pane's edges
    QFont font = m_field->font();
    font.setPointSize(15);
    m_field->setFont(font);
    m_field->installEventFilter(this);

    const ChatKey chat = m_conversation.key;
    const Settings::Key<QString> text = m_sharedText ? m_sharedText(chat) : inboxDraft(chat);
    if (Settings::isOpen()) {
        if (m_sharedText) {
            // Text written into the shared key elsewhere (the emoji picker, another screen) shows here.
            text.listen(this, [this, text] {
                const QString stored = text.get();
                if (stored != m_field->toPlainText()) {
                    m_field->setPlainText(stored);
                    m_field->moveCursor(QTextCursor::End);
                }
            });
        } else {
            m_field->setPlainText(text.get());
        }
        m_translate->setChecked(WsChat::trSend.get());
        WsChat::trSend.listen(this, [this] {
            const QSignalBlocker block(m_translate);
            m_translate->setChecked(WsChat::trSend.get());
            refreshTools();
        });
    }
    connect(m_field, &QPlainTextEdit::textChanged, this, [this, text] {
        if (Settings::isOpen() && text.get() != m_field->toPlainText())
            text.set(m_field->toPlainText());
    });
    connect(m_translate, &QCheckBox::toggled, this, [this](bool on) {
        refreshTools();
        if (Settings::isOpen())
            WsChat::trSend.set(on);
    });
    connect(m_language, &QComboBox::activated, this, [this, chat](int index) {
        if (Settings::isOpen())
            Settings::chatMeSendLang(chat.text()).set(m_language->itemData(index).toString());
    });
    connect(m_emoji, &QPushButton::clicked, this, [] {
        if (Settings::isOpen())
            WsChat::emojiOpen.set(!WsChat::emojiOpen.get());
    });
    connect(m_picture, &QPushButton::clicked, this, &InboxComposer::selectPicture);
    connect(m_shot, &QPushButton::clicked, this, &InboxComposer::takeScreenshot);
    connect(m_send, &QPushButton::clicked, this, [this] {
        if (busy()) {
            sayWaiting();
            return;
        }
        sendText();
    });
    if (m_sending) {
        // The dots move while a send is on its way; once it is over, Send comes back.
        m_dots = new QTimer(this);
        m_dots->setInterval(InboxDotsEvery);
        connect(m_dots, &QTimer::timeout, this, [this] {
            ++m_dotPhase;
            refreshSendButton();
        });
        if (Settings::isOpen() && spec.sendingKeys)
            Settings::box().listen(spec.sendingKeys(chat), this, [this] { refreshSendButton(); });
    }
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &InboxComposer::retranslate);
    retranslate();
}

QString InboxComposer::waitingDots(int phase)
{
    // One, two, then three dots, each in the place it keeps (a figure space holds a missing one).
    QStringList out;
    for (int i = 0; i < 3; ++i)
        out << (i <= phase % 3 ? QStringLiteral("\u2022") : QStringLiteral("\u2007"));
    return out.join(QLatin1Char(' '));
}

bool InboxComposer::busy() const
{
    return InboxSend::busy(m_conversation.key) || (m_sending && m_sending(m_conversation.key));
}

void InboxComposer::sayWaiting()
{
    Tools::showInfoToast(S::wattingMessage(), {.context = this});
}

void InboxComposer::refreshSendButton()
{
    if (!m_dots) {
        m_send->setText(S::send());
        return;
    }
    const bool waiting = busy();
    if (waiting && !m_dots->isActive())
        m_dots->start();
    if (!waiting) {
        m_dots->stop();
        m_dotPhase = 0;
    }
    m_send->setText(waiting ? waitingDots(m_dotPhase) : S::send());
}

void InboxComposer::fitSendButton()
{
    if (!m_dots)
        return;
    const QString shown = m_send->text();
    int widest = 0;
    for (const QString &label : {S::send(), waitingDots(2)}) {
        m_send->setText(label);
        widest = std::max(widest, m_send->sizeHint().width());
    }
    m_send->setText(shown);
    m_send->setMinimumWidth(widest);
}

void InboxComposer::retranslate()
{
    fitSendButton();
    refreshSendButton();
    m_translate->setToolTip(S::d8());
    m_picture->setToolTip(S::selectImg());
    m_shot->setToolTip(S::screenshot());
    if (m_file)
        m_file->setToolTip(S::selectFile());
    const QSignalBlocker block(m_language);
    m_language->clear();
    const QString chosen = inboxSendLanguage(m_conversation.key);
    for (const TrLanguage &language : SysLanguages::trLanguages()) {
        const QString code = language.code.toString();
        m_language->addItem(QStringLiteral("%1%2 (%3)").arg(m_languageBlank ? QStringLiteral(" ") : QString(),
                                                            SysLanguages::shownName(language), code),
                            code);
        if (code == chosen)
            m_language->setCurrentIndex(m_language->count() - 1);
    }
    refreshTools();
}

void InboxComposer::refreshTools()
{
    m_language->setVisible(m_translate->isChecked());
    m_toolItems->setVisible(width() > InboxToolsMinWidth);
}

void InboxComposer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshTools();
}

void InboxComposer::append(const QString &text)
{
    m_field->moveCursor(QTextCursor::End);
    m_field->insertPlainText(text);
}

bool InboxComposer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            sendText();
            return true;
        }
    }
    if (watched == m_field && event->type() == QEvent::FocusIn && Settings::isOpen())
        WsChat::emojiOpen.set(false);
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> InboxComposer::sendText()
{
    QPointer<InboxComposer> self(this);
    const QString text = m_field->toPlainText();
    // One send at a time: a second Enter while the text is on its way would send it twice.
    if (!text.trimmed().isEmpty() && InboxSend::busy(m_conversation.key)) {
        sayWaiting();
        co_return;
    }
    auto sending = InboxSend::sendText(m_adapter, m_conversation.key, m_conversation.deviceId, text,
                                       m_translate->isChecked(), inboxSendLanguage(m_conversation.key), self.get());
    refreshSendButton();
    const InboxSend::Outcome outcome = co_await std::move(sending);
    if (!self)
        co_return;
    self->refreshSendButton();
    // The text goes only once the message was taken; a failed send keeps it to try again.
    if (outcome.sent)
        self->m_field->clear();
}

QCoro::Task<> InboxComposer::sendPicture(QString path, QString caption)
{
    QPointer<InboxComposer> self(this);
    if (InboxSend::busy(m_conversation.key)) {
        sayWaiting();
        co_return;
    }
    auto sending =
        InboxSend::sendPicture(m_adapter, m_conversation.key, m_conversation.deviceId, path, caption, self.get());
    refreshSendButton();
    co_await std::move(sending);
    if (self)
        self->refreshSendButton();
}

QCoro::Task<> InboxComposer::sendFile(QString path, InboxOutgoing::Kind kind)
{
    QPointer<InboxComposer> self(this);
    if (InboxSend::busy(m_conversation.key)) {
        sayWaiting();
        co_return;
    }
    auto sending = InboxSend::sendFile(m_adapter, m_conversation.key, m_conversation.deviceId, path, kind, self.get());
    refreshSendButton();
    co_await std::move(sending);
    if (self)
        self->refreshSendButton();
}

QCoro::Task<> InboxComposer::selectFile()
{
    if (!m_fileKind)
        co_return;
    QPointer<InboxComposer> self(this);
    const QString path = inboxFilePicker() ? inboxFilePicker()() : co_await Ask::openFile(this, {S::selectFile()});
    if (!self)
        co_return;
    if (path.isEmpty()) {
        logger().info(QStringLiteral("取消文件选择"));
        co_return;
    }
    const InboxOutgoing::Kind kind = m_fileKind(path);
    if (kind == InboxOutgoing::Kind::Voice) {
        sendFile(path, kind);
        co_return;
    }
    // The dialog's caption does not go out with a video or a document.
    auto *dialog = new FileSend(path, [self, path, kind](const QString &) {
        if (self)
            self->sendFile(path, kind);
    });
    m_fileDialog = dialog;
    dialog->openOver(this);
}

QCoro::Task<> InboxComposer::selectPicture()
{
    const QPointer<InboxComposer> self(this);
    const QString path = inboxFilePicker()
                             ? inboxFilePicker()()
                             : co_await Ask::openFile(this, {S::selectImg(), QString(),
                                                             QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp)")});
    if (!self)
        co_return;
    if (path.isEmpty()) {
        logger().info(QStringLiteral("取消文件选择"));
        co_return;
    }
    confirmPicture(path);
}

void InboxComposer::confirmPicture(const QString &path)
{
    // The caption is typed in the dialog and sent as it is, untranslated.
    QPointer<InboxComposer> self(this);
    auto *dialog = new ImageSend(path, [self, path](const QString &caption) {
        if (self)
            self->sendPicture(path, caption);
    });
    m_imageDialog = dialog;
    dialog->openOver(this);
}

void InboxComposer::setScreenGrabber(std::function<QPixmap(QScreen *)> grabber)
{
    inboxScreenGrabber() = std::move(grabber);
}

void InboxComposer::takeScreenshot()
{
    // A still picture of the screen the window stands on; the operator picks the part to send,
    // which is saved into the cache folder and sent with the field's text as its caption.
    QScreen *screen = this->screen();
    const QPixmap shot = inboxScreenGrabber() ? inboxScreenGrabber()(screen)
                                              : (screen ? screen->grabWindow(0) : QPixmap());
    if (shot.isNull()) {
        logger().info(QStringLiteral("剪切板数据为空"));
        return;
    }
    const QString path = Tools::cachePath() + QStringLiteral("/%1.jpg").arg(QDateTime::currentMSecsSinceEpoch());
    auto *capture = new RegionCapture(shot, path);
    capture->setAttribute(Qt::WA_DeleteOnClose);
    capture->setGeometry(screen ? screen->geometry() : QRect(QPoint(), shot.size()));
    m_capture = capture;
    connect(capture, &RegionCapture::cancelled, this, [] { logger().info(QStringLiteral("剪切板数据为空")); });
    connect(capture, &RegionCapture::captured, this, [this](const QString &saved) {
        logger().info(saved);
        confirmPicture(saved);
    });
    capture->show();
    capture->activateWindow();
    capture->setFocus();
}

// ---- InboxShell ------------------------------------------------------------------------------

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
        Settings::box().listen(m_spec.selectionKeys, this, [this] { rebuild(); });
        WsChat::emojiOpen.listen(this, [this] { refreshEmoji(); });
        if (m_spec.follow)
            m_spec.follow(this, [this] { rebuild(); });
    }
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &InboxShell::retranslate);
    retranslate();
    rebuild();
}

void InboxShell::retranslate()
{
    m_hint->setText(S::b93());
    if (m_partnerLine && m_shown && m_spec.partnerSubtitle)
        refreshPartnerLine(m_partnerLine, *m_shown);
    if (m_blocked && m_spec.notMessageable)
        m_blocked->setText(m_spec.notMessageable());
}

void InboxShell::rebuild()
{
    const std::optional<InboxConversation> chosen = m_spec.selected ? m_spec.selected() : std::nullopt;
    const QString stamp = chosen && m_spec.stamp ? m_spec.stamp(*chosen) : QString();
    if (chosen && m_shown && chosen->key == m_shown->key && m_chat && stamp == m_shownStamp) {
        m_shown = chosen;
        return;
    }
    m_shown = chosen;
    m_shownStamp = stamp;
    if (m_chat) {
        m_stack->removeWidget(m_chat);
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
    m_chat = new QWidget(this);
    auto *column = new QVBoxLayout(m_chat);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_spec.header) {
        m_header = m_headerContent = m_spec.header(*chosen, m_chat);
        // A platform's header never holds the pane wide; it leaves out what does not fit.
        m_header->setSizePolicy(QSizePolicy::Ignored, m_header->sizePolicy().verticalPolicy());
        column->addWidget(m_header);
    } else {
        column->addWidget(buildHeader(*chosen));
    }
    m_transcript = new TranscriptView(m_adapter->languageKey(chosen->key), m_chat);
    if (m_spec.rows)
        m_transcript->setRows(m_spec.rows(*chosen));
    connect(m_transcript, &TranscriptView::touched, this, [this] {
        if (m_shown && m_spec.touched)
            m_spec.touched(*m_shown);
    });
    m_transcript->bubbles()->setPartnerName(chosen->name);
    m_transcript->bubbles()->setPartnerPicture(chosen->avatar);
    connect(m_transcript, &TranscriptView::bubbleClicked, this, [this](const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        Tools::showOkToast(S::copySuccess(), {.context = this});
    });
    column->addWidget(m_transcript, 1);
    if (m_spec.aboveComposer)
        if (QWidget *bar = m_spec.aboveComposer(*chosen, m_chat))
            column->addWidget(bar);
    if (chosen->open) {
        m_composer = new InboxComposer(m_adapter.get(), *chosen, m_spec, m_chat);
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
        m_blocked->setFixedHeight(60);
        m_blocked->setBackgroundRole(QPalette::Base);
        m_blocked->setAutoFillBackground(true);
        m_blocked->setText(m_spec.notMessageable ? m_spec.notMessageable() : QString());
        column->addWidget(m_blocked);
    }
    m_emojiSlot = new QWidget(m_chat);
    m_emojiSlot->setFixedHeight(InboxEmojiHeight);
    auto *emojiLayout = new QVBoxLayout(m_emojiSlot);
    emojiLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_emojiSlot);
    m_stack->addWidget(m_chat);
    m_stack->setCurrentWidget(m_chat);

    if (Settings::isOpen())
        Settings::box().listen(m_adapter->messageKeys(chosen->key), m_transcript, [this] { reloadMessagesSoon(); });
    reloadMessages();
    refreshEmoji();
    if (m_spec.opened)
        m_spec.opened(*chosen);
}

// A burst of messages reads the chat again at most every InboxReloadEvery, and never sooner than
// InboxReloadShare times what the last reading took: each reading costs the whole chat, so reading
// it once per message would cost the square of the burst, and a long chat read every 100 ms would
// leave little time for anything else.
void InboxShell::reloadMessagesSoon()
{
    if (m_reloadSoon->isActive())
        return;
    const qint64 every = std::max(InboxReloadEvery, InboxReloadShare * m_lastReloadCost);
    const qint64 since = m_lastReload.isValid() ? m_lastReload.elapsed() : every;
    if (since >= every) {
        reloadMessages();
        return;
    }
    m_reloadSoon->start(int(every - since));
}

void InboxShell::reloadMessages()
{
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
    if (open && !m_emojiBox) {
        m_emojiBox = new EmojiBox([this](const QString &emoji) {
            if (m_composer)
                m_composer->append(emoji);
        }, m_emojiSlot);
        m_emojiSlot->layout()->addWidget(m_emojiBox);
    }
    m_emojiSlot->setVisible(open);
}

QWidget *InboxShell::buildHeader(const InboxConversation &conversation)
{
    m_header = new QWidget(m_chat);
    m_header->setFixedHeight(InboxHeaderHeight);
    m_header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *outer = new QHBoxLayout(m_header);
    outer->setContentsMargins(0, 0, 0, 0);
    m_headerContent = new QWidget(m_header);
    outer->addWidget(m_headerContent);
    auto *row = new QHBoxLayout(m_headerContent);
    row->setContentsMargins(12, 4, 12, 4);
    m_deviceButton = nullptr;
    if (!m_spec.headerTools) {
        // The conversation's device (a click chooses it), a link, and the partner.
        const std::optional<BrowserModel> device = Boxes::browsers().find(conversation.deviceId);
        if (device) {
            const QString deviceName = device->nick.isEmpty() ? device->name : device->nick;
            m_deviceButton = new QPushButton(m_headerContent);
            m_deviceButton->setObjectName(QStringLiteral("InboxDeviceAvatar"));
            m_deviceButton->setFlat(true);
            m_deviceButton->setCursor(Qt::PointingHandCursor);
            m_deviceButton->setFixedSize(InboxHeaderAvatar + 4, InboxHeaderAvatar + 4);
            m_deviceButton->setIconSize(QSize(InboxHeaderAvatar, InboxHeaderAvatar));
            m_deviceButton->setIcon(inboxDisc(deviceName, InboxHeaderAvatar, devicePixelRatioF()));
            m_deviceButton->setToolTip(PlainTip::of(deviceName));
            const qint64 id = device->id;
            connect(m_deviceButton, &QPushButton::clicked, this, [this, id] {
                if (m_spec.selectDevice)
                    m_spec.selectDevice(id);
            });
            row->addWidget(m_deviceButton);
        }
        row->addWidget(ChatIcons::label(ChatIcons::Link, 12, ChatPalette::Time, m_headerContent));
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
        row->addWidget(partner);
        row->addSpacing(4);
    }
    auto *names = new QVBoxLayout;
    auto *name = new QLabel(conversation.name, m_headerContent);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->setTextFormat(Qt::PlainText);
    m_partnerName = name;
    if (m_spec.partnerTip)
        name->setToolTip(PlainTip::of(m_spec.partnerTip(conversation)));
    if (m_spec.partnerMarks) {
        auto *titleRow = new QHBoxLayout;
        titleRow->setSpacing(4);
        titleRow->addWidget(name);
        for (QWidget *mark : m_spec.partnerMarks(conversation, m_headerContent))
            titleRow->addWidget(mark, 0, Qt::AlignVCenter);
        titleRow->addStretch();
        names->addLayout(titleRow);
    } else {
        names->addWidget(name);
    }
    if (m_spec.partnerSubtitle) {
        auto *lineRow = new QHBoxLayout;
        lineRow->setSpacing(4);
        if (m_spec.partnerMark)
            if (QWidget *mark = m_spec.partnerMark(conversation, m_headerContent))
                lineRow->addWidget(mark, 0, Qt::AlignVCenter);
        auto *line = new QLabel(m_headerContent);
        line->setObjectName(QStringLiteral("Muted"));
        line->setTextFormat(Qt::PlainText);
        m_partnerLine = line;
        lineRow->addWidget(line);
        lineRow->addStretch();
        names->addLayout(lineRow);
        refreshPartnerLine(line, conversation);
        if (m_spec.partnerFollow && Settings::isOpen())
            m_spec.partnerFollow(conversation, line, [this, line, conversation] { refreshPartnerLine(line, conversation); });
    } else {
        auto *time = new QLabel(Tools::timestampToStr(conversation.last), m_headerContent);
        time->setObjectName(QStringLiteral("Muted"));
        names->addWidget(time);
    }
    // The tile: the names (clickable with `openPartner`), then its trailing control, in a box of
    // `partnerTileWidth` when one is given.
    QBoxLayout *tileRow = row;
    if (m_spec.partnerTileWidth > 0) {
        auto *box = new QWidget(m_headerContent);
        box->setObjectName(QStringLiteral("InboxPartnerBox"));
        box->setFixedWidth(m_spec.partnerTileWidth);
        tileRow = new QHBoxLayout(box);
        tileRow->setContentsMargins(0, 0, 0, 0);
        tileRow->setSpacing(4);
        row->addWidget(box);
    }
    if (m_spec.openPartner) {
        const std::function<void(const InboxConversation &)> open = m_spec.openPartner;
        auto *tile = new InboxPartnerTile([open, conversation] { open(conversation); }, m_headerContent);
        names->setContentsMargins(0, 0, 0, 0);
        tile->setLayout(names);
        tileRow->addWidget(tile, m_spec.partnerTileWidth > 0 ? 1 : 0);
    } else {
        tileRow->addLayout(names, m_spec.partnerTileWidth > 0 ? 1 : 0);
    }
    QList<QPushButton *> leadButtons;
    if (m_spec.partnerTrailing)
        if (QWidget *trailing = m_spec.partnerTrailing(conversation, this, m_headerContent)) {
            tileRow->addWidget(trailing, 0, Qt::AlignVCenter);
            if (auto *button = qobject_cast<QPushButton *>(trailing))
                leadButtons << button;
        }
    if (m_spec.headerLead)
        for (QWidget *lead : m_spec.headerLead(conversation, m_headerContent)) {
            row->addWidget(lead, 0, Qt::AlignVCenter);
            if (auto *button = qobject_cast<QPushButton *>(lead))
                leadButtons << button;
        }
    if (m_spec.headerTools) {
        row->addStretch();
        const QList<QWidget *> tools = m_spec.headerTools(conversation, this, m_headerContent);
        m_buttons = leadButtons;
        for (QWidget *tool : tools) {
            row->addWidget(tool);
            if (auto *button = qobject_cast<QPushButton *>(tool))
                m_buttons << button;
        }
        m_headerContent->setVisible(width() > m_spec.headerMinWidth);
        return m_header;
    }
    const QString link = m_spec.profileLink ? m_spec.profileLink(conversation) : QString();
    auto *copy = ChatIcons::button(ChatIcons::Copy, m_headerContent);
    copy->setToolTip(PlainTip::of(link));
    copy->setEnabled(!link.isEmpty());
    connect(copy, &QPushButton::clicked, this, [this, link] {
        QGuiApplication::clipboard()->setText(link);
        Tools::showOkToast(S::copySuccess(), {.context = this});
    });
    row->addWidget(copy);
    row->addWidget(SysLanguages::chatImLangWidget(conversation.key.conversationId(), m_headerContent));
    row->addStretch();

    auto *home = ChatIcons::button(InboxHomeGlyph, m_headerContent);
    home->setToolTip(S::socialHome());
    home->setEnabled(!link.isEmpty());
    connect(home, &QPushButton::clicked, this, [this, link] {
        const Tools::LaunchResult opened = Tools::launchWebURL(link);
        if (!opened.ok)
            Tools::showFailToast(opened.msg, {.context = this});
    });
    auto *refresh = ChatIcons::button(InboxRefreshGlyph, m_headerContent);
    refresh->setToolTip(S::settingFresh());
    connect(refresh, &QPushButton::clicked, this, [this] { runAction(m_spec.refresh, &S::success); });
    auto *sync = ChatIcons::button(ChatIcons::History, m_headerContent);
    sync->setToolTip(S::d19());
    connect(sync, &QPushButton::clicked, this, [this] { runAction(m_spec.forceSync, &S::syncLate); });
    auto *locate = ChatIcons::button(ChatIcons::Position, m_headerContent);
    locate->setToolTip(S::location());
    connect(locate, &QPushButton::clicked, this, [this] {
        if (m_shown && m_spec.selectDevice)
            m_spec.selectDevice(m_shown->deviceId);
    });
    m_buttons = {home, refresh, sync, locate, copy};
    for (QPushButton *button : {home, refresh, sync, locate})
        row->addWidget(button);
    m_headerContent->setVisible(width() > m_spec.headerMinWidth);
    return m_header;
}

// One line, cut with an ellipsis; the whole text in its tooltip when cut.
void InboxShell::refreshPartnerLine(QLabel *line, const InboxConversation &conversation)
{
    const QString text = m_spec.partnerSubtitle(conversation).simplified();
    const QString shown = line->fontMetrics().elidedText(text, Qt::ElideRight, InboxPartnerLineWidth);
    line->setText(shown);
    line->setToolTip(shown == text ? QString() : PlainTip::of(text));
}

QCoro::Task<> InboxShell::runAction(std::function<QCoro::Task<ApiResult>(InboxConversation)> action,
                                    QString (*success)())
{
    if (!action || !m_shown)
        co_return;
    const InboxConversation conversation = *m_shown;
    const auto call = [action, conversation] { return action(conversation); };
    co_await CallToast::run(this, call, {.okText = success});
}

void InboxShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_headerContent && !m_spec.header)
        m_headerContent->setVisible(width() > m_spec.headerMinWidth);
}

// ---- InboxContactColumn ----------------------------------------------------------------------

InboxContactColumn::InboxContactColumn(std::shared_ptr<InboxAdapter> adapter, InboxShellSpec spec, Scope scope,
                                       QWidget *parent)
    : QWidget(parent)
    , m_adapter(std::move(adapter))
    , m_spec(std::move(spec))
    , m_scope(scope)
    , m_search(new QLineEdit(this))
{
    auto *delegate = new InboxConversationCard;
    delegate->chosen = [this]() -> ChatKey {
        const auto chosen = m_spec.selected ? m_spec.selected() : std::nullopt;
        return chosen ? chosen->key : ChatKey();
    };
    delegate->showDevice = scope == Scope::All;
    delegate->preview = [adapter = m_adapter](const InboxConversation &c) { return adapter->preview(c.key); };
    m_list = new CardList<InboxConversation>([](const InboxConversation &c) { return c.key.text(); }, delegate, this);
    m_list->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived); // a partner's picture came
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 0, 8, 0);
    if (scope == Scope::Device && !m_spec.tuneMenu.isEmpty()) {
        m_tune = ChatIcons::button(InboxTuneGlyph, this);
        m_tune->setObjectName(QStringLiteral("TuneMenu"));
        connect(m_tune, &QPushButton::clicked, this, &InboxContactColumn::openMenu);
        bar->addWidget(m_tune);
    }
    m_search->setClearButtonEnabled(true);
    if (Settings::isOpen())
        m_search->setText(Settings::box().get(searchKey()).toString());
    bar->addWidget(m_search, 1);
    if (scope == Scope::Device && m_spec.sendToAny) {
        m_sendToAny = ChatIcons::button(ChatIcons::Send, this);
        m_sendToAny->setObjectName(QStringLiteral("SendToAny"));
        connect(m_sendToAny, &QPushButton::clicked, this, [this] {
            if (const qint64 device = m_spec.device ? m_spec.device() : 0; device != 0)
                m_spec.sendToAny(device);
        });
        bar->addWidget(m_sendToAny);
    }
    column->addLayout(bar);
    column->addWidget(m_list, 1);
    if (scope == Scope::All) {
        m_list->setPull([this]() -> QCoro::Task<ApiResult> {
            if (m_spec.mergeAll)
                m_spec.mergeAll();
            co_return ApiResult{true, {}};
        });
    } else if (m_spec.reloadConversations) {
        m_list->setPull([this]() -> QCoro::Task<ApiResult> {
            const ApiResult answer = co_await m_spec.reloadConversations(m_spec.device ? m_spec.device() : 0);
            co_return answer;
        });
    }
    auto *empty = new QWidget;
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    if (scope == Scope::Device && !m_spec.tuneMenu.isEmpty()) {
        m_sync = new QPushButton(empty);
        m_sync->setObjectName(QStringLiteral("Primary"));
        connect(m_sync, &QPushButton::clicked, this, [this] { runMenuEntry(0); });
        emptyColumn->addWidget(m_sync, 0, Qt::AlignHCenter);
    } else {
        auto *none = new QLabel(S::noContent(), empty);
        none->setAlignment(Qt::AlignCenter);
        emptyColumn->addWidget(none);
    }
    emptyColumn->addStretch();
    m_list->setEmptyState(empty);

    connect(m_search, &QLineEdit::textEdited, this, [](const QString &text) {
        if (Settings::isOpen() && Settings::box().get(searchKey()).toString() != text)
            Settings::box().put(searchKey(), text);
    });
    connect(m_search, &QLineEdit::textChanged, this, [this] { reloadConversations(); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { m_search->clearFocus(); });
    connect(m_list, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &) {
        if (const InboxConversation *chosen = m_list->recordAt(index)) {
            const InboxConversation picked = *chosen;
            m_adapter->translate(picked.key);
            if (m_spec.select)
                m_spec.select(picked);
            m_list->redraw();
        }
    });
    if (Settings::isOpen()) {
        Settings::box().listen(m_spec.deviceKeys, this, [this] { reloadConversations(); });
        Settings::box().listen(m_spec.selectionKeys, this, [this] { m_list->redraw(); });
        // A card's latest-message line follows its conversation's messages.
        connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
            for (const QString &key : keys)
                if (m_previewKeys.contains(key)) {
                    m_list->redraw();
                    return;
                }
        });
        Settings::box().listen({searchKey()}, this, [this] {
            const QString text = Settings::box().get(searchKey()).toString();
            if (m_search->text() != text)
                m_search->setText(text);
        });
    }
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &InboxContactColumn::retranslate);
    retranslate();
    reloadConversations();
    const qint64 device = m_spec.device ? m_spec.device() : 0;
    if (scope == Scope::All) {
        // The merged list as the stored device lists have it now.
        if (m_spec.mergeAll)
            m_spec.mergeAll();
    } else if (device != 0 && m_spec.fetchConversations) {
        // The chosen device's conversations as the back-end has them now.
        m_spec.fetchConversations(device);
    }
}

void InboxContactColumn::retranslate()
{
    m_search->setPlaceholderText(S::searchContactFilter());
    if (m_tune)
        m_tune->setToolTip(S::syncContact());
    if (m_sendToAny)
        m_sendToAny->setToolTip(S::sendToAny());
    if (m_sync && !m_spec.tuneMenu.isEmpty())
        m_sync->setText(m_spec.tuneMenu.first().label());
}

void InboxContactColumn::sortMerged(QList<InboxConversation> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const InboxConversation &a, const InboxConversation &b) {
        if (a.last != b.last)
            return a.last > b.last;
        return a.key.conversationId() > b.key.conversationId();
    });
}

void InboxContactColumn::reloadConversations()
{
    const qint64 device = m_spec.device ? m_spec.device() : 0;
    if (m_followed)
        disconnect(m_followed);
    QList<InboxConversation> rows;
    if (m_scope == Scope::All) {
        if (Settings::isOpen() && m_spec.allKeys)
            m_followed = Settings::box().listen(m_spec.allKeys(), this, [this] { reloadConversations(); });
        if (device != 0 && m_spec.allConversations) {
            rows = m_spec.allConversations();
            sortMerged(rows);
        }
    } else {
        if (Settings::isOpen() && device != 0)
            m_followed =
                Settings::box().listen(m_adapter->conversationKeys(device), this, [this] { reloadConversations(); });
        if (device != 0)
            rows = m_adapter->conversations(device);
    }
    // Names are matched as written (capitals count), the text untrimmed.
    const QString needle = m_search->text();
    if (!needle.isEmpty())
        rows.removeIf([&](const InboxConversation &c) { return !c.name.contains(needle); });
    if (m_sync)
        m_sync->setVisible(device != 0);
    m_previewKeys.clear();
    for (const InboxConversation &c : std::as_const(rows))
        for (const QString &key : m_adapter->messageKeys(c.key))
            m_previewKeys.insert(key);
    m_list->setRows(rows);
}

void InboxContactColumn::openMenu()
{
    auto *menu = new QMenu(this);
    for (int i = 0; i < m_spec.tuneMenu.size(); ++i)
        menu->addAction(m_spec.tuneMenu.at(i).label(), this, [this, i] { runMenuEntry(i); });
    Ask::menu(this, menu, m_tune->mapToGlobal(QPoint(0, m_tune->height())));
}

QCoro::Task<> InboxContactColumn::runMenuEntry(int entry)
{
    const qint64 device = m_spec.device ? m_spec.device() : 0;
    if (entry < 0 || entry >= m_spec.tuneMenu.size() || device == 0 || !m_spec.tuneMenu.at(entry).run)
        co_return;
    const InboxShellSpec::MenuEntry item = m_spec.tuneMenu.at(entry);
    if (item.ask) {
        const QPointer<InboxContactColumn> self(this);
        const bool yes = co_await ConfirmDialog::ask(this, item.label(), item.ask(), S::delete_());
        if (!self || !yes)
            co_return;
    }
    const auto call = [item, device] { return item.run(device); };
    co_await CallToast::run(this, call, {.okText = item.okText});
}

QStringList InboxContactColumn::shownKeys() const
{
    QStringList keys;
    for (const InboxConversation &c : m_list->rows())
        keys << c.key.text();
    return keys;
}
