// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHBoxLayout>
#include <QMargins>
#include <QVBoxLayout>

class QWidget;

// The box layouts screens are built of, made with their margins and spacing in one step. `owner`
// is the widget the layout lays out (null for one added to another layout later); a spacing left
// at -1 keeps the style's.
namespace BoxLayout {

QVBoxLayout *column(QWidget *owner, const QMargins &margins = {}, int spacing = -1);
QHBoxLayout *row(QWidget *owner, const QMargins &margins = {}, int spacing = -1);

} // namespace BoxLayout
