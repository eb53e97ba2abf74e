// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/theme/theme.h"
#include "page/browser/browser_info.h"
#include "page/browser/browser_screens.h"

#include <QImage>
#include <hall_fixture.h>

using namespace HallTest;

namespace {

class HallFrame : public HallFixture
{
};

// The help page leaves its ground to the hall: its white cards stand out only on the hall's own
// ground, whatever the window under the hall was painted with (the sign-in window's white frame
// after a sign-in, nothing at a first start).
TEST_F(HallFrame, PaintsThePagesGroundItself)
{
    registerBrowserScreens(ScreenRegistry::instance());
    openHall();
    BrowserInfo *info = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        info = hall()->findChild<BrowserInfo *>();
        return info && info->isVisible();
    }));
    QPalette white = view->palette();
    white.setColor(QPalette::Window, Qt::white);
    view->setPalette(white);

    const QImage picture = view->grab().toImage();
    const QPoint margin = info->mapTo(view.get(), QPoint(5, 5));
    EXPECT_EQ(QColor(picture.pixel(margin)), Theme::Row);
}

} // namespace
