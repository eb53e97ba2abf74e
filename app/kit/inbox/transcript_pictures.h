// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/chat/picture_failures.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>

// The pictures of the transcripts, fetched through the chat media cache only when a row showing
// one is painted, decoded off the window's thread and kept in memory at the transcript's width. A
// picture that cannot be had is remembered and not asked for again; views repaint their rows
// through `arrived`.
class TranscriptPictures : public QObject
{
    Q_OBJECT
public:
    static TranscriptPictures &instance();

    // The width pictures are kept at (the bubble's), and the most height they keep: a taller
    // picture keeps its middle.
    static constexpr int Width = 180;
    static constexpr int MaxHeight = 320;

    // The picture at the bubble's width, or a null pixmap while it is on its way (the first ask
    // starts the fetch) or missing.
    QPixmap picture(const QString &folder, const QString &address);
    bool missing(const QString &address) const { return m_failed.contains(address); }
    // The time failures are measured by (tests); none: the system's.
    void setClock(PictureFailures::Clock clock) { m_failed.setClock(std::move(clock)); }
    // The picture if it is in memory; never fetches.
    QPixmap knownPicture(const QString &address) const { return m_pictures.value(address); }
    // Forgets everything, the clock too (tests).
    void clear();

    // Reads a local file and fits it to the width and height kept (the worker's step); a null
    // image when it cannot be read.
    static QImage readFitted(const QString &path);

Q_SIGNALS:
    void arrived(const QString &address);

private:
    void fetch(const QString &folder, const QString &address);

    QHash<QString, QPixmap> m_pictures;
    QSet<QString> m_pending;
    PictureFailures m_failed;
};
