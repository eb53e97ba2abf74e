// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_screens.h"

#include "cookie_change_page.h"
#include "cut_audio_export_page.h"
#include "cut_img_video_page.h"
#include "cut_video_mix_page.h"
#include "page/routes/screen_registry.h"

void registerMediaScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("CutVideoMixPage"),
                 [](const RouteState &, QWidget *parent) { return new CutVideoMixPage(parent); });
    registry.add(QStringLiteral("CookieChangePage"),
                 [](const RouteState &, QWidget *parent) { return new CookieChangePage(parent); });
    registry.add(QStringLiteral("CutImgVideoPage"),
                 [](const RouteState &, QWidget *parent) { return new CutImgVideoPage(parent); });
    registry.add(QStringLiteral("CutAudioExportPage"),
                 [](const RouteState &, QWidget *parent) { return new CutAudioExportPage(parent); });
}
