// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_set_aside.h"

#include "box_damaged.h"
#include "sealed_box.h"
#include "util/log/logger.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

namespace BoxSetAside {
namespace {

// What the application and the opening of boxes share: the installed question and the notices not
// yet taken. The functions below hold the mutex whenever they touch either.
struct State
{
    QMutex mutex;
    Ask ask;
    QList<Notice> notices;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

QString setAside(const QString &folder, const QString &name)
{
    const QString file = folder + QLatin1Char('/') + SealedBox::fileName(name);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = file + QStringLiteral(".damaged-") + stamp;
    // A second box file set aside within the same second gets a number: after
    // .damaged-20300102-030405 comes .damaged-20300102-030405-2.
    for (int n = 2; QFile::exists(kept); ++n)
        kept = file + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    // The journal first: a journal left beside a new, empty file would be read into it.
    for (const char *suffix : {"-wal", "-shm"}) {
        // The suffix goes after the whole new name, since SQLite looks for a journal at the
        // database's own path plus -wal.
        const QString part = file + QLatin1String(suffix);
        if (QFile::exists(part) && !QFile::rename(part, kept + QLatin1String(suffix)))
            throw BoxError(QStringLiteral("box \"%1\": cannot set aside %2").arg(name, part));
    }
    if (QFile::exists(file) && !QFile::rename(file, kept))
        throw BoxError(QStringLiteral("box \"%1\": cannot set aside %2").arg(name, file));
    return kept;
}

std::unique_ptr<SealedBox> open(const QString &folder, const QString &name, const QByteArray &key, bool cacheOnly,
                                bool mayAsk)
{
    try {
        return SealedBox::open(folder, name, key);
    } catch (const BoxDamaged &e) {
        const QString reason = QString::fromUtf8(e.what());
        // A cache never reaches the question. For other boxes, mayAsk false or a refusal passes
        // the original error on with the file untouched.
        if (!cacheOnly && !(mayAsk && ask(name, reason)))
            throw;
        const QString kept = setAside(folder, name);
        logger().warning(QStringLiteral("box \"%1\" was damaged and is set aside as %2: %3").arg(name, kept, reason));
        note(name, kept);
    }
    // Outside the try, so damage reported by this second attempt goes to the caller instead of
    // setting files aside again.
    return SealedBox::open(folder, name, key);
}

void setAsk(Ask ask)
{
    QMutexLocker lock(&state().mutex);
    state().ask = std::move(ask);
}

bool askInstalled()
{
    QMutexLocker lock(&state().mutex);
    return bool(state().ask);
}

bool ask(const QString &box, const QString &reason)
{
    Ask asker;
    {
        // Only the copy is made under the lock. The question may wait long for its answer, and a
        // handler calling setAsk or askInstalled would deadlock on this non-recursive mutex.
        QMutexLocker lock(&state().mutex);
        asker = state().ask;
    }
    // With no handler installed the answer is no.
    return asker && asker(box, reason);
}

void note(const QString &box, const QString &keptAs)
{
    QMutexLocker lock(&state().mutex);
    state().notices.append({box, keptAs});
}

QList<Notice> takeNotices()
{
    QMutexLocker lock(&state().mutex);
    // Read and emptied under one lock, so a notice added meanwhile is either in this list or in
    // the next.
    return std::exchange(state().notices, {});
}

} // namespace BoxSetAside
