// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// The back-end's record of one fingerprint-browser device; kept in the box `browser` under its id.
struct BrowserModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0; // the owning account
    QString uuid;
    qint64 connectAt = 0; // the last start
    qint64 createAt = 0;
    bool isOnline = false;
    qint64 proxyId = 0; // 0: no proxy
    qint64 proxyDelay = 0; // ms
    qint64 target = 0; // platform target code: 1 WhatsApp, 2 Facebook, ... 17 Amazon
    QString name;
    bool auth = false;
    QString host; // the hosting computer's name
    qint64 managerId = 0; // the hosting computer's manager record, 0 for none
    QString preProxyId; // pre-proxy ids joined by ","; empty for none
    bool riskBlock = true;
    QString riskBlockConfig;
    qint64 index = 0;
    bool taskRun = true; // the task execution switch
    qint64 msgReadDuring = 300;
    bool msgRead = true;
    QString nick;
    QString avatar;
    QString account; // the account's number or name
    bool market = false;
    QString location;
    bool block = false;
    bool pubPage = false;
    QString home;
    qint64 label = 0; // 0: none
    QString login; // fields joined by "|", the account id first

    MV_RECORD(BrowserModel, 180,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(uid, "uid", 1),
              MV_FIELD(uuid, "uuid", 2),
              MV_FIELD(connectAt, "connect_at", 3),
              MV_FIELD(createAt, "create_at", 4),
              MV_FIELD(isOnline, "is_online", 5),
              MV_FIELD(proxyId, "proxy_id", 6),
              MV_FIELD(proxyDelay, "proxy_delay", 7),
              MV_FIELD(target, "target", 8),
              MV_FIELD(name, "name", 9),
              MV_FIELD(auth, "auth", 10),
              MV_FIELD(host, "host", 11),
              MV_FIELD(managerId, "manager_id", 12),
              MV_FIELD(preProxyId, "pre_proxy_id", 13),
              MV_FIELD(riskBlock, "risk_block", 14),
              MV_FIELD(riskBlockConfig, "risk_block_config", 15),
              MV_FIELD(index, "index", 16),
              MV_FIELD(taskRun, "task_run", 17),
              MV_FIELD(msgReadDuring, "msg_read_during", 18),
              MV_FIELD(msgRead, "msg_read", 19),
              MV_FIELD(nick, "nick", 20),
              MV_FIELD(avatar, "avatar", 21),
              MV_FIELD(account, "account", 22),
              MV_FIELD(market, "market", 23),
              MV_FIELD(location, "location", 24),
              MV_FIELD(block, "block", 25),
              MV_FIELD(pubPage, "pub_page", 26),
              MV_FIELD(home, "home", 27),
              MV_FIELD(label, "label", 28),
              MV_FIELD(login, "login", 29))
};
