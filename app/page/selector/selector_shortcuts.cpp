// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "selector_shortcuts.h"

#include "page/routes/screen_registry.h"
#include "kit/dialogs/popup_dialog.h"

#include <QPointer>

namespace Selectors {

QCoro::Task<> showScreenOver(QWidget *where, QString screen, QVariantMap arguments)
{
    RouteState state;
    state.arguments = std::move(arguments);
    QWidget *page = ScreenRegistry::instance().build(screen, state);
    QPointer<PopupDialog> dialog = PopupDialog::open(where, page, QSize(760, 640), PopupDialog::Size::Fill);
    if (!dialog)
        co_return; // the dialog has already deleted the screen
    co_await dialog->closed();
}

PickerShortcut shortcutTo(ScreenShortcut row)
{
    PickerShortcut shortcut;
    shortcut.label = row.label;
    shortcut.glyph = row.glyph;
    shortcut.screen = row.screen;
    shortcut.run = [row](QWidget *where) -> QCoro::Task<bool> {
        co_await showScreenOver(where, row.screen, row.arguments);
        co_return row.reload;
    };
    return shortcut;
}

} // namespace Selectors
