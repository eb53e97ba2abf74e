// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "boxes.h"

#include "db_util.h"
#include "store_access.h"
#include "util/log/logger.h"

void BoxKey::dropped(const char *box, const QString &key)
{
    logger().warning(QStringLiteral("box \"%1\" is written while the store is closed; key \"%2\" is not stored")
                         .arg(QLatin1String(box), key.left(80)));
}

namespace Boxes {
namespace {

template<class T, class K = qint64>
RecordBox<T, K> table(Box *DBUtil::*field, const char *name)
{
    return RecordBox<T, K>(StoreAccess::box(field), name);
}

} // namespace

RecordBox<BrowserModel> browsers()
{
    return table<BrowserModel>(&DBUtil::browser, "browser");
}

RecordBox<FBrowserModel, QString> profiles()
{
    return table<FBrowserModel, QString>(&DBUtil::fbrowser, "fbrowser");
}

RecordBox<AndroidModel> phones()
{
    return table<AndroidModel>(&DBUtil::android, "android");
}

RecordBox<ManagerModel> managers()
{
    return table<ManagerModel>(&DBUtil::manager, "manager");
}

RecordBox<SimLaunchModel> launchLog()
{
    return table<SimLaunchModel>(&DBUtil::simLog, "sim_launch_log");
}

RecordBox<LabelModel> labels()
{
    return table<LabelModel>(&DBUtil::label, "label");
}

RecordBox<ProxyGroupModel> proxyGroups()
{
    return table<ProxyGroupModel>(&DBUtil::proxyGroup, "proxyGroup");
}

RecordBox<FtagModel> ftags()
{
    return table<FtagModel>(&DBUtil::ftag, "ftag");
}

RecordBox<CountryModel> countries()
{
    return table<CountryModel>(&DBUtil::country, "country");
}

RecordBox<ContactGroupModel> contactCategories()
{
    return table<ContactGroupModel>(&DBUtil::contactCategory, "contactCategory");
}

RecordBox<ContactModel, QString> contacts()
{
    return table<ContactModel, QString>(&DBUtil::contact, "contact");
}

RecordBox<ChatGroupModel, QString> chatGroups()
{
    return table<ChatGroupModel, QString>(&DBUtil::chatGroup, "wsChatGroup");
}

RecordBox<WsMessage, QString> messages()
{
    return table<WsMessage, QString>(&DBUtil::message, "wsMsg");
}

RecordBox<WsConfig, QString> accountConfigs()
{
    return table<WsConfig, QString>(&DBUtil::wsConfig, "wsConfig");
}

RecordBox<WaContact> waContacts()
{
    return table<WaContact>(&DBUtil::waContact, "waContact");
}

RecordBox<WaMessage> waMessages()
{
    return table<WaMessage>(&DBUtil::waMessage, "waMsg");
}

RecordBox<WaTemplate, QString> waTemplates()
{
    return table<WaTemplate, QString>(&DBUtil::waTemplate, "waTemplate");
}

RecordBox<WebsiteModel> websites()
{
    return table<WebsiteModel>(&DBUtil::website, "website");
}

RecordBox<WebsiteUserModel> websiteSeats()
{
    return table<WebsiteUserModel>(&DBUtil::websiteUser, "websiteUser");
}

RecordBox<WebsiteVisitorModel> websiteVisitors()
{
    return table<WebsiteVisitorModel>(&DBUtil::websiteVisitor, "websiteVisitor");
}

RecordBox<WebsiteVisitorMessageModel> websiteVisitorMessages()
{
    return table<WebsiteVisitorMessageModel>(&DBUtil::websiteVisitorMessage, "websiteVisitorMessage");
}

Box &responseCache()
{
    Box *box = StoreAccess::box(&DBUtil::resp);
    if (!box)
        throw BoxError(QStringLiteral("the response cache is used before the boxes are open"));
    return *box;
}

} // namespace Boxes
