// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QLibrary>
#include <QObject>
#include <QStringList>

#include <stdexcept>

// A bridge call made in the wrong state (not initialised, initialised twice, library out of step).
class StateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The bridge to the companion library: loads it once, checks that it was built with the same call
// table, and offers its numbered calls. Asynchronous calls complete on the event loop. A bridge
// that is shut down can be initialised again (a new start of the application in the same process).
class NativeLib : public QObject
{
    Q_OBJECT
public:
    NativeLib();
    ~NativeLib() override;

    static NativeLib &instance();

    // The places the library is looked for, in order: a development build (debug builds only,
    // from MV_NATIVE_BUILD_DIR or build/bin under the working folder), the loader's own search,
    // then the program's own folder.
    static QStringList defaultCandidates();

    // Loads the first candidate that opens, checks it and runs initApp. Throws StateError. After a
    // shut-down the library already loaded is used again and the candidates are not looked at.
    QCoro::Task<> init(QStringList candidates = defaultCandidates());
    // Undoes init: the library posts nothing more to this bridge, calls still waiting for an answer
    // fail with StateError, and every call fails until init runs again. The library itself stays
    // loaded: threads it started may still be running its code.
    void shutDown();
    bool isInitialized() const { return m_initialized; }
    QString loadedPath() const { return m_library.fileName(); }

    QCoro::Task<> initApp();
    QString greet();
    QCoro::Task<bool> portIsFree(quint16 port);

    // The fixed name greet sends.
    static constexpr const char *GreetName = "Morvane";

private:
    QCoro::Task<QByteArray> callAsync(int callId, QByteArray arguments);
    void requireInitialized(const char *call) const;
    static void post(int64_t replyPort, const uint8_t *data, size_t size, void *context);

    QLibrary m_library;
    bool m_loading = false;
    bool m_initialized = false;
    QHash<qint64, class PendingCall *> m_pending;

    int32_t (*m_contentHash)() = nullptr;
    void (*m_connect)(void (*)(int64_t, const uint8_t *, size_t, void *), void *) = nullptr;
    int (*m_callAsync)(int32_t, const uint8_t *, size_t, int64_t) = nullptr;
    uint8_t *(*m_callSync)(int32_t, const uint8_t *, size_t, size_t *) = nullptr;
    void (*m_free)(uint8_t *) = nullptr;
};
