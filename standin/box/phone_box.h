// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QHttpServer;
class QNetworkAccessManager;

namespace Standin {

// A cloud-phone box on a loopback address: its containers, images and the routes the application
// drives (list, images, version, create, rename, remove, run, stop, boot wait, addresses, shell,
// apps, device info, upload, screenshots, camera) plus the container interface's download. Tests
// set answer codes and delays per route, and read what it was asked.
class PhoneBox : public QObject
{
    Q_OBJECT
public:
    struct Container
    {
        QString names; // the full name
        int index = 1;
        QString state = QStringLiteral("exited"); // "running" when started
        QString settings;                         // the companion settings file inside it
    };
    struct Request
    {
        QByteArray method;
        QStringList segments; // decoded path segments
        QList<QPair<QString, QString>> query;
        QJsonObject body;
    };

    explicit PhoneBox(QObject *parent = nullptr);
    ~PhoneBox() override;

    // Listens on a 127.0.0.0/8 address only (anything else is refused: false). Port 0 picks one.
    bool listen(const QString &address, quint16 port = 0);
    QString address() const { return m_address; }
    quint16 port() const;

    QList<Container> containers;
    QList<QJsonObject> images; // {"id", "image", "name"}
    // The Base64 text each screenshot answers; taken in turn, the last one repeated.
    QStringList screenshots;
    // When set, draws each screenshot of a container instead (Base64 text of an image).
    std::function<QString(const Container &)> drawScreen;
    // Answer code per route name (the first path segment) instead of 200.
    QHash<QString, int> codes;
    // Delay per route name ("" for every route).
    QHash<QString, std::chrono::milliseconds> delays;
    // Routes that never answer.
    QStringList hang;

    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Route names asked, in order.
    QStringList routesAsked() const;
    // Files the box pulled on upload: remote folder + file name -> content.
    QHash<QString, QByteArray> pulled;
    int findContainer(const QString &names) const;

Q_SIGNALS:
    void asked(const QString &route);

private:
    QJsonObject dispatch(const Request &request, std::optional<QByteArray> &raw);
    void pull(const Request &request, std::function<void(QJsonObject)> done);

    std::unique_ptr<QHttpServer> m_server;
    QNetworkAccessManager *m_network = nullptr;
    QString m_address;
    quint16 m_port = 0;
    QList<Request> m_requests;
    int m_shot = 0;
    int m_downloadFrom = -1; // the container whose interface was named last
};

} // namespace Standin
