// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "boxes.h"

#include "db_util.h"

namespace Boxes {
namespace {

Box *opened(Box *DBUtil::*member)
{
    return DBUtil::instance ? DBUtil::instance->*member : nullptr;
}

} // namespace

RecordBox<BrowserModel> browsers()
{
    return RecordBox<BrowserModel>(opened(&DBUtil::browser));
}

RecordBox<AndroidModel> phones()
{
    return RecordBox<AndroidModel>(opened(&DBUtil::android));
}

RecordBox<ContactModel> contacts()
{
    return RecordBox<ContactModel>(opened(&DBUtil::contact));
}

RecordBox<ChatGroupModel> chatGroups()
{
    return RecordBox<ChatGroupModel>(opened(&DBUtil::chatGroup));
}

} // namespace Boxes
