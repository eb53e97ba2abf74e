// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"

#include "generated/l10n.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "util/text/time_format.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Collect::Cells {

Column<CollectRow> text(MessageText label, const char *key, ColumnWidth width)
{
    return {.label = label,
            .value = [key](const CollectRow &row) { return QVariant(row.json.value(QLatin1String(key)).toVariant()); },
            .width = width};
}

Column<CollectRow> cut(MessageText label, const char *key, ColumnWidth width)
{
    Column<CollectRow> column = text(label, key, width);
    column.oneLine = true;
    column.look = [key](const CollectRow &row, int role) {
        return role == Qt::ToolTipRole ? QVariant(row.text(key)) : QVariant();
    };
    return column;
}

Column<CollectRow> copy(MessageText label, const char *key, ColumnWidth width)
{
    // A cut cell whose click copies.
    Column<CollectRow> column = cut(label, key, width);
    column.kind = CellKind::CopyText;
    return column;
}

Column<CollectRow> copyAlways(MessageText label, const char *key, int width)
{
    Column<CollectRow> column = copy(label, key, width);
    // A press is the cell's own whatever it holds: it never falls through to the row's tick.
    column.kind = CellKind::Link;
    column.open = [key](const CollectRow &row) {
        QGuiApplication::clipboard()->setText(row.text(key));
        Tools::showOkToast(S::copySuccess());
    };
    return column;
}

Column<CollectRow> copyConfirmed(MessageText label, const char *key, int width)
{
    Column<CollectRow> column = copy(label, key, width);
    column.copyToasts = CopyToasts::AtOnceThenDone;
    return column;
}

Column<CollectRow> link(MessageText label, const char *key, std::function<QString(const CollectRow &)> address,
                        ColumnWidth width)
{
    Column<CollectRow> column = text(label, key, width);
    column.kind = CellKind::Link;
    column.oneLine = true;
    column.look = [address](const CollectRow &row, int role) {
        return role == Qt::ToolTipRole ? QVariant(address(row)) : QVariant();
    };
    column.open = [address](const CollectRow &row) { openCollected(address(row)); };
    return column;
}

Column<CollectRow> completedLink(MessageText label, const char *key, QString origin, ColumnWidth width)
{
    return link(label, key, [key, origin](const CollectRow &row) { return completed(origin, row.text(key)); }, width);
}

Column<CollectRow> number(MessageText label, const char *key, ColumnWidth width)
{
    Column<CollectRow> column = text(label, key, width);
    column.value = [key](const CollectRow &row) { return QVariant(row.integer(key)); };
    column.numeric = true;
    return column;
}

Column<CollectRow> withCopy(Column<CollectRow> column, const char *key, MessageText label, CopyToasts toasts)
{
    return withCopy(std::move(column), [key](const CollectRow &row) { return row.text(key); }, label, toasts);
}

Column<CollectRow> withCopy(Column<CollectRow> column, std::function<QString(const CollectRow &)> text,
                            MessageText label, CopyToasts toasts)
{
    column.copy = Column<CollectRow>::Copy{.text = std::move(text), .label = label, .toasts = toasts};
    return column;
}

Column<CollectRow> copyAs(MessageText label, const char *key, std::function<QString(const CollectRow &)> copied,
                          ColumnWidth width)
{
    Column<CollectRow> column = copy(label, key, width);
    column.look = [copied](const CollectRow &row, int role) {
        return role == Qt::ToolTipRole || role == SysTableModel::CopyRole ? QVariant(copied(row)) : QVariant();
    };
    return column;
}

Column<CollectRow> linkList(MessageText label, const char *key, QString origin, ColumnWidth width)
{
    // A copy cell: on one line, its entries one after another, whole in its tip; the carriage
    // returns are the clipboard's.
    Column<CollectRow> column = copy(label, key, width);
    column.value = [key, origin](const CollectRow &row) {
        return QVariant(linkListText(origin, row.text(key)).remove(QLatin1Char('\r')));
    };
    column.look = [key, origin](const CollectRow &row, int role) {
        if (role == SysTableModel::CopyRole)
            return QVariant(linkListText(origin, row.text(key)));
        if (role == Qt::ToolTipRole)
            return QVariant(linkListText(origin, row.text(key)).remove(QLatin1Char('\r')));
        return QVariant();
    };
    return column;
}

Column<CollectRow> copyCompleted(MessageText label, const char *key, QString origin, ColumnWidth width)
{
    Column<CollectRow> column = text(label, key, width);
    column.kind = CellKind::Link;
    column.oneLine = true;
    column.look = [key, origin](const CollectRow &row, int role) {
        return role == Qt::ToolTipRole ? QVariant(completed(origin, row.text(key))) : QVariant();
    };
    column.open = [key, origin](const CollectRow &row) {
        QGuiApplication::clipboard()->setText(completed(origin, row.text(key)));
        Tools::showOkToast(S::copySuccess());
    };
    return column;
}

Column<CollectRow> linkButton(MessageText label, const char *key, MessageText buttonText, int width)
{
    Column<CollectRow> column{.label = label,
                              .value = [key, buttonText](const CollectRow &row) {
                                  return QVariant(row.text(key).isEmpty() ? QString() : buttonText());
                              },
                              .kind = CellKind::Link,
                              .width = ColumnWidth::fixedAt(width)};
    column.look = [key](const CollectRow &row, int role) {
        if (row.text(key).isEmpty())
            return QVariant();
        if (role == Qt::ToolTipRole)
            return QVariant(row.text(key));
        if (role == Qt::DecorationRole)
            return QVariant(Icons::faIcon(Icons::Fa::Link, 12, Theme::Primary));
        return QVariant();
    };
    column.open = [key](const CollectRow &row) { openCollected(row.text(key)); };
    return column;
}

Column<CollectRow> time()
{
    // A text button: a press copies the time as shown ("--" for none).
    return {.label = &S::time,
            .value = [](const CollectRow &row) { return QVariant(Tools::timestampToStr(row.integer("at"))); },
            .kind = CellKind::CopyText,
            .width = ColumnWidth::fixedAt(TimeWidth)};
}

Column<CollectRow> image(MessageText label, const char *key, int width)
{
    return {.label = label,
            .value = [key](const CollectRow &row) { return QVariant(row.text(key)); },
            .kind = CellKind::Icon,
            .width = ColumnWidth::fixedAt(width)};
}

} // namespace Collect::Cells

namespace Collect::Ex {

ExportColumn text(MessageText header, const char *key)
{
    return {header, [key](const CollectRow &row) { return QVariant(row.text(key)); }};
}

ExportColumn fixed(const char *header, const char *key)
{
    ExportColumn column = text(nullptr, key);
    column.fixedHeader = QString::fromUtf8(header);
    return column;
}

ExportColumn link(MessageText header, const char *key, QString origin)
{
    return {header, [key, origin](const CollectRow &row) { return QVariant(completed(origin, row.text(key))); }};
}

ExportColumn linkList(MessageText header, const char *key, QString origin)
{
    return {header, [key, origin](const CollectRow &row) { return QVariant(linkListText(origin, row.text(key))); }};
}

ExportColumn number(MessageText header, const char *key)
{
    return {header, [key](const CollectRow &row) { return QVariant(row.integer(key)); }};
}

ExportColumn flag(MessageText header, const char *key)
{
    return {header, [key](const CollectRow &row) { return QVariant(row.json.value(QLatin1String(key)).toBool()); }};
}

ExportColumn decimal(MessageText header, const char *key)
{
    return {header, [key](const CollectRow &row) { return QVariant(QString::number(row.integer(key))); }};
}

ExportColumn time()
{
    return {&S::time, [](const CollectRow &row) {
                return QVariant(Tools::timestampToStr(row.integer("at"), {.msgEmpty = QString()}));
            }};
}

} // namespace Collect::Ex
