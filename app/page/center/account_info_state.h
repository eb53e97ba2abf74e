// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/company_model.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <memory>

// What the account page knows and does, without a window: this computer's LAN addresses, the
// company-wide browser settings and e-mail notification (each change read back into the stored
// company record), account deletion, cache cleaning, and two developer's aids that only log. A
// call that waits finds the object gone when it was deleted meanwhile and does nothing more.
class AccountInfoState
{
public:
    AccountInfoState();
    ~AccountInfoState();

    // The stored company record, an empty one before the first read.
    static CompanyModel company();

    const QStringList &addresses() const { return m_addresses; }
    // Finds the addresses of this computer, then the one stored as its LAN address.
    QCoro::Task<> findAddresses();

    // The cap on browsers run at once (port) or the launch interval in seconds; a change that
    // succeeds reads the company record afresh, without waiting for it.
    static QCoro::Task<ApiResult> changeBrowserSetting(bool port, qint64 value);

    // Without an e-mail address the notification cannot be switched: it is switched on (when it
    // is off) and the address is to be asked for.
    static bool noticeNeedsEmail();
    // With an address: the notification turned the other way, and the record read again.
    static QCoro::Task<ApiResult> toggleNotice();
    // Without one: switched on when it is off, and the record read again.
    static QCoro::Task<> noticeOnBeforeEmail();

    // Deletes the company's account; once it is gone this computer signs out too.
    static QCoro::Task<ApiResult> deleteAccount();

    // Empties the stored messages and answers, the chats' keys and the cache folders (off the
    // event loop); the paths it could not remove, each also logged.
    static QCoro::Task<QStringList> cleanCache();

    // Whether two public Facebook profiles still exist, one after the other, each answer written
    // to the log; a failed probe ends it before the next.
    static constexpr const char *ProbeIds[] = {"4", "5"};
    static QCoro::Task<> probeFacebook();
    // Starts the domain range count without waiting for it and logs the TikTok links found in a
    // sample text.
    static void crawl();

private:
    QStringList m_addresses;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
