// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QUrl>
#include <QWidget>

class QMenu;
class QProgressBar;
class QWebEngineView;

// One web address shown inside the application, with a load-progress bar above it; used for the
// preview pages the application's local server offers. The address is requested once, when the
// page is built. Its context menu keeps the view's own items and adds one debug item, "Special",
// which writes the selected text to the log.
class WebRtcPage : public QWidget
{
    Q_OBJECT
public:
    explicit WebRtcPage(const QString &address, QWidget *parent = nullptr);

    QString address() const { return m_opened.toString(); }
    QWebEngineView *view() const { return m_view; }
    QProgressBar *progressBar() const { return m_bar; }

    // The menu a right click shows: the view's own items, then the debug item. The caller shows it;
    // it deletes itself once hidden.
    QMenu *contextMenu();
    static constexpr int SpecialItem = 1;

private:
    void showProgress(int percent);
    void itemClicked(int id, const QString &title);

    QUrl m_opened;
    QProgressBar *m_bar;
    QWebEngineView *m_view;
};
