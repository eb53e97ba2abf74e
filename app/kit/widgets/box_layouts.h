// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHBoxLayout>
#include <QMargins>
#include <QVBoxLayout>

// The box layouts screens are built of, made with their margins and spacing in one step. `owner`
// is the widget the layout lays out (null for one added to another layout later). The margins are
// always given, since a bare new layout would keep the style's; a spacing left at -1 keeps the
// style's. Inline, so that the libraries that hold a screen without the kit's widgets (the web
// pages) can use them too.
namespace BoxLayout {

namespace Detail {
template<class Layout>
Layout *made(QWidget *owner, const QMargins &margins, int spacing)
{
    auto *layout = new Layout(owner);
    layout->setContentsMargins(margins);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}
} // namespace Detail

inline QVBoxLayout *column(QWidget *owner, const QMargins &margins, int spacing = -1)
{
    return Detail::made<QVBoxLayout>(owner, margins, spacing);
}

inline QHBoxLayout *row(QWidget *owner, const QMargins &margins, int spacing = -1)
{
    return Detail::made<QHBoxLayout>(owner, margins, spacing);
}

// A new row that holds `widget` centred between two equal stretches, the widget taking `stretch`
// beside them and sitting in its cell as `alignment` says; for another layout to add.
inline QHBoxLayout *centred(QWidget *widget, int stretch = 0, Qt::Alignment alignment = {})
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget, stretch, alignment);
    row->addStretch();
    return row;
}

} // namespace BoxLayout
