// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/file_model.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>

// The pictures of the resource list's Preview column. A file whose extension is "jpg", "png" or
// "jpeg" (in any case) shows its picture fitted into the cell; it is read, in this order, from the
// local file's saved path, from this computer's copy (the file server's folder, then the media
// cache), else fetched once. Each picture is read and scaled once, away from the window's thread,
// and kept scaled: a repaint only draws what is kept.
class ResourcePreviews : public QObject
{
    Q_OBJECT
public:
    // The cell's picture: the width of the column, the height of a row less its margins.
    static constexpr QSize Fit{120, 52};
    // Kept pictures beyond this are let go, the first kept first; a page holds 50.
    static constexpr qsizetype KeptMost = 300;
    // A saved file larger than this is not read for a preview.
    static constexpr qint64 LargestFile = 64ll * 1024 * 1024;

    explicit ResourcePreviews(QObject *parent = nullptr);

    static bool previewed(const FileModel &file);
    // The picture once it is read; a null pixmap while it loads (the first ask starts the load),
    // when it cannot be had, and for files without a preview.
    QPixmap picture(const FileModel &file);
    bool failed(const FileModel &file) const { return m_failed.contains(keyOf(file)); }
    bool loading() const { return !m_loading.isEmpty(); }
    qsizetype kept() const { return m_pictures.size(); }
    // How many pictures were read and scaled, over the object's life (what a repaint must not add).
    qsizetype decoded() const { return m_decoded; }

    // Where a file's picture is read from on this computer, in the order tried; the fetch comes
    // after these. Exposed for the tests.
    static QStringList localSources(const FileModel &file);

Q_SIGNALS:
    // A picture arrived (or could not be had): the list paints again.
    void arrived();

private:
    static QString keyOf(const FileModel &file);
    QCoro::Task<> load(FileModel file);

    QHash<QString, QPixmap> m_pictures; // by keyOf
    QList<QString> m_order;             // kept keys, the oldest first
    QSet<QString> m_loading;
    QSet<QString> m_failed;
    qsizetype m_decoded = 0;
};
