// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "chat_switches.h"
#include "info_panel.h"
#include "ws_chat_info_state.h"

#include <QCoro/QCoroTask>

class QCheckBox;
class QHBoxLayout;
class QLabel;
struct ContactModel;

// The panel of one chat partner (`/workspace/chat_info/<chat key>`): name and number, the contact
// category with its change, mute and pin switches, the avatar sync and the contact's delete, which
// asks first since the back-end cannot undo it.
class WsChatInfo : public InfoPanel
{
    Q_OBJECT
public:
    static constexpr int BodyWidth = 600; // the most the cards take, centred

    explicit WsChatInfo(const QString &chatKey, QWidget *parent = nullptr);

    QCheckBox *muteSwitch() const { return m_switches.mute; }
    QCheckBox *pinSwitch() const { return m_switches.pin; }
    QLabel *muteMark() const { return m_switches.muteMark; }
    // The contact's category chip; an empty view of no size when the contact has none.
    QWidget *categoryChip() const { return m_categoryChip; }
    // "English name/Chinese name" of the number's country and its flag; empty when none matches.
    QLabel *country() const { return m_country; }
    QLabel *flag() const { return m_flag; }
    QPushButton *labelChange() const { return m_labelChange; }
    QPushButton *refreshButton() const { return m_refresh; }
    QAction *syncAvatarEntry() const { return m_syncAvatar; }
    QAction *deleteEntry() const { return m_delete; }
    QCoro::Task<> deleteContact();

private:
    void refresh();
    void showCategory(const ContactModel &contact);
    QCoro::Task<> syncAvatar();

    QString m_key;
    qint64 m_device;
    QString m_number;
    WsChatInfoState *m_state;
    QLabel *m_flag;
    QLabel *m_country;
    QHBoxLayout *m_categoryRow = nullptr;
    QWidget *m_categoryChip = nullptr;
    QString m_categoryShown;
    QPushButton *m_labelChange;
    ChatSwitches m_switches;
    QPushButton *m_refresh = nullptr;
    QAction *m_syncAvatar;
    QAction *m_delete;
};
