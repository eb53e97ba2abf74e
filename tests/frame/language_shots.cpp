// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: saves pictures of the sign-in window (login and registration), the hall and the
// control panel in English, Chinese and each interface language whose texts were written here
// (Malay, Korean), the hall also with three-digit badge counts, into the folder in MV_SHOTS
// (default the current one), to look for clipped or overflowing texts. Run it on a display.
#include "frame/control_pand.h"
#include "frame/login/login_box_page.h"
#include "frame/login/login_form_page.h"
#include "hall_fixture.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "util/config/window_rules.h"
#include "util/store/settings.h"
#include "websocket/waiting_queue.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

namespace {

class LanguageShots : public HallTest::HallFixture
{
protected:
    void shoot(const char *lang)
    {
        Theme::apply(*qApp);
        Settings::lang.set(QString::fromLatin1(lang));
        AppRoot::applyLanguage();
        const QDir folder(qEnvironmentVariable("MV_SHOTS", QStringLiteral(".")));
        const auto save = [&](const char *what) {
            MvTest::spin(std::chrono::milliseconds(400));
            const QString path = folder.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(what), QLatin1String(lang)));
            ASSERT_TRUE(view->window()->grab().save(path)) << path.toStdString();
        };

        view->resize(Tools::LoginWindowSize);
        save("login");
        // A filled phone field names itself above the number.
        if (auto *login = qobject_cast<LoginBoxPage *>(view->currentNavigator()->top())) {
            login->form()->phoneField()->setText(QStringLiteral("13912345678"));
            login->form()->passwordField()->setFocus();
            save("login_filled");
            login->form()->phoneField()->clear();
        }
        router->go(QStringLiteral("/wbox/reg"));
        save("reg");
        router->go(QStringLiteral("/wbox/login"));

        openHall();
        view->resize(Tools::HallWindowSize);
        save("hall");
        // Three-digit counts on the menu's and the head bar's badges.
        QStringList waiting;
        QStringList notices;
        for (int i = 0; i < 150; ++i)
            waiting << QStringLiteral("1:%1").arg(i);
        for (int i = 0; i < 120; ++i)
            notices << QString::number(i);
        WaitingQueue::replace(waiting);
        Settings::helpIds.set(notices);
        save("hall_badges");
        WaitingQueue::replace({});
        Settings::helpIds.set({});

        ControlPand::open(hall());
        ASSERT_TRUE(waitUntil([&] { return open<ControlPand>() != nullptr; }));
        save("panel");
    }
};

TEST_F(LanguageShots, English)
{
    shoot("en");
}

TEST_F(LanguageShots, Chinese)
{
    shoot("zh");
}

TEST_F(LanguageShots, Malay)
{
    shoot("ms");
}

TEST_F(LanguageShots, Korean)
{
    shoot("ko");
}

} // namespace
