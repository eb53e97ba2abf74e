// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <optional>

class Box;

// Toasts and overlays: one slot over the window; whatever is shown replaces what was visible.
namespace Tools {

enum class ToastGravity {
    Bottom,
    Top,
    Center
};

struct ToastOptions
{
    QWidget *context = nullptr; // the screen element whose window shows the toast
    std::optional<std::chrono::milliseconds> toastDuration = std::nullopt; // the kind's own duration when not given
    ToastGravity gravity = ToastGravity::Bottom;                           // failure and warning toasts only
};

// Success: primary colour, check mark, 2 s, 2 lines. An empty message shows "Success".
void showOkToast(const QString &message, const ToastOptions &options = {});
// Failure: red, outlined error circle, 3 s, 3 lines.
void showFailToast(const QString &message, const ToastOptions &options = {});
// Warning: orange, warning triangle, 5 s, 5 lines, text at most 55 % of the frame width.
void showWarnToast(const QString &message, const ToastOptions &options = {});
// Information: primary colour, speech bubble, 2 s, 2 lines.
void showInfoToast(const QString &message, const ToastOptions &options = {});

struct LoadingOptions
{
    QWidget *context = nullptr;
    int sec = 300; // the overlay goes away by itself after this many seconds
};

// The loading overlay over a call the user waits for; it blocks the window beneath. Callers
// remove it with dismissLoading as soon as the call returns and only then show their result toast.
// Gives the overlay, for removing that one alone later.
QPointer<QWidget> showLoading(const LoadingOptions &options = {});

// Removes whatever the slot shows, once any overlay has been shown since start; before that it
// does nothing.
void dismissLoading();
// Removes the overlay that showLoading gave while the slot still shows it: whatever has taken its
// place since stays.
void dismissLoading(const QPointer<QWidget> &overlay);

// The progress overlay of a batch run over `total` items. Puts task_over = 0 and task_num = total
// into the settings box (the settings box "core" unless one is given) and follows those keys; it
// closes itself a second after task_over reaches task_num.
void showProcessLoading(int total, QWidget *context, Box *settings = nullptr);

} // namespace Tools
