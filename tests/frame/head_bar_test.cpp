// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/head/head_tool.h"
#include "frame/head/im_platform.h"
#include "frame/head/notice.h"
#include "frame/head/tool_head.h"
#include "frame/sys_caption.h"
#include "generated/l10n.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QAbstractButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <hall_fixture.h>

using namespace HallTest;

namespace {

// Checks that the head bar's widgets and the window caption follow the stored settings, and that
// clicks on the platform strip change both the setting and the route. The usual path is to write
// or remove a Settings key, give the widgets time with settle() or waitUntil(), and read back what
// they show. Tests that need the router or the bar's tools open the hall first; the others build
// the lone widget they look at. A value stays in the settings from one case of a loop to the next,
// so a case sets or removes the keys it relies on.
class HeadBar : public HallFixture
{
};

TEST_F(HeadBar, PlatformHighlightFollowsMenuAndPlatform)
{
    // One strip lives through all the cases, so they test how it reacts to a change and not only
    // how it starts. The fourth case, for example, must put out the highlight left by the third.
    ImPlatform strip;
    struct Case
    {
        const char *name;
        // No value means the key is removed, which differs from a stored 0: 0 is the workspace,
        // while a missing menu highlights nothing.
        std::optional<qint64> menu;
        std::optional<QString> platform;
        QString expected; // empty: no button highlighted
    };
    const Case cases[] = {
        {"workspace, nothing stored: Facebook", 0, std::nullopt, QStringLiteral("facebook")},
        {"workspace, WhatsApp stored", 0, QStringLiteral("whatsapp"), QStringLiteral("whatsapp")},
        {"workspace, Business API", 0, QStringLiteral("waapi"), QStringLiteral("waapi")},
        {"another branch", 3, QStringLiteral("vk"), QString()},
        {"menu missing", std::nullopt, QStringLiteral("vk"), QString()},
        {"workspace, TikTok from the pending chats: no button", 0, QStringLiteral("tiktok"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.menu ? Settings::menu.set(*c.menu) : Settings::menu.remove();
        c.platform ? Settings::imPlatform.set(*c.platform) : Settings::imPlatform.remove();
        settle();
        // Goes through the whole strip, so a second highlighted button fails as well as a missing
        // one. With an empty expected value no platform matches, and all the buttons must be off.
        for (const QString &platform : ImPlatform::platforms())
            EXPECT_EQ(strip.highlighted(platform), platform == c.expected) << platform.toStdString();
    }
}

TEST_F(HeadBar, PlatformClickStoresAndReplacesTheLocation)
{
    openHall();
    ImPlatform *strip = hall()->toolHead()->findChild<ImPlatform *>();
    ASSERT_TRUE(strip);
    // Leaves the workspace first, so that the click below has another location to replace.
    router->push(QStringLiteral("/browser_info"));
    ASSERT_TRUE(waitUntil([&] { return router->currentBranch() == 3; }));

    // Clicking the platform already stored still opens the workspace, in place of the location.
    Settings::imPlatform.set(QStringLiteral("vk"));
    strip->button(QStringLiteral("vk"))->click();
    ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String("/workspace"); }));
    EXPECT_EQ(Settings::imPlatform.get(), QStringLiteral("vk"));
    // A single entry shows that the workspace was not pushed on top of an earlier one in its
    // branch.
    EXPECT_EQ(router->stack(0).size(), 1);
    settle();
    EXPECT_TRUE(strip->highlighted(QStringLiteral("vk")));

    // This click is made with the workspace already showing, so only the stored platform and the
    // highlight have to move.
    strip->button(QStringLiteral("website"))->click();
    settle();
    EXPECT_EQ(Settings::imPlatform.get(), QStringLiteral("website"));
    EXPECT_TRUE(strip->highlighted(QStringLiteral("website")));
    EXPECT_FALSE(strip->highlighted(QStringLiteral("vk")));
}

TEST_F(HeadBar, NoticeBadgeCountsUnreadOfferedIds)
{
    NoticeIcon icon;
    struct Case
    {
        const char *name;
        QStringList offered;
        QStringList read;
        int expected;
    };
    // In the first case the distinct offered ids are 1 and 2, and reading 2 leaves one. The read
    // id 9 was not offered and takes nothing away; subtracting the number of read ids from the
    // distinct offered ones would wrongly give 0.
    const Case cases[] = {
        {"duplicates count once; read ids not offered do not lower it", {"1", "2", "2"}, {"2", "9"}, 1},
        {"every offered id read", {"1", "2"}, {"2", "1"}, 0},
        {"nothing read", {"5", "6", "7"}, {}, 3},
        {"nothing offered", {}, {"1"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The rule is checked twice: here as a plain function, and below through the settings and
        // the live icon.
        EXPECT_EQ(NoticeIcon::unreadCount(c.offered, c.read), c.expected);
        Settings::helpIds.set(c.offered);
        Settings::helpRead.set(c.read);
        settle();
        EXPECT_EQ(icon.count(), c.expected);
        EXPECT_EQ(icon.badgeShown(), c.expected > 0);
    }

    // Above 99 the badge gives the whole number, its pill kept inside the icon.
    for (const int unread : {99, 100, 1000}) {
        SCOPED_TRACE(unread);
        QStringList offered;
        for (int i = 0; i < unread; ++i)
            offered << QString::number(i);
        Settings::helpIds.set(offered);
        // The last case above left id 1 marked as read. The ids made here run from 0 and include
        // 1, so without this reset the count would be one short, 98 instead of 99.
        Settings::helpRead.set({});
        settle();
        EXPECT_EQ(icon.count(), unread);
        EXPECT_TRUE(icon.rect().contains(icon.badgeRect())) << "the pill is not cut by the icon's edge";
    }
}

TEST_F(HeadBar, UpdateToolFollowsUpdateNeedInTheHallOnly)
{
    // A missing key is the starting state, and it must hide the tool just as a stored false does
    // further down.
    Settings::updateNeed.remove();
    openHall();
    ToolHead *bar = hall()->toolHead();
    HeadTool *update = bar->updateTool();
    ASSERT_TRUE(update);
    // isVisibleTo(bar) asks whether the tool would show if the bar did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(update->isVisibleTo(bar));

    // The same tool is shown and hidden in place: a click on it is never lost to a change.
    Settings::updateNeed.set(true);
    settle();
    EXPECT_EQ(bar->updateTool(), update);
    EXPECT_EQ(update->caption(), S::update());
    EXPECT_TRUE(update->isVisibleTo(bar));

    Settings::updateNeed.set(false);
    settle();
    EXPECT_EQ(bar->updateTool(), update);
    EXPECT_FALSE(update->isVisibleTo(bar));

    // The hall bar's tools shown, in order, then the login bar, which always has the update tool.
    QStringList captions;
    // findChildren() also returns hidden tools, so the filter is what keeps the update tool out of
    // the list. The order is that of the bar's children.
    for (HeadTool *tool : bar->findChildren<HeadTool *>())
        if (tool->isVisibleTo(bar))
            captions << tool->caption();
    EXPECT_EQ(captions, (QStringList{S::quickMenu(), S::notice2(), S::feedback()}));

    Settings::user.remove();
    router->go(QStringLiteral("/wbox/login"));
    // The login bar belongs to another frame, so its tools are read only once the view's frame has
    // become a Launch.
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<Launch *>(view->frame()) != nullptr; }));
    QStringList login;
    for (HeadTool *tool : view->frame()->findChildren<HeadTool *>())
        login << tool->caption();
    EXPECT_TRUE(login.contains(S::update()));
    EXPECT_EQ(login.last(), S::feedback());
}

TEST_F(HeadBar, ToolTips)
{
    openHall();
    QMap<QString, QString> tips;
    for (HeadTool *tool : hall()->toolHead()->findChildren<HeadTool *>())
        tips.insert(tool->caption(), tool->tip());
    // value() gives an empty string for a caption that no tool has, so a missing tool fails here
    // as long as the expected text is not empty.
    EXPECT_EQ(tips.value(S::quickMenu()), S::quickMenuBand());
    EXPECT_EQ(tips.value(S::feedback()), S::c96());
}

} // namespace

// The caption names the application and its route as plain text, and follows a change of route.
TEST_F(HeadBar, CaptionNamesTheRouteInPlainText)
{
    Settings::net.set(QStringLiteral("direct"));
    SysCaption caption;
    // Read straight after construction, with no wait: the caption must have its text from the
    // start.
    const QString direct = caption.text();
    EXPECT_TRUE(direct.contains(S::netDirect())) << direct.toStdString();
    EXPECT_TRUE(direct.contains(S::subTitle())) << direct.toStdString();
    EXPECT_FALSE(direct.contains(QLatin1Char('<'))) << "no markup in the caption's text";

    Settings::net.set(QStringLiteral("proxy"));
    EXPECT_TRUE(waitUntil([&] { return caption.text().contains(S::netProxy()); })) << caption.text().toStdString();
    // The old route's name must be gone, which shows that the text was replaced and not added to.
    EXPECT_FALSE(caption.text().contains(S::netDirect()));
    EXPECT_GT(caption.sizeHint().width(), 0);
}

// In full screen the window has no caption, not even an empty bar; leaving full screen brings it
// back with its text.
TEST_F(HeadBar, CaptionGoesInFullScreenAndComesBack)
{
    Settings::net.set(QStringLiteral("direct"));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *caption = new SysCaption(&window);
    layout->addWidget(caption);
    // The stretch takes up the rest of the window's height. Without it the layout could give the
    // caption more room, and the height check would not measure the caption alone.
    layout->addStretch();
    window.resize(800, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(caption->height(), SysCaption::Height);

    window.showFullScreen();
    // The change of window state may arrive after showFullScreen() returns, so the height is
    // polled and not read at once.
    EXPECT_TRUE(waitUntil([&] { return caption->height() == 0; }));
    EXPECT_TRUE(caption->text().isEmpty());

    window.showNormal();
    EXPECT_TRUE(waitUntil([&] { return caption->height() == SysCaption::Height; }));
    EXPECT_TRUE(caption->text().contains(S::netDirect())) << caption->text().toStdString();
}

// The caption's line keeps its measures between questions, and measures again when its runs or
// its font change: its size is always a newly made caption's.
TEST_F(HeadBar, CaptionLineSizeFollowsItsTextAndFont)
{
    // Finds the caption's text line as the first child widget that is not a tool button, or null
    // when there are only buttons. A new child of another kind placed before the line would be
    // taken for it.
    const auto line = [](const SysCaption &caption) {
        const QList<QWidget *> children = caption.findChildren<QWidget *>();
        const auto found = std::find_if(children.begin(), children.end(),
                                        [](QWidget *child) { return !qobject_cast<QToolButton *>(child); });
        return found == children.end() ? nullptr : *found;
    };
    Settings::net.set(QStringLiteral("direct"));
    SysCaption caption;
    ASSERT_NE(line(caption), nullptr);
    const QSize direct = line(caption)->sizeHint();

    Settings::net.set(QStringLiteral("proxy"));
    ASSERT_TRUE(waitUntil([&] { return caption.text().contains(S::netProxy()); }));
    // Made after the change, this caption has no earlier measures to keep, so it is the reference
    // for the older one.
    SysCaption proxied;
    EXPECT_EQ(line(caption)->sizeHint(), line(proxied)->sizeHint());
    // If both routes had the same width, the comparison above would pass even with stale measures.
    EXPECT_NE(line(caption)->sizeHint().width(), direct.width()) << "the two routes' names differ in length";

    QFont larger = line(caption)->font();
    larger.setPixelSize(28);
    line(caption)->setFont(larger);
    // Both lines get the same font, so that the fresh caption stays a fair reference for the
    // second comparison.
    line(proxied)->setFont(larger);
    EXPECT_GT(line(caption)->sizeHint().height(), direct.height());
    EXPECT_EQ(line(caption)->sizeHint(), line(proxied)->sizeHint());
    Settings::net.set(QStringLiteral("direct"));
}
