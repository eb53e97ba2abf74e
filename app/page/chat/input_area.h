// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/chat/attachment_dialog.h"
#include "wa_send.h"

#include "model/browser_model.h"
#include "model/wa_message.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The composer of one chat: a tool row (emoji, screen capture, image, file, send language,
// automatic translation, send) over a text field. The field shares its text with the settings key
// `input`, so the emoji picker can append to it. Every send runs under the chat's sending flag.
class InputArea : public QWidget
{
    Q_OBJECT
public:
    explicit InputArea(const QString &chatKey, QWidget *parent = nullptr);

    QPlainTextEdit *field() const { return m_field; }
    QPushButton *sendButton() const { return m_send; }
    QCheckBox *translateSwitch() const { return m_translate; }
    QComboBox *languageBox() const { return m_language; }
    // The tools of the row above the field; they leave the row empty in a narrow chat.
    QWidget *toolRow() const { return m_toolItems; }
    QPushButton *emojiButton() const { return m_emoji; }
    QPushButton *imageButton() const { return m_image; }
    QPushButton *fileButton() const { return m_file; }
    // The image or file dialog opened from this area, while it is open.
    AttachmentDialog *attachmentDialog() const { return m_dialog; }

    // The sends, each under the sending flag.
    QCoro::Task<> sendTextMessage();
    QCoro::Task<> sendImgMessage(QString path, QString caption);
    QCoro::Task<> sendDocumentMessage(QString path);
    QCoro::Task<> sendVideoMessage(QString path);
    QCoro::Task<> sendVoiceMessage(QString path);
    // Mirrors `input` into the field.
    void updateInput();
    // The answer to a press on the send button while a send runs.
    void sendWatting();
    // What the chosen file becomes: "video", "voice" or "document" (by its ending, as written).
    static QString fileKind(const QString &path);

    // Tests and the demo replace the system's file picker.
    static void setFilePicker(std::function<QString(bool image)> picker);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The outcome of a send: the field empties once the message was taken, a failure says why.
    void delivered(const WaSend::Result &sent);
    QCoro::Task<> sendMediaUnderFlag(QString path, qint64 mtype, QString caption);
    QCoro::Task<> sendMedia(QString path, qint64 mtype, QString caption);
    void selectImg();
    void selectFile();
    void screenCut();
    void retranslate();
    void refreshSendButton();
    bool sending() const;
    void fillLanguages();
    void openDialog(AttachmentDialog *dialog);

    QString m_chatKey;
    std::optional<BrowserModel> m_device;
    QWidget *m_tools;
    QWidget *m_toolItems;
    QPushButton *m_emoji;
    QPushButton *m_shot;
    QPushButton *m_image;
    QPushButton *m_file;
    QComboBox *m_language;
    QCheckBox *m_translate;
    QPushButton *m_send;
    QPlainTextEdit *m_field;
    QTimer *m_dots;
    int m_dotPhase = 0;
    bool m_sendingText = false; // a text of this area is on its way
    QPointer<AttachmentDialog> m_dialog;
};
