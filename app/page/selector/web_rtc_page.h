// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QUrl>
#include <QWidget>

class QProgressBar;
class QWebEngineView;

// One web address shown inside the application, with a load-progress bar above it; used for the
// preview pages the application's local server offers. The address is requested once, when the
// page is built.
class WebRtcPage : public QWidget
{
    Q_OBJECT
public:
    explicit WebRtcPage(const QString &address, QWidget *parent = nullptr);

    QWebEngineView *view() const { return m_view; }
    QProgressBar *progressBar() const { return m_bar; }

private:
    void showProgress(int percent);

    QUrl m_opened;
    QProgressBar *m_bar;
    QWebEngineView *m_view;
};
