// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_dir_rules.h"
#include "android_ext.h"
#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

// The phone file manager without its window: the current folder, the listings fetched so far and
// the robot commands on files. Every command is an argument of a back-end call; no path outside
// the root is ever sent.
class AndroidDirState : public QObject
{
    Q_OBJECT
public:
    // Waits the given time (a timer in the product, a clock the test moves in tests).
    using Sleep = std::function<QCoro::Task<>(std::chrono::seconds)>;
    // Fetches an address's content into a local file: true when every byte of a known total came.
    using Fetch = std::function<QCoro::Task<AndroidNotice>(QString url, QString localPath)>;

    explicit AndroidDirState(qint64 phoneId, QObject *parent = nullptr);

    qint64 phoneId() const { return m_phone; }
    const QString &current() const { return m_current; }
    // The current folder's listing; none while it has none.
    std::optional<QList<AndroidDirEntry>> entries() const;
    bool hasListing(const QString &path) const { return m_listings.contains(path); }

    // Lists a folder (from the listings unless forced); a path outside the root does nothing.
    QCoro::Task<> list(QString path, bool makeCurrent = true, bool forced = false);
    QCoro::Task<AndroidNotice> remove(AndroidDirEntry entry);
    QCoro::Task<AndroidNotice> install(AndroidDirEntry entry);
    // Pushes a library file (already uploaded) into the folder.
    QCoro::Task<AndroidNotice> push(QString folder, QString md5, QString fileName, QString url);
    // Uploads a local file to the library and pushes it into the folder; the push goes out even
    // when the screen closed during the upload.
    QCoro::Task<AndroidNotice> upload(QString folder, QString localPath);
    // Has the phone upload the file, waits for its address (18 tries, the i-th after i × 10 s) and
    // fetches it into localPath. Runs on after the screen closes.
    QCoro::Task<AndroidNotice> download(AndroidDirEntry entry, QString localPath);

    void setSleep(Sleep sleep) { m_sleep = std::move(sleep); }
    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }

    static constexpr int AddressTries = 18;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<ApiValue<QString>> command(qint64 cmd, QString data);
    // The push for the phone; the folder is listed again while the state is still there.
    static QCoro::Task<AndroidNotice> pushFrom(QPointer<AndroidDirState> state, qint64 phone, QString folder,
                                               QString md5, QString fileName, QString url);

    qint64 m_phone = 0;
    QString m_current = AndroidDir::Root;
    QHash<QString, QList<AndroidDirEntry>> m_listings;
    Sleep m_sleep;
    Fetch m_fetch;
};

// The product's fetch: a GET of the address into the file, refused (the file left as it was) when
// the transfer fails or ends short of its announced total.
QCoro::Task<AndroidNotice> androidFetchToFile(QString url, QString localPath);
