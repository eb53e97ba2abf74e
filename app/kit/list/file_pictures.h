// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

// The pictures of files on this computer that painted cards show, each fitted into one box. A
// picture is read and fitted on a worker thread the first time a card asks for it, so that a list
// of thousands of large photos never holds the window up; `arrived` then asks the views to paint
// again. A file that cannot be read is remembered and not read again. The pictures kept are
// bounded: the least recently shown give way and are read again when shown again. A screen owns
// its cache.
class FilePictures : public QObject
{
    Q_OBJECT
public:
    // box: the size pictures are fitted into (aspect kept); keptKb: the most the kept pictures take.
    explicit FilePictures(QSize box, int keptKb = 48 * 1024, QObject *parent = nullptr);

    QSize box() const { return m_box; }
    // The picture fitted into the box; a null pixmap while it is read (the first ask starts the
    // read) and for a file that cannot be read.
    QPixmap picture(const QString &path);
    bool failed(const QString &path) const { return m_failed.contains(path); }
    // Reads under way.
    qsizetype reading() const { return m_reading.size(); }

    // Reads and fits one file (the worker's step); a null image when it cannot be read.
    static QImage readFitted(const QString &path, QSize box);

Q_SIGNALS:
    void arrived(const QString &path);

private:
    void read(const QString &path);

    QSize m_box;
    QCache<QString, QPixmap> m_pictures; // cost in kilobytes
    QSet<QString> m_reading;
    QSet<QString> m_failed;
};
