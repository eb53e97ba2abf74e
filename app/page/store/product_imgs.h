// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/columns.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CellPictures;
class QTimer;
class QVariantAnimation;

// The photo carousels of the product list, painted in the rows' photo cells. A product shows one
// photo at a time; one clock for the whole list brings every carousel's next photo in from the
// right every 3 s (300 ms), the first again after the last, and it runs only while the list is
// shown and a row has more than one photo. Each photo is the download cache's copy of its digest,
// fetched when a row first shows it and read off the window's thread; one that could not be had
// shows the download button. A product without photos shows one empty preview.
class ProductImgs : public QObject
{
    Q_OBJECT
public:
    explicit ProductImgs(QObject *parent = nullptr);

    static constexpr int Pause = 3000; // ms between two steps
    static constexpr int SlideMs = 300;
    static constexpr QSize Fit{100, 72};

    // The digests of a product's `imgs`.
    static QStringList digests(const QString &imgs);
    // How many previews a product's carousel holds: its photos, or the one empty preview.
    static int count(const QString &imgs);

    // The rows' `imgs` as the list now holds them: every carousel starts again at its first photo.
    void setRows(const QList<QString> &imgs);
    // Whether the list is shown; the clock runs only then.
    void setShown(bool shown);
    bool ticking() const;
    // Every carousel moves to its next photo now (what the clock does); nothing while a step is
    // under way.
    void advance();
    bool sliding() const;
    // The place of the photo a product's carousel shows (the one leaving during a step).
    int current(const QString &imgs) const;
    // What a product's photo cell paints on its card: the shown photo, during a step with the next
    // one coming in; for a product without photos the empty preview (the cell's own text).
    CellPicture picture(const QString &imgs);
    // A tap on the cell's picture: the shown photo opens with the system, its download button
    // fetches it again.
    void press(const QString &imgs, CellPicture::State shown);
    // The local copy of the photo a product's carousel shows; empty while there is none.
    QString file(const QString &imgs) const;
    // How a shown photo is opened (tests put their own in).
    void setOpener(std::function<void(const QString &path)> open) { m_open = std::move(open); }

Q_SIGNALS:
    // The photo cells should paint again.
    void changed();
    // A step has ended.
    void moved();

private:
    void updateClock();

    CellPictures *m_pictures = nullptr;
    QTimer *m_clock = nullptr;
    QVariantAnimation *m_slide = nullptr;
    std::function<void(const QString &path)> m_open;
    int m_step = 0;
    bool m_shown = false;
    bool m_several = false; // a row has more than one photo
};
