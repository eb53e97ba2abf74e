// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the domain search in the application's window against the stand-in and the
// robot stand-in's generated sites, and saves a picture of the screen while a search runs
// (domain_run_<language>.png) and of its results with the global list's picker
// (domain_results_<language>.png) into the folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the language.
// Run it on a display.
#include "domain_fixture.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "shot_support.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class DomainShot : public DomainScreenFixture
{
};

TEST_F(DomainShot, Save)
{
    MvShot::applyLook();
    QStringList sites;
    for (int i = 1; i <= 90; ++i)
        sites << QStringLiteral("%1%2.com").arg(i % 7 == 0 ? QStringLiteral("plain") : QStringLiteral("shop")).arg(i);
    DomainKeys::searchSelf.set(sites.join(QLatin1Char('\n')));
    DomainKeys::pallerMaxNum.set(3);
    DomainKeys::contentKeyword.set(QStringLiteral("contact"));
    DomainKeys::startPos.set(QString());
    DomainKeys::endPos.set(QString());
    view->resize(1400, 860);
    DomainBoxPage *page = openDomainSearch();
    ASSERT_NE(page, nullptr);

    page->workBox()->startButton()->click();
    MvTest::spin(std::chrono::milliseconds(2500));
    run(page->workBox()->results()->state().loadData());
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(MvShot::save(view->window(), QStringLiteral("domain_run"), std::chrono::milliseconds(100)));

    ASSERT_TRUE(waitUntil([] { return !Tools::domainJobRunning(); }, std::chrono::seconds(60)));
    page->chooseSource(QStringLiteral("global"));
    for (const char *zone : {"com", "net", "sg", "de"})
        page->toggleZone(QString::fromLatin1(zone));
    run(page->workBox()->results()->state().loadData());
    MvTest::spin(std::chrono::milliseconds(2200));
    ASSERT_TRUE(MvShot::save(view->window(), QStringLiteral("domain_results"), std::chrono::milliseconds(100)));
}

} // namespace
