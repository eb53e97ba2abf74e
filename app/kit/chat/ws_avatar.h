// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

class FetchedPicture;
class QLabel;
class QTimer;

// The round avatar of a contact, group or device account, from its address in the user's file
// store. The picture is fetched into the download cache shortly after the view is made when no
// copy is there; until then (or without an address) a person or group mark shows. The copy is
// read, decoded and sized for the view on a worker (a view made again for the same copy finds
// it drawn); meanwhile the mark shows. A copy that cannot be decoded is fetched again (once per
// view) while a loading mark turns. A new picture
// written under the same address shows when its change time (Settings::photoChange) is written.
// A small mark (a platform, a contact flag) may sit in the lower right corner.
class WsAvatar : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        int width = 52;
        int border = 0;              // the ring around the picture
        QColor borderColor = Theme::Surface;
        bool group = false;
        char32_t icon = 0;           // the mark without a picture; 0: a person or group mark
        bool materialIcon = false;   // the mark is a Material Icons code, not Font Awesome's
        int iconSize = 0;            // 0: half the width inside the ring
        char32_t badge = 0;          // none
        QColor badgeColor{};
        QString badgeTip{};
        // A missing copy is fetched only once the view has been on screen (painted) for
        // ShownFetchMs: views made by the many and replaced at once (a strip redrawn through a
        // burst of messages) fetch nothing.
        bool fetchWhenPainted = false;
    };
    WsAvatar(const QString &address, const Options &options, QWidget *parent = nullptr);
    static constexpr int ShownFetchMs = 300;

    // The circle inside the ring that holds the picture, and the size of the mark without one.
    static int innerWidth(const Options &options) { return options.width - 2 * options.border; }
    static int markSize(const Options &options)
    {
        return options.iconSize > 0 ? options.iconSize : (options.width - options.border) / 2;
    }

    const QString &address() const { return m_address; }
    const QString &path() const;
    bool hasPicture() const { return !m_picture.isNull(); }
    bool loading() const { return m_loading; }
    QLabel *badge() const { return m_badge; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setLoading(bool loading);
    QSize pictureSize() const;

    QString m_address;
    Options m_options;
    FetchedPicture *m_fetched = nullptr;
    QPixmap m_picture;
    bool m_loading = false;
    bool m_fetchOnPaint = false; // the missing copy waits for the first paint
    int m_angle = 0;
    QTimer *m_spin = nullptr;
    QLabel *m_badge = nullptr;
};
