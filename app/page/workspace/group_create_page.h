// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>

class PromptDialog;

// The dialog that asks a browser device to create a WhatsApp group: a name, an optional picture
// from the resource library (a click on the group mark) and the members' numbers, queued as the
// device task `WS_CREATE_GROUP`.
namespace GroupCreatePage {

// The member numbers of the field: split at line breaks ("\r\n" or "\n"), parts that are whole
// decimal numbers, each once, as typed, in order of first appearance.
QStringList members(const QString &text);
// The task's configuration: {host, name, avatar, members joined with ","} in that order.
QString config(qint64 host, const QString &name, const QString &avatar, const QStringList &members);

// The dialog for the device; open it with PromptDialog::ask.
PromptDialog *make(qint64 device);

} // namespace GroupCreatePage
