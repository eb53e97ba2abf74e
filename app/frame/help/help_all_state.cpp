// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "help_all_state.h"

#include "model/topic.h"
#include "util/store/settings.h"

namespace HelpAllState {

namespace {
const QString Separator = QStringLiteral("||");
}

Row parseEntry(const QString &entry)
{
    const QStringList parts = entry.split(Separator);
    return {parts.value(0), parts.value(1), false, false};
}

QList<Row> rows()
{
    const QStringList read = Settings::helpRead.get();
    const QString selected = Settings::helpSel.get();
    QList<Row> out;
    for (const QString &entry : Settings::helpTitle.get()) {
        Row row = parseEntry(entry);
        row.read = read.contains(row.id);
        row.selected = row.id == selected;
        out << row;
    }
    return out;
}

void open(const QString &id)
{
    QStringList read = Settings::helpRead.get();
    if (!read.contains(id)) {
        read << id;
        Settings::helpRead.set(read);
    }
    Settings::helpSel.set(id);
}

std::optional<HelpModel> selectedArticle()
{
    const QString selected = Settings::helpSel.get();
    if (selected.isEmpty())
        return std::nullopt;
    return Settings::box().record<HelpModel>(Topic::helpContent(selected));
}

} // namespace HelpAllState
