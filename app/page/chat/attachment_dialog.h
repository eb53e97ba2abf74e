// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Sends one chosen file: an image with its preview and a caption, or another file with its name.
// Send closes the dialog and hands the caption to the owner; closing any other way sends nothing.
class AttachmentDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Kind {
        Image,
        File
    };
    AttachmentDialog(Kind kind, const QString &path, QWidget *parent = nullptr);

    QString caption() const;
    QLineEdit *captionField() const { return m_caption; }
    QPushButton *sendButton() const { return m_send; }

private:
    QLineEdit *m_caption;
    QPushButton *m_send;
};
