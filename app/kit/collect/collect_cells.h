// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "collect_kind.h"

// A heading that no language changes is a function of its own: [] { return QStringLiteral("Email"); }.
// Makers of the list and workbook columns of collected rows, so that a kind's row reads as its
// table: Cells::copy(&S::shareLink, "search", 200), Ex::link(&S::targetHome, "website", origin).
namespace Collect::Cells {

inline constexpr int TimeWidth = 180;

// A member shown as text.
Column<CollectRow> text(MessageText label, const char *key, ColumnWidth width = ColumnWidth::stretch());
// A member shown as text on one line, cut with an ellipsis, whole in its tip.
Column<CollectRow> cut(MessageText label, const char *key, ColumnWidth width = ColumnWidth::stretch());
// A member the user copies with a click. Its text and a link's stay on one line, cut with an
// ellipsis; a plain text wraps.
Column<CollectRow> copy(MessageText label, const char *key, ColumnWidth width = ColumnWidth::stretch());
// The same, whose click copies an empty member too and says "copy success" (the row is not
// ticked), where a plain copy cell copies nothing and ticks its row.
Column<CollectRow> copyAlways(MessageText label, const char *key, int width);
// The same, told with "copy success" at once and "Success" once copied; an empty member is
// copied too (the row is not ticked).
Column<CollectRow> copyConfirmed(MessageText label, const char *key, int width);
// A member shown as a link; a click opens the address the function makes of the row (opened only
// when it is an http or https address).
Column<CollectRow> link(MessageText label, const char *key, std::function<QString(const CollectRow &)> address,
                        ColumnWidth width = ColumnWidth::stretch());
// A member whose value is itself the address (completed with the origin when it is a path).
Column<CollectRow> completedLink(MessageText label, const char *key, QString origin,
                                 ColumnWidth width = ColumnWidth::stretch());
// A whole number, right-aligned.
Column<CollectRow> number(MessageText label, const char *key, ColumnWidth width = ColumnWidth::stretch());
// The column with a copy button behind its text that copies the member as stored: a copy icon,
// followed by the label when one is given.
Column<CollectRow> withCopy(Column<CollectRow> column, const char *key, MessageText label = nullptr,
                            CopyToasts toasts = CopyToasts::AfterCopy);
// A member shown as stored whose click copies what the function makes of the row (a completed
// link behind a bare name).
Column<CollectRow> copyAs(MessageText label, const char *key, std::function<QString(const CollectRow &)> copied,
                          ColumnWidth width = ColumnWidth::stretch());
// A list of links kept as one member (linkListText): shown on one line, one entry after another,
// cut with an ellipsis and whole in its tip; its whole text copied with a click, line breaks
// included.
Column<CollectRow> linkList(MessageText label, const char *key, QString origin, ColumnWidth width = ColumnWidth::stretch());
// A button of a fixed text with a link mark, shown only on rows whose member holds an address; a
// click opens that address as stored (only an http or https address opens).
Column<CollectRow> linkButton(MessageText label, const char *key, MessageText buttonText, int width);
// The same, copying what `text` makes of the row (a completed link, say).
Column<CollectRow> withCopy(Column<CollectRow> column, std::function<QString(const CollectRow &)> text,
                            MessageText label = nullptr, CopyToasts toasts = CopyToasts::AfterCopy);
// A link member shown as stored, whose click copies it completed with the origin ("copy success").
Column<CollectRow> copyCompleted(MessageText label, const char *key, QString origin,
                                 ColumnWidth width = ColumnWidth::stretch());
// "Time": the collection time `at` as local date and time ("--" for none), copied with a click.
Column<CollectRow> time();
// A picture of the resource library named by the member's file key; an empty key leaves the cell
// empty. The list shows the picture itself in the cell.
Column<CollectRow> image(MessageText label, const char *key, int width);

} // namespace Collect::Cells

namespace Collect::Ex {

// A member as a text cell.
ExportColumn text(MessageText header, const char *key);
// A member as a text cell under a heading no language changes.
ExportColumn fixed(const char *header, const char *key);
// A link completed with the origin when it is a path.
ExportColumn link(MessageText header, const char *key, QString origin);
// A list of links kept as one member, as linkListText writes it.
ExportColumn linkList(MessageText header, const char *key, QString origin);
// A member as a number cell.
ExportColumn number(MessageText header, const char *key);
// A flag as a true or false cell.
ExportColumn flag(MessageText header, const char *key);
// A whole number written as decimal text.
ExportColumn decimal(MessageText header, const char *key);
// "Time": `at` as local date and time, an empty cell for 0.
ExportColumn time();

} // namespace Collect::Ex

// Cells of the search, map, YouTube contact and WhatsApp number kinds.
namespace Collect::Cells {

// The member as a link-styled text on one line, cut with an ellipsis: a click opens `openKey` when
// it starts with "http" (and is a web address), and otherwise copies the member.
Column<CollectRow> openOrCopy(MessageText label, const char *key, const char *openKey, int width);
// A flag as "Yes" or "No"; `flag` says what makes it true.
Column<CollectRow> yesNo(MessageText label, std::function<bool(const CollectRow &)> flag, int width);
// A flag as a green filled check circle or a plain grey cross.
Column<CollectRow> checkMark(MessageText label, const char *key, int width);

// The named links of a row's JSON text [[name, ..., address], ...]: (name, address) pairs; an
// entry of one element gives it as both, and a text that is no such array gives none.
QList<std::pair<QString, QString>> linksOf(const QString &json);
// The named links of the member as a row of text buttons painted in a strip `stripWidth` wide at
// the cell's left, which scrolls sideways when they are more than it holds; each opens its
// address (web addresses only) and shows it as its tool tip.
Column<CollectRow> linkChips(MessageText label, const char *key, int stripWidth, int width);

} // namespace Collect::Cells

namespace Collect::Ex {

// The name ("link<k> name") and the address ("link<k>") of the k-th named link (k from 1), "" when
// the row has fewer.
ExportColumn linkName(int k, const char *key);
ExportColumn linkAddress(int k, const char *key);
// The twelve columns of the first six named links.
QList<ExportColumn> sixLinks(const char *key);

} // namespace Collect::Ex
