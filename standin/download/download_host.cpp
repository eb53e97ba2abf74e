// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "download_host.h"

#include "component_archives.h"
#include "sites/demo_sites.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Standin {
namespace {

constexpr qint64 ChunkSize = 256 * 1024;

QString md5Of(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(file).toStdString());
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&in);
    return QString::fromLatin1(hash.result().toHex());
}

PublishedArchive published(const QString &key, const QString &path, const QString &file)
{
    return {key, path, file, QFileInfo(file).size(), md5Of(file)};
}

QByteArray statusLine(int status, const char *reason)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
}

void answerStatus(QTcpSocket *socket, int status, const char *reason)
{
    const QByteArray body = QByteArray(reason) + '\n';
    socket->write(statusLine(status, reason) + "Content-Type: text/plain\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace

DownloadHost::DownloadHost(const QString &folder, const QString &programsFolder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_server(new QTcpServer(this))
{
    for (const ComponentArchive &component : componentArchives()) {
        for (const ArchiveEntry &entry : component.entries) {
            if (entry.program.isEmpty() || QFileInfo(QDir(programsFolder).filePath(entry.program)).isFile())
                continue;
            m_missing << entry.program;
            qWarning("morvane-standin: the stand-in program \"%s\" is missing from %s: the component \"%s\" gets a "
                     "script that does nothing, and launching it will fail",
                     qPrintable(entry.program), qPrintable(QDir(programsFolder).absolutePath()),
                     qPrintable(component.key));
        }
        addArchive(component, programsFolder, true);
    }
    addArchive({QStringLiteral("domain"),
                QStringLiteral("/app/domains.txt.zip"),
                {{QStringLiteral("domains.txt"), {}, demoDomainList(), false}}},
               programsFolder, false);
    connect(m_server, &QTcpServer::newConnection, this, &DownloadHost::accept);
}

void DownloadHost::addArchive(const ComponentArchive &component, const QString &programsFolder, bool listed)
{
    const QDir dir(m_folder);
    const QString file = dir.filePath(QStringLiteral("published") + component.path);
    writeArchive(file, component.entries, programsFolder);
    if (listed)
        m_archives.append(published(component.key, component.path, file));
    else
        m_domainList = published(component.key, component.path, file);

    QList<ArchiveEntry> altered = component.entries;
    altered.append({QStringLiteral("altered.txt"), {}, "not the published build\n", false});
    const QString wrong = dir.filePath(QStringLiteral("wrong") + component.path);
    writeArchive(wrong, altered, programsFolder);
    m_wrong.insert(component.key, wrong);

    // The real entries first, so an installer that writes before it checks would leave them.
    QList<ArchiveEntry> escaping = component.entries;
    escaping.append({QStringLiteral("../escaped.txt"), {}, "outside the component's folder\n", false});
    const QString escapingFile = dir.filePath(QStringLiteral("escaping") + component.path);
    writeArchive(escapingFile, escaping, programsFolder);
    m_escaping.insert(component.key, published(component.key, component.path, escapingFile));
}

DownloadHost::~DownloadHost() = default;

quint16 DownloadHost::listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QStringLiteral("the download host cannot listen on port %1: %2")
                                     .arg(port)
                                     .arg(m_server->errorString())
                                     .toStdString());
    return m_server->serverPort();
}

QString DownloadHost::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort());
}

QHash<QString, QString> DownloadHost::digests() const
{
    QHash<QString, QString> out;
    QList<PublishedArchive> all = m_archives;
    all.append(m_domainList);
    for (const PublishedArchive &a : all)
        out.insert(a.key, m_modes.value(a.key) == DownloadMode::Escaping ? m_escaping.value(a.key).md5 : a.md5);
    return out;
}

void DownloadHost::setMode(const QString &key, DownloadMode mode)
{
    m_modes.insert(key, mode);
}

void DownloadHost::publish(const QString &path, const QString &file)
{
    m_extra.insert(path, file);
}

std::optional<DownloadMode> DownloadHost::modeFromName(const QString &name)
{
    static const QHash<QString, DownloadMode> modes{
        {QStringLiteral("normal"), DownloadMode::Normal},
        {QStringLiteral("fail"), DownloadMode::Fail},
        {QStringLiteral("truncated"), DownloadMode::Truncated},
        {QStringLiteral("wrong-digest"), DownloadMode::WrongDigest},
        {QStringLiteral("escaping"), DownloadMode::Escaping},
    };
    const auto it = modes.find(name);
    return it == modes.end() ? std::nullopt : std::optional<DownloadMode>(*it);
}

void DownloadHost::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket->property("answered").toBool())
                return;
            // The request line and headers; the body of a GET is empty.
            QByteArray head = socket->property("head").toByteArray() + socket->readAll();
            const qsizetype end = head.indexOf("\r\n\r\n");
            if (end < 0) {
                if (head.size() > 64 * 1024)
                    answerStatus(socket, 431, "Request Header Fields Too Large");
                else
                    socket->setProperty("head", head);
                return;
            }
            socket->setProperty("answered", true);
            answer(socket, head.left(head.indexOf("\r\n")));
        });
    }
}

void DownloadHost::answer(QTcpSocket *socket, const QByteArray &requestLine)
{
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || parts[0] != "GET") {
        answerStatus(socket, 405, "Method Not Allowed");
        return;
    }
    const QString path = QUrl(QString::fromLatin1(parts[1])).path();
    m_requests.append(path);
    if (m_extra.contains(path)) {
        const QString file = m_extra.value(path);
        stream(socket, file, QFileInfo(file).size());
        return;
    }
    QList<PublishedArchive> all = m_archives;
    all.append(m_domainList);
    for (const PublishedArchive &archive : std::as_const(all)) {
        if (archive.path != path)
            continue;
        switch (m_modes.value(archive.key, DownloadMode::Normal)) {
        case DownloadMode::Normal:
            stream(socket, archive.file, archive.size);
            return;
        case DownloadMode::Fail:
            answerStatus(socket, 503, "Service Unavailable");
            return;
        case DownloadMode::Truncated:
            socket->setProperty("cutAt", archive.size / 2);
            stream(socket, archive.file, archive.size);
            return;
        case DownloadMode::WrongDigest: {
            const QString wrong = m_wrong.value(archive.key);
            stream(socket, wrong, QFileInfo(wrong).size());
            return;
        }
        case DownloadMode::Escaping: {
            const PublishedArchive escaping = m_escaping.value(archive.key);
            stream(socket, escaping.file, escaping.size);
            return;
        }
        }
    }
    answerStatus(socket, 404, "Not Found");
}

// Sends the file in blocks as the socket drains, so a large archive is never held in memory.
void DownloadHost::stream(QTcpSocket *socket, const QString &path, qint64 announced)
{
    auto *file = new QFile(path, socket);
    if (!file->open(QIODevice::ReadOnly)) {
        answerStatus(socket, 500, "Internal Server Error");
        return;
    }
    const qint64 cutAt = socket->property("cutAt").isValid() ? socket->property("cutAt").toLongLong() : announced;
    socket->write(statusLine(200, "OK") + "Content-Type: application/zip\r\nContent-Length: "
                  + QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n");
    auto sent = std::make_shared<qint64>(0);
    auto pump = [socket, file, cutAt, sent] {
        while (socket->bytesToWrite() < 4 * ChunkSize && *sent < cutAt) {
            const QByteArray block = file->read(std::min(ChunkSize, cutAt - *sent));
            if (block.isEmpty())
                break;
            socket->write(block);
            *sent += block.size();
        }
        if (*sent >= cutAt || file->atEnd()) {
            QObject::disconnect(socket, &QTcpSocket::bytesWritten, nullptr, nullptr);
            // Also when cut off: the announced length then tells the client it got too little.
            socket->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    pump();
}

} // namespace Standin
