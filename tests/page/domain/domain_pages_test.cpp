// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "domain_fixture.h"
#include "generated/l10n.h"
#include "language_switch.h"
#include "kit/list/sys_data_table.h"
#include "kit/widgets/line_number_edit.h"
#include "toast_log.h"
#include "util/domain/domain_store.h"
#include "util/domain/domain_zones.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

class DomainScreen : public DomainScreenFixture
{
protected:
    // The job's waits short, with `takePause` between the entries a worker takes.
    static void useTimings(std::chrono::milliseconds takePause)
    {
        Tools::DomainJobTimings timings;
        timings.feederWait = 5ms;
        timings.drainWait = 5ms;
        timings.idleWait = 5ms;
        timings.takePause = takePause;
        timings.progressEvery = 5ms;
        Tools::setDomainJobTimings(timings);
    }
};

// The search screen and its two halves follow a language switch while they are open: each shows
// the texts that one opened in that language shows.
TEST_F(DomainScreen, ScreensFollowALanguageSwitch)
{
    const std::function<QWidget *()> screens[] = {
        [] { return new DomainBoxPage(); },
        [] { return new DomainDataBox(); },
        [] { return new DomainWorkBox(); },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

TEST_F(DomainScreen, RunsASearchFromItsRouteAndExportsTheResults)
{
    useTimings(1ms);
    DomainBoxPage *page = openDomainSearch();
    ASSERT_NE(page, nullptr);
    ToastLog toasts;
    qApp->installEventFilter(&toasts);

    // Opening stores "quick"; the fields show the stored defaults.
    EXPECT_EQ(DomainKeys::execType.get(), QStringLiteral("quick"));
    EXPECT_EQ(page->findChild<QLineEdit *>(QStringLiteral("domainPaller"))->text(), QStringLiteral("50"));
    EXPECT_EQ(page->findChild<QLineEdit *>(QStringLiteral("domainTimeout"))->text(), QStringLiteral("6"));
    // A field that is not a number stores its default.
    page->findChild<QLineEdit *>(QStringLiteral("domainPaller"))->setText(QStringLiteral("x"));
    EXPECT_EQ(DomainKeys::pallerMaxNum.get(), 50);
    page->findChild<QLineEdit *>(QStringLiteral("domainPaller"))->setText(QStringLiteral("4"));
    EXPECT_EQ(DomainKeys::pallerMaxNum.get(), 4);

    auto *list = page->findChild<QPlainTextEdit *>(QStringLiteral("domainOwnList"));
    ASSERT_NE(list, nullptr);
    auto *numbered = dynamic_cast<LineNumberEdit *>(list);
    ASSERT_NE(numbered, nullptr);
    EXPECT_TRUE(numbered->foldMarkers()) << "the own list shows fold markers";
    list->setPlainText(QStringLiteral("shop2.com\nshop4.com\nplain6.com\nshop8.com"));
    EXPECT_EQ(DomainKeys::searchSelf.get(), list->toPlainText());

    QPushButton *start = page->workBox()->startButton();
    EXPECT_EQ(start->text(), S::start());
    start->click();
    EXPECT_EQ(start->text(), S::stop());
    ASSERT_TRUE(waitUntil([] { return !Tools::domainJobRunning(); }));
    // The panel follows the job's own end within its refresh.
    ASSERT_TRUE(waitUntil([&] { return start->text() == S::start(); }));

    DomainDataBox *results = page->workBox()->results();
    ASSERT_TRUE(waitUntil([&] {
        run(results->state().loadData());
        return results->model()->rowCount() == 3;
    }));
    EXPECT_EQ(results->state().total, 3);

    // A tap on an e-mail cell copies all of its addresses.
    const QModelIndex email = results->model()->index(0, 6);
    EXPECT_TRUE(email.data().toString().startsWith(QStringLiteral("info@shop")));

    // Export: ".xlsx" appended, the file opened, success shown.
    QStringList opened;
    page->workBox()->askPath = [&](const QString &proposed) -> QCoro::Task<QString> {
        EXPECT_EQ(proposed, QStringLiteral("website.xlsx"));
        co_return documents.file(QStringLiteral("out/leads"));
    };
    page->workBox()->openFile = [&](const QString &path) { opened << path; };
    run(page->workBox()->exportResults());
    EXPECT_EQ(opened, QStringList({documents.file(QStringLiteral("out/leads.xlsx"))}));
    EXPECT_TRUE(QFileInfo(documents.file(QStringLiteral("out/leads.xlsx"))).size() > 0);
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::success()); }));

    // Clear empties the table; the view shows it at its next load.
    run(page->workBox()->clear());
    EXPECT_EQ(DomainResults::count(Tools::database()), 0);
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::cleanSucc()); }));
    qApp->removeEventFilter(&toasts);
}

// An export still writing when the panel closes finishes its file and opens it; only the toast,
// which needs the panel, is left out.
TEST_F(DomainScreen, ExportOpensItsFileAfterThePanelClosed)
{
    DomainSearchModel row;
    row.domain = QStringLiteral("http://shop1.com");
    row.email = QStringLiteral("info@shop1.com");
    DomainResults::insert(Tools::database(), row);
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    auto *panel = new DomainWorkBox();
    QStringList opened;
    const QString path = documents.file(QStringLiteral("closed/leads.xlsx"));
    panel->askPath = [&](const QString &) -> QCoro::Task<QString> { co_return path; };
    panel->openFile = [&](const QString &file) { opened << file; };
    QCoro::Task<> exporting = panel->exportResults();
    delete panel;
    run(std::move(exporting));
    EXPECT_EQ(opened, QStringList({path}));
    EXPECT_GT(QFileInfo(path).size(), 0);
    settle();
    EXPECT_FALSE(toasts.texts.contains(S::success()));
    qApp->removeEventFilter(&toasts);
}

// Stop in the middle of a run: the button is Start again at once, the job ends (the entries in the
// hands of the workers finish, nothing after them is fetched), and the progress line keeps the
// position up to which every entry was dealt with.
TEST_F(DomainScreen, StopEndsARunMidwayAndKeepsItsPosition)
{
    useTimings(20ms);
    DomainBoxPage *page = openDomainSearch();
    ASSERT_NE(page, nullptr);
    page->findChild<QLineEdit *>(QStringLiteral("domainPaller"))->setText(QStringLiteral("2"));
    QStringList sites;
    for (int i = 1; i <= 400; ++i)
        sites << QStringLiteral("shop%1.com").arg(i);
    page->findChild<QPlainTextEdit *>(QStringLiteral("domainOwnList"))->setPlainText(sites.join(QLatin1Char('\n')));
    auto *progress = page->findChild<QToolButton *>(QStringLiteral("domainProgress"));

    QPushButton *start = page->workBox()->startButton();
    start->click();
    // The rows found so far, their batch written.
    const auto stored = [] {
        DomainStore::finish();
        return DomainResults::count(Tools::database());
    };
    ASSERT_TRUE(waitUntil([&] { return stored() >= 2 && DomainKeys::process.get() > 0; }));
    const qint64 atStop = stored();
    start->click();
    EXPECT_EQ(start->text(), S::start());
    ASSERT_TRUE(waitUntil([] { return !Tools::domainJobRunning(); }));
    // At most the entries the two workers held are stored after the Stop; nothing after them.
    MvTest::spin(500ms);
    EXPECT_LE(stored(), atStop + 2);
    const qint64 position = DomainKeys::process.get();
    EXPECT_GT(position, 0);
    EXPECT_LT(position, 400);
    settle();
    EXPECT_EQ(progress->text(), S::processNo() + QStringLiteral(":%1").arg(position));
}

// A tap on a value copies the whole stored text, its values set apart by CR LF as found, while the
// cell shows one value a line; an empty value copies nothing and says nothing.
TEST_F(DomainScreen, ResultCellsCopyTheirWholeText)
{
    DomainSearchModel row;
    row.domain = QStringLiteral("http://shop.example");
    row.email = QStringLiteral("a@shop.example\r\nb@shop.example\r\nc@shop.example");
    row.at = 1700000000;
    DomainResults::insert(Tools::database(), row);
    DomainBoxPage *page = openDomainSearch();
    ASSERT_NE(page, nullptr);
    DomainDataBox *results = page->workBox()->results();
    ASSERT_TRUE(waitUntil([&] { return results->model()->rowCount() == 1; }));
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    const QModelIndex email = results->model()->index(0, 6);
    EXPECT_EQ(email.data().toString(), QStringLiteral("a@shop.example\nb@shop.example\nc@shop.example"));
    results->table()->pressCell(email);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), row.email);
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::copySuccess()); }));
    toasts.texts.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    results->table()->pressCell(results->model()->index(0, 4)); // the empty phone
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_FALSE(toasts.texts.contains(S::copySuccess()));
    qApp->removeEventFilter(&toasts);
}

TEST_F(DomainScreen, ProgressLineWaitsForTheStartNumber)
{
    DomainBoxPage *page = openDomainSearch();
    ASSERT_NE(page, nullptr);
    auto *progress = page->findChild<QToolButton *>(QStringLiteral("domainProgress"));
    page->findChild<QLineEdit *>(QStringLiteral("domainStartNo"))->setText(QStringLiteral("1000"));
    EXPECT_EQ(DomainKeys::startPos.get(), QStringLiteral("1000"));
    EXPECT_EQ(progress->text(), S::processNo() + QStringLiteral(":") + S::watting() + QStringLiteral("..."));
    progress->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1000"));
    DomainKeys::process.set(1500);
    settle();
    EXPECT_EQ(progress->text(), S::processNo() + QStringLiteral(":1500"));

    // A change of language sets the texts again.
    const QString english = S::self();
    S::load(S::localeForLang(QStringLiteral("zh_CN")));
    EXPECT_NE(S::self(), english);
    EXPECT_EQ(page->findChild<QPushButton *>(QStringLiteral("domainSelf"))->text(), S::self());
    EXPECT_EQ(progress->text(), S::processNo() + QStringLiteral(":1500"));
    S::load(S::localeForLang(QStringLiteral("en")));
}

// The website-type field reads its own title whatever is chosen; the choice is kept under its key.
// An export or a Clear that fails says nothing.
TEST_F(DomainScreen, WebsiteTypeKeepsItsTitleAndFailuresAreQuiet)
{
    DomainBoxPage *page = openDomainSearch();
    ASSERT_NE(page, nullptr);
    auto *tech = page->findChild<QPushButton *>(QStringLiteral("domainTech"));
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech->text(), S::websiteType());
    tech->click();
    QDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = page->findChild<QDialog *>()) != nullptr && dialog->isVisible(); }));
    EXPECT_EQ(dialog->windowTitle(), S::websiteType());
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
        if (box->text() == QStringLiteral("Shopify") || box->text() == QStringLiteral("Stripe"))
            box->setChecked(true);
    dialog->accept();
    ASSERT_TRUE(waitUntil([] { return !DomainKeys::tech.get().isEmpty(); }));
    EXPECT_EQ(DomainKeys::tech.get(), QStringList({QStringLiteral("Shopify"), QStringLiteral("Stripe")}));
    page->workBox()->stop(); // a redraw
    EXPECT_EQ(tech->text(), S::websiteType());

    // An export whose file cannot be written (its folder is a file) opens nothing and says nothing.
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    QFile blocker(documents.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList opened;
    page->workBox()->askPath = [&](const QString &) -> QCoro::Task<QString> {
        co_return documents.file(QStringLiteral("blocker/leads.xlsx"));
    };
    page->workBox()->openFile = [&](const QString &path) { opened << path; };
    run(page->workBox()->exportResults());
    EXPECT_TRUE(opened.isEmpty());

    // The list's first load, asked a moment after opening, is read before the table goes: the
    // failure below is the Clear's alone.
    DomainDataBox *results = page->workBox()->results();
    ASSERT_TRUE(waitUntil([&] { return results->state().loadsStarted() > 0; }));
    settle();
    Tools::database().exec(QStringLiteral("DROP TABLE search"));
    run(page->workBox()->clear());
    settle();
    MvTest::spin(100ms);
    EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(QLatin1Char('|')).toStdString();
    qApp->removeEventFilter(&toasts);
}

// The website-type choice, held open across a language switch, shows its title and heading in the
// new language and keeps what was ticked in it.
TEST_F(DomainScreen, WebsiteTypeChoiceFollowsALanguageSwitchWhileOpen)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    DomainBoxPage *page = openDomainSearch();
    ASSERT_NE(page, nullptr);
    page->findChild<QPushButton *>(QStringLiteral("domainTech"))->click();
    QDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = page->findChild<QDialog *>()) != nullptr && dialog->isVisible(); }));
    const auto box = [dialog](const QString &name) {
        for (QCheckBox *b : dialog->findChildren<QCheckBox *>())
            if (b->text() == name)
                return b;
        return static_cast<QCheckBox *>(nullptr);
    };
    ASSERT_NE(box(QStringLiteral("Shopify")), nullptr);
    box(QStringLiteral("Shopify"))->setChecked(true);
    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->windowTitle(), S::websiteType());
        QStringList labels;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            labels << label->text();
        EXPECT_EQ(labels, QStringList{S::websiteType()});
        ASSERT_NE(box(QStringLiteral("Shopify")), nullptr) << "the type names are the engines' own";
        EXPECT_TRUE(box(QStringLiteral("Shopify"))->isChecked());
    }
    dialog->accept();
    ASSERT_TRUE(waitUntil([] { return !DomainKeys::tech.get().isEmpty(); }));
    EXPECT_EQ(DomainKeys::tech.get(), QStringList{QStringLiteral("Shopify")});
}

TEST_F(DomainScreen, PickerChoosesEndingsAndInstallIsNotStartedTwice)
{
    DomainBoxPage *page = openDomainSearch();
    ASSERT_NE(page, nullptr);
    page->findChild<QPushButton *>(QStringLiteral("domainGlobal"))->click();
    EXPECT_EQ(DomainKeys::searchType.get(), QStringLiteral("global"));
    auto *badge = page->findChild<QLabel *>(QStringLiteral("domainBadge"));
    auto *all = page->findChild<QCheckBox *>(QStringLiteral("domainSelectAll"));
    all->click();
    EXPECT_EQ(badge->text(), QStringLiteral("1406"));
    EXPECT_EQ(DomainKeys::searchGlobal.get(), Config::zones());
    page->toggleZone(QStringLiteral("com"));
    EXPECT_EQ(badge->text(), QStringLiteral("1405"));
    auto *zones = page->findChild<QTableView *>(QStringLiteral("domainZones"));
    EXPECT_EQ(zones->model()->rowCount(), 1406) << "an unticked ending stays in the list";
    EXPECT_EQ(zones->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Ranges of the installed list, the end as the job's (exclusive) end number so the ending's
    // last line is read too; none for an ending the table does not hold.
    const int aaa = int(Config::zones().indexOf(QStringLiteral("aaa")));
    EXPECT_EQ(zones->model()->index(aaa, 1).data().toString(), QString()) << "no list installed: no ranges";
    Config::setZoneLines({{QStringLiteral("aaa"), 0, 2}});
    EXPECT_EQ(zones->model()->index(aaa, 1).data().toString(), QStringLiteral("0"));
    EXPECT_EQ(zones->model()->index(aaa, 2).data().toString(), QStringLiteral("3"));
    // Each row: the ending on its first line, the two numbers as buttons side by side below it.
    // A tap on the first line ticks; a tap on a button copies its number and ticks nothing.
    zones->scrollTo(zones->model()->index(aaa, 0));
    settle();
    const QRect row = zones->visualRect(zones->model()->index(aaa, 0));
    ASSERT_TRUE(zones->viewport()->rect().contains(row));
    EXPECT_GE(row.height(), 2 * zones->fontMetrics().height()) << "room for the ending and the buttons below it";
    const int below = row.top() + row.height() * 3 / 4;
    struct Tap
    {
        QPoint at;
        QString copied;
    };
    const Tap taps[] = {{QPoint(row.left() + 30, below), QStringLiteral("0")},
                        {QPoint(row.left() + 110, below), QStringLiteral("3")}};
    for (const Tap &tap : taps) {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(zones->viewport(), Qt::LeftButton, {}, tap.at);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), tap.copied);
        EXPECT_EQ(badge->text(), QStringLiteral("1405"));
    }
    const bool ticked = DomainKeys::searchGlobal.get().contains(QStringLiteral("aaa"));
    QTest::mouseClick(zones->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 30, row.top() + row.height() / 4));
    EXPECT_NE(DomainKeys::searchGlobal.get().contains(QStringLiteral("aaa")), ticked);
    QTest::mouseClick(zones->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 30, row.top() + row.height() / 4));
    EXPECT_EQ(DomainKeys::searchGlobal.get().contains(QStringLiteral("aaa")), ticked);
    const int zippo = int(Config::zones().indexOf(QStringLiteral("zippo")));
    EXPECT_EQ(zones->model()->index(zippo, 1).data().toString(), QString());
    Config::reloadZoneLines();
    all->click();
    EXPECT_EQ(badge->text(), QStringLiteral("0"));
    EXPECT_TRUE(DomainKeys::searchGlobal.get().isEmpty());

    // Switching back keeps the own list; the source is only the setting.
    page->findChild<QPushButton *>(QStringLiteral("domainSelf"))->click();
    EXPECT_EQ(DomainKeys::searchType.get(), QStringLiteral("self"));

    // An install under way: a second press starts nothing.
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    DomainKeys::dataStatue.set(2);
    DomainKeys::installProcess.set(QStringLiteral("12.00%"));
    settle();
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("domainInstallText"))->text(), QStringLiteral("12.00%"));
    page->findChild<QToolButton *>(QStringLiteral("domainInstall"))->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::installing()); }));
    EXPECT_EQ(DomainKeys::installProcess.get(), QStringLiteral("12.00%"));
    qApp->removeEventFilter(&toasts);
}

} // namespace
