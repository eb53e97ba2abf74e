// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_composer.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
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
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/sys_tip.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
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
#include <QFrame>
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

// Builds the message composer under a conversation, a row of tools above a text field, and hands
// what the operator writes or picks to InboxSend. The constructor settles once which settings key
// holds the text, the conversation's own draft or a shared one, and edits are written to it while
// the settings are open. Texts, pictures and files take separate routes that meet in finishSend,
// which waits for the outcome and then clears or restores the field. Chosen pictures and
// screenshots first pass through the same caption dialog. The composer may be destroyed while a
// coroutine waits, so each checks a QPointer to it before touching members again.
constexpr int InboxToolsMinWidth = 360;
constexpr int InboxDotsEvery = 400; // milliseconds between two steps of the sending dots

// One picker for all composers, used for files and pictures alike. It is returned by reference so
// that the setter can replace it; while it is empty, the callers open the real dialog.
std::function<QString()> &inboxFilePicker()
{
    static std::function<QString()> picker;
    return picker;
}

// The counterpart for screenshots. The screen passed to it can be null, since takeScreenshot hands
// on whatever the widget reports.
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

// Looked up again for each text send and each refill of the language box; the composer keeps no
// copy of the code.
QString inboxSendLanguage(const ChatKey &chat)
{
    return SysLanguages::chatSendLang(chat.text()).code.toString();
}

} // namespace

void InboxComposer::setFilePicker(std::function<QString()> picker)
{
    inboxFilePicker() = std::move(picker);
}

// `adapter` must not be null: its groups are looked up already in the initialiser list.
// `conversation` is moved from there, so everything after reads m_conversation. A null m_record
// means the platform keeps no record of sends, and the button then shows no dots.
InboxComposer::InboxComposer(InboxAdapter *adapter, InboxConversation conversation, const InboxShellSpec &spec,
                             QWidget *parent)
    : QWidget(parent)
    , m_adapter(adapter)
    , m_conversation(std::move(conversation))
    , m_languageWidth(spec.sendLanguageWidth)
    , m_languageBlank(spec.sendLanguageBlank)
    , m_sendLook(spec.sendLook)
    , m_record(adapter->find<InboxSendingRecord>())
    , m_sharedText(adapter->group<InboxComposing>().sharedText(m_conversation.key))
    , m_tools(new QWidget(this))
    , m_toolItems(new QWidget(m_tools))
    , m_emoji(ChatIcons::button(Icons::Fa::FaceSmile, m_toolItems))
    , m_shot(ChatIcons::button(Icons::Fa::Desktop, m_toolItems))
    , m_picture(ChatIcons::button(Icons::Fa::Image, m_toolItems))
    , m_language(new ElidedComboBox(m_toolItems))
    , m_translate(new ToggleSwitch(m_toolItems))
    , m_send(new QPushButton(m_toolItems))
    , m_field(new QPlainTextEdit(this))
{
    // Of the 150 pixels the tool row takes 40; the field, the one item added with a stretch, gets
    // what is left.
    setFixedHeight(150);
    setAutoFillBackground(true);
    auto *column = BoxLayout::column(this, {}, 0);
    if (spec.composerGround == InboxShellSpec::ComposerGround::White) {
        setBackgroundRole(QPalette::Base);
        auto *rule = new QFrame(this);
        rule->setFrameShape(QFrame::HLine);
        rule->setObjectName(QStringLiteral("Separator"));
        column->addWidget(rule);
    }
    m_tools->setFixedHeight(40);
    // The row never widens the pane: a narrow one simply shows no tools.
    m_tools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *toolsLayout = BoxLayout::row(m_tools, {});
    // The tools sit in a widget of their own inside the row: hiding them on a narrow pane leaves
    // the row's 40 pixels in place, so the field keeps its height.
    toolsLayout->addWidget(m_toolItems);
    auto *row = BoxLayout::row(m_toolItems, {6, 4, 10, 4});
    row->addWidget(m_emoji);
    row->addWidget(m_shot);
    row->addWidget(m_picture);
    // Without this button m_file stays null, which the tip loop, retranslate and selectFile each
    // test for.
    if (spec.fileButton) {
        m_file = ChatIcons::button(spec.fileGlyph, m_toolItems);
        m_file->setObjectName(QStringLiteral("InboxFileButton"));
        connect(m_file, &QPushButton::clicked, this, &InboxComposer::selectFile);
        row->addWidget(m_file);
    }
    for (const InboxTool &tool : spec.composerTools)
        row->addWidget(InboxTools::make(tool, m_conversation, m_toolItems, m_toolItems));
    row->addStretch();
    row->addWidget(m_language);
    row->addWidget(m_translate);
    // Send: a plain button with its forward arrow.
    m_send->setIcon(Icons::faIcon(Icons::Fa::ArrowRight, 14, Theme::Icon));
    m_send->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_send);
    m_language->setMaximumWidth(m_languageWidth);
    // The entries, in the box and in its list, stand in the row's size: a size the theme's sheet
    // names (it sizes every text, so a font of the box's own would lose to it).
    if (spec.sendLanguagePt > 0)
        m_language->setProperty("typePt", spec.sendLanguagePt);
    if (spec.toolTipsAbove > 0) {
        // The buttons' tips open over them, clear of the text being written below.
        m_tips = new SysTipPopup(this, {.verticalOffset = qreal(spec.toolTipsAbove), .side = SysTip::Side::Above});
        // eventFilter treats whatever it watches, apart from the field and its viewport, as one of
        // these buttons. An object of another type given this filter would break its cast.
        for (QWidget *button : std::initializer_list<QWidget *>{m_emoji, m_shot, m_picture, m_file, m_translate, m_send})
            if (button)
                button->installEventFilter(this);
    }
    column->addWidget(m_tools);
    column->addWidget(m_field, 1);
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->document()->setDocumentMargin(8); // the text clear of the pane's edges
    m_field->setObjectName(QStringLiteral("ComposerField")); // the style sheet sets the typed text's size
    m_field->installEventFilter(this);
    // Clicks land on the field's viewport; one there closes the emoji panel even when the field
    // already has the focus.
    m_field->viewport()->installEventFilter(this);

    const ChatKey chat = m_conversation.key;
    // The key is chosen here for the composer's whole life; the lambdas below hold copies of it.
    const Settings::Key<QString> text = m_sharedText ? *m_sharedText : inboxDraft(chat);
    if (Settings::isOpen()) {
        if (m_sharedText) {
            // Text written into the shared key elsewhere (the emoji picker, another screen) shows here.
            text.listen(this, [this, text] { mirror(text.get()); });
        } else {
            // Loaded before textChanged is connected, so showing the stored draft does not write
            // it back.
            m_field->setPlainText(text.get());
        }
        m_translate->setChecked(WsChat::trSend.get());
        WsChat::trSend.listen(this, [this] {
            // Without the block, a change coming from the setting would run the toggled handler
            // and set the setting again. The blocked handler would also have refreshed the tools,
            // hence the call below.
            const QSignalBlocker block(m_translate);
            m_translate->setChecked(WsChat::trSend.get());
            refreshTools();
        });
    }
    // The comparison ends the round trip with a shared key: text that mirror() has just put into
    // the field equals the stored text and is not written again.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this, text] {
        if (Settings::isOpen() && text.get() != m_field->toPlainText())
            text.set(m_field->toPlainText());
    });
    connect(m_translate, &QCheckBox::toggled, this, [this](bool on) {
        refreshTools();
        if (Settings::isOpen())
            WsChat::trSend.set(on);
    });
    // `activated` is raised by the operator's choice and not by setCurrentIndex, so refilling the
    // box in retranslate stores nothing.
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
        // The button asks busy(), which counts the platform's record too; Enter goes straight to
        // sendText, which asks InboxSend alone.
        if (busy()) {
            sayWaiting();
            return;
        }
        sendText();
    });
    // m_dots exists only together with a record, so a null timer later stands for a button with a
    // plain label.
    if (m_record) {
        // The dots move while a send is on its way; once it is over, Send comes back.
        m_dots = new QTimer(this);
        m_dots->setInterval(InboxDotsEvery);
        connect(m_dots, &QTimer::timeout, this, [this] {
            ++m_dotPhase;
            refreshSendButton();
        });
        // The record can change without this composer sending anything; listening to its keys
        // starts and ends the dots then too.
        if (Settings::isOpen())
            Settings::box().listen(m_record->sendingKeys(chat), this, [this] { refreshSendButton(); });
    }
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &InboxComposer::retranslate);
    // Comes last because it needs the widgets and the timer made above: it sizes and labels the
    // button, fills the language box and sets which tools show.
    retranslate();
}

// The phase wraps by its remainder: 0 gives one dot, 1 two, 2 three, and 3 is back to one. The
// caller can therefore keep counting up.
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
    return InboxSend::busy(m_conversation.key) || (m_record && m_record->sending(m_conversation.key));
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
    // Started only when idle: this method also runs on each timeout and record change, and
    // starting a running timer begins its interval anew.
    if (waiting && !m_dots->isActive())
        m_dots->start();
    if (!waiting) {
        m_dots->stop();
        // The next send then begins with one dot again.
        m_dotPhase = 0;
    }
    m_send->setText(waiting ? waitingDots(m_dotPhase) : S::send());
}

// Gives the button a minimum width that fits both labels, so it does not shrink and grow as they
// alternate. Each label is put into the button, measured and the shown one restored: hints of 60
// and 48 give a minimum of 60.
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
    // Has to come before the refresh: measuring puts the old label back, and the refresh then
    // writes the one in the new language.
    fitSendButton();
    refreshSendButton();
    m_translate->setToolTip(S::d8());
    m_picture->setToolTip(S::selectImg());
    m_shot->setToolTip(S::screenshot());
    if (m_file)
        m_file->setToolTip(S::selectFile());
    const QSignalBlocker block(m_language);
    m_language->clear();
    // Taken from the stored choice, as clear() has just dropped the box's own selection. If no
    // entry has this code, the first one added stays current.
    const QString chosen = inboxSendLanguage(m_conversation.key);
    for (const TrLanguage &language : SysLanguages::trLanguages()) {
        const QString code = language.code.toString();
        // With the leading blank, a language named English with code en reads " English (en)". The
        // bare code is the entry's data, which is what choosing it stores.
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
    // The bound itself counts as too narrow: at a width of 360 the tools are hidden, at 361 they
    // show.
    m_toolItems->setVisible(width() > InboxToolsMinWidth);
}

void InboxComposer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshTools();
}

void InboxComposer::mirror(const QString &stored)
{
    // When the stored text is what the field itself has just written, nothing is touched; setting
    // it again would throw the cursor to the end while the operator types in the middle.
    if (stored != m_field->toPlainText()) {
        m_field->setPlainText(stored);
        m_field->moveCursor(QTextCursor::End);
    }
}

// The insertion raises textChanged, so appended text is stored just like typed text.
void InboxComposer::append(const QString &text)
{
    m_field->moveCursor(QTextCursor::End);
    m_field->insertPlainText(text);
}

// Does three jobs: shows the buttons' tips, sends on Enter, and closes the emoji panel when the
// operator turns to the field. Returning true swallows the event; the rest go on to their widget.
bool InboxComposer::eventFilter(QObject *watched, QEvent *event)
{
    if (m_tips && watched != m_field && watched != m_field->viewport()) {
        auto *button = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::ToolTip) {
            // In place of the toolkit's tip, after the same wait.
            if (!button->toolTip().isEmpty())
                m_tips->showAt(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()), button->toolTip());
            // Swallowed even when the tip is empty, so the toolkit's own tip does not open beside
            // this one.
            return true;
        }
        // These events are not swallowed: the tip goes away and the press still reaches the
        // button.
        if (event->type() == QEvent::Leave || event->type() == QEvent::Hide || event->type() == QEvent::MouseButtonPress)
            m_tips->leave();
    }
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift with Enter passes through to the field as a line break. Only Shift is tested, so
        // the keypad's Enter, which carries a modifier of its own, sends as well.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            sendText();
            return true;
        }
    }
    const bool clicked = watched == m_field->viewport() && event->type() == QEvent::MouseButtonPress;
    if ((clicked || (watched == m_field && event->type() == QEvent::FocusIn)) && Settings::isOpen()
        && WsChat::emojiOpen.get())
        WsChat::emojiOpen.set(false);
    return QWidget::eventFilter(watched, event);
}

// Text, translation switch and language are read at the moment of sending. A blank text skips the
// busy notice and is still passed to InboxSend.
QCoro::Task<> InboxComposer::sendText()
{
    QPointer<InboxComposer> self(this);
    const QString text = m_field->toPlainText();
    // One send at a time: a second Enter while the text is on its way would send it twice.
    if (!text.trimmed().isEmpty() && InboxSend::busy(m_conversation.key)) {
        sayWaiting();
        co_return;
    }
    co_await finishSend(InboxSend::sendText(m_adapter, m_sendLook, m_conversation.key, m_conversation.deviceId, text,
                                            m_translate->isChecked(), inboxSendLanguage(m_conversation.key), self.get()),
                        text);
}

QCoro::Task<> InboxComposer::sendPicture(QString path, QString caption)
{
    QPointer<InboxComposer> self(this);
    // Tested here and not when the dialog opens, because another send may have begun while the
    // caption was being typed.
    if (InboxSend::busy(m_conversation.key)) {
        sayWaiting();
        co_return;
    }
    // Read before the send call, which may empty the shared text and with it the field; finishSend
    // needs the earlier text to restore it.
    const QString typed = m_field->toPlainText();
    co_await finishSend(InboxSend::sendPicture(m_adapter, m_sendLook, m_conversation.key, m_conversation.deviceId, path,
                                               caption, self.get()),
                        typed);
}

QCoro::Task<> InboxComposer::sendFile(QString path, InboxOutgoing::Kind kind)
{
    QPointer<InboxComposer> self(this);
    if (InboxSend::busy(m_conversation.key)) {
        sayWaiting();
        co_return;
    }
    const QString typed = m_field->toPlainText();
    co_await finishSend(
        InboxSend::sendFile(m_adapter, m_sendLook, m_conversation.key, m_conversation.deviceId, path, kind, self.get()),
        typed);
}

// QCoro tasks start when they are called, so `sending` is already under way here and the first
// refresh can show it. After a failure `typed` returns only to an empty field: anything the
// operator has written meanwhile stays.
QCoro::Task<> InboxComposer::finishSend(QCoro::Task<InboxSend::Outcome> sending, QString typed)
{
    QPointer<InboxComposer> self(this);
    refreshSendButton();
    const InboxSend::Outcome outcome = co_await std::move(sending);
    if (!self)
        co_return;
    self->refreshSendButton();
    // What went out (a text, a picture, a file) empties the field; a failed send keeps it to try
    // again, even where the send call emptied the shared text on its way (the field writes it back).
    if (outcome.sent)
        self->m_field->clear();
    else if (self->m_field->toPlainText().isEmpty() && !typed.isEmpty())
        self->m_field->setPlainText(typed);
}

QCoro::Task<> InboxComposer::selectFile()
{
    if (!m_file)
        co_return;
    QPointer<InboxComposer> self(this);
    // The second pair of parentheses calls the installed picker, which answers at once; otherwise
    // the coroutine waits for the dialog.
    const QString path = inboxFilePicker() ? inboxFilePicker()() : co_await Ask::openFile(this, {S::selectFile()});
    if (!self)
        co_return;
    if (path.isEmpty()) {
        logger().info(QStringLiteral("取消文件选择"));
        co_return;
    }
    const InboxOutgoing::Kind kind = m_adapter->group<InboxComposing>().fileSentAs(path);
    if (kind == InboxOutgoing::Kind::Voice) {
        // Not awaited: the send runs on by itself and reports through finishSend.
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
    // The name filter applies to the dialog alone; a path from an installed picker is taken as
    // given.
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
    // The caption is typed in the dialog (it opens empty) and sent as it is, untranslated.
    QPointer<InboxComposer> self(this);
    // The dialog's callback may come after the composer is gone, so it holds the QPointer and not
    // a bare `this`.
    auto *dialog = new ImageSend(path, QString(), [self, path](const QString &caption) {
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
    // which is saved into the cache folder and shown in the picture dialog for its caption.
    QScreen *screen = this->screen();
    const QPixmap shot = inboxScreenGrabber() ? inboxScreenGrabber()(screen)
                                              : (screen ? screen->grabWindow(0) : QPixmap());
    // Reached with a null pixmap when there is no screen to grab or the grab gave nothing; no
    // window opens then.
    if (shot.isNull()) {
        logger().info(QStringLiteral("剪切板数据为空"));
        return;
    }
    // Named by the current time in milliseconds, such as 1700000000000.jpg, so shots taken at
    // different moments do not overwrite each other.
    const QString path = Tools::cachePath() + QStringLiteral("/%1.jpg").arg(QDateTime::currentMSecsSinceEpoch());
    // Made without a parent, so it is a window of its own that can cover the whole screen;
    // WA_DeleteOnClose frees it.
    auto *capture = new RegionCapture(shot, path);
    capture->setAttribute(Qt::WA_DeleteOnClose);
    capture->setGeometry(screen ? screen->geometry() : QRect(QPoint(), shot.size()));
    m_capture = capture;
    connect(capture, &RegionCapture::cancelled, this, [] { logger().info(QStringLiteral("剪切板数据为空")); });
    // With `this` as the connection's context, Qt drops it when the composer is destroyed, so the
    // captured pointer is not used afterwards.
    connect(capture, &RegionCapture::captured, this, [this](const QString &saved) {
        logger().info(saved);
        confirmPicture(saved);
    });
    capture->show();
    // Showing a window does not by itself give it the keyboard; activation and focus are asked for
    // so that keys go to the capture.
    capture->activateWindow();
    capture->setFocus();
}
