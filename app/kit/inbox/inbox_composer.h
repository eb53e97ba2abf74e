// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"
#include "inbox_send.h"
#include "inbox_shell_spec.h"
#include "kit/chat/attachment_dialog.h"
#include "kit/chat/region_capture.h"
#include "kit/widgets/elided_combo_box.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QScreen;

// The composer of one conversation: a tool row (emoji, picture, send language, automatic
// translation, send) over the text field. Its draft is kept per conversation; Enter sends; the
// text is cleared only once the message was taken.
class InboxComposer : public QWidget
{
    Q_OBJECT
public:
    InboxComposer(InboxAdapter *adapter, InboxConversation conversation, const InboxShellSpec &spec,
                  QWidget *parent = nullptr);

    QPlainTextEdit *field() const { return m_field; }
    QPushButton *sendButton() const { return m_send; }
    // The send button's label while a send is on its way (phase: the step of its motion).
    static QString waitingDots(int phase);
    QCheckBox *translateSwitch() const { return m_translate; }
    ElidedComboBox *languageBox() const { return m_language; }
    QWidget *toolRow() const { return m_tools; }
    void append(const QString &text);
    // Shows the shared text as stored (at once; the key's own notice follows later).
    void mirror(const QString &stored);

    QCoro::Task<> sendText();
    QCoro::Task<> sendPicture(QString path, QString caption);
    // A voice message, a video or a document.
    QCoro::Task<> sendFile(QString path, InboxOutgoing::Kind kind);

    // Tests and the demo replace the system's file picker.
    static void setFilePicker(std::function<QString()> picker);
    // Tests replace the still picture of the screen a screenshot starts from.
    static void setScreenGrabber(std::function<QPixmap(QScreen *)> grabber);

    QPushButton *emojiButton() const { return m_emoji; }
    QPushButton *screenshotButton() const { return m_shot; }
    QPushButton *pictureButton() const { return m_picture; }
    // The button that sends a file (platforms that take files only).
    QPushButton *fileButton() const { return m_file; }
    // The toolbar buttons' tips where they open over the buttons; none for the toolkit's own.
    class SysTipPopup *toolTips() const { return m_tips; }
    // The file about to be sent, while its dialog is open.
    AttachmentDialog *fileDialog() const { return m_fileDialog; }
    // The region picker of a screenshot, while it is open.
    RegionCapture *capture() const { return m_capture; }
    // The picture about to be sent with its caption, while its dialog is open.
    ImageSend *imageDialog() const { return m_imageDialog; }
    // Opens the region picker over a still picture of the screen; the part picked is shown in the
    // picture dialog, whose Send sends it with the caption typed there.
    void takeScreenshot();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> selectPicture();
    QCoro::Task<> selectFile();
    // Shows the picture with a caption field; its Send sends both.
    void confirmPicture(const QString &path);
    void retranslate();
    void refreshTools();
    // Whether a send of the conversation is on its way; the button's label follows.
    bool busy() const;
    void refreshSendButton();
    // Holds the send button as wide as its widest label, so that the row does not jump.
    void fitSendButton();
    // The answer to a send while another is on its way.
    void sayWaiting();
    // Waits for a send under way, the button's label following it; what went out empties the field.
    QCoro::Task<> finishSend(QCoro::Task<InboxSend::Outcome> sending, QString typed);

    InboxAdapter *m_adapter;
    InboxConversation m_conversation;
    int m_languageWidth;
    bool m_languageBlank;
    InboxShellSpec::SendLook m_sendLook;
    const InboxSendingRecord *m_record; // none: the platform keeps no record of its sends
    std::optional<Settings::Key<QString>> m_sharedText;
    QWidget *m_tools;
    QWidget *m_toolItems;
    QPushButton *m_emoji;
    QPushButton *m_shot;
    QPushButton *m_picture;
    QPushButton *m_file = nullptr;
    ElidedComboBox *m_language;
    QCheckBox *m_translate;
    QPushButton *m_send;
    QPlainTextEdit *m_field;
    class QTimer *m_dots = nullptr;
    class SysTipPopup *m_tips = nullptr; // the buttons' tips over them, where the row has them
    int m_dotPhase = 0;
    QPointer<RegionCapture> m_capture;
    QPointer<ImageSend> m_imageDialog;
    QPointer<AttachmentDialog> m_fileDialog;
};
