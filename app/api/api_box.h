// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_exchange.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

class ApiScreens;
class QNetworkAccessManager;
class QNetworkReply;

// How the client is set up: the time-outs, and the clock and system locale it reads.
struct ApiBoxOptions
{
    std::chrono::milliseconds connectTimeout{6000};
    std::chrono::milliseconds receiveTimeout{20000};
    // The largest answer body read; a larger one ends the call (downloads do not pass here).
    qint64 maxAnswerBytes = 32 * 1024 * 1024;
    // Wall-clock milliseconds since the epoch.
    std::function<qint64()> clockMs;
    // The system locale's name ("en_US"), used while the settings hold no language.
    std::function<QString()> systemLocaleName;
};

// The one HTTP client of the back-end's JSON API. Every request goes to the base address the
// settings select, with the language and session-token headers; GETs that carry a cache age are
// answered from the response cache while the stored answer is young enough; every answer body is
// read as the envelope; a 401 answer signs the user out. Call groups (BusApi, CountryPhoneApi,
// HelpApi, ...) are built on get/post/send and never see the network themselves.
class ApiBox : public QObject
{
    Q_OBJECT
public:
    using Options = ApiBoxOptions;

    static ApiBox &instance();
    // Drops the client and makes the next one with these options (tests: short time-outs, a set
    // clock). Requests still under way on the old client end as cancelled: those waiting for their
    // answer, for a worker reading one or for the response cache to open. Their callers resume
    // with that failure before this returns (and a caller that asks again asks the next client).
    static void resetForTest(Options options = {});

    // The UI layer's navigation and toasts, for the sign-out rule; installed at start-up.
    static void setScreens(ApiScreens *screens);
    static ApiScreens *screens();

    // The session token to send: the cached one, else the stored login record's (empty when nobody
    // is signed in).
    QString getToken();
    void setToken(const QString &token);
    void clearToken();
    // Empties the response cache.
    void clearCache();
    // Whether answers of this path (without base address or query) carry secrets (service keys,
    // account passwords): those answers are cached in memory for this run only, never on disk.
    static bool keptInMemory(const QString &path);

    QCoro::Task<Api::Reply> get(QString path, std::optional<qint64> cTime = std::nullopt, QUrlQuery query = {});
    QCoro::Task<Api::Reply> post(QString path, std::optional<QJsonValue> body = std::nullopt);
    // A body already written as JSON text (a record with its keys in their declared order).
    QCoro::Task<Api::Reply> post(QString path, QByteArray jsonBody);
    QCoro::Task<Api::Reply> send(Api::Request request);

    const Options &options() const { return m_options; }

    ~ApiBox() override;

private:
    explicit ApiBox(Options options);

    struct Prepared;
    Prepared prepare(const Api::Request &request);
    // The cached answer while it is younger than cTime seconds (a cancelled request's failure when
    // the client cancels its calls meanwhile); a long one is read on a worker.
    QCoro::Task<std::optional<Api::Reply>> cachedAnswer(Prepared prepared, qint64 cTime);
    QCoro::Task<Api::Reply> exchange(Prepared prepared);
    // The envelope of a 2xx answer, kept in the cache for a GET with a cache age; a long answer is
    // read on a worker and reaches the cache's file from one.
    QCoro::Task<Api::Reply> readAnswer(Prepared prepared, int status, QByteArray body);
    void onFailure(const Api::Failure &failure);
    qint64 nowMs() const;
    // Aborts every request still waiting for its answer, a worker or the cache; each caller
    // resumes at once with the failure of a cancelled request.
    void cancelCalls();
    // A wait of a request for other work than its exchange (a worker reading an answer, the cache
    // opening) that cancelCalls can end at once: co_awaited, it gives the work's value, or
    // nothing when the wait was cancelled.
    template<typename T>
    class Parked;

    Options m_options;
    QNetworkAccessManager *m_network = nullptr;
    QSet<QNetworkReply *> m_waiting; // the replies of the requests still waiting for their answer
    std::map<quint64, std::function<void()>> m_parked; // the ends of the parked waits, by number
    quint64 m_lastParked = 0;
    QString m_token;
    QHash<QString, QString> m_memoryCache; // answers of secret-bearing paths, by address
    QString m_cacheLanguage;                // the language the cached answers were asked in
};
