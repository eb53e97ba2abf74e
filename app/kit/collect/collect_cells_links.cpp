// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"
#include "kit/list/cell_chips.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace Collect::Cells {

Column<CollectRow> openOrCopy(MessageText label, const char *key, const char *openKey, int width)
{
    Column<CollectRow> column = text(label, key, width);
    column.kind = CellKind::Link;
    column.oneLine = true;
    column.look = [key](const CollectRow &row, int role) {
        return role == Qt::ToolTipRole ? QVariant(row.text(key)) : QVariant();
    };
    column.open = [key, openKey](const CollectRow &row) {
        const QString target = row.text(openKey);
        if (target.startsWith(QLatin1String("http"))) {
            openCollected(target);
            return;
        }
        const QString copied = row.text(key);
        if (copied.isEmpty())
            return;
        QGuiApplication::clipboard()->setText(copied);
        Tools::showOkToast(S::copySuccess());
    };
    return column;
}

Column<CollectRow> yesNo(MessageText label, std::function<bool(const CollectRow &)> flag, int width)
{
    return {.label = label,
            .value = [flag](const CollectRow &row) { return QVariant(flag(row)); },
            .kind = CellKind::YesNo,
            .width = ColumnWidth::fixedAt(width)};
}

Column<CollectRow> checkMark(MessageText label, const char *key, int width)
{
    // The mark is a glyph of the icon font: a filled check circle, or a plain cross.
    Column<CollectRow> column{.label = label,
                              .value =
                                  [key](const CollectRow &row) {
                                      const char32_t mark = row.json.value(QLatin1String(key)).toBool()
                                                                ? Icons::Fa::CircleCheck
                                                                : Icons::Fa::Xmark;
                                      return QVariant(QString::fromUcs4(&mark, 1));
                                  },
                              .width = ColumnWidth::fixedAt(width)};
    column.look = [key](const CollectRow &row, int role) {
        constexpr int MarkSize = 16;
        if (role == Qt::ForegroundRole)
            return QVariant(row.json.value(QLatin1String(key)).toBool() ? Theme::Go : Theme::OffMark);
        if (role == Qt::TextAlignmentRole)
            return QVariant(int(Qt::AlignCenter));
        if (role == Qt::FontRole)
            return QVariant(Icons::fontAwesome(MarkSize));
        return QVariant();
    };
    return column;
}

QList<std::pair<QString, QString>> linksOf(const QString &json)
{
    QList<std::pair<QString, QString>> out;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray())
        return out;
    for (const QJsonValue &entry : document.array()) {
        const QJsonArray parts = entry.toArray();
        if (parts.isEmpty())
            continue;
        out << std::pair{parts.first().toVariant().toString(), parts.last().toVariant().toString()};
    }
    return out;
}

Column<CollectRow> linkChips(MessageText label, const char *key, int stripWidth, int width)
{
    // The cell's text (for sorting and a reader) is the links' names.
    Column<CollectRow> column{.label = label,
                              .value =
                                  [key](const CollectRow &row) {
                                      QStringList names;
                                      for (const auto &link : linksOf(row.text(key)))
                                          names << link.first;
                                      return QVariant(names.join(QStringLiteral(", ")));
                                  },
                              .width = ColumnWidth::fixedAt(width)};
    column.look = [key, stripWidth](const CollectRow &row, int role) -> QVariant {
        if (role != CellChipsRole)
            return {};
        // A page lists a handful of links; an answer with more than any page holds shows its first.
        constexpr qsizetype MostShown = 300;
        const QList<std::pair<QString, QString>> links = linksOf(row.text(key)).mid(0, MostShown);
        CellChips chips{.chips = {}, .width = stripWidth};
        QStringList addresses;
        for (const auto &[name, address] : links) {
            chips.chips << CellChip{name, address};
            addresses << address;
        }
        chips.press = [addresses](int chip) {
            if (chip >= 0 && chip < addresses.size())
                openCollected(addresses.at(chip));
        };
        return QVariant::fromValue(chips);
    };
    return column;
}

} // namespace Collect::Cells

namespace Collect::Ex {

namespace {

// The k-th link of the row (from 1): its name or its address, empty where the row has fewer.
ExportColumn linkPart(int k, const char *key, bool address, QString header)
{
    ExportColumn column{nullptr, [k, key, address](const CollectRow &row) {
                            const auto links = Cells::linksOf(row.text(key));
                            if (links.size() < k)
                                return QVariant(QString());
                            return QVariant(address ? links.at(k - 1).second : links.at(k - 1).first);
                        }};
    column.fixedHeader = std::move(header);
    return column;
}

} // namespace

ExportColumn linkName(int k, const char *key)
{
    return linkPart(k, key, false, QStringLiteral("link%1 name").arg(k));
}

ExportColumn linkAddress(int k, const char *key)
{
    return linkPart(k, key, true, QStringLiteral("link%1").arg(k));
}

QList<ExportColumn> sixLinks(const char *key)
{
    QList<ExportColumn> out;
    for (int k = 1; k <= 6; ++k)
        out << linkName(k, key) << linkAddress(k, key);
    return out;
}

} // namespace Collect::Ex
