// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/columns.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of a list's picture cells, fitted to the box a row shows them in: the chat media
// cache's copy of a file key, fetched when a row first asks for it and read off the window's
// thread. One that could not be had shows the download button, which fetches it again; rows
// repaint through `arrived`. One set per screen: it is dropped with the screen.
class CellPictures : public QObject
{
    Q_OBJECT
public:
    // folder: the media folder of the keys; fit: the box the pictures are fitted to; box: the size
    // shown while there is none (empty: the fit's).
    CellPictures(QString folder, QSize fit, QSize box = {}, QObject *parent = nullptr);

    // What the cell of the key shows; the first ask starts the fetch.
    CellPicture picture(const QString &key);
    // The download button: the file is fetched again.
    void fetchAgain(const QString &key);
    // The local copy shown for the key; empty while none is shown.
    QString file(const QString &key) const;
    // Another box to fit the pictures to (the view was resized): they are read again.
    void setFit(QSize fit, QSize box = {});
    QSize fit() const { return m_fit; }

Q_SIGNALS:
    void arrived(const QString &key);

private:
    struct Entry
    {
        CellPicture::State state = CellPicture::State::Busy;
        QPixmap pixmap;
        QString path;
    };
    void load(const QString &key, bool again);

    QString m_folder;
    QSize m_fit;
    QSize m_box;
    int m_round = 0; // a read begun before the last change of fit is dropped
    QHash<QString, Entry> m_entries;
};
