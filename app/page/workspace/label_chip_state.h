// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_group_model.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

// What the category filter's chip knows without a window: which of the company's contact
// categories the filter names. Of lookups that overlap only the latest one's answer counts; a
// lookup that waits finds the object gone when it was deleted meanwhile.
class LabelChipState : public QObject
{
    Q_OBJECT
public:
    explicit LabelChipState(QObject *parent = nullptr);
    ~LabelChipState() override;

    struct Lookup
    {
        bool current = false;                   // the latest lookup, and the state is still there
        std::optional<ContactGroupModel> category; // none: the id names no category of the company
    };
    // Looks the category of the id up among the company's (read from the response cache while it
    // is ten minutes young).
    QCoro::Task<Lookup> find(qint64 id);
    // A lookup under way is no longer wanted (the chip hides meanwhile).
    void forget() { ++m_round; }

private:
    int m_round = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
