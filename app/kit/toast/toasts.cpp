// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "toasts.h"

#include "frame_keys.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/progress_box.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/spinners.h"
#include "toast_pill.h"
#include "toast_slot.h"
#include "util/log/logger.h"
#include "util/store/settings_key.h"

#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace Tools {
namespace {

struct Kind
{
    QColor color;
    char32_t icon;
    std::chrono::milliseconds duration;
    int maxLines;
    double textFraction; // of the frame width
    int textFallback;    // text width when the frame has no size yet
    bool pillWithin90;   // the whole pill, not only its text, stays within 90 % of the frame
    bool placeable;      // takes the caller's gravity; the others always sit at the bottom
    // Belongs to the screen of its context and goes when that screen is left. A success or an
    // information may tell the outcome of what left the screen (a form that closes once saved),
    // so they stay for their time.
    bool ofTheScreen;
};

const Kind OkKind{Theme::Primary, Icons::Md::Check, 2s, 2, 0.9, 500, false, false, false};
const Kind FailKind{Theme::Danger, Icons::Md::ErrorOutline, 3s, 3, 0.9, 500, false, true, true};
const Kind WarnKind{Theme::Warning, Icons::Md::WarningAmber, 5s, 5, 0.55, 400, true, true, true};
const Kind InfoKind{Theme::Primary, Icons::Md::SmsFailed, 2s, 2, 0.9, 500, false, false, false};

ToastSlot::Placement placementOf(ToastGravity gravity)
{
    switch (gravity) {
    case ToastGravity::Top:
        return ToastSlot::Placement::Top;
    case ToastGravity::Center:
        return ToastSlot::Placement::Center;
    default:
        return ToastSlot::Placement::Bottom;
    }
}

void showToast(const Kind &kind, const QString &message, const ToastOptions &options)
{
    QWidget *window = toastWindow(options.context);
    if (!window) {
        logger().info(QStringLiteral("toast without a window: %1").arg(message));
        return;
    }
    const int frame = window->width();
    const bool sized = frame > 0;
    int textWidth = sized ? int(frame * kind.textFraction) : kind.textFallback;
    if (kind.pillWithin90)
        textWidth = qMin(textWidth, (sized ? int(frame * 0.9) : 500) - ToastPill::Chrome);
    // Every pill keeps clear of the window's 24-wide side margins.
    if (sized)
        textWidth = qMin(textWidth, frame - 48 - ToastPill::Chrome);
    textWidth = qMax(40, textWidth);
    auto *pill = new ToastPill(kind.color, kind.icon, message, textWidth, kind.maxLines);
    const auto placement = kind.placeable ? placementOf(options.gravity) : ToastSlot::Placement::Bottom;
    ToastSlot::instance().show(pill, window, placement, options.toastDuration.value_or(kind.duration),
                               kind.ofTheScreen ? options.context : nullptr);
}

Box *settingsBox(Box *given)
{
    if (given)
        return given;
    return Settings::isOpen() ? &Settings::box() : nullptr;
}

} // namespace

void showOkToast(const QString &message, const ToastOptions &options)
{
    showToast(OkKind, message.isEmpty() ? S::success() : message, options);
}

void showFailToast(const QString &message, const ToastOptions &options)
{
    showToast(FailKind, message, options);
}

void showWarnToast(const QString &message, const ToastOptions &options)
{
    showToast(WarnKind, message, options);
}

void showInfoToast(const QString &message, const ToastOptions &options)
{
    showToast(InfoKind, message, options);
}

QPointer<QWidget> showLoading(const LoadingOptions &options)
{
    auto *box = new OverlayBox(80);
    auto *layout = BoxLayout::column(box, {});
    layout->addWidget(new InkDropSpinner(38, Theme::OnDark, Theme::ToastTrack, box), 0, Qt::AlignCenter);
    auto &slot = ToastSlot::instance();
    slot.markOverlayShown();
    QPointer<QWidget> barrier = new OverlayBarrier(box);
    slot.show(barrier, toastWindow(options.context), ToastSlot::Placement::Cover,
              std::chrono::seconds(qMax(0, options.sec)));
    return barrier;
}

void dismissLoading()
{
    auto &slot = ToastSlot::instance();
    if (slot.overlayShown())
        slot.clear();
}

void dismissLoading(const QPointer<QWidget> &overlay)
{
    auto &slot = ToastSlot::instance();
    if (overlay && slot.current() == overlay)
        slot.clear();
}

void showProcessLoading(int total, QWidget *context, Box *settings)
{
    Box *box = settingsBox(settings);
    if (box) {
        try {
            box->putAll({{QStringLiteral("task_over"), 0}, {QStringLiteral("task_num"), total}});
        } catch (const BoxError &e) {
            logger().error(QStringLiteral("progress overlay: %1").arg(QString::fromUtf8(e.what())));
        }
    } else {
        logger().error(QStringLiteral("progress overlay: the settings box is not open"));
    }
    auto &slot = ToastSlot::instance();
    slot.markOverlayShown();
    slot.show(new OverlayBarrier(new ProgressBox(box, total)), toastWindow(context), ToastSlot::Placement::Cover,
              36000s);
}

} // namespace Tools
