// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "selector_shortcuts.h"

#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/screen_registry.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Selectors {

QCoro::Task<> showScreenOver(QWidget *where, QString screen, QVariantMap arguments, bool backArrow)
{
    RouteState state;
    state.arguments = std::move(arguments);
    QWidget *page = ScreenRegistry::instance().build(screen, state);
    QToolButton *back = nullptr;
    if (backArrow) {
        // The same arrow a pushed page shows over it.
        auto *frame = new QWidget;
        frame->setObjectName(QStringLiteral("subScreen"));
        auto *column = BoxLayout::column(frame, {}, 0);
        back = new QToolButton(frame);
        back->setObjectName(QStringLiteral("subScreenBack"));
        back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
        back->setAutoRaise(true);
        back->setFixedSize(36, 32);
        Tr::toolTip(back, &S::back);
        column->addWidget(back);
        column->addWidget(page, 1);
        page = frame;
    }
    QPointer<PopupDialog> dialog = PopupDialog::open(where, page, QSize(760, 640), PopupDialog::Size::Fill);
    if (!dialog)
        co_return; // the dialog has already deleted the screen
    if (back)
        QObject::connect(back, &QToolButton::clicked, dialog, [dialog] { dialog->closeDialog(); });
    co_await dialog->closed();
}

PickerShortcut shortcutTo(ScreenShortcut row)
{
    PickerShortcut shortcut;
    shortcut.label = row.label;
    shortcut.glyph = row.glyph;
    shortcut.screen = row.screen;
    shortcut.run = [row](QWidget *where) -> QCoro::Task<bool> {
        co_await showScreenOver(where, row.screen, row.arguments, row.backArrow);
        co_return row.reload;
    };
    return shortcut;
}

} // namespace Selectors
