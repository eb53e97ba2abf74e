// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QAbstractItemView>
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

// Everything a person can read of a screen, sorted (a screen built anew may make its parts in
// another order): labels, buttons, hints, tips, tab titles, menu entries, and the headings and
// first rows' texts and tips of its lists and tables.
inline QStringList everyShownText(QWidget *root)
{
    QStringList out;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            out << QStringLiteral("label ") + label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            out << QStringLiteral("button ") + button->text();
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->placeholderText().isEmpty())
            out << QStringLiteral("hint ") + edit->placeholderText();
        if (auto *edit = qobject_cast<QPlainTextEdit *>(w); edit && !edit->placeholderText().isEmpty())
            out << QStringLiteral("hint ") + edit->placeholderText();
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                out << QStringLiteral("choice ") + box->itemText(i);
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out << QStringLiteral("tab ") + tabs->tabText(i);
        if (!w->toolTip().isEmpty())
            out << QStringLiteral("tip ") + w->toolTip();
        for (QAction *action : w->actions())
            if (!action->text().isEmpty())
                out << QStringLiteral("action ") + action->text();
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                out << QStringLiteral("heading ") + model->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < std::min(model->rowCount(), 20); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        if (const QString text = model->index(r, c).data(role).toString(); !text.isEmpty())
                            out << QStringLiteral("cell ") + text;
        }
    }
    for (QMenu *menu : root->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (!action->text().isEmpty())
                out << QStringLiteral("entry ") + action->text();
    out.sort();
    return out;
}

} // namespace MvTest
