// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_page_post_rules.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace Batch::PagePost {

QString folderKey(qint64 recordId)
{
    return QStringLiteral("pubpage_dir_%1").arg(recordId);
}

void addTags(QStringList &tags, const QList<FacebookPageModel> &records)
{
    for (const FacebookPageModel &page : records)
        if (!page.tag.isEmpty() && !tags.contains(page.tag))
            tags << page.tag;
}

Row rowOf(const FacebookPageModel &page, const BrowserModel *device, bool ticked, const QString &folder)
{
    Row row;
    row.id = page.id;
    row.pageId = page.pageId;
    row.name = page.name;
    row.tag = page.tag;
    row.pageAvatar = page.avatar;
    if (device) {
        row.deviceAvatar = device->avatar;
        row.deviceNick = device->nick;
        row.deviceName = device->name;
    }
    row.folder = folder;
    row.ticked = ticked;
    return row;
}

QList<FacebookPageModel> listed(const QList<FacebookPageModel> &records, const QString &tag,
                                const std::function<bool(qint64 deviceId)> &hostedHere)
{
    QList<FacebookPageModel> out;
    for (const FacebookPageModel &page : records)
        if (hostedHere(page.deviceId) && (tag.isEmpty() || page.tag == tag))
            out << page;
    return out;
}

qint64 intervalOf(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok)
        return 1440;
    return std::max<qint64>(n, 0);
}

QString pageAddress(const QString &pageId)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,128}$"));
    if (!plain.match(pageId).hasMatch())
        return {};
    return QStringLiteral("https://www.facebook.com/profile.php?id=") + pageId;
}

QList<Betch::PageMedia> publishMap(const QList<Registered> &files)
{
    QList<Betch::PageMedia> out;
    QHash<QString, qsizetype> at;
    for (const Registered &f : files) {
        if (f.md5.isEmpty())
            continue; // a task without a digest would post nothing
        // One entry per page: a page held by a second device posts its files by the first.
        auto it = at.find(f.pageId);
        if (it == at.end()) {
            it = at.insert(f.pageId, out.size());
            out.append({f.pageId, f.deviceId, {}});
        }
        out[*it].files << f.md5;
    }
    return out;
}

} // namespace Batch::PagePost
