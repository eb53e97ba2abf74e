// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_ext.h"
#include "kit/theme/tr.h"
#include "model/android_model.h"

#include <QCoro/QCoroTask>
#include <QStringList>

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
    // A typed address under this title (made again after a language switch); none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(Tr::Make title)> askText;
};

int cameraType(const QString &source); // 1 video, 2 stream, 3 picture; 0 for an unknown source

// The whole flow for one menu choice, through the box driver (MytApi): the container is the first
// one of the phone's box (`mip`) whose short name is the phone's name. A local file is copied into
// the folder this computer serves to the boxes (Tools::serverPath) under a random name, private to
// the user, and removed once the box has fetched it, whatever the outcome.
QCoro::Task<AndroidNotice> updateCamera(AndroidModel phone, QString source, Chooser chooser);

} // namespace AndroidCamera
