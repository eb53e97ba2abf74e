// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/category_chip.h"
#include "label_chip_state.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>

#include <functional>

class QAbstractButton;
class QLineEdit;

// The contact category filter of the chat and contact lists (`label_filter`) as a chip. Shown while
// the filter names a stored category (and, on the chats tab, in the person mode only); drawn again
// when the filter or the stored categories change. The contacts tab marks it with a filled circle,
// the chats tab with a label.
class LabelChip : public CategoryChip
{
    Q_OBJECT
public:
    explicit LabelChip(Mark mark, QWidget *parent = nullptr);

    // Whether the chip may show at all (the chats tab hides it in the group mode).
    void setAllowed(bool allowed);

    // Asks for one category, the picker opened on the filter, and makes it the filter (none ticked:
    // no filter); a dismissed picker keeps the filter.
    static QCoro::Task<> selectChatLabel(QWidget *context);

private:
    void refresh();

    bool m_allowed = true;
};

// The search field of a chat list tab over its stored search (a key that outlives the tab), both ways: the field starts
// with it and stores what is typed; a stored change shows in the field, then `changed` runs. Enter leaves the field,
// and so does the label button, which then asks for the category filter.
void followChatSearch(QWidget *tab, QLineEdit *search, const Settings::Key<QString> &stored,
                      QAbstractButton *labelButton, std::function<void()> changed);
