// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QWidget>

namespace MvTest {

// The texts a person sees of a screen: its labels, buttons (with their tips), combo entries, field
// placeholders and table headings, in order; a screen switched to a language shows those of one built in it.
inline QStringList shownTexts(QWidget *root)
{
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            out << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            out << button->text() + QLatin1Char('|') + button->toolTip();
        else if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            out << edit->placeholderText();
    }
    for (QTableView *table : root->findChildren<QTableView *>())
        for (int c = 0; c < table->model()->columnCount(); ++c)
            out << table->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

} // namespace MvTest
