// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/contact_group_model.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

// What the contact category screens do, without a window: the company's categories as last read,
// their deletion, and the making of one (a name and a colour; one at a time, never with an empty
// name). Every call that waits finds the object gone when it was deleted meanwhile and changes
// nothing.
class ContactCategoryState : public QObject
{
    Q_OBJECT
public:
    explicit ContactCategoryState(QObject *parent = nullptr);
    ~ContactCategoryState() override;

    const QList<ContactGroupModel> &categories() const { return m_categories; }
    // Reads the categories (answers up to `cacheAge` seconds old may serve); false when the object
    // went meanwhile.
    QCoro::Task<bool> load(qint64 cacheAge);
    static QCoro::Task<ApiResult> remove(qint64 id);

    // The category the form makes: none for an empty name or while one is being made.
    std::optional<ContactGroupModel> draft(const QString &name, const QString &colour) const;
    bool sending() const { return m_sending; }
    // Makes the category and then brings the stored categories up to date; `sending` holds while
    // the call waits.
    QCoro::Task<ApiResult> add(ContactGroupModel category);

private:
    QList<ContactGroupModel> m_categories;
    bool m_sending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
