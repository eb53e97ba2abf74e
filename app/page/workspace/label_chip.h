// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "label_chip_state.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QPixmap>

class QLabel;
class QToolButton;

// The contact category filter of the chat and contact lists (`label_filter`) as a chip: a mark in
// the category's colour, its name and a close mark that clears the filter. Shown while the filter
// names a stored category (and, on the chats tab, in the person mode only); drawn again when the
// filter or the stored categories change.
class LabelChip : public QFrame
{
    Q_OBJECT
public:
    // The mark before the name: the contacts tab shows a filled circle, the chats tab a label.
    enum class Mark {
        Circle,
        Label,
    };

    explicit LabelChip(Mark mark, QWidget *parent = nullptr);

    Mark mark() const { return m_markKind; }
    // The mark as drawn for the category shown (none while the chip is hidden).
    QPixmap markPixmap() const;

    // Whether the chip may show at all (the chats tab hides it in the group mode).
    void setAllowed(bool allowed);
    QToolButton *closeButton() const { return m_close; }
    QString name() const;

    // Asks for one category and makes it the filter; a dismissed picker keeps the filter.
    static QCoro::Task<> selectChatLabel(QWidget *context);

private:
    void refresh();

    const Mark m_markKind;
    QLabel *m_mark;
    QLabel *m_name;
    QToolButton *m_close;
    bool m_allowed = true;
};
