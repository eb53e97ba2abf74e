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
    registry.add(QStringLiteral("CutVideoMixPage"), [](const RouteState &) { return new CutVideoMixPage; });
    registry.add(QStringLiteral("CookieChangePage"), [](const RouteState &) { return new CookieChangePage; });
    registry.add(QStringLiteral("CutImgVideoPage"), [](const RouteState &) { return new CutImgVideoPage; });
    registry.add(QStringLiteral("CutAudioExportPage"), [](const RouteState &) { return new CutAudioExportPage; });
}
