// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "support_contacts.h"

#include <QProcessEnvironment>

namespace SupportContacts {
namespace {

QString setting(const char *name, const QString &fallback)
{
    const QString value = QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name)).trimmed();
    return value.isEmpty() ? fallback : value;
}

} // namespace

QString chatLink()
{
    return setting("MV_SUPPORT_CHAT", QStringLiteral("https://work.weixin.qq.com/kfid/morvane-support"));
}

QString mailbox()
{
    return setting("MV_SUPPORT_MAIL", QStringLiteral("support@morvane.example"));
}

QString mailCopy()
{
    return setting("MV_SUPPORT_MAIL_CC", QStringLiteral("service@morvane.example"));
}

} // namespace SupportContacts
