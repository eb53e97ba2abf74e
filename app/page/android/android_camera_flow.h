// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_box_link.h"
#include "android_ext.h"

#include "model/android_model.h"

#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// Pointing a container's virtual camera at a picture, a video or a stream.
namespace AndroidCamera {

// The menu's sources, in order.
inline const QStringList Sources{QStringLiteral("RemoteVideo"), QStringLiteral("LocalVideo"), QStringLiteral("WebRTC"),
                                 QStringLiteral("LocalImg"), QStringLiteral("RemoteImg")};
inline const QString RemoteFolder = QStringLiteral("/storage/emulated/0/Download/");

// What the flow asks of the operator.
struct Chooser
{
    // One file of these extensions; none when nothing was chosen.
    std::function<QCoro::Task<std::optional<QString>>(QStringList extensions)> chooseFile;
    // A typed address under this title; none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QString title)> askText;
};

// Where the box fetches a local file from: the folder this computer serves to the LAN and the
// address prefix it serves it under.
struct Served
{
    QString folder;
    QString addressPrefix; // "http://<this computer>:<port>/vessa/files/"
};

int cameraType(const QString &source); // 1 video, 2 stream, 3 picture; 0 for an unknown source

// The whole flow for one menu choice. A local file is copied into the served folder under a random
// name (private to the user) and removed once the box has fetched it, whatever the outcome.
QCoro::Task<AndroidNotice> updateCamera(AndroidModel phone, QString source, Chooser chooser, AndroidBoxLink &box,
                                        Served served);

} // namespace AndroidCamera
