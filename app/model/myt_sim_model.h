// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One Android container as a cloud-phone box lists it (in memory only, never stored).
struct MytSimModel : SelectModel
{
    QString name;   // the short name: third "_" part of the full name
    QString number; // the machine position, the box's index as text
    bool open = false; // the box reports it "running"
    QString uptime; // the box's state text
    QString id;     // the box's index as text (equals number)
    QString fname;  // the full name on the box
    QString ip;     // the box that hosts it

    MV_RECORD(MytSimModel, 0,
              MV_FIELD(name, "name", -1),
              MV_FIELD(number, "number", -1),
              MV_FIELD(open, "open", -1),
              MV_FIELD(uptime, "uptime", -1),
              MV_FIELD(id, "id", -1),
              MV_FIELD(fname, "fname", -1),
              MV_FIELD(ip, "ip", -1))
};

// One line of the launch log (box `sim_launch_log`).
struct SimLaunchModel : SelectModel
{
    QString ip;   // the box address, "" when the phone was not found
    QString num;  // the machine position as text, "0" when the phone was not found
    QString name; // the phone's or container's short name
    qint64 at = 0; // seconds since the epoch, rounded up
    QString action; // "Launch Start", "Launch End", "Stop Start" or "Stop End"
    QString msg;  // the result message; "" on the Start lines
    qint64 statue = 0; // 0 started, 1 succeeded, 2 failed

    MV_RECORD(SimLaunchModel, 173,
              MV_FIELD(ip, "ip", 0, Record::Required),
              MV_FIELD(num, "num", 1, Record::Required),
              MV_FIELD(name, "name", 2, Record::Required),
              MV_FIELD(at, "at", 3, Record::Required),
              MV_FIELD(action, "action", 4, Record::Required),
              MV_FIELD(msg, "msg", 5, Record::Required),
              MV_FIELD(statue, "statue", 6, Record::Required))
};

// A local emulator instance of one kind; kept for the stored format only.
struct NoxSimModel : SelectModel
{
    QString name;
    QString boxName;
    qint64 pid = 0;
    bool run = false;

    MV_RECORD(NoxSimModel, 122,
              MV_FIELD(name, "name", 0, Record::Required),
              MV_FIELD(boxName, "box_name", 1, Record::Required),
              MV_FIELD(pid, "pid", 2, Record::Required),
              MV_FIELD(run, "run", 3, Record::Required))
};

// A local emulator instance of another kind; kept for the stored format only.
struct GenySimModel : SelectModel
{
    QString name;
    QString adbSerial;
    qint64 adbSerialPort = 0;
    QString state;
    QString apiVersion;
    QString androidVersion;
    QString uuid;

    MV_RECORD(GenySimModel, 141,
              MV_FIELD(name, "name", 0, Record::Required),
              MV_FIELD(adbSerial, "adb_serial", 1, Record::Required),
              MV_FIELD(adbSerialPort, "adb_serial_port", 2, Record::Required),
              MV_FIELD(state, "state", 3, Record::Required),
              MV_FIELD(apiVersion, "api_version", 4, Record::Required),
              MV_FIELD(androidVersion, "android_version", 5, Record::Required),
              MV_FIELD(uuid, "uuid", 6, Record::Required))
};
