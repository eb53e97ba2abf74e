// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <functional>

class EmojiBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The dialog shown before a chosen file is sent: the file (an image's picture, or another file's
// path) above a bar of an emoji button, a one-line caption and a send button. The emoji button
// swaps the file for an emoji picker whose picks go into the caption; taking the focus into the
// caption brings the file back. Send hands the caption, as typed, to the owner once and closes;
// closing any other way hands nothing. `ImageSend` and `FileSend` are its two forms.
class AttachmentDialog : public QWidget
{
    Q_OBJECT
public:
    using OnSend = std::function<void(const QString &caption)>;

    // Shows the dialog over the window of context.
    void openOver(QWidget *context);

    // 0 while the file shows, 1 while the emoji picker does.
    int panel() const;
    void selectEmoji(const QString &emoji);

    QLineEdit *captionField() const { return m_caption; }
    QPushButton *emojiButton() const { return m_emojiButton; }
    QPushButton *sendButton() const { return m_send; }
    EmojiBox *emojiBox() const { return m_emoji; }
    QLabel *preview() const { return m_preview; }

protected:
    enum class Kind {
        Image,
        File
    };
    AttachmentDialog(Kind kind, const QString &path, OnSend onSend, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPanel(int panel);
    void changeFocus();
    void send();
    void retranslate();

    OnSend m_onSend;
    QStackedWidget *m_upper;
    QLabel *m_preview;
    EmojiBox *m_emoji;
    QPushButton *m_emojiButton;
    QLineEdit *m_caption;
    QPushButton *m_send;
};

// An image before it is sent: its picture, fitted on black, and a caption that starts as the one
// given (the composers open it with an empty one; the operator types it here).
class ImageSend : public AttachmentDialog
{
    Q_OBJECT
public:
    ImageSend(const QString &path, const QString &caption, OnSend onSend, QWidget *parent = nullptr);
};

// Any other file before it is sent: its path, and a caption.
class FileSend : public AttachmentDialog
{
    Q_OBJECT
public:
    FileSend(const QString &path, OnSend onSend, QWidget *parent = nullptr);
};
