// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_column.h"

#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/device_state_chip.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace DeviceColumn {

Frame frame(QWidget *column, QLabel *count, const QString &countName)
{
    column->setFixedWidth(280);
    auto *layout = BoxLayout::column(column, {6, 8, 6, 0}, 6);
    auto *bar = new QHBoxLayout;
    bar->setSpacing(6);
    count->setObjectName(countName);
    count->setAlignment(Qt::AlignCenter);
    count->setMinimumWidth(26);
    count->setFixedHeight(22);
    // A sheet of its own under the caller's object name, so that each column's count keeps its rule
    // when both columns are in one window.
    count->setStyleSheet(QStringLiteral("#%1 { background: %2; color: %3; border-radius: 11px; "
                                        "padding: 0 6px; font-weight: bold; }")
                             .arg(countName, Theme::css(Theme::Primary), Theme::css(Theme::OnDark)));
    bar->addWidget(count);
    layout->addLayout(bar);
    return {layout, bar};
}

void showState(QPushButton *chip, const QString &name, const QString &state, int radius, int padding)
{
    const DeviceStateChip::Face face = DeviceStateChip::of(state);
    chip->setText(face.text);
    // The chip's colour is its state's and its corner and padding the column's, so the sheet is
    // made here rather than named among the theme's looks.
    chip->setStyleSheet(QStringLiteral("#%1 { background: %2; color: %3; border: none; "
                                       "border-radius: %4px; padding: 0 %5px; font-weight: bold; }")
                            .arg(name, Theme::css(face.colour), Theme::css(Theme::OnDark))
                            .arg(radius)
                            .arg(padding));
}

void devicesChanged(CardList<BrowserModel> *cards, const QList<qint64> &ids,
                    const std::function<bool(const BrowserModel &)> &shows, const std::function<void()> &rebuild)
{
    std::optional<QSet<qint64>> stored;
    QList<BrowserModel> updates;
    for (const qint64 id : ids) {
        const std::optional<BrowserModel> device = Boxes::browsers().find(id);
        const bool belongs = device && shows(*device);
        const bool listed = cards->model()->rowOf(QString::number(id)) >= 0;
        if (listed && belongs) {
            updates.append(*device);
            continue;
        }
        if (!listed && belongs && !stored) {
            const QList<qint64> all = Settings::browserIds.get();
            stored.emplace(all.cbegin(), all.cend());
        }
        if (listed || (belongs && stored->contains(id))) {
            rebuild();
            return;
        }
    }
    for (const BrowserModel &device : std::as_const(updates))
        cards->model()->update(device);
}

} // namespace DeviceColumn
