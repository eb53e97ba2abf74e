// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/chat/picture_failures.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>

class QPainter;

// The avatars that painted lists and panels show (the inbox's, the batch target lists), from the
// same download cache as the chat's avatar view. A picture not in memory yet is read once per
// address, from the kept copy or else downloaded (anew when the kept copy cannot be read), and
// decoded off the window's thread; `arrived` then asks the views to paint again. A picture that
// cannot be had is asked for again only by an ask after a pause. A new address (a changed avatar)
// is a new picture.
class AvatarPictures : public QObject
{
    Q_OBJECT
public:
    static AvatarPictures &instance();

    // The picture of the address, or a null pixmap while it is not in memory (the read starts) or
    // when it could not be had.
    QPixmap picture(const QString &address);
    // Paints the address's picture clipped to the circle of rect; false (nothing painted) while
    // there is none.
    bool paint(QPainter *p, const QRect &rect, const QString &address);
    // Paints the round avatar of the address as the avatar view (WsAvatar) shows it: a white
    // disc holding the picture or, while there is none (or no address), the person mark.
    void paintOrMark(QPainter *p, const QRect &rect, const QString &address, qreal ratio = 1.0);
    // The same on a disc of `disc` (no white one) while there is no picture, as the device cards
    // and device rows show it.
    void paintOrMarkOn(QPainter *p, const QRect &rect, const QString &address, const QColor &disc, qreal ratio);

    // Downloads the address's picture again (the cached copy is dropped first); answers whether a
    // picture came. Views showing the address paint the new one through `arrived`.
    QCoro::Task<bool> reload(QString address);

    // The time failures are measured by (tests); none: the system's.
    void setClock(PictureFailures::Clock clock) { m_failed.setClock(std::move(clock)); }

Q_SIGNALS:
    void arrived(const QString &address);

private:
    void fetch(const QString &address);

    QHash<QString, QPixmap> m_pictures;
    QSet<QString> m_pending;
    PictureFailures m_failed;
};
