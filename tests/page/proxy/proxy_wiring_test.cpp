// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "kit/list/list_bar.h"
#include "kit/list/list_page.h"
#include "main/app_root.h"
#include "page/proxy/proxy_list_page.h"
#include "page/routes/screen_registry.h"
#include "util/config/window_rules.h"
#include "util/store/settings.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScopeGuard>

namespace {

class ProxyWiring : public AppTest::AppFixture
{
};

// The application's own start-up registers the pool screen on its route: the company centre's
// "Proxy" entry shows the pool, not the placeholder.
TEST_F(ProxyWiring, TheStartUpShowsThePoolOnItsRoute)
{
    EXPECT_TRUE(ScreenRegistry::instance().contains(QStringLiteral("ProxyListPage")));
    signIn();
    Navigation::go(QStringLiteral("/center/allproxy"));
    ProxyListPage *pool = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (pool = view->findChild<ProxyListPage *>()) != nullptr; }))
        << "at " << Navigation::router()->location().toStdString();
    EXPECT_TRUE(waitUntil([&] { return pool->list()->state().total >= 0 && pool->isVisible(); }));
}

// At the window's smallest size the pool's tool bar shows its controls whole in every language of
// the interface; only the import link's text may give way, cut with an ellipsis and whole in its
// tool tip (down to its icon alone). Its text follows a change of language like the others.
TEST_F(ProxyWiring, TheToolBarFitsTheSmallestWindowInEveryLanguage)
{
    signIn();
    view->resize(Tools::HallWindowSize); // the hall's window is never smaller
    Navigation::go(QStringLiteral("/center/allproxy"));
    ProxyListPage *pool = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (pool = view->findChild<ProxyListPage *>()) != nullptr && pool->isVisible(); }));
    const auto english = qScopeGuard([] {
        Settings::lang.set(QStringLiteral("en"));
        AppRoot::applyLanguage();
    });
    bool cut = false;
    for (const char *lang : {"en", "zh", "ms", "vi", "ko"}) {
        SCOPED_TRACE(lang);
        Settings::lang.set(QString::fromLatin1(lang));
        AppRoot::applyLanguage();
        ListBar *bar = pool->list()->bar();
        ASSERT_TRUE(bar->isVisible());
        // The new texts are laid out once the layout requests they post have run, each of which
        // may post another (the import's cut text): run them until the bar's controls stand still.
        const auto widths = [bar] {
            QList<int> all;
            for (QWidget *w : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                all << w->x() << w->width();
            return all;
        };
        for (QList<int> before; before != widths();) {
            before = widths();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        QAbstractButton *import = nullptr;
        for (QAbstractButton *button : bar->findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(bar))
                continue;
            EXPECT_LE(button->geometry().right(), bar->contentsRect().right()) << button->text().toStdString();
            if (qobject_cast<QPushButton *>(button) && button->objectName() == QLatin1String("Link"))
                import = button;
            else
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
        ASSERT_TRUE(import);
        if (import->text() == S::importCommon()) {
            EXPECT_GE(import->width(), import->sizeHint().width());
            EXPECT_TRUE(import->toolTip().isEmpty());
        } else {
            cut = true;
            // Cut with an ellipsis, or down to the icon alone.
            EXPECT_TRUE(import->text().isEmpty() || import->text().endsWith(QChar(0x2026))) << import->text().toStdString();
            EXPECT_TRUE(S::importCommon().startsWith(import->text().chopped(import->text().isEmpty() ? 0 : 1)));
            EXPECT_EQ(import->toolTip(), S::importCommon()) << "a cut text is whole in the tip";
        }
    }
    EXPECT_TRUE(cut) << "a long language cuts the import's text at this size";
}

} // namespace
