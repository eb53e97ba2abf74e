// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the ad module's screens in the application's window against the stand-in and
// saves a picture of each into the folder in MV_SHOT_DIR (default: the working folder).
// MV_SHOT_LANG picks the language.
#include "adv_demo_rows.h"
#include "hall_fixture.h"
#include "routes/png_bytes.h"

#include <QCryptographicHash>

#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "page/adv/adv_chart_list_page.h"
#include "page/adv/adv_kinds.h"
#include "page/adv/adv_pages.h"
#include "page/adv/adv_pand_page.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>

namespace {

class AdvShot : public HallTest::HallFixture
{
};

template<typename W>
W *visible(QWidget *root)
{
    // The material lists are templates without their own meta-object: told apart by their type.
    for (QWidget *w : root->findChildren<QWidget *>())
        if (auto *typed = dynamic_cast<W *>(w); typed && w->isVisible())
            return typed;
    return nullptr;
}

TEST_F(AdvShot, Save)
{
    Theme::apply(*qApp);
    if (const QString lang = qEnvironmentVariable("MV_SHOT_LANG"); !lang.isEmpty()) {
        Settings::lang.set(lang);
        AppRoot::applyLanguage();
    }
    Wiring::registerScreens(ScreenRegistry::instance());
    AdvDemo::seed(server->state());
    openHall();
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
    const QString suffix = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    auto save = [&](const QString &name) {
        MvTest::spin(std::chrono::milliseconds(600));
        ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("%1_%2.png").arg(name, suffix))));
    };
    router->go(QStringLiteral("/adv/pand"));
    ASSERT_TRUE(waitUntil([&] {
        auto *page = visible<AdvPandPage>(view.get());
        return page && page->loads() > 0;
    }));
    save(QStringLiteral("adv_dashboard"));

    router->go(QStringLiteral("/adv/resource"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvTextListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0 && list->labelLoads() > 0;
    }));
    save(QStringLiteral("adv_texts"));
    visible<AdvResourcePage>(view.get())->chooseTab(QStringLiteral("media"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvMediaListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0;
    }));
    save(QStringLiteral("adv_media"));
    visible<AdvMediaListPage>(view.get())->openEditor(std::nullopt, true, false);
    save(QStringLiteral("adv_media_editor"));

    router->go(QStringLiteral("/adv/admin"));
    ASSERT_TRUE(waitUntil([&] {
        auto *page = visible<AdvAdminPage>(view.get());
        return page && !page->subs().isEmpty();
    }));
    save(QStringLiteral("adv_admin"));
    visible<AdvAdminPage>(view.get())->choose(1002);
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvChartListProxyPage>(view.get());
        return list && list->model()->rowCount() > 0;
    }));
    save(QStringLiteral("adv_statistics_list"));

    // Two case images of the agent: pictures in the library's store.
    QList<QJsonObject> &cases = server->state().tables[QStringLiteral("adv_ins")];
    for (int i = 0; i < 2; ++i) {
        const QByteArray png = Standin::rgbPng(160, 100, [i](int x, int y) {
            return Standin::Rgb{quint8(i ? 40 : 230), quint8(x + y), quint8(i ? 200 : 90)};
        });
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
        const QString path = QStringLiteral("1001/%1/case%2.png").arg(md5).arg(i + 1);
        server->state().store.objects.insert(path, png);
        server->state().store.files << QJsonObject{{"id", 980 + i}, {"uid", 1001}, {"md5", md5}, {"name", QStringLiteral("case%1.png").arg(i + 1)},
                                                   {"path", path}, {"local", false}, {"create_at", 0}, {"did", 0}, {"dtype", 0},
                                                   {"ext", "png"}, {"ftype", 0}, {"size", png.size()}, {"update_at", 0}, {"public", false}};
        cases << QJsonObject{{"id", i + 1}, {"md5", md5}, {"create_at", 1767225600}, {"uid", 1001}};
    }
    router->go(QStringLiteral("/adv/admin/ins"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvInsListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0;
    }));
    MvTest::spin(std::chrono::milliseconds(1500));
    save(QStringLiteral("adv_cases_list"));
}

} // namespace
