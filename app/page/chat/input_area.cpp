// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "input_area.h"

#include "region_capture.h"

#include "attachment_dialog.h"
#include "chat_icons.h"

#include "api/file_api.h"
#include "api/im_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"
#include "util/service/uploads.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "util/view/icon_fonts.h"
#include "util/view/toasts.h"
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

} // namespace

void InputArea::setFilePicker(std::function<QString(bool image)> picker)
{
    filePicker() = std::move(picker);
}

InputArea::InputArea(const QString &chatKey, QWidget *parent)
    : QWidget(parent)
    , m_chatKey(chatKey)
    , m_tools(new QWidget(this))
    , m_emoji(ChatIcons::button(ChatIcons::Smile, m_tools))
    , m_shot(ChatIcons::button(ChatIcons::Scissors, m_tools))
    , m_image(ChatIcons::button(ChatIcons::Image, m_tools))
    , m_file(ChatIcons::button(ChatIcons::Clip, m_tools))
    , m_language(new QComboBox(m_tools))
    , m_translate(new QCheckBox(m_tools))
    , m_send(new QPushButton(m_tools))
    , m_field(new QPlainTextEdit(this))
{
    setFixedHeight(150);
    m_device = DBUtil::instance->browser->record<BrowserModel>(QString::number(WsMessageExt::deviceIdOf(chatKey)));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 0, 8, 8);
    column->setSpacing(0);
    m_tools->setFixedHeight(40);
    auto *row = new QHBoxLayout(m_tools);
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
    m_field->installEventFilter(this);

    m_translate->setChecked(WsChat::trSend.get());
    m_language->setVisible(m_translate->isChecked());
    retranslate();
    refreshSendButton();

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
        if (WsChat::isSending(Settings::box().get(Topic::currentChatSending(m_chatKey)).toString(),
                              QDateTime::currentMSecsSinceEpoch() * 1000)) {
            Tools::showInfoToast(S::wattingMessage(), {.context = this});
            return;
        }
        sendTextMessage();
    });
    // The field and `input` mirror each other.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        if (WsChat::input.get() != m_field->toPlainText())
            WsChat::input.set(m_field->toPlainText());
    });
    WsChat::input.listen(this, [this] {
        const QString text = WsChat::input.get();
        if (text != m_field->toPlainText()) {
            m_field->setPlainText(text);
            m_field->moveCursor(QTextCursor::End);
        }
    });
    Settings::box().listen({Topic::currentChatSending(chatKey)}, this, [this] { refreshSendButton(); });
    WsChat::trSend.listen(this, [this] {
        const QSignalBlocker block(m_translate);
        m_translate->setChecked(WsChat::trSend.get());
        m_language->setVisible(m_translate->isChecked());
    });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &InputArea::retranslate);
}

void InputArea::fillLanguages()
{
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

void InputArea::refreshSendButton()
{
    const bool sending = WsChat::isSending(Settings::box().get(Topic::currentChatSending(m_chatKey)).toString(),
                                           QDateTime::currentMSecsSinceEpoch() * 1000);
    m_send->setText(sending ? QStringLiteral("• • •") : S::send());
}

void InputArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tools->setVisible(width() > 360);
}

bool InputArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn)
            WsChat::emojiOpen.set(false);
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && !(key->modifiers() & Qt::ShiftModifier)) {
                // Enter sends whatever the flag says (only the button looks at it).
                sendTextMessage();
                return true;
            }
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

QCoro::Task<InputArea::Prepared> InputArea::prepare(qint64 mtype)
{
    QPointer<InputArea> self(this);
    if (!m_device)
        co_return Prepared{};
    bool ok = false;
    const qint64 account = m_device->account.toLongLong(&ok);
    if (!ok || account == 0)
        co_return Prepared{};
    if (!m_device->taskRun) {
        const qint64 id = m_device->id;
        co_await ImApi::apiBrowserTaskRunToggle(id, true);
        if (!self)
            co_return Prepared{};
    }
    WsMessage m = WsMessageExt::make(mtype, QString(), QString::number(account) + WsMessageExt::PersonSuffix,
                                     WsMessageExt::chatJid(m_chatKey), false,
                                     WsMessageParticle{m_device->nick, account});
    m.time = QDateTime::currentSecsSinceEpoch();
    co_return Prepared{true, m};
}

QCoro::Task<> InputArea::deliver(WsMessage message)
{
    QPointer<InputArea> self(this);
    const ApiResult sent = co_await WsChat::sendMessage(m_chatKey, message);
    if (!self)
        co_return;
    if (sent.ok) {
        m_field->clear();
        co_return;
    }
    // The text stays in the field for another try.
    Tools::showWarnToast(sent.msg, {.context = this, .toastDuration = LongToast});
}

QCoro::Task<> InputArea::sendTextMessage()
{
    const QString text = m_field->toPlainText().trimmed();
    if (text.isEmpty())
        co_return;
    QPointer<InputArea> self(this);
    WsChat::toggleChatSend(m_chatKey, true);
    const QString key = m_chatKey;
    Prepared p = co_await prepare(WsKind::Text);
    if (p.ok && self) {
        p.message.conversation = WsMessageConversation{text};
        p.message.id = WsMessageExt::genId(p.message);
        co_await deliver(p.message);
    }
    WsChat::toggleChatSend(key, false);
}

QCoro::Task<> InputArea::sendMedia(QString path, qint64 mtype, QString caption)
{
    QPointer<InputArea> self(this);
    const Tools::ChatUpload upload = co_await Tools::uploadChatMedia(path);
    if (!self)
        co_return;
    if (!upload.ok) {
        Tools::showFailToast(upload.msg, {.context = this, .toastDuration = LongToast});
        co_return;
    }
    const QString digest = upload.value;
    QString fileName;
    QString mime;
    if (mtype == WsKind::Document) {
        logger().info(QStringLiteral("chat document uploaded: %1").arg(digest));
        const auto files = co_await FileApi::apiFileByMd5s(digest);
        if (!self)
            co_return;
        if (!files.ok) {
            Tools::showFailToast(files.msg, {.context = this});
            co_return;
        }
        fileName = files.value.isEmpty() ? QFileInfo(path).fileName() : files.value.first().name;
        mime = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name();
        if (mime == QLatin1String("application/octet-stream"))
            mime.clear();
    }
    co_await Tools::autoSaveFile(digest, path);
    if (!self)
        co_return;
    Prepared p = co_await prepare(mtype);
    if (!p.ok || !self)
        co_return;
    const WsMessageMedia media{digest, std::nullopt};
    switch (mtype) {
    case WsKind::Image:
        p.message.image = WsMessageImage{media, caption};
        break;
    case WsKind::Document:
        p.message.document = WsMessageDocument{media, mime, fileName, QString()};
        break;
    case WsKind::Audio:
        p.message.audio = WsMessageAudio{media, std::nullopt};
        break;
    case WsKind::Video:
        p.message.video = WsMessageVideo{media, std::nullopt, QString(), std::nullopt};
        break;
    default:
        co_return;
    }
    co_await deliver(p.message);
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

void InputArea::selectImg()
{
    const QString path =
        filePicker() ? filePicker()(true)
                     : QFileDialog::getOpenFileName(this, S::selectImg(), QString(),
                                                    QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp)"));
    if (path.isEmpty()) {
        logger().info(QStringLiteral("取消文件选择"));
        return;
    }
    auto *dialog = new AttachmentDialog(AttachmentDialog::Kind::Image, path, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, path] { sendImgMessage(path, dialog->caption()); });
    dialog->open();
}

void InputArea::selectFile()
{
    const QString path = filePicker() ? filePicker()(false) : QFileDialog::getOpenFileName(this, S::selectFile());
    if (path.isEmpty()) {
        logger().info(QStringLiteral("取消文件选择"));
        return;
    }
    const QString kind = fileKind(path);
    if (kind == QLatin1String("voice")) {
        sendVoiceMessage(path);
        return;
    }
    auto *dialog = new AttachmentDialog(AttachmentDialog::Kind::File, path, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, path, kind] {
        if (kind == QLatin1String("video"))
            sendVideoMessage(path);
        else
            sendDocumentMessage(path);
    });
    dialog->open();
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
        auto *dialog = new AttachmentDialog(AttachmentDialog::Kind::Image, saved, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this, [this, dialog, saved] { sendImgMessage(saved, dialog->caption()); });
        dialog->open();
    });
    capture->show();
    capture->activateWindow();
    capture->setFocus();
}
