// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"
#include "model/browser_model.h"

#include <QList>

#include <functional>

class PickerField;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The frame of the pages that act on many devices at once (the proxy assignment, the liveness
// check): a title with a "Submit" link beside it, and under it a centred column of 400 px whose
// first field picks the devices of the signed-in company.
struct BrowserBatchForm
{
    QToolButton *submitButton = nullptr;
    PickerField *deviceField = nullptr;
    QWidget *column = nullptr;
    QVBoxLayout *fields = nullptr; // the column's layout; the device field is not in it yet

    // Lays the frame out on page; target 0 offers the devices of every platform. The page adds
    // its own fields to `fields` and ends it with a stretch below the column.
    static BrowserBatchForm build(QWidget *page, Tr::Make title, qint64 target, std::function<void()> submit,
                                  std::function<void(const QList<BrowserModel> &)> chosen);
};
