// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// What a tool's state asks its screen to tell the operator: a toast of one of four looks
// (AiWidgets::showNotice draws it).
struct ToolNotice
{
    enum Look { Ok, Info, Warn, Fail } look = Ok;
    QString text;

    friend bool operator==(const ToolNotice &, const ToolNotice &) = default;
};
