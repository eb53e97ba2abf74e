// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_group_model.h"

#include <QFrame>
#include <QPixmap>

#include <optional>

class QLabel;
class QToolButton;

// A contact category filter as a chip: a mark in the category's colour, its name as plain text and
// a close mark. The owner says which category it shows (none hides it) and clears its filter when
// the close mark is pressed.
class CategoryChip : public QFrame
{
    Q_OBJECT
public:
    // The mark before the name: a filled circle or a label.
    enum class Mark {
        Circle,
        Label,
    };

    explicit CategoryChip(Mark mark, QWidget *parent = nullptr);

    Mark mark() const { return m_markKind; }
    // Shows category, or hides the chip for none.
    void showCategory(const std::optional<ContactGroupModel> &category);
    // The mark as drawn for the category shown (none while the chip is hidden).
    QPixmap markPixmap() const;
    QString name() const;
    QToolButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void closed();

private:
    const Mark m_markKind;
    QLabel *m_mark;
    QLabel *m_name;
    QToolButton *m_close;
};
