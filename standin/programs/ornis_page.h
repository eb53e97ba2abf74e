// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

// What the browser stand-in "shows", drawn for the helper's screenshots: a browser window with the
// profile's start page (tab, address bar, the site's header and a feed of posts), the time, the
// pointer and the last click. The live view's commands move it: a pointer move places the pointer,
// a pointer down marks the click, a scroll moves the feed.
class OrnisPage
{
public:
    static constexpr int Width = 960;
    static constexpr int Height = 600;

    OrnisPage(QString profileName, QString home);

    // Command 94 (pointer down) and 95 (pointer move): x and y as fractions 0..1 of the picture.
    void pointer(int cmd, double x, double y);
    // Command 96: deltaY in pixels of a picture height high.
    void scroll(double height, double deltaY);

    QImage render(const QString &clock) const;

    int scrollOffset() const { return m_scroll; }

private:
    QString m_name;
    QString m_home;
    QString m_site; // the start page's host without "www."
    QPointF m_pointer{-1, -1};
    QPointF m_click{-1, -1};
    int m_clicks = 0;
    int m_scroll = 0;
};
