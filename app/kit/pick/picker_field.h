// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "model/file_model.h"
#include "pick_rules.h"
#include "picker_dialog.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QGridLayout;
class QLabel;
class QListView;
class PickerChipModel;
class QToolButton;

// A small picture before a chip's text: its name tells it apart (tests, screen readers), its tip
// explains it.
struct ChipMark
{
    QIcon icon;
    QString name;
    QString tip;
};

namespace ChipMarks {
// Where a library file lies: an outlined cloud (in `outline`) for a file kept on a computer, a
// green filled cloud for a file in the cloud. Named "local" or "cloud".
ChipMark file(const FileModel &file, const QColor &outline = Theme::Surface, int size = 16);
// A device's number on this computer in a small light circle; the circle is empty for a device
// that has none here. Named by the number ("" for none).
ChipMark number(const std::optional<qint64> &number);
// A country's flag by its two-letter code (a light disc for a code without one), named by the
// code.
ChipMark flag(const QString &codeEn);
} // namespace ChipMarks

// A form field that holds what a picker chose: one record shown as a chip (or the hint), or many
// records as a scrolling grid of chips under a heading, painted in two columns (thousands of chips
// are one view, not a widget each). The add button opens the picker; a chip's delete mark removes
// its record. The typed rules are in pickerField() below.
class PickerField : public QWidget
{
public:
    PickerField(bool single, QString label, QString hint, QWidget *parent = nullptr);

    // The heading (also the add button's tip) and the hint made by these functions, now and after
    // every language switch; an empty function shows no text.
    void bindTexts(Tr::Make label, Tr::Make hint);

    // The chips, in order, each with the mark of the same index when given, the line under its
    // text (a two-line chip) when that is not empty, and a round picture at its head, as high as
    // the chip, when `pictures` has its index (a person mark while that picture is null); each
    // deletes itself through onDelete(index).
    void setChips(const QStringList &chips, const QList<ChipMark> &marks = {}, const QStringList &lines = {},
                  const QList<QPixmap> &pictures = {});
    // Where the chips' pictures come from, asked again by refreshPictures() (a picture that was on
    // its way has come); pickerField() sets it from its record's `picture`.
    void setPictureSource(std::function<QList<QPixmap>()> source) { m_pictureSource = std::move(source); }
    // The chips' pictures asked again and drawn anew; the chips, their order and the scroll stay.
    void refreshPictures();
    // A many-record field whose chip area keeps this height (scrolling) instead of growing with
    // its chips; the field then keeps to the height it shows instead of filling a form's room.
    void setChipHeight(int height);
    // A many-record field that grows with its chips: its height while it holds none (the family's
    // fields are 50 high then); each row of chips adds 40, up to 240.
    void setEmptyHeight(int height);
    void setOnAdd(std::function<void()> onAdd) { m_onAdd = std::move(onAdd); }
    // The heading and the hint again (a language switch): the chips stay.
    void setTexts(const QString &label, const QString &hint);
    // A one-record field repeats its hint under the row while it holds a record; a hint that is
    // the field's own text for no record, not one its owner gave, is not repeated.
    void setRepeatHint(bool repeat);
    // The hint is also its own tool tip, in the language of the moment (the library files'
    // many-file field).
    void setHintTip(bool tip);
    void setOnDelete(std::function<void(int)> onDelete) { m_onDelete = std::move(onDelete); }
    // The tip of the chips' delete marks, fixed in every language; "" for "Delete" in the language
    // of the moment.
    void setDeleteTip(const QString &tip);

    bool single() const { return m_single; }
    QToolButton *addButton() const { return m_add; }
    // A one-record field: its chip's delete button (none while it holds no record).
    QList<QToolButton *> deleteButtons() const { return m_deletes; }
    // A many-record field: the painted chips, and where the delete mark of a chip lies in the
    // view's viewport (an empty rect for a chip out of range).
    QListView *chipView() const { return m_chipView; }
    QRect deleteRect(int index) const;
    QStringList chips() const { return m_chipTexts; }
    // The lines under the chips' texts, in order ("" for a one-line chip).
    QStringList chipLines() const { return m_chipLines; }
    // The names of the chips' marks, in order ("" for a chip without one).
    QStringList marks() const { return m_markNames; }
    // The chips' pictures, in order (null for the person mark); empty for chips without pictures.
    QList<QPixmap> pictures() const { return m_pictures; }
    // A many-record field: where the picture of a chip lies in the view's viewport (an empty rect
    // for a chip without one or out of range).
    QRect pictureRect(int index) const;
    QLabel *hintLabel() const { return m_hint; }
    QLabel *hintBelow() const { return m_hintBelow; }

private:
    void buildOneChip();

    bool m_single;
    bool m_repeatHint = true;
    bool m_hintTip = false;
    QString m_hintText;
    QLabel *m_label;
    QLabel *m_hint;
    QLabel *m_hintBelow;
    QToolButton *m_add;
    QWidget *m_chipBox = nullptr;
    QGridLayout *m_chipGrid = nullptr;
    QListView *m_chipView = nullptr;
    PickerChipModel *m_chips = nullptr;
    QList<QToolButton *> m_deletes;
    QString m_deleteTip;
    QStringList m_chipTexts;
    QStringList m_chipLines;
    QStringList m_markNames;
    QList<ChipMark> m_marks;
    QList<QPixmap> m_pictures;
    std::function<QList<QPixmap>()> m_pictureSource;
    int m_chipHeight = 0;
    int m_emptyHeight = 50;
    std::function<void()> m_onAdd;
    std::function<void(int)> m_onDelete;
};

// What a field shows and how it asks: its records, how to name and tell them apart, the picker it
// opens (given the ids to open ticked), whether it needs a company first, and where a change goes.
template<Selectable T>
struct PickerFieldSpec
{
    bool single = true;
    QString label;
    QString hint;
    QList<T> initial{};
    std::function<QVariant(const T &)> id{};
    std::function<QString(const T &)> chip{};
    // A second line under a chip's text (a phone's uuid under its name); none when absent or "".
    std::function<QString(const T &)> line{};
    // The picture before a chip's text; a library file's field shows where the file lies unless
    // told otherwise.
    std::function<ChipMark(const T &)> mark = defaultMark();
    // A round picture at the head of each chip (an account's avatar): the picture of the moment,
    // null while there is none (a person mark stands in). An owner whose pictures arrive later
    // calls the field's refreshPictures(); a field without it shows no pictures.
    std::function<QPixmap(const T &)> picture{};
    std::function<PickerSpec<T>(QVariantList preselected)> picker{};
    std::optional<qint64> ownerId{}; // set: the field opens nothing while it is 0
    std::function<void(const QList<T> &)> changed{};
    int chipHeight = 0; // a many-record field: the chip area's height (0: it grows with the chips)
    int emptyHeight = 0; // a many-record field that grows: its height without chips (0: 50)
    QString deleteTip{}; // the chips' delete tip in every language ("": "Delete" in the language of the moment)

    static std::function<ChipMark(const T &)> defaultMark()
    {
        if constexpr (std::is_same_v<T, FileModel>)
            return [](const FileModel &f) { return ChipMarks::file(f); };
        else
            return {};
    }
};

namespace PickerDetail {

template<Selectable T>
QCoro::Task<> addTo(QPointer<PickerField> field, std::shared_ptr<PickerFieldSpec<T>> spec,
                    std::shared_ptr<QList<T>> value, std::function<void()> redraw)
{
    if (spec->ownerId && !PickRules::ownerKnown(*spec->ownerId)) {
        ListWarnings::ownerUnknown(field);
        co_return;
    }
    QVariantList preselected;
    for (const T &record : std::as_const(*value))
        preselected << spec->id(record);
    PickerSpec<T> picker = spec->picker(preselected);
    picker.single = spec->single;
    const std::optional<QList<T>> answer = co_await pick(field.data(), std::move(picker));
    if (!field)
        co_return;
    if (spec->single) {
        const std::optional<T> one = PickRules::single(answer);
        if (!one)
            co_return;
        *value = {*one};
    } else {
        if (!answer)
            co_return;
        *value = PickRules::merge(*value, *answer, spec->id);
    }
    if (spec->changed)
        spec->changed(*value);
    redraw();
}

} // namespace PickerDetail

// A field over the described picker: a one-record field takes only a one-record answer; a
// many-record field appends what it does not hold yet and reports its whole list after every
// answer, even an empty one; a chip's delete reports the change too.
template<Selectable T>
PickerField *pickerField(PickerFieldSpec<T> given, QWidget *parent = nullptr)
{
    auto *field = new PickerField(given.single, given.label, given.hint, parent);
    if (given.chipHeight > 0)
        field->setChipHeight(given.chipHeight);
    if (given.emptyHeight > 0)
        field->setEmptyHeight(given.emptyHeight);
    if (!given.deleteTip.isEmpty())
        field->setDeleteTip(given.deleteTip);
    auto spec = std::make_shared<PickerFieldSpec<T>>(std::move(given));
    auto value = std::make_shared<QList<T>>(spec->initial);
    QPointer<PickerField> guard(field);
    auto redraw = [guard, spec, value] {
        if (!guard)
            return;
        QStringList chips;
        QList<ChipMark> marks;
        QStringList lines;
        QList<QPixmap> pictures;
        for (const T &record : std::as_const(*value)) {
            chips << spec->chip(record);
            if (spec->mark)
                marks << spec->mark(record);
            if (spec->line)
                lines << spec->line(record);
            if (spec->picture)
                pictures << spec->picture(record);
        }
        guard->setChips(chips, marks, lines, pictures);
    };
    if (spec->picture)
        field->setPictureSource([spec, value] {
            QList<QPixmap> pictures;
            for (const T &record : std::as_const(*value))
                pictures << spec->picture(record);
            return pictures;
        });
    field->setOnAdd([guard, spec, value, redraw] { PickerDetail::addTo<T>(guard, spec, value, redraw); });
    field->setOnDelete([spec, value, redraw](int index) {
        if (index < 0 || index >= value->size())
            return;
        value->removeAt(index);
        if (spec->changed)
            spec->changed(*value);
        redraw();
    });
    redraw();
    return field;
}

// The same field with its heading and hint made again at every language switch (catalogue texts:
// `&S::key` or a lambda); the plain label and hint given with the field's record are not used.
template<Selectable T>
PickerField *pickerField(PickerFieldSpec<T> given, Tr::Make label, Tr::Make hint, QWidget *parent = nullptr)
{
    PickerField *field = pickerField(std::move(given), parent);
    field->bindTexts(std::move(label), std::move(hint));
    return field;
}
