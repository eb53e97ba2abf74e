// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/name_form.h"
#include "model/label_model.h"

#include <QCoro/QCoroTask>

// The editor of a named item of the company: a device label or an ad-material label (file tags
// have the tag list's form).
// It works on a copy (the caller's record never changes by typing), sends the name exactly as
// typed, and stays open after a save; a second Submit in add mode adds again.
class NameChangePage : public NameForm
{
    Q_OBJECT
public:
    enum class Kind {
        DeviceLabel,
        AdMaterialLabel,
    };

    // add: a new item of owner `uid`; otherwise a change of `item`.
    NameChangePage(Kind kind, bool add, const LabelModel &item, qint64 uid, QWidget *parent = nullptr);

    QCoro::Task<> submit();

private:
    Kind m_kind;
    bool m_add = true;
    LabelModel m_working;
    bool m_sending = false;
};
