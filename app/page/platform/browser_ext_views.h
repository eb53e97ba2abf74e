// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QWidget;

// The small views the screens show of a browser device. Each is a new widget under the parent, or
// nullptr where the device has nothing to show.
namespace BrowserExt {

// The device's label as a chip (tooltip "Label", the look of LabelChip) that opens the device's
// settings. Nothing without a label stored in box `label`.
QWidget *labelItem(const BrowserModel &device, QWidget *parent, bool small);

// The name of the device's label in box `label`; nothing without a label or when it is not stored.
std::optional<QString> labelName(const BrowserModel &device);

// The WhatsApp mark (20 px); a WhatsApp Business device's mark is teal.
QWidget *getWsIcon(const BrowserModel &device, QWidget *parent);
// The small Business mark (16 px) of a WhatsApp Business device; nothing for the others.
QWidget *getWsBusIcon(const BrowserModel &device, QWidget *parent);

// The computer that hosts the device: a computer glyph, green while it is online, black when not,
// its name as the tooltip. Nothing when the device names no computer known in box `manager`.
QWidget *getManagerStatue(const BrowserModel &device, QWidget *parent);

// Deletes the device with the loading overlay over context's window: its robot is told to delete
// itself, its local profile goes and the back-end deletes it. The overlay goes; a failure is
// toasted with its message; on success it is no longer the chosen device, "Success" is toasted and
// then the company's devices are read again (10 s), which drops it from the box. The screen stays
// where it is.
QCoro::Task<ApiResult> deleteDevice(BrowserModel device, QWidget *context);

} // namespace BrowserExt
