// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// WhatsApp message batches: every task carries the whole chat message for the device to send.
#include "betch_devices.h"
#include "betch_engine.h"
#include "betch_expand.h"
#include "betch_picks.h"
#include "config_json.h"
#include "ws_message_json.h"

#include <QCryptographicHash>
#include <QMimeDatabase>

namespace TBetchExpand {

using namespace Engine;
using namespace Betch;

namespace {

const QString PersonSuffix = QStringLiteral("@s.whatsapp.net");
const QString GroupSuffix = QStringLiteral("@g.us");

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The message of one target, or none when its file is not in the library.
std::optional<OutgoingWsMessage> message(const QString &text, const QString &digest, const FileLookup &file)
{
    OutgoingWsMessage m;
    m.text = text;
    if (digest.isEmpty()) {
        m.mtype = 0;
        m.id = md5Hex(text);
        return m;
    }
    const std::optional<FileModel> found = file ? file(digest) : std::nullopt;
    if (!found)
        return std::nullopt;
    static const QStringList images{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("gif"), QStringLiteral("webp")};
    static const QStringList videos{QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("avi")};
    static const QStringList audios{QStringLiteral("mp3"), QStringLiteral("opus")};
    const QString ext = found->ext.toLower();
    m.url = digest;
    m.id = md5Hex(digest + text);
    if (images.contains(ext)) {
        m.mtype = 1;
    } else if (videos.contains(ext)) {
        m.mtype = 7;
    } else if (audios.contains(ext)) {
        m.mtype = 6;
    } else {
        m.mtype = 5;
        const QMimeType type = QMimeDatabase().mimeTypeForFile(found->name, QMimeDatabase::MatchExtension);
        m.mimetype = type.isDefault() ? QStringLiteral("image/png") : type.name();
    }
    return m;
}

QString hostNumber(const QString &account)
{
    bool ok = false;
    const qint64 number = account.toLongLong(&ok);
    return QString::number(ok ? number : 0);
}

QString wsConfig(const OutgoingWsMessage &m, const QString &account)
{
    return ConfigJson().text("content", m.toJson()).raw("host", hostNumber(account)).done();
}

Expansion pairs(const TaskModel &kind, qint64 jobId, const QList<WsPair> &pairs, const QString &chatSuffix, qint64 min,
                qint64 max, qint64 dayMax, qint64 startDay, const DeviceLookup &device, const FileLookup &file,
                const BetchEnv &env)
{
    Expansion out;
    TextPick text;
    FilePick files;
    const qint64 now = env.now();
    QList<CompanyQueueTaskModel> tasks;
    for (const WsPair &p : pairs) {
        const std::optional<BrowserModel> stored = device ? device(p.deviceId) : std::nullopt;
        if (!stored || stored->account.isEmpty()) {
            ++out.skipped;
            continue;
        }
        std::optional<OutgoingWsMessage> m = message(text.pick(p.text), files.pick(p.files), file);
        if (!m) {
            ++out.skipped;
            continue;
        }
        m->hid = stored->account + PersonSuffix;
        m->cid = QString::number(p.chat) + chatSuffix;
        m->time = now;
        tasks.append(makeTask(kind, jobId, BrowserTarget, p.deviceId, stored->account + QStringLiteral(" => ") + m->cid,
                              wsConfig(*m, stored->account), now));
    }
    out.tasks = resetNextStart(std::move(tasks), Pacing{min, max, dayMax, WholeDayStart, WholeDayEnd, startDay}, env);
    return out;
}

} // namespace

Expansion importCommonMessageFromWsData(const TaskModel &kind, qint64 jobId, const QList<MessageTarget> &targets,
                                        const QList<BrowserModel> &devices, const Pacing &pacing,
                                        const FileLookup &file, const BetchEnv &env)
{
    Expansion out;
    const QList<Device> plain = devicesOf(devices);
    QHash<qint64, QString> accounts;
    for (const BrowserModel &d : devices)
        accounts.insert(d.id, d.account);
    TextPick text;
    FilePick files;
    out.skipped =
        overDevices(out.tasks, kind, jobId, BrowserTarget, targets, plain, pacing, Spread::Split, false, env,
                    [&](const MessageTarget &t, const Device &device, qint64 at, QString &config, QString &remark) {
                        std::optional<OutgoingWsMessage> m = message(text.pick(t.text), files.pick(t.files), file);
                        if (!m)
                            return false;
                        const QString account = accounts.value(device.id);
                        m->hid = account + PersonSuffix;
                        m->cid = t.host + PersonSuffix;
                        m->time = at;
                        config = wsConfig(*m, account);
                        remark = account + QStringLiteral(" => ") + m->cid;
                        return true;
                    });
    return out;
}

Expansion importCommonWsContactPostFromData(const TaskModel &kind, qint64 jobId, const QList<WsPair> &pairs_,
                                            qint64 min, qint64 max, qint64 dayMax, qint64 startDay,
                                            const DeviceLookup &device, const FileLookup &file, const BetchEnv &env)
{
    return pairs(kind, jobId, pairs_, PersonSuffix, min, max, dayMax, startDay, device, file, env);
}

Expansion importCommonWsGroupPostFromData(const TaskModel &kind, qint64 jobId, const QList<WsPair> &pairs_, qint64 min,
                                          qint64 max, qint64 dayMax, qint64 startDay, const DeviceLookup &device,
                                          const FileLookup &file, const BetchEnv &env)
{
    return pairs(kind, jobId, pairs_, GroupSuffix, min, max, dayMax, startDay, device, file, env);
}

} // namespace TBetchExpand
