// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace HelperStandin {

// The proxy core stand-in's mixed port: an HTTP proxy taking CONNECT and absolute-address
// requests. It forwards only to loopback; any other destination gets 403, so nothing run under
// test reaches the outside through it.
class ForwardProxy : public QTcpServer
{
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;
};

// One client connection: reads the request head, then joins the client to its destination.
class ProxyConnection : public QObject
{
    Q_OBJECT
public:
    ProxyConnection(qintptr descriptor, QObject *parent);

private:
    void readHead();
    void refuse(const QByteArray &status);
    void open(const QString &host, quint16 port, const QByteArray &firstBytes, bool tunnel);
    void pipe(QTcpSocket *from, QTcpSocket *to);
    void finish();

    QTcpSocket *m_client = nullptr;
    QTcpSocket *m_upstream = nullptr;
    QByteArray m_head;
    bool m_joined = false;
};

// The head of an absolute-address request made ready for the destination: origin-form request
// line, Proxy-Connection dropped and "Connection: close" so that each connection serves one
// destination. Empty when the head cannot be read.
QByteArray originRequestHead(const QByteArray &head, QString *host, quint16 *port);

} // namespace HelperStandin
