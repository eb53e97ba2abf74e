// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_records.h"

#include "model/android_model.h"
#include "model/browser_model.h"
#include "util/store/boxes.h"

namespace DeviceRecords {
namespace {

// Turns a lookup that may have found nothing into a list of one or none, so the callers below need
// no test for a missing record. T has to be a type that QVariant can hold.
template<typename T>
QVariantList listOf(const std::optional<T> &record)
{
    return record ? QVariantList{QVariant::fromValue(*record)} : QVariantList{};
}

} // namespace

qint64 browserTarget(qint64 deviceId)
{
    const auto record = Boxes::browsers().find(deviceId);
    // A missing record and a stored target of 0 give the same result here. browserPage(0) takes
    // its default branch, so both end with an empty page name.
    return record ? record->target : 0;
}

QString browserPage(qint64 target)
{
    switch (target) {
    // Codes 1 and 14 share a page: 1 has no return of its own and falls through to the one for 14.
    case 1:
    case 14: return QStringLiteral("BrowserWhastAppPage");
    case 2: return QStringLiteral("BrowserFacebookPage");
    case 3: return QStringLiteral("BrowserInstagramPage");
    case 4: return QStringLiteral("BrowserLinkedInPage");
    case 5: return QStringLiteral("BrowserTiktokPage");
    case 6: return QStringLiteral("BrowserGooglePage");
    case 7: return QStringLiteral("BrowserYoutubePage");
    case 8: return QStringLiteral("BrowserRedditPage");
    case 9: return QStringLiteral("BrowserTwitterPage");
    case 11: return QStringLiteral("BrowserThreadsPage");
    case 12: return QStringLiteral("BrowserVkPage");
    case 15: return QStringLiteral("BrowserPinterestPage");
    case 16: return QStringLiteral("BrowserZaloPage");
    case 17: return QStringLiteral("BrowserAmazonPage");
    default: return {}; // Google Maps (10), Douyin (13) and unknown codes have no device page
    }
}

QVariantList browserDevices(qint64 deviceId)
{
    return listOf(Boxes::browsers().find(deviceId));
}

QVariantList androidDevices(qint64 deviceId)
{
    return listOf(Boxes::phones().find(deviceId));
}

} // namespace DeviceRecords
