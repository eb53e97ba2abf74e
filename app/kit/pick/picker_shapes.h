// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QListView>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class SysTableModel;

// How a picker lays out its candidates.
enum class PickerShape {
    Table,    // a ticked table with a pager
    List,     // a narrow column of rows, each with a title, a line under it, a badge and a tick box
    ChipGrid, // wrapping chips under a bar of initial letters
};

// Where the shortcut buttons stand in their row under the candidates.
enum class PickerShortcutsAt {
    Centre, // a lone button in the middle of the row; a second one sends the two to its ends
    Ends,   // the first at the left end of the row, any next at its right end
};

// What a list row or a chip reads from the first data column of the picker's model.
namespace PickerRole {
enum : int {
    Title = Qt::UserRole + 40,
    Subtitle,
    Badge,      // a short text in the row's circle (the id)
    BadgeColor, // the circle's colour, when it shows no text
    BadgeGlyph, // a Font Awesome glyph in the row's circle (a tag), in place of a text
    Letter, // the chip's initial letter
};
}

// The candidates of a list or chip-grid picker: the picker's own model shown as rows or chips; a
// click ticks or unticks the record, as a click on a table row does.
class PickerChoiceView : public QListView
{
    Q_OBJECT
public:
    PickerChoiceView(PickerShape shape, QWidget *parent = nullptr);
    void setPickerModel(SysTableModel *model);
    PickerShape shape() const { return m_shape; }
    // The list shape's rows are this high (52 unless a picker says otherwise).
    void setRowHeight(int height);

private:
    PickerShape m_shape;
    SysTableModel *m_model = nullptr;
};

// "All" and one button per initial letter, in a row that scrolls sideways; one is chosen at a time.
class PickerLetterBar : public QWidget
{
    Q_OBJECT
public:
    explicit PickerLetterBar(QWidget *parent = nullptr);
    // The letters of the loaded records; `chosen` ("" for all) stays chosen.
    void setLetters(const QStringList &letters, const QString &chosen);
    void setOnChoose(std::function<void(const QString &)> onChoose) { m_onChoose = std::move(onChoose); }
    QList<QAbstractButton *> buttons() const;
    void retranslate();

private:
    QHBoxLayout *m_row;
    QButtonGroup *m_group;
    std::function<void(const QString &)> m_onChoose;
};
