// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/glyph_codes.h"
#include "util/tables/table_sheet.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The toasts of a copy: "copy success" once the text is copied, or "copy success" at once and
// "Success" once the clipboard holds the text. A copy button never copies an empty text; a
// CopyText cell of the second kind copies its text even when it is empty (and so never ticks its
// row), while a cell of the first kind ticks its row instead.
enum class CopyToasts {
    AfterCopy,
    AtOnceThenDone,
};

// What a picture cell shows in its middle (SysTableModel::PictureRole): its picture, or, while it
// has none, a box of `box` with a turning mark (the picture is on its way) or a download button
// (it could not be had). One with nothing to show (None) leaves the cell's own text in its place.
// A tap on the picture or the button is the cell's own; a tap anywhere else in the cell is the
// column's plain click. A round picture (an avatar) fills the circle of `box`, shows `mark` in
// the circle while it has none, and takes no tap of its own.
struct CellPicture
{
    enum class State {
        Shown,
        Busy,
        Failed,
        None,
    };
    State state = State::Busy;
    QPixmap pixmap;
    QSize box;
    bool round = false;
    char32_t mark = 0;
    // A carousel's step: `next` comes in from the right while this picture leaves to the left,
    // `slide` of the way across the cell (0 to 1). A tap during the step is the leaving picture's.
    std::shared_ptr<const CellPicture> next{};
    qreal slide = 0;
    // The ground of a card the picture stands on, filling the cell within a small margin (a
    // carousel's card: during a step the pictures move within it); none: no card.
    QColor card{};
};
Q_DECLARE_METATYPE(CellPicture)

// A button painted at a cell's right, behind its text (SysTableModel::ButtonRole): a mark, a
// label, or the mark followed by the label, in the primary colour; `tip` is its own tool tip. A
// tap on it copies `copied` (a copy button: its toasts as `toasts` say, an empty text is never
// copied) or is the column's own press; either way it neither opens the cell nor ticks the row.
// A button of the danger colour stands behind a short divider (a row's delete). A cell may carry
// several, side by side in their order, each `width` pixels wide. A cell of buttons alone (one
// with no text of its own) has them `centred`: side by side in the cell's middle.
struct CellButton
{
    char32_t mark = 0;
    QString label{};
    QString tip{};
    bool copies = false;
    QString copied{};
    CopyToasts toasts = CopyToasts::AfterCopy;
    bool danger = false;
    int width = 0;
    bool centred = false;
};
Q_DECLARE_METATYPE(CellButton)
using CellButtons = QList<CellButton>;

// One column of a SysDataTable as the table lays it out and heads it. The typed Column<T> below
// makes one; hand-written tables give the fields themselves.
struct SysColumn
{
    enum class Size {
        Small,
        Medium,
        Large
    }; // share of the free width: 0.67 : 1 : 1.2

    QString label;        // a fixed heading, used when `text` is not set
    bool numeric = false; // right-aligned
    Size size = Size::Medium;
    std::optional<int> fixedWidth;
    MessageText text = nullptr; // the heading, read again after a change of language
    CellKind kind = CellKind::Text;
    CopyToasts copyToasts = CopyToasts::AfterCopy; // a CopyText cell's
    bool oneLine = false;                          // the text stays on one line, cut with an ellipsis, where cells wrap
    int textBox = 0; // the text wraps within a box this wide at most, scrolling upright inside it (cell_text_boxes.h)
    // The pixels its cells keep clear at their right for their buttons: a column on a share of the
    // free width keeps its text's least room beside them.
    int trail = 0;

    QString heading() const { return text ? text() : label; }
};

// How wide a column is: a share of the free width, or a fixed number of pixels (a plain number
// stands for those pixels wherever a width is asked).
struct ColumnWidth
{
    SysColumn::Size size = SysColumn::Size::Medium;
    std::optional<int> fixed;

    ColumnWidth() = default;
    ColumnWidth(int pixels) // NOLINT(google-explicit-constructor): a number is a fixed width
        : fixed(pixels)
    {
    }
    ColumnWidth(SysColumn::Size share, std::optional<int> pixels)
        : size(share)
        , fixed(pixels)
    {
    }

    static ColumnWidth stretch(SysColumn::Size size = SysColumn::Size::Medium) { return {size, {}}; }
    static ColumnWidth fixedAt(int pixels) { return {SysColumn::Size::Medium, pixels}; }
};

// A record's column: heading, raw value, width and cell kind. The table shows the value by its
// kind (texts, "Yes"/"No", times, pictures), answers it unchanged under SysTableModel::RawRole for
// sorting, and the export writes it through rowsFor() (util/tables/table_sheet.h).
//
//     {.label = &S::hostName, .value = &ManagerModel::host, .width = ColumnWidth::stretch()}
template<typename T>
struct Column
{
    using Value = std::function<QVariant(const T &)>;
    // Any other role of a cell (the picture of an Icon cell, a bold font, a colour, a tool tip);
    // an invalid answer leaves the kind's own.
    using Look = std::function<QVariant(const T &, int role)>;
    // What a click on a Link cell does.
    using Open = std::function<void(const T &)>;

    MessageText label = nullptr;
    Value value;
    CellKind kind = CellKind::Text;
    ColumnWidth width{};
    bool numeric = false;
    Look look{};
    Open open{};

    // A second action of the cell: a button behind the cell's text that copies what `text` makes
    // of the record; a copy icon, followed by `label` when it is set.
    struct Copy
    {
        std::function<QString(const T &)> text;
        MessageText label = nullptr;
        CopyToasts toasts = CopyToasts::AfterCopy;
    };
    std::optional<Copy> copy{};
    // Buttons behind the cell's text, after its copy button when it has one, each doing `press`
    // with the record: its `label` or, without one, its `mark` alone with `tip` as its tool tip; a
    // `danger` one is a row's delete. `shown` picks the records whose cells carry it (none: every
    // record); a `centred` one stands in the cell's middle, for a column of buttons alone.
    struct Button
    {
        std::function<void(const T &)> press{};
        MessageText label = nullptr;
        char32_t mark = 0;
        MessageText tip = nullptr;
        bool danger = false;
        std::function<bool(const T &)> shown{};
        bool centred = false;
    };
    QList<Button> buttons{};
    CopyToasts copyToasts = CopyToasts::AfterCopy; // a CopyText cell's own click
    // A picture cell's own tap (its `look` answers the PictureRole): on the shown picture, or on
    // the download button of one that could not be had.
    std::function<void(const T &, CellPicture::State shown)> pressPicture{};
    // The cell's text stays on one line, cut with an ellipsis where it does not fit; by default a
    // long text wraps within the row.
    bool oneLine = false;
    // A long text (a log line) wraps within a box of its own, this wide at most, that scrolls
    // upright inside the cell where the text is taller than the row (cell_text_boxes.h); 0: none.
    int textBox = 0;

    SysColumn layout() const
    {
        return {{}, numeric, width.size, width.fixed, label, kind, copyToasts, oneLine, textBox};
    }
};

namespace Columns {

// The shown form of a raw value of the kind (display role); Icon cells show no text.
QVariant display(const QVariant &raw, CellKind kind);
// The kind's own answer for the other roles (alignment, colour, tool tip), or nothing.
QVariant kindRole(CellKind kind, int role);
// The width of a cell's copy button with the label (none: the icon alone); the cell's text keeps
// clear of it.
int copyButtonWidth(MessageText label);

template<typename T>
QVariant cell(const Column<T> &column, const T &record, int role, int rawRole)
{
    if (role == rawRole)
        return column.value ? column.value(record) : QVariant();
    if (column.look && role != Qt::DisplayRole) {
        const QVariant own = column.look(record, role);
        if (own.isValid())
            return own;
    }
    if (role == Qt::DisplayRole)
        return display(column.value ? column.value(record) : QVariant(), column.kind);
    return kindRole(column.kind, role);
}

// The buttons painted at the right of the column's cells, in their order: its `copy`, then its
// `buttons`.
template<typename T>
CellButtons buttons(const Column<T> &column, const T &record)
{
    CellButtons out;
    if (column.copy) {
        const MessageText label = column.copy->label;
        out << CellButton{.mark = Icons::Fa::Copy,
                          .label = label ? label() : QString(),
                          .copies = true,
                          .copied = column.copy->text ? column.copy->text(record) : QString(),
                          .toasts = column.copy->toasts,
                          .width = copyButtonWidth(label)};
    }
    for (const typename Column<T>::Button &button : column.buttons) {
        if (button.shown && !button.shown(record))
            continue;
        out << CellButton{.mark = button.mark,
                          .label = button.label ? button.label() : QString(),
                          .tip = button.tip ? button.tip() : QString(),
                          .danger = button.danger,
                          .width = copyButtonWidth(button.label),
                          .centred = button.centred};
    }
    return out;
}

// Which of the column's `buttons` the record's painted button `which` is (counted as buttons()
// lists them, the copy button first); -1 for the copy button or none.
template<typename T>
qsizetype pressedButton(const Column<T> &column, const T &record, int which)
{
    int place = column.copy ? 1 : 0;
    for (qsizetype i = 0; i < column.buttons.size(); ++i) {
        const typename Column<T>::Button &button = column.buttons.at(i);
        if (button.shown && !button.shown(record))
            continue;
        if (place++ == which)
            return i;
    }
    return -1;
}

// The width the column's cells keep clear at their right for their buttons; 0 without one.
template<typename T>
int buttonWidth(const Column<T> &column)
{
    int width = column.copy ? copyButtonWidth(column.copy->label) : 0;
    for (const typename Column<T>::Button &button : column.buttons)
        width += copyButtonWidth(button.label);
    return width;
}

template<typename T>
QList<SysColumn> layouts(const QList<Column<T>> &columns)
{
    QList<SysColumn> out;
    out.reserve(columns.size());
    for (const Column<T> &column : columns) {
        SysColumn layout = column.layout();
        layout.trail = buttonWidth(column);
        out << layout;
    }
    return out;
}

} // namespace Columns

// Named makers of the columns that repeat across list screens, so that a column list reads as a
// table and a column means the same on every screen:
//
//     {Cols::id(&Task::id), Cols::text(&S::remark, &Task::remark, 200), Cols::time(&S::sat, &Task::startAt)}
//
// A value is a member of the record or a function of it; a function names the record type:
// Cols::text<Task>(&S::device, deviceName, 220). The returned Column can be changed further
// (a Link's `open`, a `look`).
namespace Cols {

inline constexpr int IdWidth = 80;
inline constexpr int TimeWidth = 210; // "2024-03-05 14:07:09" with room
inline constexpr int StatusWidth = 120;

namespace Detail {

template<typename T, typename F>
struct RecordOf
{
    using type = T;
};
template<typename F, typename U>
struct RecordOf<void, F U::*>
{
    using type = U;
};
template<typename T, typename F>
using Record = typename RecordOf<T, F>::type;

template<typename R, typename F>
typename Column<R>::Value valueOf(F value)
{
    return [value](const R &record) -> QVariant {
        using V = std::decay_t<std::invoke_result_t<const F &, const R &>>;
        if constexpr (std::is_same_v<V, QVariant>)
            return std::invoke(value, record);
        else
            return QVariant::fromValue(V(std::invoke(value, record)));
    };
}

} // namespace Detail

// "ID": a number, right-aligned.
template<typename T = void, typename F>
Column<Detail::Record<T, F>> id(F value, int width = IdWidth)
{
    using R = Detail::Record<T, F>;
    return {.label = [] { return QStringLiteral("ID"); },
            .value = Detail::valueOf<R>(value),
            .width = ColumnWidth::fixedAt(width),
            .numeric = true};
}

// A text on a share of the free width, or a fixed number of pixels.
template<typename T = void, typename F>
Column<Detail::Record<T, F>> text(MessageText label, F value, ColumnWidth width = ColumnWidth::stretch())
{
    using R = Detail::Record<T, F>;
    return {.label = label, .value = Detail::valueOf<R>(value), .width = width};
}

// A text that may not fit its cell (a remark, a description): the whole text is its tool tip.
template<typename T = void, typename F>
Column<Detail::Record<T, F>> longText(MessageText label, F value, int width)
{
    using R = Detail::Record<T, F>;
    Column<R> column = text<T>(label, value, width);
    column.look = [shown = column.value](const R &record, int role) {
        return role == Qt::ToolTipRole ? QVariant(shown(record).toString()) : QVariant();
    };
    return column;
}

// A text wholly read however long it is (a log line): it wraps within a box `box` wide at most, on
// a share of the free width, and scrolls upright inside the box where it is taller than the row.
template<typename T = void, typename F>
Column<Detail::Record<T, F>> boxedText(MessageText label, F value, int box)
{
    Column<Detail::Record<T, F>> column = text<T>(label, value);
    column.textBox = box;
    return column;
}

// A time in seconds since the epoch, shown as local date and time.
template<typename T = void, typename F>
Column<Detail::Record<T, F>> time(MessageText label, F value, int width = TimeWidth)
{
    using R = Detail::Record<T, F>;
    return {.label = label,
            .value = Detail::valueOf<R>(value),
            .kind = CellKind::Time,
            .width = ColumnWidth::fixedAt(width)};
}

// The state of a record as its text (waiting, running, stopped, failed ...).
template<typename T = void, typename F>
Column<Detail::Record<T, F>> status(MessageText label, F value, int width = StatusWidth)
{
    return text<T>(label, value, width);
}

} // namespace Cols
