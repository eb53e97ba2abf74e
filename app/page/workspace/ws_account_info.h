// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "info_panel.h"
#include "ws_account_info_state.h"

#include <QCoro/QCoroTask>

class QLabel;

// The panel of one of the company's WhatsApp accounts (`/workspace/account_info/<device>/<number>`):
// the account's settings record (`wsConfig`) and its device. The avatar leads to the photo page,
// the number copies, the About entry leads to the about page; the actions open the device's task
// list and ask the device to read the account again.
class WsAccountInfo : public InfoPanel
{
    Q_OBJECT
public:
    WsAccountInfo(qint64 device, const QString &number, QWidget *parent = nullptr);

    QPushButton *tasksButton() const { return m_tasks; }
    QPushButton *syncButton() const { return m_sync; }
    QPushButton *aboutEntry() const { return m_about; }
    QLabel *aboutText() const { return m_aboutText; }
    // The card the About entry fills, and its chevron.
    QWidget *aboutCard() const { return m_aboutCard; }
    QLabel *aboutChevron() const { return m_aboutChevron; }
    static constexpr int AboutCardWidth = 600; // the most it takes
    // The line under the header: the account's country name beside its flag, and the mark of
    // WhatsApp or WhatsApp Business.
    QLabel *countryName() const { return m_country; }
    QLabel *platformMark() const { return m_kind; }
    QCoro::Task<> sync();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void openAbout() const;

    qint64 m_device;
    WsAccountInfoState *m_state;
    QString m_number;
    QPushButton *m_tasks;
    QPushButton *m_sync;
    QLabel *m_country;
    QLabel *m_kind;
    QPushButton *m_about;
    QLabel *m_aboutText;
    QWidget *m_aboutCard = nullptr;
    QLabel *m_aboutChevron = nullptr;
    QWidget *m_flag = nullptr;
    QVBoxLayout *m_lineCard;
};
