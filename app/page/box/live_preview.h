// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class WebRtcPage;

// A live room's preview on the black right-hand side: its title and the room's player page. The
// page is built anew for each size of the area, once that size has stayed the same for a moment
// (a window being dragged bigger builds one page, not one per step). Without this computer's
// address there is no stream to play, and the area says so instead. The page (the web engine's
// view and its WebRTC stream) is held only while the preview is shown: leaving the room's screen
// for another branch gives it back, and coming back builds it anew.
class LivePreview : public QWidget
{
    Q_OBJECT
public:
    explicit LivePreview(QString room, QWidget *parent = nullptr);

    // The page shown now: null while none is built or without an address.
    WebRtcPage *page() const { return m_page; }
    // The area's size the page was built for, "live_<width>_<height>"; empty without a page.
    QString key() const { return m_key; }
    int builds() const { return m_builds; }

    static constexpr int SettleMs = 250;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rebuild();
    void dropPage();

    QString m_room;
    QWidget *m_area;
    QWidget *m_empty;
    WebRtcPage *m_page = nullptr;
    QWidget *m_pageWidget = nullptr; // the same page, as the widget it is
    QString m_key;
    QString m_address;
    int m_builds = 0;
    QTimer m_settle;
};
