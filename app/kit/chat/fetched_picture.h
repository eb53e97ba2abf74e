// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

// The picture of an address in the user's file store, as a view shows it: the copy in the
// download cache's folder is read and decoded on a worker (an older read that ends later is
// dropped); a missing copy is fetched on demand, and a copy that cannot be decoded is fetched
// anew, once per view.
class FetchedPicture : public QObject
{
public:
    struct Options
    {
        QString folder;
        qint64 retrySeconds = 600; // see ChatMedia::fetch
        // The size the picture is read at, covering it; none: as stored.
        std::function<QSize()> size{};
        // The stem under which read pictures are kept for views made again for the same copy
        // (QPixmapCache); empty: not kept.
        QString cacheStem{};
    };

    FetchedPicture(QString address, Options options, QObject *parent);

    const QString &address() const { return m_address; }
    const QString &path() const { return m_path; }
    // Takes the cached copy of the address, when there is one, and reads it.
    void open();
    // Fetches the copy (force: anew) and reads it when it changed or was fetched anew.
    void fetch(bool force);
    // Reads the copy again, as a view seen anew: it may be fetched anew once more.
    void reread();

    // Each read's picture: null without a copy or where it cannot be decoded.
    std::function<void(const QPixmap &)> shown;
    // A copy that could not be decoded is being fetched anew.
    std::function<void()> fetchingAgain;

private:
    void setPath(const QString &path);
    void read();
    void readDone(const QPixmap &picture);

    QString m_address;
    Options m_options;
    QString m_path;
    quint64 m_reading = 0; // the read under way; an older one's result is dropped
    bool m_fetchedAgain = false;
};
