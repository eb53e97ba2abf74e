// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "input_area.h"

#include "wa_send.h"

#include "kit/chat/attachment_dialog.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/region_capture.h"
#include "kit/chat/toggle_switch.h"

#include "api/file_api.h"
#include "api/im_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"
#include "service/uploads.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "websocket/ws_chat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeDatabase>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

std::function<QString(bool)> &filePicker()
{
    static std::function<QString(bool)> picker;
    return picker;
}

constexpr auto LongToast = std::chrono::seconds(10);
constexpr int NarrowWidth = 360;
constexpr int DotsInterval = 400; // ms between two steps of the waiting dots

QString dots(int phase)
{
    // One, two, then three dots, each in the place it keeps (a figure space holds a missing one).
    QStringList out;
    for (int i = 0; i < 3; ++i)
        out << (i <= phase % 3 ? QStringLiteral("\u2022") : QStringLiteral("\u2007"));
    return out.join(QLatin1Char(' '));
}

} // namespace

void InputArea::setFilePicker(std::function<QString(bool image)> picker)
{
    filePicker() = std::move(picker);
}

InputArea::InputArea(const QString &chatKey, QWidget *parent)
    : QWidget(parent)
    , m_chatKey(chatKey)
    , m_tools(new QWidget(this))
    , m_toolItems(new QWidget(m_tools))
    , m_emoji(ChatIcons::button(ChatIcons::Smile, m_toolItems))
    , m_shot(ChatIcons::button(ChatIcons::Scissors, m_toolItems))
    , m_image(ChatIcons::button(ChatIcons::Image, m_toolItems))
    , m_file(ChatIcons::button(ChatIcons::Clip, m_toolItems))
    , m_language(new QComboBox(m_toolItems))
    , m_translate(new ToggleSwitch(m_toolItems))
    , m_send(new QPushButton(m_toolItems))
    , m_field(new QPlainTextEdit(this))
    , m_dots(new QTimer(this))
{
    setFixedHeight(150);
    m_device = Boxes::browsers().find(WsMessageExt::deviceIdOf(chatKey));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 0, 8, 8);
    column->setSpacing(0);
    m_tools->setFixedHeight(40);
    auto *holder = new QHBoxLayout(m_tools);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(m_toolItems);
    // The tools never hold the chat wide: below their width the row is left empty.
    m_toolItems->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(m_toolItems);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_emoji);
    row->addWidget(m_shot);
    row->addWidget(m_image);
    row->addWidget(m_file);
    row->addStretch();
    m_language->setMaximumWidth(110);
    row->addWidget(m_language);
    row->addWidget(m_translate);
    m_send->setObjectName(QStringLiteral("Primary"));
    m_send->setIcon(Icons::faIcon(ChatIcons::Send, 14, Qt::white));
    m_send->setLayoutDirection(Qt::RightToLeft);
    m_send->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_send);
    column->addWidget(m_tools);
    column->addWidget(m_field, 1);
    m_field->viewport()->installEventFilter(this);
    m_field->installEventFilter(this);
    m_dots->setInterval(DotsInterval);

    m_translate->setChecked(WsChat::trSend.get());
    m_language->setVisible(m_translate->isChecked());
    retranslate();

    connect(m_emoji, &QPushButton::clicked, this, [] { WsChat::emojiOpen.set(!WsChat::emojiOpen.get()); });
    connect(m_shot, &QPushButton::clicked, this, &InputArea::screenCut);
    connect(m_image, &QPushButton::clicked, this, &InputArea::selectImg);
    connect(m_file, &QPushButton::clicked, this, &InputArea::selectFile);
    connect(m_translate, &QCheckBox::toggled, this, [this](bool on) {
        WsChat::trSend.set(on);
        m_language->setVisible(on);
    });
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { Settings::chatMeSendLang(m_chatKey).set(m_language->itemData(index).toString()); });
    connect(m_send, &QPushButton::clicked, this, [this] {
        if (sending()) {
            sendWatting();
            return;
        }
        sendTextMessage();
    });
    // While a send runs the dots move; once the flag is down or too old, Send comes back.
    connect(m_dots, &QTimer::timeout, this, [this] {
        ++m_dotPhase;
        refreshSendButton();
    });
    // The field and `input` mirror each other.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        if (WsChat::input.get() != m_field->toPlainText())
            WsChat::input.set(m_field->toPlainText());
    });
    WsChat::input.listen(this, [this] { updateInput(); });
    Settings::box().listen({Topic::currentChatSending(chatKey)}, this, [this] { refreshSendButton(); });
    WsChat::trSend.listen(this, [this] {
        const QSignalBlocker block(m_translate);
        m_translate->setChecked(WsChat::trSend.get());
        m_language->setVisible(m_translate->isChecked());
    });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &InputArea::retranslate);
}

void InputArea::updateInput()
{
    const QString text = WsChat::input.get();
    if (text != m_field->toPlainText()) {
        m_field->setPlainText(text);
        m_field->moveCursor(QTextCursor::End);
    }
}

void InputArea::sendWatting()
{
    Tools::showInfoToast(S::wattingMessage(), {.context = this});
}

void InputArea::fillLanguages()
{
    const QSignalBlocker block(m_language);
    m_language->clear();
    const QString current = SysLanguages::chatSendLang(m_chatKey).code.toString();
    for (const TrLanguage &l : SysLanguages::trLanguages()) {
        m_language->addItem(QStringLiteral("%1 (%2)").arg(SysLanguages::shownName(l), l.code.toString()),
                            l.code.toString());
        if (l.code == current)
            m_language->setCurrentIndex(m_language->count() - 1);
    }
}

void InputArea::retranslate()
{
    m_shot->setToolTip(S::screenshot());
    m_image->setToolTip(S::selectImg());
    m_file->setToolTip(S::selectFile());
    m_translate->setToolTip(S::d8());
    fillLanguages();
    refreshSendButton();
}

bool InputArea::sending() const
{
    return WsChat::isSending(Settings::box().get(Topic::currentChatSending(m_chatKey)).toString(),
                             QDateTime::currentMSecsSinceEpoch() * 1000);
}

void InputArea::refreshSendButton()
{
    const bool busy = sending();
    if (busy && !m_dots->isActive())
        m_dots->start();
    if (!busy) {
        m_dots->stop();
        m_dotPhase = 0;
    }
    // The same width in both states, so the row does not jump.
    const QFontMetrics metrics(m_send->font());
    m_send->setMinimumWidth(std::max(metrics.horizontalAdvance(S::send()), metrics.horizontalAdvance(dots(2))) + 56);
    m_send->setText(busy ? dots(m_dotPhase) : S::send());
}

void InputArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A narrow chat keeps the row but leaves it empty; the field still works.
    m_toolItems->setVisible(width() > NarrowWidth);
}

bool InputArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field->viewport() && event->type() == QEvent::MouseButtonPress)
        WsChat::emojiOpen.set(false);
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            // Enter sends whatever the flag says; only a text of this area on its way holds it.
            sendTextMessage();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> InputArea::sendMediaUnderFlag(QString path, qint64 mtype, QString caption)
{
    // The flag is up before the upload starts and down once the send is over, whatever happened.
    const QString key = m_chatKey;
    WsChat::toggleChatSend(key, true);
    co_await sendMedia(path, mtype, caption);
    WsChat::toggleChatSend(key, false);
}

void InputArea::delivered(const WaSend::Result &sent)
{
    if (sent.step == WaSend::Result::Step::NotReady)
        return;
    if (sent.sent()) {
        m_field->clear();
        return;
    }
    // The text stays in the field for another try.
    Tools::showWarnToast(sent.msg, {.context = this, .toastDuration = LongToast});
}

QCoro::Task<> InputArea::sendTextMessage()
{
    const QString text = m_field->toPlainText().trimmed();
    if (text.isEmpty())
        co_return;
    // The text stays in the field until the back-end took it: a second Enter meanwhile would send
    // it twice.
    if (m_sendingText) {
        sendWatting();
        co_return;
    }
    m_sendingText = true;
    QPointer<InputArea> self(this);
    const QString key = m_chatKey;
    WsChat::toggleChatSend(key, true);
    if (m_device) {
        const WaSend::Result sent = co_await WaSend::text(key, *m_device, text);
        if (self)
            self->delivered(sent);
    }
    WsChat::toggleChatSend(key, false);
    if (self)
        self->m_sendingText = false;
}

QCoro::Task<> InputArea::sendMedia(QString path, qint64 mtype, QString caption)
{
    QPointer<InputArea> self(this);
    const Tools::ChatUpload upload = co_await Tools::uploadChatMedia(path);
    if (!self)
        co_return;
    if (!upload.ok) {
        // A document's failure shows for the toast's usual time, the others' longer.
        Tools::ToastOptions shown{.context = this};
        if (mtype != WsKind::Document)
            shown.toastDuration = LongToast;
        Tools::showFailToast(upload.msg, shown);
        co_return;
    }
    if (!m_device)
        co_return;
    const WaSend::Result sent = co_await WaSend::media(m_chatKey, *m_device, mtype, upload.value, path, caption);
    if (!self)
        co_return;
    if (sent.step == WaSend::Result::Step::LookupFailed) {
        Tools::showFailToast(sent.msg, {.context = this});
        co_return;
    }
    delivered(sent);
}

QCoro::Task<> InputArea::sendImgMessage(QString path, QString caption)
{
    return sendMediaUnderFlag(path, WsKind::Image, caption);
}

QCoro::Task<> InputArea::sendDocumentMessage(QString path)
{
    return sendMediaUnderFlag(path, WsKind::Document, QString());
}

QCoro::Task<> InputArea::sendVideoMessage(QString path)
{
    return sendMediaUnderFlag(path, WsKind::Video, QString());
}

QCoro::Task<> InputArea::sendVoiceMessage(QString path)
{
    return sendMediaUnderFlag(path, WsKind::Audio, QString());
}

QString InputArea::fileKind(const QString &path)
{
    if (path.endsWith(QLatin1String(".mp4")) || path.endsWith(QLatin1String(".mov")))
        return QStringLiteral("video");
    if (path.endsWith(QLatin1String(".mp3")) || path.endsWith(QLatin1String(".opus")))
        return QStringLiteral("voice");
    return QStringLiteral("document");
}

void InputArea::openDialog(AttachmentDialog *dialog)
{
    m_dialog = dialog;
    dialog->openOver(this);
}

void InputArea::selectImg()
{
    QPointer<InputArea> self(this);
    const QString path =
        filePicker() ? filePicker()(true)
                     : QFileDialog::getOpenFileName(this, S::selectImg(), QString(),
                                                    QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp)"));
    if (path.isEmpty() || !self) {
        logger().info(QStringLiteral("取消文件选择"));
        return;
    }
    openDialog(new ImageSend(path, [self, path](const QString &caption) {
        if (self)
            self->sendImgMessage(path, caption);
    }));
}

void InputArea::selectFile()
{
    QPointer<InputArea> self(this);
    const QString path = filePicker() ? filePicker()(false) : QFileDialog::getOpenFileName(this, S::selectFile());
    if (path.isEmpty() || !self) {
        logger().info(QStringLiteral("取消文件选择"));
        return;
    }
    const QString kind = fileKind(path);
    if (kind == QLatin1String("voice")) {
        sendVoiceMessage(path);
        return;
    }
    // The dialog's caption does not go out with a video or a document.
    openDialog(new FileSend(path, [self, path, kind](const QString &) {
        if (!self)
            return;
        if (kind == QLatin1String("video"))
            self->sendVideoMessage(path);
        else
            self->sendDocumentMessage(path);
    }));
}

void InputArea::screenCut()
{
    // A still picture of the screen the window stands on; the operator picks the part to send,
    // which is saved into the cache folder.
    QScreen *screen = this->screen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull()) {
        logger().info(QStringLiteral("剪切板数据为空"));
        return;
    }
    const QString path = Tools::cachePath() + QStringLiteral("/%1.jpg").arg(QDateTime::currentMSecsSinceEpoch());
    auto *capture = new RegionCapture(shot, path);
    capture->setGeometry(screen->geometry());
    connect(capture, &RegionCapture::cancelled, this, [] { logger().info(QStringLiteral("剪切板数据为空")); });
    connect(capture, &RegionCapture::captured, this, [this](const QString &saved) {
        logger().info(saved);
        QPointer<InputArea> self(this);
        openDialog(new ImageSend(saved, [self, saved](const QString &caption) {
            if (self)
                self->sendImgMessage(saved, caption);
        }));
    });
    capture->show();
    capture->activateWindow();
    capture->setFocus();
}
