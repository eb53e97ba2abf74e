// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_layouts.h"

namespace BoxLayout {
namespace {

// The column and row makers share one template, which installs the layout on its owner as it is
// constructed and then sets the margins.
template<class Layout>
Layout *made(QWidget *owner, const QMargins &margins, int spacing)
{
    auto *layout = new Layout(owner);
    layout->setContentsMargins(margins);
    // 0 is a real spacing (items touch), so just negative values skip the call.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

} // namespace

QVBoxLayout *column(QWidget *owner, const QMargins &margins, int spacing)
{
    return made<QVBoxLayout>(owner, margins, spacing);
}

QHBoxLayout *row(QWidget *owner, const QMargins &margins, int spacing)
{
    return made<QHBoxLayout>(owner, margins, spacing);
}

} // namespace BoxLayout
