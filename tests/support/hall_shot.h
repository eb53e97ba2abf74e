// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The picture programs over the application's window: the real frames, every screen and frame as
// the product registers them (so that each shows in its frame), in the theme and the language of
// the pictures.
#pragma once

#include "hall_fixture.h"
#include "main/wiring.h"
#include "page/routes/screen_registry.h"
#include "shot_support.h"

#include <chrono>

namespace HallTest {

class HallShot : public HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        MvShot::applyLook();
        Wiring::registerScreens(ScreenRegistry::instance());
    }

    // The window once it has settled, saved as <name>_<language>.png.
    void save(const QString &name, std::chrono::milliseconds settle)
    {
        ASSERT_TRUE(MvShot::save(view->window(), name, settle)) << name.toStdString();
    }

    // The window once it has settled, saved under the file name as given.
    void saveFile(const QString &file, std::chrono::milliseconds settle)
    {
        ASSERT_TRUE(MvShot::saveFile(view->window(), file, settle)) << file.toStdString();
    }
};

} // namespace HallTest
