// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/net/update_feed.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class Spinner;

// What the update check tells the operator, in a dialog over the window (a PopupDialog): first
// that it is checking, then the result: a newer release with its download page, the latest version
// already, or a feed that could not be reached or read. When no browser can open the download page
// it says so and shows the address.
class UpdateDialog : public QWidget
{
    Q_OBJECT
public:
    // Opens the dialog, checking, over the window of context; null when there is no window.
    static UpdateDialog *open(QWidget *context);
    // The open dialog in the window of context, or null.
    static UpdateDialog *current(QWidget *context);

    void showResult(const UpdateFeed::Check &check, const QString &runningVersion);

    QString text() const;
    QString note() const;    // the browser's failure, when it could not open the page
    QString address() const; // the page's address, shown beside that failure
    QPushButton *downloadButton() const { return m_download; }
    QPushButton *closeButton() const { return m_close; }

private:
    UpdateDialog();
    void openDownloadPage();

    QLabel *m_title;
    Spinner *m_spinner;
    QLabel *m_icon;
    QLabel *m_text;
    QLabel *m_note;
    QLineEdit *m_address;
    QPushButton *m_close;
    QPushButton *m_download;
    QString m_page;
};
