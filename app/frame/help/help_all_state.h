// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/help_model.h"

#include <QList>
#include <QString>

#include <optional>

// What the help centre shows, read from the settings box: the article rows with their read marks
// and the selected article. Opening an article marks it read and selects it; both survive the
// dialog in the settings box.
namespace HelpAllState {

struct Row
{
    QString id;
    QString title;
    bool read = false;
    bool selected = false;
};

// One entry of `help_title`, "id||title||tag": the id before the first "||", the title up to the
// second.
Row parseEntry(const QString &entry);

QList<Row> rows();
void open(const QString &id);
// The selected article, when its content is stored.
std::optional<HelpModel> selectedArticle();

} // namespace HelpAllState
