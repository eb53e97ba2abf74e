// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "component_archives.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>

class QTcpServer;
class QTcpSocket;

namespace Standin {

// How the host answers for one component: the published archive, an error status, the archive
// cut off half-way (the announced length is the full one and the connection closes early), other
// bytes than the published digest describes, or an archive whose entry tries to leave its folder
// (published with its own digest, as a compromised build would be).
enum class DownloadMode {
    Normal,
    Fail,
    Truncated,
    WrongDigest,
    Escaping
};

struct PublishedArchive
{
    QString key;
    QString path; // address path
    QString file; // on disk
    qint64 size = 0;
    QString md5;
};

// The download host of the component archives on loopback. It builds its archives at start from
// our stand-in programs, so their digests are known only then: digests() is what a deployment
// writes into the application's settings.
class DownloadHost : public QObject
{
    Q_OBJECT
public:
    // Builds the archives into folder. Throws std::runtime_error when they cannot be written. A
    // stand-in program missing from programsFolder is packed as a script that does nothing, so
    // its launch will fail: each is warned of by name (qWarning) and listed in missingPrograms().
    DownloadHost(const QString &folder, const QString &programsFolder, QObject *parent = nullptr);
    ~DownloadHost() override;

    const QStringList &missingPrograms() const { return m_missing; }

    // Listens on 127.0.0.1 (port 0: any free one); returns the port. Throws when it cannot.
    quint16 listen(quint16 port = 0);
    QString baseUrl() const;

    const QList<PublishedArchive> &archives() const { return m_archives; }
    // The global domain list (key "domain"), published beside the components.
    const PublishedArchive &domainList() const { return m_domainList; }
    // Component key to the digest of the archive it publishes.
    QHash<QString, QString> digests() const;

    void setMode(const QString &key, DownloadMode mode);
    void clearModes() { m_modes.clear(); }

    // Address paths asked so far, in order.
    const QStringList &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // Serves one more file (benchmarks, large downloads) under the address path.
    void publish(const QString &path, const QString &file);

    static std::optional<DownloadMode> modeFromName(const QString &name);

private:
    void accept();
    void answer(QTcpSocket *socket, const QByteArray &requestLine);
    void stream(QTcpSocket *socket, const QString &file, qint64 announced);

    QString m_folder;
    QTcpServer *m_server = nullptr;
    void addArchive(const ComponentArchive &component, const QString &programsFolder, bool listed);

    QList<PublishedArchive> m_archives;
    PublishedArchive m_domainList;
    QHash<QString, QString> m_extra;             // path -> file
    QHash<QString, QString> m_wrong;             // key -> file with other bytes
    QHash<QString, PublishedArchive> m_escaping; // key -> archive with an entry leaving its folder
    QHash<QString, DownloadMode> m_modes;
    QStringList m_requests;
    QStringList m_missing;
};

} // namespace Standin
