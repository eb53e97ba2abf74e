// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/page_interface.h"
#include "model/wa_api_model.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace WaapiPhone {

// A phone number as typed: blanks around it and one leading "+" allowed, then digits only. None
// for anything else (letters, dashes, inner blanks, a minus sign, nothing but zeros, too long).
std::optional<qint64> digits(const QString &text);

} // namespace WaapiPhone

// What the sender-number list of one Business API account does, without a window: every number of
// the account as one page, always asked anew, and the deletion of one. After a deletion the stored
// numbers of every account are read again, as the inbox lists them; a deletion whose list was
// deleted meanwhile starts nothing more.
class WaNumberBook
{
public:
    explicit WaNumberBook(qint64 accountId);
    ~WaNumberBook();

    qint64 accountId() const { return m_account; }
    // The back-end lists every number at once: the total is the number of rows.
    QCoro::Task<PageAnswer<WaNumber>> fetch() const;
    QCoro::Task<ApiResult> remove(qint64 numberId);

private:
    qint64 m_account = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The registration of one sender number under an account, without a window: the typed text must
// be a phone number (a leading "+" goes), and one registration waits at a time. A registration that
// went through reads the stored numbers again at once, since an answer cached just before it would
// leave the new number out; one whose draft was deleted meanwhile changes nothing more.
class WaNumberDraft
{
public:
    explicit WaNumberDraft(qint64 accountId);
    ~WaNumberDraft();

    qint64 accountId() const { return m_account; }
    // The number to register for the typed text, owned by the signed-in user; none when the text
    // is no phone number.
    std::optional<WaNumber> record(const QString &typed) const;
    // A registration is waiting for its answer.
    bool sending() const { return m_sending; }
    QCoro::Task<ApiResult> send(WaNumber sent);

private:
    qint64 m_account = 0;
    bool m_sending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
