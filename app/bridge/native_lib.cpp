// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "native_lib.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <morvane_native.h>

#include <atomic>
#include <cstring>
#include <utility>

class PendingCall : public QObject
{
    Q_OBJECT
public:
    bool cancelled = false; // the bridge was shut down before the answer came
Q_SIGNALS:
    void done(QByteArray result);
};

namespace {

QByteArray encodeText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const auto length = qint32(utf8.size());
    QByteArray out(reinterpret_cast<const char *>(&length), sizeof length);
    return out + utf8;
}

QString decodeText(const QByteArray &bytes)
{
    qint32 length = 0;
    if (bytes.size() < qsizetype(sizeof length))
        throw StateError("companion library answered a malformed text");
    std::memcpy(&length, bytes.constData(), sizeof length);
    if (length < 0 || length > bytes.size() - qsizetype(sizeof length))
        throw StateError("companion library answered a malformed text");
    return QString::fromUtf8(bytes.constData() + sizeof length, length);
}

} // namespace

NativeLib::NativeLib() = default;

NativeLib::~NativeLib()
{
    // Nothing may be posted to a bridge that is gone.
    if (m_connect)
        m_connect(nullptr, nullptr);
}

NativeLib &NativeLib::instance()
{
    static NativeLib bridge;
    return bridge;
}

QStringList NativeLib::defaultCandidates()
{
    QStringList candidates;
#ifndef NDEBUG
    QString buildDir = qEnvironmentVariable("MV_NATIVE_BUILD_DIR");
    if (buildDir.isEmpty())
        buildDir = QDir::current().filePath(QStringLiteral("build/bin"));
    const QString devBuild = QDir(buildDir).filePath(QStringLiteral("libmorvane_native.so"));
    if (QFileInfo::exists(devBuild))
        candidates << devBuild;
#endif
    candidates << QStringLiteral("morvane_native");
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libmorvane_native.so"));
    return candidates;
}

QCoro::Task<> NativeLib::init(QStringList candidates)
{
    if (m_initialized || m_loading)
        throw StateError("the native bridge is already initialised");
    m_loading = true;

    // A bridge that was shut down keeps its library loaded and checked.
    if (!m_library.isLoaded() || !m_connect) {
        QStringList failures;
        for (const QString &candidate : candidates) {
            m_library.setFileName(candidate);
            if (m_library.load())
                break;
            failures << m_library.errorString();
        }
        if (!m_library.isLoaded()) {
            m_loading = false;
            throw StateError(QStringLiteral("companion library morvane_native not found: %1")
                                 .arg(failures.join(QStringLiteral("; ")))
                                 .toStdString());
        }

        m_contentHash = reinterpret_cast<decltype(m_contentHash)>(m_library.resolve("mv_native_content_hash"));
        m_connect = reinterpret_cast<decltype(m_connect)>(m_library.resolve("mv_native_connect"));
        m_callAsync = reinterpret_cast<decltype(m_callAsync)>(m_library.resolve("mv_native_call_async"));
        m_callSync = reinterpret_cast<decltype(m_callSync)>(m_library.resolve("mv_native_call_sync"));
        m_free = reinterpret_cast<decltype(m_free)>(m_library.resolve("mv_native_free"));
        if (!m_contentHash || !m_connect || !m_callAsync || !m_callSync || !m_free) {
            m_connect = nullptr;
            m_library.unload();
            m_loading = false;
            throw StateError(QStringLiteral("%1 is not the companion library (entry points missing)")
                                 .arg(m_library.fileName())
                                 .toStdString());
        }

        const qint32 theirs = m_contentHash();
        if (theirs != MV_NATIVE_CONTENT_HASH) {
            m_connect = nullptr;
            m_library.unload();
            m_loading = false;
            throw StateError(QStringLiteral("companion library out of step: content hash %1, expected %2")
                                 .arg(theirs)
                                 .arg(qint32(MV_NATIVE_CONTENT_HASH))
                                 .toStdString());
        }
    }

    m_connect(&NativeLib::post, this);
    m_initialized = true;
    m_loading = false;
    co_await initApp();
}

void NativeLib::shutDown()
{
    if (m_connect)
        m_connect(nullptr, nullptr);
    m_initialized = false;
    // Their answers can no longer arrive. Each caller is woken on the event loop, not inside the
    // shut-down, so that what it does next does not run in the middle of it.
    for (PendingCall *call : std::exchange(m_pending, {})) {
        call->cancelled = true;
        QMetaObject::invokeMethod(call, [call] { Q_EMIT call->done({}); }, Qt::QueuedConnection);
    }
}

void NativeLib::post(int64_t replyPort, const uint8_t *data, size_t size, void *context)
{
    // May run on any thread: hand the bytes to the event loop of the bridge.
    auto *bridge = static_cast<NativeLib *>(context);
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QMetaObject::invokeMethod(
        bridge,
        [bridge, replyPort, bytes] {
            if (PendingCall *call = bridge->m_pending.take(replyPort))
                Q_EMIT call->done(bytes);
        },
        Qt::QueuedConnection);
}

void NativeLib::requireInitialized(const char *call) const
{
    if (!m_initialized)
        throw StateError(std::string("the native bridge is not initialised (") + call + ")");
}

QCoro::Task<QByteArray> NativeLib::callAsync(int callId, QByteArray arguments)
{
    // Reply ports are unique in the process, not per bridge: the library answers whichever bridge
    // is connected when a call ends, so a late answer to a call of a bridge shut down before must
    // not be taken for a call of the bridge connected now.
    static std::atomic<qint64> nextPort{1};
    const qint64 port = nextPort++;
    PendingCall call;
    m_pending.insert(port, &call);
    if (m_callAsync(callId, reinterpret_cast<const uint8_t *>(arguments.constData()), size_t(arguments.size()), port)
        != 0) {
        m_pending.remove(port);
        throw StateError("the companion library refused call " + std::to_string(callId));
    }
    const auto result = co_await qCoro(&call, &PendingCall::done);
    if (call.cancelled)
        throw StateError("the native bridge was shut down during call " + std::to_string(callId));
    co_return result;
}

QCoro::Task<> NativeLib::initApp()
{
    requireInitialized("initApp");
    co_await callAsync(MV_NATIVE_INIT_APP, {});
}

QString NativeLib::greet()
{
    requireInitialized("greet");
    const QByteArray arguments = encodeText(QString::fromLatin1(GreetName));
    size_t size = 0;
    uint8_t *out = m_callSync(MV_NATIVE_GREET, reinterpret_cast<const uint8_t *>(arguments.constData()),
                              size_t(arguments.size()), &size);
    if (!out)
        throw StateError("the companion library refused greet");
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    m_free(out);
    return decodeText(bytes);
}

QCoro::Task<bool> NativeLib::portIsFree(quint16 port)
{
    requireInitialized("portIsFree");
    const QByteArray arguments(reinterpret_cast<const char *>(&port), sizeof port);
    const QByteArray result = co_await callAsync(MV_NATIVE_PORT_IS_FREE, arguments);
    co_return !result.isEmpty() && result.at(0) != 0;
}

#include "native_lib.moc"
