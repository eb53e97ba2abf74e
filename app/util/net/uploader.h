// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Follows one transfer to the object store and can cancel it. The caller may make one to show
// progress; the upload makes one when none is given.
class PutController : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        Sending,
        Success,
        Failed,
        Cancelled
    };
    Q_ENUM(Status)

    using QObject::QObject;

    void cancel();
    bool isCancelled() const { return m_cancelled; }
    Status status() const { return m_status; }

    // Reported by the transfer.
    void setStatus(Status status);
    void setProgress(qint64 sent, qint64 total);
    void setParts(int inFlight, int done, int total);

Q_SIGNALS:
    void statusChanged(PutController::Status status);
    void progress(qint64 sent, qint64 total);
    // Part-wise transfers: requests under way, parts done, parts in all.
    void partsChanged(int inFlight, int done, int total);
    void cancelRequested();

private:
    bool m_cancelled = false;
    Status m_status = Status::Sending;
};

struct PutOptions
{
    QString key;                               // "<company id>/<md5>/<file name>"
    qint64 partSize = 4 * 1024 * 1024;         // files larger than this go in parts
    int maxInFlight = 10;                      // part requests at a time
    QList<QPair<QString, QString>> customVars; // "x:md5", ... in this order
    PutController *controller = nullptr;       // required
};

// What the store answered: its reply map on success, as the JSON text it came in (the library
// records it unchanged), else the reason (addresses masked).
struct PutResult
{
    bool ok = false;
    QString error;
    QByteArray data;
};

// Sends a file to the object store with a one-time credential.
class Uploader
{
public:
    virtual ~Uploader() = default;
    virtual QCoro::Task<PutResult> putFile(QString path, QString credential, PutOptions options) = 0;

    static Uploader &instance();
    // Replaces the process-wide uploader (nullptr: back to the object-store client).
    static void setInstance(std::unique_ptr<Uploader> uploader);
};

// The object-store client over HTTP, at the deployment's store host.
class ObjectStoreUploader : public Uploader
{
public:
    ObjectStoreUploader();
    ~ObjectStoreUploader() override;
    QCoro::Task<PutResult> putFile(QString path, QString credential, PutOptions options) override;

private:
    QCoro::Task<PutResult> putWhole(QString path, QString credential, PutOptions options);
    QCoro::Task<PutResult> putParts(QString path, QString credential, PutOptions options);

    std::unique_ptr<QNetworkAccessManager> m_network;
};
