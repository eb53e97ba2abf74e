// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "forward_proxy.h"

#include "helper_common.h"

#include <QUrl>

namespace HelperStandin {
namespace {

constexpr qsizetype MaxHead = 64 * 1024;

} // namespace

void ForwardProxy::incomingConnection(qintptr descriptor)
{
    new ProxyConnection(descriptor, this);
}

ProxyConnection::ProxyConnection(qintptr descriptor, QObject *parent)
    : QObject(parent)
    , m_client(new QTcpSocket(this))
{
    m_client->setSocketDescriptor(descriptor);
    connect(m_client, &QTcpSocket::readyRead, this, &ProxyConnection::readHead);
    connect(m_client, &QTcpSocket::disconnected, this, &ProxyConnection::finish);
}

QByteArray originRequestHead(const QByteArray &head, QString *host, quint16 *port)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines)
        line = line.trimmed();
    const QList<QByteArray> first = lines.value(0).split(' ');
    if (first.size() != 3)
        return {};
    const QUrl url(QString::fromLatin1(first.at(1)));
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return {};
    *host = url.host();
    *port = quint16(url.port(80));
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray out = first.at(0) + ' ' + target + ' ' + first.at(2) + "\r\n";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty())
            continue;
        const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
        if (name == "proxy-connection" || name == "connection")
            continue;
        out += line + "\r\n";
    }
    out += "Connection: close\r\n\r\n";
    return out;
}

void ProxyConnection::readHead()
{
    m_head += m_client->readAll();
    const qsizetype end = m_head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_head.size() > MaxHead)
            refuse("431 Request Header Fields Too Large");
        return;
    }
    disconnect(m_client, &QTcpSocket::readyRead, this, &ProxyConnection::readHead);
    const QByteArray head = m_head.left(end + 2);
    const QByteArray rest = m_head.mid(end + 4);
    const QList<QByteArray> first = head.left(head.indexOf('\n')).trimmed().split(' ');

    if (first.value(0) == "CONNECT") {
        const QByteArray authority = first.value(1);
        const qsizetype colon = authority.lastIndexOf(':');
        const QString host = QString::fromLatin1(colon < 0 ? authority : authority.left(colon));
        const auto port = colon < 0 ? std::nullopt : portFrom(QString::fromLatin1(authority.mid(colon + 1)));
        if (!port)
            return refuse("400 Bad Request");
        if (!isLoopbackHost(host))
            return refuse("403 Forbidden");
        return open(host, *port, rest, true);
    }
    QString host;
    quint16 port = 0;
    const QByteArray origin = originRequestHead(head, &host, &port);
    if (origin.isEmpty())
        return refuse("400 Bad Request");
    if (!isLoopbackHost(host))
        return refuse("403 Forbidden");
    open(host, port, origin + rest, false);
}

void ProxyConnection::refuse(const QByteArray &status)
{
    say(QStringLiteral("proxy refused: %1").arg(QString::fromLatin1(status)));
    m_client->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    m_client->disconnectFromHost();
}

void ProxyConnection::open(const QString &host, quint16 port, const QByteArray &firstBytes, bool tunnel)
{
    m_upstream = new QTcpSocket(this);
    const QString address = host.toLower() == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : host;
    connect(m_upstream, &QTcpSocket::connected, this, [this, firstBytes, tunnel] {
        m_joined = true;
        if (tunnel)
            m_client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        if (!firstBytes.isEmpty())
            m_upstream->write(firstBytes);
        pipe(m_client, m_upstream);
        pipe(m_upstream, m_client);
    });
    connect(m_upstream, &QTcpSocket::errorOccurred, this, [this] {
        if (!m_joined)
            refuse("502 Bad Gateway");
    });
    connect(m_upstream, &QTcpSocket::disconnected, this, &ProxyConnection::finish);
    m_upstream->connectToHost(address, port);
}

void ProxyConnection::pipe(QTcpSocket *from, QTcpSocket *to)
{
    connect(from, &QTcpSocket::readyRead, to, [from, to] { to->write(from->readAll()); });
    if (from->bytesAvailable())
        to->write(from->readAll());
}

void ProxyConnection::finish()
{
    // Whatever one side still sent is passed on before the other side is closed.
    if (m_upstream && m_upstream->bytesAvailable())
        m_client->write(m_upstream->readAll());
    if (m_upstream && m_client->bytesAvailable())
        m_upstream->write(m_client->readAll());
    if (m_client->state() != QAbstractSocket::UnconnectedState)
        m_client->disconnectFromHost();
    if (m_upstream && m_upstream->state() != QAbstractSocket::UnconnectedState)
        m_upstream->disconnectFromHost();
    const bool clientDone = m_client->state() == QAbstractSocket::UnconnectedState;
    const bool upstreamDone = !m_upstream || m_upstream->state() == QAbstractSocket::UnconnectedState;
    if (clientDone && upstreamDone)
        deleteLater();
}

} // namespace HelperStandin
