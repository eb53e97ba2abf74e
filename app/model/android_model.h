// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// The back-end's record of one Android phone (or cloud-phone container); kept in the box `android`
// under its id. Box fields 2 and 16 to 29 are unused: the numbering is the stored format's.
struct AndroidModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString uuid;
    QString name;
    QString api;
    QString sysInfo;
    QString networkInfo;
    bool serviceIsRun = false;
    bool proxyIsRun = false;
    qint64 connectAt = 0;
    qint64 createAt = 0;
    bool isOnline = false;
    bool proxyEnable = false;
    qint64 proxyId = 0; // 0: no proxy
    qint64 proxyDelay = 0;
    qint64 managerId = 0; // the computer hosting its container, 0 for a plain phone
    QString preProxyId;
    bool riskBlock = true;
    QString riskBlockConfig;
    bool taskRun = true; // the task execution switch
    qint64 target = 0;
    qint64 label = 0;
    QString mip;  // the cloud-phone box's address
    qint64 mnum = 0; // the seat inside that box

    MV_RECORD(AndroidModel, 60,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(uid, "uid", 1, Record::Required),
              MV_FIELD(uuid, "uuid", 3, Record::Required),
              MV_FIELD(name, "name", 4, Record::BoxRequired),
              MV_FIELD(api, "api", 5, Record::Required),
              MV_FIELD(sysInfo, "sys_info", 6, Record::Required),
              MV_FIELD(networkInfo, "network_info", 7, Record::Required),
              MV_FIELD(serviceIsRun, "service_is_run", 8, Record::Required),
              MV_FIELD(proxyIsRun, "proxy_is_run", 9, Record::Required),
              MV_FIELD(connectAt, "connect_at", 10, Record::Required),
              MV_FIELD(createAt, "create_at", 11, Record::Required),
              MV_FIELD(isOnline, "is_online", 12, Record::Required),
              MV_FIELD(proxyEnable, "proxy_enable", 13, Record::Required),
              MV_FIELD(proxyId, "proxy_id", 14, Record::Required),
              MV_FIELD(proxyDelay, "proxy_delay", 15, Record::Required),
              MV_FIELD(managerId, "manager_id", 30),
              MV_FIELD(preProxyId, "pre_proxy_id", 31),
              MV_FIELD(riskBlock, "risk_block", 32),
              MV_FIELD(riskBlockConfig, "risk_block_config", 33),
              MV_FIELD(taskRun, "task_run", 34),
              MV_FIELD(target, "target", 35),
              MV_FIELD(label, "label", 36),
              MV_FIELD(mip, "mip", 37),
              MV_FIELD(mnum, "mnum", 38))
};
