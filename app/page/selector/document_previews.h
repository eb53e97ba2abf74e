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

// The pictures of the document picker's Preview column. A file whose extension is exactly "jpg",
// "png" or "jpeg" is shown as its picture on a black ground with round corners, fitted into a
// cell; the picture comes from the file's local copy when it has one, else from the shared media
// cache, which fetches it once. Every other file shows its name.
class DocumentPreviews : public QObject
{
    Q_OBJECT
public:
    static constexpr QSize Fit{140, 40};

    static bool previewed(const FileModel &file);
    // The picture once it is loaded; a null pixmap while it loads (the first ask starts the load),
    // when it cannot be read, and for files without a preview.
    QPixmap picture(const FileModel &file);
    bool failed(const FileModel &file) const { return m_failed.contains(file.md5); }

Q_SIGNALS:
    // A picture arrived: the tables showing previews paint again.
    void arrived();

private:
    QCoro::Task<> load(FileModel file);

    QHash<QString, QPixmap> m_pictures; // by md5
    QSet<QString> m_loading;
    QSet<QString> m_failed;
};
