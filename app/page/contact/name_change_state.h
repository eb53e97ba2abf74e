// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/label_model.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// What the editor of a named item does, without a window: a device label or an ad-material label,
// added for an owner or changed. It works on a copy (the caller's record never changes), sends the
// name exactly as typed and allows one save at a time; after a save it stays as it was, so a second
// save in add mode adds again. A device label's name goes unchecked (the back-end's answer
// decides); an ad-material label with an empty or blank name is refused here and nothing is sent.
// A save that waits finds the object gone when it was deleted meanwhile and changes nothing.
class NameChangeState
{
public:
    enum class Kind {
        DeviceLabel,
        AdMaterialLabel,
    };

    // add: a new item of owner `uid`; otherwise a change of `item`.
    NameChangeState(Kind kind, bool add, const LabelModel &item, qint64 uid);
    ~NameChangeState();

    Kind kind() const { return m_kind; }
    bool adding() const { return m_add; }
    const LabelModel &working() const { return m_working; }

    // A save is under way; another is not to be started meanwhile.
    bool sending() const { return m_sending; }
    // Why `name` is not to be sent (the message to show), or nothing when it may go.
    std::optional<QString> refusal(const QString &name) const;
    // Adds or changes the item under `name`, through the calls of its kind; a refused name answers
    // the refusal without a call.
    QCoro::Task<ApiResult> save(QString name);

private:
    Kind m_kind;
    bool m_add = true;
    LabelModel m_working;
    bool m_sending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
