// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "template_draft.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// What the template builder of one account does, without a window: the draft its form edits, how
// many button rows it takes, the checks before a submission, and the submission itself: the
// template sent for review, then the account's templates brought up to date with the provider. The
// submission keeps what it needs in its own frame, so one whose builder is deleted while it waits
// still ends as it began.
class WaTemplateBuilderState
{
public:
    static constexpr int QuickReplyLimit = 3;
    static constexpr int ActionLimit = 2; // phone and web buttons together

    WaTemplateBuilderState(qint64 accountId, QString category);

    qint64 accountId() const { return m_account; }
    const QString &category() const { return m_category; }
    bool marketing() const { return m_category == QLatin1String("MARKETING"); }

    WaTemplateDraft &draft() { return m_draft; }
    const WaTemplateDraft &draft() const { return m_draft; }

    bool canAddQuickReply() const { return m_draft.quickReplies.size() < QuickReplyLimit; }
    bool canAddAction() const { return m_draft.phones.size() + m_draft.urls.size() < ActionLimit; }

    // Why the draft may not go yet: a name or a body missing. A name against the rule shown under
    // its field (only lower-case letters, digits and underscores) goes all the same: the answer
    // tells. None when it may go.
    std::optional<QString> refusal() const;
    // The submission's answer; the account's templates are synchronised only after one that went
    // through.
    QCoro::Task<ApiResult> submit() const;

private:
    qint64 m_account;
    QString m_category;
    WaTemplateDraft m_draft;
};
