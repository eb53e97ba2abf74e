// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "account_info_state.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ListBar;

// The account page of the company centre: the signed-in user, the company-wide browser settings,
// e-mail notification, this computer's notification sound and LAN address, cache cleaning and
// account deletion. Its title bar leads to the device manager and the company setting forms.
class AccountInfoPage : public QWidget
{
    Q_OBJECT
public:
    explicit AccountInfoPage(QWidget *parent = nullptr);
    ~AccountInfoPage() override;

    const QStringList &addresses() const { return m_info.addresses(); }

    QCoro::Task<> getLocals();
    // The browser card's rows: the cap on browsers run at once, the launch interval.
    QCoro::Task<> changeBrowserPort(qint64 count);
    QCoro::Task<> changeBrowserDuring(qint64 seconds);
    QCoro::Task<> toggleNotice();
    QCoro::Task<> deleteAccount();
    QCoro::Task<> cleanCache();
    // The tap on the user card: whether two public Facebook profiles still exist, one after the
    // other, each answer written to the log; a failed probe ends it before the next.
    QCoro::Task<> probeFacebook();
    // The hidden first action of the title bar: starts the domain range count without waiting
    // for it and logs the TikTok links found in a sample text.
    void crawl();

private:
    void redrawCompany();
    void redrawUser();
    void redrawLocalIp();
    QCoro::Task<> changeBrowserSetting(bool port, qint64 value);

    ListBar *m_bar = nullptr;
    QLabel *m_phone = nullptr;
    QLabel *m_avatar = nullptr;
    QLabel *m_lastLogin = nullptr;
    QLabel *m_ip = nullptr;
    QWidget *m_emailMissing = nullptr;
    QCheckBox *m_notice = nullptr;
    QLabel *m_noticeMark = nullptr;
    QCheckBox *m_voice = nullptr;
    QToolButton *m_localIp = nullptr;
    QToolButton *m_port = nullptr;
    QToolButton *m_during = nullptr;
    AccountInfoState m_info;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
