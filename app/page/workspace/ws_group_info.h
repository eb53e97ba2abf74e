// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "chat_switches.h"
#include "info_panel.h"
#include "kit/list/card_list.h"
#include "model/whatsapp_model.h"
#include "ws_group_info_state.h"

#include <QCoro/QCoroTask>
#include <QTimer>

#include <functional>

class QCheckBox;
class QLabel;

// The panel of one group (`/workspace/group_info/<device>/<group key>`): its name, invitation link,
// mute and pin switches, and its members with their pictures, read every 25 s (from the response cache while it is
// young) and on Refresh (afresh); Sync asks the device to read them again, and the export writes
// them to an Excel file. The header's Refresh fetches the group's picture anew.
class WsGroupInfo : public InfoPanel
{
    Q_OBJECT
public:
    static constexpr int MemberRefreshMs = 25000;
    static constexpr int MemberListTail = 500; // the blank after the last member

    WsGroupInfo(qint64 routeDevice, const QString &groupKey, QWidget *parent = nullptr);

    QCheckBox *muteSwitch() const { return m_switches.mute; }
    QCheckBox *pinSwitch() const { return m_switches.pin; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *syncButton() const { return m_sync; }
    QPushButton *refreshButton() const { return m_refresh; }
    // The header's Refresh: fetches the group's picture anew.
    QPushButton *headerRefreshButton() const { return m_headerRefresh; }
    // The member rows, painted.
    CardList<ChatGroupMemberModel> *memberRows() const { return m_memberRows; }
    QLabel *linkLabel() const { return m_link; }
    const QList<ChatGroupMemberModel> &members() const { return m_state->members(); }
    const QTimer &memberTimer() const { return m_timer; }

    // Where the member export is saved; the default (also set back by an empty one) asks with a
    // save dialog ("" = cancelled).
    using SavePath = std::function<QCoro::Task<QString>(QWidget *context, const QString &proposed)>;
    static void setSavePath(SavePath choose);

    QCoro::Task<> loadMembers(qint64 cacheAge);
    QCoro::Task<> exportMembers();
    QCoro::Task<> syncMembers();

private:
    void refresh();
    void showMembers();
    void copyNumber(const ChatGroupMemberModel &member);
    QCoro::Task<> syncAvatar();

    qint64 m_routeDevice;
    QString m_key;
    qint64 m_device;
    WsGroupInfoState *m_state;
    QTimer m_timer;
    QLabel *m_link;
    ChatSwitches m_switches;
    QLabel *m_memberTitle;
    QPushButton *m_export;
    QPushButton *m_sync;
    QPushButton *m_refresh;
    CardList<ChatGroupMemberModel> *m_memberRows;
    QAction *m_syncAvatar;
    QPushButton *m_headerRefresh = nullptr;
};
