// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// The maker's support channels. Deployments set them through the environment (MV_SUPPORT_CHAT,
// MV_SUPPORT_MAIL, MV_SUPPORT_MAIL_CC); the built-in values are this build's own.
namespace SupportContacts {

QString chatLink();   // the support chat on the WeChat business service
QString mailbox();    // where support mail goes
QString mailCopy();   // put in copy of support mail

} // namespace SupportContacts
