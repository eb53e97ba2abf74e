// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/pick/picker_dialog.h"

#include <QString>
#include <QVariantMap>

// The buttons under a picker that lead to the screen creating or managing its items. The screen is
// built by name from the screen registry (its placeholder while it is not built) and shown over
// the picker, which stays open beneath it; when it closes the picker loads again if `reload`.
namespace Selectors {

struct ScreenShortcut
{
    QString (*label)() = nullptr;
    char32_t glyph = 0;
    QString screen;
    QVariantMap arguments;
    bool reload = false;
    // The screen has no way back of its own (the name forms): it shows under a back arrow that
    // closes it, as a pushed page does.
    bool backArrow = false;
};

PickerShortcut shortcutTo(ScreenShortcut row);

// Shows the named screen over where until it is closed (Escape, a click beside it, its own way
// back or, with backArrow, the arrow over it); completes at once without a window.
QCoro::Task<> showScreenOver(QWidget *where, QString screen, QVariantMap arguments, bool backArrow = false);

} // namespace Selectors
