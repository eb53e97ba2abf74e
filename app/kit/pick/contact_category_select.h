// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QVBoxLayout;

// Picks one contact category from the box `contactCategory`: the ticked row is the choice, and
// unticking it leaves none (0). Submit answers the choice, Cancel nothing. "Add New Category" goes
// to the category form in place of the current screen.
class ContactCategorySelectPage : public QWidget
{
    Q_OBJECT
public:
    explicit ContactCategorySelectPage(qint64 selected, QWidget *parent = nullptr);

    qint64 selected() const { return m_selected; }
    // The tick boxes of the rows, in the box's order; each carries its category id as "categoryId".
    QList<QCheckBox *> rows() const;

    // Shows the picker centred over the window of context; answers the chosen id (0 for none), or
    // nothing when it is cancelled or closed.
    static QCoro::Task<std::optional<qint64>> ask(QWidget *context, qint64 selected);

    // Where "Add New Category" leads; installed at start-up.
    using AddCategory = std::function<void()>;
    static void setAddCategory(AddCategory open);
    static bool addCategoryInstalled();

Q_SIGNALS:
    void submitted(qint64 id);
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill();

    qint64 m_selected = 0;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
};
