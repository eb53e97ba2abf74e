// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/facebook_asset_model.h"
#include "util/tbetch/betch_records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The rules of the public-page post screen: the folder kept per page, the tag filter, the pacing
// interval typed and the task map of the registered files.
namespace Batch::PagePost {

// The settings key of a page record's media folder.
QString folderKey(qint64 recordId);
// The distinct non-empty tags of the records appended to `tags`, in order of first appearance.
void addTags(QStringList &tags, const QList<FacebookPageModel> &records);
// The records listed: those whose device is hosted here and, with a tag, of that tag.
QList<FacebookPageModel> listed(const QList<FacebookPageModel> &records, const QString &tag,
                                const std::function<bool(qint64 deviceId)> &hostedHere);
// The gap between two posts of a page: a whole number of minutes, else 1440; below 0 counts as 0.
qint64 intervalOf(const QString &text);
// The page's profile address, or empty when the page id is not a plain platform id (digits and
// letters only), so that nothing else reaches the system browser.
QString pageAddress(const QString &pageId);

// A listed page as its row shows it: the page, the device that holds it (its texts empty when the
// device is missing), whether it is ticked and its folder.
struct Row
{
    qint64 id = 0; // the page record's
    QString pageId;
    QString name;
    QString tag;
    QString pageAvatar;
    QString deviceAvatar;
    QString deviceNick; // the tip of the device's picture
    QString deviceName;
    QString folder;
    bool ticked = false;

    bool operator==(const Row &) const = default;
};
Row rowOf(const FacebookPageModel &page, const BrowserModel *device, bool ticked, const QString &folder);

// A registered media file of a ticked page.
struct Registered
{
    QString pageId;
    qint64 deviceId = 0;
    QString md5;
};
// The publish map: one entry per page, in the order the pages first received a file, posted by the
// device of the first record that brought the page a file; files without a digest are left out.
QList<Betch::PageMedia> publishMap(const QList<Registered> &files);

} // namespace Batch::PagePost
