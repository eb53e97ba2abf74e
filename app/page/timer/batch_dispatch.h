// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

using MessageText = QString (*)();

// Which batch screen builds the jobs of a task command. The batch-job list of a command shows the
// extra create controls of its command and then the create control; each opens a batch screen by
// its name in the screen registry (a screen not built yet opens its placeholder).
namespace BatchDispatch {

// One screen to open: its name in the screen registry and what it is constructed with.
struct Launch
{
    MessageText label = nullptr;
    QString screen;
    QVariantMap arguments;
};

// The extra create controls of a command, in title-bar order (none for most commands).
QList<Launch> extraControls(const QString &command);

// The create control's label: "Create a task [Person]" for WhatsApp messages, else "Create a task".
MessageText createLabel(const QString &command);

// The screen the create control opens; none for a command outside the table.
std::optional<Launch> createScreen(const QString &command);

// Every command the create control knows, in table order (each once).
QStringList knownCommands();

} // namespace BatchDispatch
