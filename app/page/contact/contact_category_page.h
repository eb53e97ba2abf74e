// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "contact_category_state.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

#include <memory>

class ListBar;
class QLabel;
class QLineEdit;
class QListView;
template<typename T>
class CardList;

// The company's contact categories as coloured chips, painted and wrapped into rows (a list of
// thousands draws only what is in view): "Add" opens the form over the list, the close mark of a
// chip deletes that category. Loads 300 ms after opening (answers up to 600 s old may serve),
// afresh after Refresh, a delete and the return from the form.
class ContactCategoryPage : public QWidget
{
    Q_OBJECT
public:
    explicit ContactCategoryPage(QWidget *parent = nullptr);

    const QList<ContactGroupModel> &categories() const { return m_state->categories(); }
    // The chips' view, and where the close mark of a chip drawn in `chip` lies.
    QListView *chips() const;
    static QRect closeArea(const QRect &chip);
    QCoro::Task<> load(qint64 cacheAge);
    QCoro::Task<> remove(qint64 id);
    // Opens the form over the list; the list loads again once the form is closed.
    void add();

private:
    void redraw();

    ListBar *m_bar = nullptr;
    CardList<ContactGroupModel> *m_chips = nullptr;
    ContactCategoryState *m_state;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The swatches of the category colour: the primary and the accent colours, and the shades of the
// one picked. A pick reports the colour.
class CategoryColourPicker : public QWidget
{
    Q_OBJECT
public:
    explicit CategoryColourPicker(QColor start, QWidget *parent = nullptr);
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

Q_SIGNALS:
    void picked(const QColor &colour);

private:
    void drawShades();

    QColor m_colour;
    QColor m_base;
    QWidget *m_shades = nullptr;
    QLabel *m_current = nullptr;
};

// Makes one category: a name and a colour. Submit with an empty name does nothing; after a
// successful add the name empties and the colour stays, so several can be made in a row.
class ContactCategoryPostPage : public QWidget
{
    Q_OBJECT
public:
    explicit ContactCategoryPostPage(QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QString colourText() const { return m_colour; }
    void setColourText(const QString &text) { m_colour = text; }
    QCoro::Task<> submit();

Q_SIGNALS:
    void closed();

private:
    QLineEdit *m_name = nullptr;
    QString m_colour = QStringLiteral("FF3F51B5");
    ContactCategoryState *m_state;
};
