// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "picker_shapes.h"

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SysDataTable;
class SysPage;
class SysTableModel;
class QToolButton;

// The controls of a picker, whatever it lists: title, search field, the count of chosen records,
// the ticked table, the pager, Cancel and Submit. The typed session in picker_dialog.h fills the
// table and answers the user's choices.
class PickerView : public QWidget
{
    Q_OBJECT
public:
    explicit PickerView(QWidget *parent = nullptr);

    // The table (the default), a narrow list of `width`, or chips under a letter bar; the table's
    // and the list's rows `rowHeight` high (0: the standard rows).
    void setShape(PickerShape shape, int width = 0, int rowHeight = 0);
    PickerShape shape() const { return m_shape; }
    void setModel(SysTableModel *model);
    void setTitle(const QString &title);
    void setChosenCount(int count);
    void setSearchable(bool searchable);
    // The head's "Loading..." while a load runs, for the pickers that tell it.
    void setLoading(bool loading);
    // A filter beside the search: its heading, the texts and values of its choices, the value it
    // starts at and whether it stays there, and the marks before the choices' texts (none where
    // null). Called with the value the user chooses. A menu's filter closed without a choice goes
    // back to its first choice (all); its face shows a choice by its text in `faces` where that is
    // not empty.
    QComboBox *addFilter(const QString &label, const QStringList &texts, const QVariantList &values,
                         const QVariant &initial, bool fixed, std::function<void(const QVariant &)> onChange,
                         const QList<QIcon> &icons = {}, bool menu = false, const QStringList &faces = {});
    // A button in the row under the table that leads into another screen (adding, importing);
    // `glyph` is a Font Awesome glyph.
    QPushButton *addShortcut(char32_t glyph, const QString &text, std::function<void()> onClick);
    // Where the buttons added after it stand in their row.
    void setShortcutsAt(PickerShortcutsAt at);
    // After a load: with a search in force and nothing found, a link offers to clear the search.
    void setSearchResult(bool searching, bool empty);
    void repaintRows();
    // The chip grid's letters ("" chosen: all) and the row hidden under the chosen letter.
    void setLetters(const QStringList &letters, const QString &chosen);
    void setOnLetter(std::function<void(const QString &)> onLetter);
    void setRowHidden(int row, bool hidden);
    // A tick box beside the filters that ticks every listed record or clears the choice.
    QCheckBox *addSelectAll(std::function<void(bool)> onToggle);

    // Called with the search text once the user stops typing or presses Enter.
    void setOnSearch(std::function<void(const QString &)> onSearch);
    void setOnSubmit(std::function<void()> onSubmit);
    // Offers the refresh button (the pager's, and the one beside the title of the list and chip
    // shapes), which calls onRefresh; without it the picker has none.
    void setOnRefresh(std::function<void()> onRefresh);

    // The controls, for the pickers' tests.
    QLabel *titleLabel() const { return m_title; }
    QLineEdit *searchField() const { return m_search; }
    QLabel *countLabel() const { return m_count; }
    QLabel *loadingLabel() const { return m_loading; }
    SysDataTable *table() const { return m_table; }
    // Where the user ticks: the table's view, or the list or chips.
    QAbstractItemView *choiceView() const;
    PickerLetterBar *letterBar() const { return m_letters; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    SysPage *pager() const { return m_pager; }
    QToolButton *titleRefreshButton() const { return m_refresh; }
    QPushButton *submitButton() const { return m_submit; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *clearSearchButton() const { return m_clearSearch; }
    QList<QComboBox *> filterBoxes() const { return m_filterBoxes; }
    QList<QPushButton *> shortcutButtons() const { return m_shortcuts; }

private:
    void retranslate();
    void searchNow();
    void updateFilterRow();

    PickerShape m_shape = PickerShape::Table;
    PickerChoiceView *m_choice = nullptr;
    PickerLetterBar *m_letters = nullptr;
    QCheckBox *m_selectAll = nullptr;
    QToolButton *m_refresh = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_title;
    QLineEdit *m_search;
    QHBoxLayout *m_filterRow;
    QList<QComboBox *> m_filterBoxes;
    bool m_searchStretch = false;
    QLabel *m_count;
    QLabel *m_loading;
    SysDataTable *m_table;
    SysPage *m_pager;
    QHBoxLayout *m_shortcutRow;
    QList<QPushButton *> m_shortcuts;
    PickerShortcutsAt m_shortcutsAt = PickerShortcutsAt::Centre;
    bool m_refreshable = false;
    QPushButton *m_clearSearch;
    QPushButton *m_cancel;
    QPushButton *m_submit;
    QTimer *m_searchDelay;
    QString m_searched;
    int m_chosen = 0;
    std::function<void(const QString &)> m_onSearch;
    std::function<void()> m_onSubmit;
};
