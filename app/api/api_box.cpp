// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_box.h"

#include "api_screens.h"
#include "derr_ext.h"
#include "timed_reply.h"
#include "util/config/config.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"
#include "util/net/answer_limit.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <coroutine>
#include <exception>

using Api::Failure;
using Api::FailureKind;

namespace {

ApiBox::Options &pendingOptions()
{
    static ApiBox::Options options;
    return options;
}

std::unique_ptr<ApiBox> &current()
{
    static std::unique_ptr<ApiBox> box;
    return box;
}

ApiScreens *&installedScreens()
{
    static ApiScreens *screens = nullptr;
    return screens;
}

// A failure raised while preparing or reading an exchange.
class HookError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

Box &cacheBox()
{
    return Boxes::responseCache();
}

// The envelope in a body, or nothing when the body is not a JSON object with a text `msg`.
std::optional<RespData> envelope(const QByteArray &body, QString *why = nullptr)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    QString reason;
    if (error.error != QJsonParseError::NoError)
        reason = QStringLiteral("the body is not JSON (%1)").arg(error.errorString());
    else if (!doc.isObject())
        reason = QStringLiteral("the body is not a JSON object");
    else if (!doc.object().value(QStringLiteral("msg")).isString())
        reason = QStringLiteral("the body has no text \"msg\"");
    if (!reason.isEmpty()) {
        if (why)
            *why = reason;
        return std::nullopt;
    }
    try {
        return Record::fromJson<RespData>(doc.object());
    } catch (const Record::RecordError &e) {
        if (why)
            *why = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

// Answers at least this long (a company's whole device list) are read, and made into the text the
// response cache keeps, off the window's thread.
constexpr qsizetype LargeAnswer = 256 * 1024;
// Answers at least this long (a device's contacts, a page of records) are read on a worker too: a
// burst of them, one per device, would otherwise hold the window one after another.
constexpr qsizetype WorkerAnswer = 16 * 1024;

// An envelope as read from a body; with a time, that time stamped into it and the cache's text of it.
struct ReadEnvelope
{
    std::optional<RespData> resp;
    QString why;
    QString cacheText;
};

ReadEnvelope readEnvelope(const QByteArray &body, std::optional<qint64> stamp)
{
    ReadEnvelope read;
    read.resp = envelope(body, &read.why);
    if (read.resp && stamp) {
        read.resp->time = *stamp;
        read.cacheText = QString::fromUtf8(QJsonDocument(Record::toJson(*read.resp)).toJson(QJsonDocument::Compact));
    }
    return read;
}

Failure cancelledFailure()
{
    return Failure{FailureKind::Cancelled, QStringLiteral("The request was cancelled."), {}, {}, {}};
}

template<typename T>
QCoro::Task<T> workerResult(QFuture<T> future)
{
    co_return co_await future;
}

// The response cache opened; throws BoxError when it could not be.
QCoro::Task<bool> cacheOpened(Box *box)
{
    co_await box->whenOpen();
    co_return true;
}

} // namespace

template<typename T>
class ApiBox::Parked
{
public:
    Parked(ApiBox &box, QCoro::Task<T> work)
        : m_box(&box)
        , m_work(std::move(work))
    {
    }

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> waiter)
    {
        const quint64 number = ++m_box->m_lastParked;
        m_box->m_parked.emplace(number, [state = m_state] {
            state->cancelled = true;
            if (const std::coroutine_handle<> resumed = std::exchange(state->waiter, {}))
                resumed.resume();
        });
        follow(m_state, std::move(m_work), QPointer<ApiBox>(m_box), number);
        // Work that ended at once (the cache already open) is not waited for.
        if (m_state->done)
            return false;
        m_state->waiter = waiter;
        return true;
    }

    std::optional<T> await_resume()
    {
        if (m_state->cancelled)
            return std::nullopt;
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        return std::move(m_state->value);
    }

private:
    struct State
    {
        std::coroutine_handle<> waiter;
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
        bool cancelled = false;
    };

    // Awaits the work and resumes the request with its end, unless the wait was cancelled first:
    // then what the work gives is dropped.
    static QCoro::Task<> follow(std::shared_ptr<State> state, QCoro::Task<T> work, QPointer<ApiBox> box, quint64 number)
    {
        try {
            state->value = co_await std::move(work);
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
        if (state->cancelled)
            co_return;
        if (box)
            box->m_parked.erase(number);
        if (const std::coroutine_handle<> resumed = std::exchange(state->waiter, {}))
            resumed.resume();
    }

    ApiBox *m_box;
    QCoro::Task<T> m_work;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

struct ApiBox::Prepared
{
    QByteArray method;
    QString address; // base address, path and query: also the cache key
    bool inMemory = false; // its answer is cached in memory only
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body;
    std::optional<qint64> cTime;
    std::chrono::milliseconds receiveTimeout{};
    bool isGet() const { return method == "GET"; }
};

ApiBox::ApiBox(Options options)
    : m_options(std::move(options))
    , m_network(new QNetworkAccessManager(this))
{
    if (!m_options.clockMs)
        m_options.clockMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (!m_options.systemLocaleName)
        m_options.systemLocaleName = [] { return QLocale::system().name(); };
}

ApiBox::~ApiBox() = default;

ApiBox &ApiBox::instance()
{
    if (!current())
        current().reset(new ApiBox(pendingOptions()));
    return *current();
}

void ApiBox::resetForTest(Options options)
{
    pendingOptions() = std::move(options);
    // Taken out first: a caller that resumes and asks again reaches the next client.
    const std::unique_ptr<ApiBox> old = std::move(current());
    if (old)
        old->cancelCalls();
}

void ApiBox::cancelCalls()
{
    // An abort (or the end of a parked wait) resumes its caller before it returns; that caller
    // may ask this client again, so until none is left waiting.
    while (!m_waiting.isEmpty() || !m_parked.empty()) {
        if (!m_waiting.isEmpty()) {
            QNetworkReply *reply = *m_waiting.cbegin();
            m_waiting.remove(reply);
            reply->abort();
        } else {
            const std::function<void()> end = std::move(m_parked.extract(m_parked.begin()).mapped());
            end();
        }
    }
}

void ApiBox::setScreens(ApiScreens *screens)
{
    installedScreens() = screens;
}

ApiScreens *ApiBox::screens()
{
    return installedScreens();
}

QString ApiBox::getToken()
{
    if (m_token.isEmpty()) {
        if (const auto user = Settings::user.find())
            setToken(user->token);
    }
    return m_token;
}

void ApiBox::setToken(const QString &token)
{
    SecretMask::addSecret(token);
    m_token = token;
}

void ApiBox::clearToken()
{
    m_token.clear();
}

void ApiBox::clearCache()
{
    cacheBox().clear();
    m_memoryCache.clear();
}

bool ApiBox::keptInMemory(const QString &path)
{
    // The company's record holds its translation and face-recognition secrets (its parent's and
    // sub-companies' records too); the Business API accounts hold their API key and password.
    static const QStringList secretPaths = {QStringLiteral("/common/company_info"), QStringLiteral("/common/parent/info"),
                                            QStringLiteral("/common/sub/list"), QStringLiteral("/bus/wa_api/account/list")};
    return std::any_of(secretPaths.cbegin(), secretPaths.cend(), [&](const QString &p) {
        return path == p || (path.startsWith(p) && path.at(p.size()) == QLatin1Char('/'));
    });
}

qint64 ApiBox::nowMs() const
{
    return m_options.clockMs();
}

QCoro::Task<Api::Reply> ApiBox::get(QString path, std::optional<qint64> cTime, QUrlQuery query)
{
    Api::Request request;
    request.path = std::move(path);
    request.cTime = cTime;
    request.query = std::move(query);
    co_return co_await send(std::move(request));
}

QCoro::Task<Api::Reply> ApiBox::post(QString path, std::optional<QJsonValue> body)
{
    Api::Request request;
    request.method = "POST";
    request.path = std::move(path);
    request.body = std::move(body);
    co_return co_await send(std::move(request));
}

QCoro::Task<Api::Reply> ApiBox::post(QString path, QByteArray jsonBody)
{
    Api::Request request;
    request.method = "POST";
    request.path = std::move(path);
    request.jsonBytes = std::move(jsonBody);
    co_return co_await send(std::move(request));
}

ApiBox::Prepared ApiBox::prepare(const Api::Request &request)
{
    Prepared p;
    p.method = request.method.toUpper();
    // Read anew for every request: a change of the route takes effect with the next one.
    p.address = Config::apiBase() + request.path;
    p.inMemory = keptInMemory(request.path);
    if (!request.query.isEmpty())
        p.address += QLatin1Char('?') + request.query.toString(QUrl::FullyEncoded);
    p.cTime = request.cTime;
    p.receiveTimeout = request.receiveTimeout.value_or(m_options.receiveTimeout);

    const std::optional<QString> lang = Settings::lang.find();
    const QString language = lang ? *lang : m_options.systemLocaleName().section(QLatin1Char('_'), 0, 0);
    // The back-end answers in the language it is asked in, and the cache keeps answers by address
    // alone: the first cached request after a switch starts it anew, so that no screen is served
    // the previous language's texts.
    if (p.isGet() && p.cTime && language != m_cacheLanguage) {
        if (!m_cacheLanguage.isNull()) {
            m_memoryCache.clear();
            if (cacheBox().isOpen())
                cacheBox().clear();
        }
        m_cacheLanguage = language;
    }
    p.headers = {
        {"Content-Type", "application/json"},
        {"Accept-Language", language.toUtf8()},
        // Sent even while signed out, empty then (a null value would drop the header).
        {"Authorization", QByteArray("") + getToken().toUtf8()},
    };
    if (request.jsonBytes) {
        p.body = *request.jsonBytes;
    } else if (request.body) {
        const QJsonValue &body = *request.body;
        if (body.isArray())
            p.body = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
        else if (body.isObject())
            p.body = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
        else
            throw HookError("a request body must be a JSON object or array");
    }
    return p;
}

QCoro::Task<std::optional<Api::Reply>> ApiBox::cachedAnswer(Prepared p, qint64 cTime)
{
    const QString text = p.inMemory ? m_memoryCache.value(p.address) : cacheBox().get(p.address).toString();
    if (text.isEmpty())
        co_return std::nullopt;
    const double now = double(nowMs()) / 1000.0;
    ReadEnvelope read;
    if (text.size() >= LargeAnswer) {
        std::optional<ReadEnvelope> worked = co_await Parked<ReadEnvelope>(
            *this, workerResult(QtConcurrent::run([text] { return readEnvelope(text.toUtf8(), std::nullopt); })));
        if (!worked)
            co_return cancelledFailure();
        read = std::move(*worked);
    } else {
        read = readEnvelope(text.toUtf8(), std::nullopt);
    }
    if (!read.resp)
        throw HookError(QStringLiteral("the cached answer cannot be read: %1").arg(read.why).toStdString());
    if (read.resp->time == 0)
        co_return std::nullopt;
    if (double(read.resp->time + cTime) >= now)
        co_return Api::Answer{304, *read.resp};
    co_return std::nullopt;
}

QCoro::Task<Api::Reply> ApiBox::readAnswer(Prepared p, int status, QByteArray body)
{
    const bool cached = p.isGet() && p.cTime;
    const std::optional<qint64> stamp = cached ? std::optional<qint64>(nowMs() / 1000) : std::nullopt;
    const bool large = body.size() >= LargeAnswer;
    ReadEnvelope read;
    if (body.size() >= WorkerAnswer) {
        QPointer<ApiBox> self(this);
        std::optional<ReadEnvelope> worked = co_await Parked<ReadEnvelope>(
            *this, workerResult(QtConcurrent::run([body, stamp] { return readEnvelope(body, stamp); })));
        if (!worked || !self)
            co_return cancelledFailure();
        read = std::move(*worked);
    } else {
        read = readEnvelope(body, stamp);
    }
    if (!read.resp)
        co_return Failure{
            FailureKind::Unknown, QStringLiteral("The answer is not an envelope: %1.").arg(read.why), {}, {}, {}};
    if (cached) {
        if (p.inMemory)
            m_memoryCache.insert(p.address, read.cacheText);
        else if (large)
            cacheBox().putAllLater({{p.address, read.cacheText}}); // sealed and written on a worker
        else
            cacheBox().put(p.address, read.cacheText);
    }
    co_return Api::Answer{status, *read.resp};
}

QCoro::Task<Api::Reply> ApiBox::send(Api::Request request)
{
    std::optional<Api::Reply> result;
    Prepared prepared;
    QPointer<ApiBox> self(this);
    try {
        prepared = prepare(request);
        // Just after start the cache box may still be opening: wait for it without holding the window.
        if (prepared.isGet() && prepared.cTime && !co_await Parked<bool>(*this, cacheOpened(&cacheBox())))
            result = cancelledFailure();
        if (!result && prepared.isGet() && prepared.cTime && *prepared.cTime > 0) {
            if (std::optional<Api::Reply> cached = co_await cachedAnswer(prepared, *prepared.cTime)) {
                if (cached->ok())
                    co_return std::move(*cached); // served from the cache: the answer hook does not run
                result = std::move(*cached);
            }
        }
    } catch (const std::exception &e) {
        result = Failure{FailureKind::Unknown, QString::fromUtf8(e.what()), {}, {}, {}};
    }
    if (!self)
        co_return cancelledFailure();
    if (!result) {
        Api::Reply reply = co_await exchange(prepared);
        if (!self)
            co_return cancelledFailure();
        result = std::move(reply);
    }
    if (!result->ok()) {
        // The person sees a sentence (DerrExt::errMessage); the detail is for the log.
        logger().warning(QStringLiteral("request failed: %1 %2: %3")
                             .arg(QString::fromLatin1(prepared.method), SecretMask::url(prepared.address),
                                  DerrExt::description(result->failure())));
        onFailure(result->failure());
    }
    co_return std::move(*result);
}

QCoro::Task<Api::Reply> ApiBox::exchange(Prepared p)
{
    QNetworkRequest request(QUrl::fromEncoded(p.address.toUtf8()));
    // HTTP/1.1 only: the connect time-out ends when the request is out, which HTTP/1.1 reports.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto &[name, value] : p.headers)
        request.setRawHeader(name, value);

    QNetworkReply *reply = nullptr;
    const bool emptyBody = !p.body || p.body->isEmpty();
    if (p.method == "GET" && !p.body) {
        reply = m_network->get(request);
    } else if (emptyBody) {
        // Sent without a body device: Qt never reports a request with an empty one as out, so
        // its connect time-out would bound the whole answer.
        request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
        reply = m_network->sendCustomRequest(request, p.method);
    } else if (p.method == "POST") {
        reply = m_network->post(request, *p.body);
    } else {
        reply = m_network->sendCustomRequest(request, p.method, *p.body);
    }
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(reply, [](QNetworkReply *r) { r->deleteLater(); });

    // An answer larger than the client reads is given up as soon as its size shows: from its
    // announced length, else from what has arrived.
    const qint64 limit = m_options.maxAnswerBytes;
    const std::shared_ptr<const bool> tooLarge = Tools::limitAnswerSize(reply, limit);

    m_waiting.insert(reply);
    const std::optional<FailureKind> timedOut =
        co_await Api::finishWithin(reply, m_options.connectTimeout, p.receiveTimeout);
    m_waiting.remove(reply);
    if (*tooLarge)
        co_return Failure{FailureKind::TooLarge,
                          QStringLiteral("The answer is larger than %1 bytes and was given up.").arg(limit),
                          {},
                          {},
                          {}};
    if (timedOut)
        co_return Failure{*timedOut,
                          Api::timeoutMessage(*timedOut, *timedOut == FailureKind::ConnectionTimeout
                                                             ? m_options.connectTimeout
                                                             : p.receiveTimeout),
                          {},
                          {},
                          {}};
    // Cancelled part-way through an answer: what has arrived of it is not read.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        co_return Api::transportFailure(reply);
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (statusAttribute.isValid()) {
        const int status = statusAttribute.toInt();
        const QByteArray body = reply->readAll();
        if (status >= 200 && status < 300) {
            try {
                co_return co_await readAnswer(p, status, body);
            } catch (const std::exception &e) {
                co_return Failure{FailureKind::Unknown, QString::fromUtf8(e.what()), {}, {}, {}};
            }
        }
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        co_return Failure{FailureKind::BadResponse,
                          QStringLiteral("The back-end answered with status %1%2.")
                              .arg(status)
                              .arg(reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)),
                          {},
                          status,
                          body};
    }
    co_return Api::transportFailure(reply);
}

void ApiBox::onFailure(const Failure &failure)
{
    if (failure.status != 401)
        return;
    // The sign-out rule: the session is over, whoever was signed in.
    clearToken();
    try {
        clearCache();
        // The token stays masked: requests that carried it may still be logged.
        Settings::user.remove();
    } catch (const std::exception &e) {
        logger().error(QStringLiteral("sign-out after 401 failed: %1").arg(QString::fromUtf8(e.what())));
    }
    if (ApiScreens *screens = installedScreens()) {
        screens->sessionEnded();
        screens->navigate(QStringLiteral("/login"));
        const QString text = DerrExt::errMessage(failure);
        QTimer::singleShot(200, [text] {
            if (ApiScreens *later = installedScreens())
                later->showWarnToast(text, std::chrono::seconds(5));
        });
    }
}
