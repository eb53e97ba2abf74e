// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollArea>
#include <QToolButton>

namespace Collect::Cells {

Column<CollectRow> openOrCopy(MessageText label, const char *key, const char *openKey, int width)
{
    Column<CollectRow> column = text(label, key, width);
    column.kind = CellKind::Link;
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
    Column<CollectRow> column{.label = label,
                              .value = [key](const CollectRow &row) {
                                  return QVariant(row.json.value(QLatin1String(key)).toBool() ? QStringLiteral("✔")
                                                                                              : QStringLiteral("✘"));
                              },
                              .width = ColumnWidth::fixedAt(width)};
    column.look = [key](const CollectRow &row, int role) {
        if (role == Qt::ForegroundRole)
            return QVariant(row.json.value(QLatin1String(key)).toBool() ? Theme::Go : Theme::OffMark);
        if (role == Qt::TextAlignmentRole)
            return QVariant(int(Qt::AlignCenter));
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

CellWidget linkStrip(MessageText label, const char *key, int width)
{
    return {label, [key, width](const CollectRow &row) -> QWidget * {
                auto *strip = new QScrollArea;
                strip->setObjectName(QStringLiteral("collectLinkStrip"));
                strip->setFrameShape(QFrame::NoFrame);
                strip->setMaximumWidth(width);
                strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                strip->setWidgetResizable(true);
                Theme::setLook(strip, Theme::Look::TransparentStrip);
                auto *inner = new QWidget;
                auto *line = BoxLayout::row(inner, {2, 0, 2, 0}, 4);
                for (const auto &[name, address] : linksOf(row.text(key))) {
                    auto *button = new QToolButton(inner);
                    button->setObjectName(QStringLiteral("collectLink"));
                    button->setAutoRaise(true);
                    button->setText(name);
                    button->setToolTip(PlainTip::of(address));
                    button->setCursor(Qt::PointingHandCursor);
                    Theme::setLook(button, Theme::Look::BlueToolButton);
                    QObject::connect(button, &QToolButton::clicked, button, [address] { openCollected(address); });
                    line->addWidget(button);
                }
                line->addStretch(1);
                strip->setWidget(inner);
                return strip;
            }};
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
