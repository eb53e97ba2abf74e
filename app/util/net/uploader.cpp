// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "uploader.h"

#include "util/config/deployment.h"
#include "util/log/secret_mask.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {

std::unique_ptr<Uploader> &current()
{
    static std::unique_ptr<Uploader> uploader;
    return uploader;
}

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QUrl storeUrl(const QString &path, const QList<QPair<QString, QString>> &items)
{
    QUrl url(Deployment::current().storeHost + path);
    QStringList query;
    for (const auto &[name, value] : items)
        query << QString::fromLatin1(QUrl::toPercentEncoding(name, ":")) + QLatin1Char('=') + encoded(value);
    if (!query.isEmpty())
        url.setQuery(query.join(QLatin1Char('&')));
    return url;
}

QNetworkRequest storeRequest(const QUrl &url, const QString &credential, const QByteArray &contentType)
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "UpToken " + credential.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return request;
}

// The reply's failure as a text fit for the log (the credential is a registered secret, and
// Qt's error strings carry the address).
QString failureOf(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status / 100 == 2)
        return {};
    QString text = reply->error() == QNetworkReply::NoError ? QStringLiteral("status %1").arg(status)
                                                            : reply->errorString();
    text.replace(reply->url().toString(), SecretMask::url(reply->url()));
    return SecretMask::apply(text);
}

QJsonObject objectOf(const QByteArray &body, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (!doc.isObject())
        *error = QStringLiteral("the object store's answer is not a JSON object");
    return doc.object();
}

// The store's reply map as it came, once it is known to be a JSON object.
QByteArray mapOf(const QByteArray &body, QString *error)
{
    objectOf(body, error);
    return error->isEmpty() ? body : QByteArray();
}

// Sends the parts of one file, at most maxInFlight requests at a time. The first failure stops
// it: no further part is started, the ones under way are aborted, and the run reports failure.
class PartRun : public QObject
{
    Q_OBJECT
public:
    PartRun(QNetworkAccessManager &network, const QString &path, QString credential, QString uploadId,
            const PutOptions &options, qint64 size)
        : m_network(network)
        , m_file(path)
        , m_credential(std::move(credential))
        , m_uploadId(std::move(uploadId))
        , m_options(options)
        , m_size(size)
        , m_count(int((size + options.partSize - 1) / options.partSize))
        , m_etags(m_count)
        , m_sent(m_count, 0)
    {
        connect(options.controller, &PutController::cancelRequested, this,
                [this] { fail(QStringLiteral("cancelled")); });
    }

    void start()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read the file: %1").arg(m_file.errorString()));
        if (m_options.controller->isCancelled())
            return fail(QStringLiteral("cancelled"));
        fill();
    }

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    QStringList etags() const { return m_etags; }

Q_SIGNALS:
    void done();

private:
    void fill()
    {
        while (!failed() && m_next < m_count && m_inFlight.size() < m_options.maxInFlight)
            send(m_next++);
        report();
        if (!failed() && m_done == m_count && !m_finished) {
            m_finished = true;
            Q_EMIT done();
        }
    }

    void send(int index)
    {
        m_file.seek(qint64(index) * m_options.partSize);
        const QByteArray bytes = m_file.read(m_options.partSize);
        const QUrl url = storeUrl(QStringLiteral("/store/uploads/%1/%2").arg(encoded(m_uploadId)).arg(index + 1), {});
        QNetworkReply *reply = m_network.put(storeRequest(url, m_credential, "application/octet-stream"), bytes);
        m_inFlight.insert(reply, index);
        connect(reply, &QNetworkReply::uploadProgress, this, [this, index](qint64 sent, qint64) {
            m_sent[index] = sent;
            report();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, index, length = qint64(bytes.size())] {
            reply->deleteLater();
            if (!m_inFlight.remove(reply) || failed())
                return;
            const QString failure = failureOf(reply);
            if (!failure.isEmpty())
                return fail(QStringLiteral("part %1: %2").arg(index + 1).arg(failure));
            QString readError;
            const QString etag = objectOf(reply->readAll(), &readError).value(QStringLiteral("etag")).toString();
            if (!readError.isEmpty() || etag.isEmpty())
                return fail(QStringLiteral("part %1: the store gave no etag").arg(index + 1));
            m_etags[index] = etag;
            m_sent[index] = length;
            ++m_done;
            fill();
        });
    }

    void report()
    {
        qint64 sent = 0;
        for (qint64 s : std::as_const(m_sent))
            sent += s;
        m_options.controller->setProgress(sent, m_size);
        m_options.controller->setParts(int(m_inFlight.size()), m_done, m_count);
    }

    void fail(const QString &error)
    {
        if (failed() || m_finished)
            return;
        m_error = error;
        const auto replies = m_inFlight.keys();
        m_inFlight.clear();
        for (QNetworkReply *reply : replies)
            reply->abort();
        report();
        m_finished = true;
        Q_EMIT done();
    }

    QNetworkAccessManager &m_network;
    QFile m_file;
    QString m_credential;
    QString m_uploadId;
    PutOptions m_options;
    qint64 m_size = 0;
    int m_count = 0;
    int m_next = 0;
    int m_done = 0;
    bool m_finished = false;
    QString m_error;
    QHash<QNetworkReply *, int> m_inFlight;
    QStringList m_etags;
    QList<qint64> m_sent;
};

QList<QPair<QString, QString>> keyItem(const QString &key)
{
    return {{QStringLiteral("key"), key}};
}

QByteArray partList(const QStringList &etags)
{
    QJsonArray parts;
    for (int i = 0; i < etags.size(); ++i)
        parts.append(QJsonObject{{QStringLiteral("part"), i + 1}, {QStringLiteral("etag"), etags.at(i)}});
    return QJsonDocument(QJsonObject{{QStringLiteral("parts"), parts}}).toJson(QJsonDocument::Compact);
}

// Sends one request and waits for it; a cancel through the controller aborts it.
QCoro::Task<QNetworkReply *> exchange(QNetworkAccessManager &network, QNetworkRequest request, QByteArray body,
                                      PutController *controller)
{
    QNetworkReply *reply = network.post(request, body);
    const auto connection = QObject::connect(controller, &PutController::cancelRequested, reply, &QNetworkReply::abort);
    if (controller->isCancelled())
        reply->abort();
    if (!reply->isFinished())
        co_await qCoro(reply).waitForFinished();
    QObject::disconnect(connection);
    co_return reply;
}

} // namespace

void PutController::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    Q_EMIT cancelRequested();
}

void PutController::setStatus(Status status)
{
    m_status = status;
    Q_EMIT statusChanged(status);
}

void PutController::setProgress(qint64 sent, qint64 total)
{
    Q_EMIT progress(sent, total);
}

void PutController::setParts(int inFlight, int done, int total)
{
    Q_EMIT partsChanged(inFlight, done, total);
}

Uploader &Uploader::instance()
{
    if (!current())
        current() = std::make_unique<ObjectStoreUploader>();
    return *current();
}

void Uploader::setInstance(std::unique_ptr<Uploader> uploader)
{
    current() = std::move(uploader);
}

ObjectStoreUploader::ObjectStoreUploader()
    : m_network(std::make_unique<QNetworkAccessManager>())
{
}

ObjectStoreUploader::~ObjectStoreUploader() = default;

QCoro::Task<PutResult> ObjectStoreUploader::putFile(QString path, QString credential, PutOptions options)
{
    Q_ASSERT(options.controller);
    options.partSize = qMax<qint64>(options.partSize, 1);
    options.maxInFlight = qMax(options.maxInFlight, 1);
    options.controller->setStatus(PutController::Status::Sending);
    const qint64 size = QFileInfo(path).size();
    PutResult result;
    if (size <= options.partSize)
        result = co_await putWhole(path, credential, options);
    else
        result = co_await putParts(path, credential, options);
    if (result.ok)
        options.controller->setStatus(PutController::Status::Success);
    else
        options.controller->setStatus(options.controller->isCancelled() ? PutController::Status::Cancelled
                                                                        : PutController::Status::Failed);
    co_return PutResult{result.ok, result.error, result.data};
}

QCoro::Task<PutResult> ObjectStoreUploader::putWhole(QString path, QString credential, PutOptions options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        co_return PutResult{false, QString::fromUtf8("cannot read the file: %1").arg(file.errorString()), {}};
    const QByteArray content = file.readAll();
    QList<QPair<QString, QString>> items = keyItem(options.key);
    items += options.customVars;
    QNetworkReply *reply = co_await exchange(
        *m_network,
        storeRequest(storeUrl(QString::fromUtf8("/store/put"), items), credential, "application/octet-stream"), content,
        options.controller);
    reply->deleteLater();
    PutResult result;
    result.error = failureOf(reply);
    if (result.error.isEmpty())
        result.data = mapOf(reply->readAll(), &result.error);
    result.ok = result.error.isEmpty();
    if (result.ok)
        options.controller->setProgress(content.size(), content.size());
    co_return PutResult{result.ok, result.error, result.data};
}

QCoro::Task<PutResult> ObjectStoreUploader::putParts(QString path, QString credential, PutOptions options)
{
    const qint64 size = QFileInfo(path).size();
    QNetworkReply *init =
        co_await exchange(*m_network,
                          storeRequest(storeUrl(QString::fromUtf8("/store/uploads"), keyItem(options.key)), credential,
                                       "application/json"),
                          QByteArray(), options.controller);
    init->deleteLater();
    QString error = failureOf(init);
    const QString uploadId = error.isEmpty()
                                 ? objectOf(init->readAll(), &error).value(QString::fromUtf8("upload_id")).toString()
                                 : QString();
    if (!error.isEmpty() || uploadId.isEmpty())
        co_return PutResult{false, error.isEmpty() ? QString::fromUtf8("the store gave no upload id") : error, {}};

    PartRun run(*m_network, path, credential, uploadId, options, size);
    QTimer::singleShot(0, &run, &PartRun::start);
    co_await qCoro(&run, &PartRun::done);
    if (run.failed())
        co_return PutResult{false, run.error(), {}};

    QNetworkReply *complete =
        co_await exchange(*m_network,
                          storeRequest(storeUrl(QString::fromUtf8("/store/uploads/%1/complete").arg(encoded(uploadId)),
                                                options.customVars),
                                       credential, "application/json"),
                          partList(run.etags()), options.controller);
    complete->deleteLater();
    PutResult result;
    result.error = failureOf(complete);
    if (result.error.isEmpty())
        result.data = mapOf(complete->readAll(), &result.error);
    result.ok = result.error.isEmpty();
    co_return PutResult{result.ok, result.error, result.data};
}

#include "uploader.moc"
