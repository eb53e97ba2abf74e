// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_statue_select.h"

#include "generated/l10n.h"
#include "util/text/tools_text.h"

#include <QColor>
#include <QStringList>

namespace DeviceStatue {
namespace {

// Offers three fixed states in a single-choice picker and keeps the answer in the stored filter.
// selectDeviceStatue() reads the filter, has spec() tick it, waits for pick() and lets answer()
// turn the result into the state to store. A state's text is at once its row id, its title and its
// stored value.
const QStringList States{QStringLiteral("All"), QStringLiteral("Online"), QStringLiteral("Disonline")};

} // namespace

PickerSpec<Row> spec(const QString &current)
{
    PickerSpec<Row> spec;
    spec.title = &S::a58;
    spec.single = true;
    spec.searchable = false;
    // Holds all of States, because fetch returns every row whatever page is asked: a fourth state
    // would make two pages by PickRules::pageCount.
    spec.pageSize = 3;
    spec.shape = PickerShape::List;
    spec.width = 300;
    spec.rowHeight = 30; // three short options: compact tick rows
    spec.refresh = false; // fixed options: nothing to load again
    spec.maxSize = QSize(360, 320);
    // An id that no row has would still be counted as chosen, since countUnlisted stays on.
    if (States.contains(current))
        spec.preselected = {QVariant(current)};
    spec.id = [](const Row &row) { return QVariant(row.text); };
    spec.fetch = [](int, int, QString) -> QCoro::Task<PageAnswer<Row>> {
        QList<Row> rows;
        for (const QString &state : States) {
            Row row;
            row.text = state;
            rows << row;
        }
        co_return PageAnswer<Row>{true, {}, rows, int(rows.size())};
    };
    spec.columns = {{&S::statue, [](const Row &row) { return row.text; }, SysColumn::Size::Large}};
    spec.row.title = [](const Row &row) { return row.text; };
    // Each state's dot has the colour its badge has in the device lists.
    spec.row.badgeColor = [](const Row &row) { return QColor::fromRgba(Tools::getOnlineColor(row.text)); };
    return spec;
}

QString answer(const std::optional<QList<Row>> &picked)
{
    if (!picked || picked->isEmpty())
        return QStringLiteral("All");
    return picked->first().text;
}

QCoro::Task<> selectDeviceStatue(QWidget *context)
{
    const QString stored = filter.get();
    PickerSpec<Row> s = spec(stored);
    const std::optional<QList<Row>> picked = co_await pick(context, std::move(s));
    const QString chosen = answer(picked);
    // With "Online" stored, Cancel answers "All", which differs and is stored; with "All" stored
    // it writes nothing.
    if (chosen != stored)
        filter.set(chosen);
}

} // namespace DeviceStatue
