// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "hall_fixture.h"
#include "shot_support.h"

#include "main/wiring.h"
#include "page/routes/screen_registry.h"

namespace MvShot {

// A picture program over the signed-in hall: the look of the pictures, and every screen and frame
// registered as the product registers them, so that each shows in its frame.
class HallShot : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        applyLook();
        Wiring::registerScreens(ScreenRegistry::instance());
    }

    // The window as it stands once it has settled, saved as `file` under MV_SHOT_DIR.
    bool saveWindow(const QString &file, std::chrono::milliseconds settle)
    {
        MvTest::spin(settle);
        return view->window()->grab().save(dir().filePath(file));
    }
};

} // namespace MvShot
