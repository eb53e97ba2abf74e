// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/android_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// Live rooms: names of streams on this computer's media server, and the push of a room's stream
// to the virtual cameras of chosen phones.
namespace LiveRooms {

inline const QString DefaultRoom = QStringLiteral("livestream");

// The rooms; the default list is stored when there is none.
QStringList rooms();
// A room name of letters, digits, "_" and "-" (it becomes part of addresses); false otherwise.
bool addRoom(const QString &name);
// Removes the first occurrence; the default room stays (false).
bool deleteRoom(const QString &name);

QString serverAddress(const QString &kind, const QString &local); // kind "rtmp" or "webrtc"
QString streamAddress(const QString &kind, const QString &local, const QString &room);
// The in-app player page for the room, its values percent-encoded.
QString previewUrl(const QString &local, const QString &room);
// The camera kind the box plays the address as: a WebRTC stream, or a video link for RTMP.
int cameraKind(const QString &kind);

// The phones of AndroidIds found in box `android` that are online and hosted on a box.
QList<AndroidModel> phones();

struct PushResult
{
    bool ok = false;
    QStringList failures; // one per phone: its name and the box's message
};
// Points the camera of each phone's container (matched by name and position) at the room's stream,
// one phone after the other.
QCoro::Task<PushResult> push(QString kind, QString local, QString room, QList<AndroidModel> marked);

} // namespace LiveRooms
