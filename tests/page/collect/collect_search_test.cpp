// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "collect_cell_tap.h"
#include "collect_fixture.h"
#include "collect_links_fixture.h"
#include "country_record.h"
#include "icon_colour.h"
#include "generated/l10n.h"
#include "kit/collect/collect_cells.h"
#include "kit/collect/collect_export.h"
#include "kit/collect/key_gen_box.h"
#include "kit/collect/map_points_box.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/cell_chips.h"
#include "kit/list/trailing_icon_delegate.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "model/browser_model.h"
#include "model/country_model.h"
#include "language_switch.h"
#include "menu_text_colour.h"
#include "page/collect/collect_pages.h"
#include "picker_answers.h"
#include "toast_log.h"
#include "util/store/boxes.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <hall_fixture.h>

using namespace ApiTest;

namespace {

TEST(CollectKeyGen, TheQueryFollowsItsRules)
{
    const QString wa = KeyGen::ShortLinkHost;
    const QString group = KeyGen::GroupLinkHost;
    struct Case
    {
        QString site, include, exclude;
        std::optional<qint64> code;
        QString query;
    };
    const QList<Case> cases = {
        {{}, {}, {}, std::nullopt, {}},
        {{}, {}, {}, 60, QStringLiteral("intext:\"+60\"")},
        {QStringLiteral("facebook.com"), QStringLiteral("bakery"), QStringLiteral("jobs"), std::nullopt,
         QStringLiteral("site:facebook.com intext:bakery -jobs")},
        {{}, wa, {}, std::nullopt, QStringLiteral("intext:wa.me")},
        {{}, QStringLiteral("cake ") + wa, {}, 60, QStringLiteral("intext:cake wa.me/60")},
        // Recognised only as a whole piece.
        {{}, wa + QStringLiteral("/"), {}, 60, QStringLiteral("intext:\"+60\" wa.me/")},
        {{}, wa + QStringLiteral(","), {}, 60, QStringLiteral("intext:\"+60\" wa.me,")},
        {{}, group, {}, 60, QStringLiteral("intext:\"+60\" chat.whatsapp.com")},
        {{}, {}, QStringLiteral("a  b"), std::nullopt, QStringLiteral("-a - -b")},
        {QStringLiteral("   "), {}, {}, std::nullopt, QStringLiteral("site:")},
        {{}, QStringLiteral(" ") + wa, {}, 86, QStringLiteral("intext: wa.me/86")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyGen::countKey(c.site, c.include, c.exclude, c.code), c.query) << c.query.toStdString();

    EXPECT_EQ(KeyGen::withHost(QString(), wa), QStringLiteral(" wa.me"));
    EXPECT_EQ(KeyGen::withHost(QStringLiteral(" wa.me "), wa), std::nullopt);
    EXPECT_EQ(KeyGen::withHost(QStringLiteral("cake wa.me"), wa), std::nullopt);
    EXPECT_EQ(KeyGen::withHost(QStringLiteral("cake wa.me/"), wa), QStringLiteral("cake wa.me/ wa.me"));
    EXPECT_EQ(KeyGen::sitePresets().size(), 11);
}

// The builder's rows and country field follow a language switch while it is shown, and what was
// typed stays.
TEST(CollectKeyGen, TheRowsFollowTheLanguage)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    KeyGenBox builder;
    builder.includeField()->setText(QStringLiteral("bakery"));
    const auto labels = [&builder] {
        QStringList out;
        for (const QLabel *label : builder.findChildren<QLabel *>())
            out << label->text();
        return out;
    };
    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        for (const MessageText text : {&S::limitWebsite, &S::includeTxt, &S::exincludeTxt})
            EXPECT_TRUE(labels().contains(text())) << text().toStdString();
        EXPECT_EQ(builder.includeField()->text(), QStringLiteral("bakery"));
    }
}

// France, with the centre the map search starts from.
CountryModel france()
{
    return MvTest::countryRecord(250, QStringLiteral("France"), QStringLiteral("FR"), 46.0, 2.0);
}

// The country fields of the keyword builder and of the map search show "Choose a country" while
// empty, and no line under a chosen country: their owners give no hint.
TEST(CollectKeyGen, CountryFieldsRepeatNoHintUnderTheChip)
{
    MvTest::PickerAnswers<CountryModel> answers;
    answers.next = QList<CountryModel>{france()};
    KeyGenBox builder;
    MapPointsBox points(nullptr);
    for (PickerField *field : {builder.countryField(), points.countryField()}) {
        EXPECT_EQ(field->hintLabel()->text(), S::selectCountry());
        field->addButton()->click();
        ASSERT_TRUE(MvTest::waitUntil([&] { return !field->chips().isEmpty(); }));
        EXPECT_TRUE(field->hintBelow()->isHidden());
    }
}

TEST(CollectYoutubeContacts, LinksListAndExportTheFirstSix)
{
    const Collect::CollectKind *links = Collect::kind(QStringLiteral("youtube_user_link"));
    const Collect::CollectKind *bloggers = Collect::kind(QStringLiteral("youtube_account"));
    ASSERT_TRUE(links && bloggers);
    QJsonArray eight;
    for (int k = 1; k <= 8; ++k)
        eight.append(QJsonArray{QStringLiteral("n%1").arg(k), QStringLiteral("x"), QStringLiteral("https://a.example/%1").arg(k)});
    const QString eightText = QString::fromUtf8(QJsonDocument(eight).toJson(QJsonDocument::Compact));
    EXPECT_EQ(Collect::Cells::linksOf(eightText).size(), 8);
    EXPECT_EQ(Collect::Cells::linksOf(eightText).at(7).second, QStringLiteral("https://a.example/8"));
    EXPECT_TRUE(Collect::Cells::linksOf(QString()).isEmpty());
    EXPECT_TRUE(Collect::Cells::linksOf(QStringLiteral("{\"a\":1}")).isEmpty());
    EXPECT_EQ(Collect::Cells::linksOf(QStringLiteral("[[\"only\"]]")).first(), (std::pair{QStringLiteral("only"), QStringLiteral("only")}));

    CollectRow row;
    row.json = {{"search", "/@someone"}, {"phone", "p"}, {"email", "e"}, {"links", eightText}, {"at", 0},
                {"name", "N"}, {"website", "w"}, {"follows", 0}, {"has_email", true}};
    EXPECT_EQ(links->idWidth, 100);
    EXPECT_EQ(bloggers->idWidth, 120);
    const QStringList linkHeads = CollectExport::header(*links);
    ASSERT_EQ(linkHeads.size(), 16);
    EXPECT_EQ(linkHeads.at(3), QStringLiteral("link1 name"));
    EXPECT_EQ(linkHeads.at(14), QStringLiteral("link6"));
    const QVariantList cells = CollectExport::cells(*links, row);
    EXPECT_EQ(cells.at(0).toString(), QStringLiteral("/@someone")); // the export keeps the path
    EXPECT_EQ(cells.at(13).toString(), QStringLiteral("n6"));
    EXPECT_EQ(cells.at(14).toString(), QStringLiteral("https://a.example/6"));
    EXPECT_EQ(cells.at(15).toString(), QString()); // at 0: an empty time
    row.json.insert("links", QStringLiteral("[]"));
    for (const QVariant &cell : CollectExport::cells(*links, row).mid(3, 12))
        EXPECT_EQ(cell.toString(), QString());

    const QStringList bloggerHeads = CollectExport::header(*bloggers);
    ASSERT_EQ(bloggerHeads.size(), 19);
    const QVariantList b = CollectExport::cells(*bloggers, row);
    EXPECT_EQ(b.at(2).typeId(), QMetaType::LongLong); // fan as a number
    EXPECT_EQ(b.at(2).toLongLong(), 0);
    EXPECT_EQ(b.at(5).typeId(), QMetaType::Bool); // email found, as a flag
    EXPECT_EQ(b.at(4).toString(), QStringLiteral("w")); // the blogger's address as found
    // The list's Email cell: a green filled check circle when an address was found, else a plain cross.
    const Column<CollectRow> &email = bloggers->columns.at(5);
    ASSERT_EQ(email.label(), S::email());
    for (const bool found : {true, false}) {
        row.json.insert("has_email", found);
        const char32_t mark = found ? Icons::Fa::CircleCheck : Icons::Fa::Xmark;
        EXPECT_EQ(email.value(row).toString(), QString::fromUcs4(&mark, 1));
        EXPECT_EQ(email.look(row, Qt::FontRole).value<QFont>().family(), Icons::fontAwesome(16).family());
        EXPECT_EQ(email.look(row, Qt::ForegroundRole).value<QColor>(), found ? Theme::Go : Theme::OffMark);
    }

    const Collect::CollectKind *comments = Collect::kind(QStringLiteral("youtube_comment_user"));
    ASSERT_TRUE(comments);
    row.json = {{"search", "https://www.youtube.com/watch?v=1"}, {"account", "A"}, {"website", "/@a"}, {"at", 0}};
    const QVariantList c = CollectExport::cells(*comments, row);
    EXPECT_EQ(c.at(0).toString(), QStringLiteral("https://www.youtube.com/watch?v=1"));
    EXPECT_EQ(c.at(2).toString(), QStringLiteral("https://www.youtube.com/@a"));
}

TEST(CollectWhatsappNumbers, RegistrationFollowsTheAvatar)
{
    const Collect::CollectKind *reg = Collect::kind(QStringLiteral("whatsapp_user_reg"));
    const Collect::CollectKind *detect = Collect::kind(QStringLiteral("whatsapp_user_detect"));
    ASSERT_TRUE(reg && detect);
    EXPECT_EQ(reg->title(), QStringLiteral("Registration Query "));
    CollectRow row;
    for (const QString &avatar : {QString(), QStringLiteral(" "), QStringLiteral("not a link")}) {
        row.json = {{"search", "+60123"}, {"avatar", avatar}, {"at", 0}};
        EXPECT_EQ(reg->columns.at(1).value(row).toBool(), !avatar.isEmpty());
        const QVariantList cells = CollectExport::cells(*reg, row);
        EXPECT_EQ(cells.at(1), QVariant(!avatar.isEmpty()));
    }
    // The list heads the number "Home page", the workbook "Phone"; an age of 0 shows 0.
    EXPECT_EQ(detect->columns.first().label(), S::socialHome());
    EXPECT_EQ(CollectExport::header(*detect).first(), S::phone());
    row.json = {{"search", "+60123"}, {"gender", ""}, {"age", 0}, {"ctype", ""}, {"at", 0}};
    EXPECT_EQ(CollectExport::cells(*detect, row).at(2).toString(), QStringLiteral("0"));
}

TEST(CollectSearch, WebAndMapRowsReadAndExport)
{
    const Collect::CollectKind *google = Collect::kind(QStringLiteral("google"));
    const Collect::CollectKind *gmap = Collect::kind(QStringLiteral("gmap"));
    ASSERT_TRUE(google && gmap);
    QJsonObject web{{"id", 1.0}, {"uid", 2}, {"title", "T"}, {"desc", ""}, {"wa_group_link", ""}, {"phone", "p"},
                    {"website", "w"}, {"device_id", 3}, {"at", 0}, {"search", "s"}, {"email", "e"}, {"fb_link", "f"},
                    {"ins_link", "i"}, {"x_link", "x"}};
    ASSERT_TRUE(CollectApi::readRow(google->schema, web));
    EXPECT_EQ(CollectApi::writeRow(google->schema, web),
              QByteArray(R"({"id":1,"uid":2,"title":"T","desc":"","wa_group_link":"","phone":"p","website":"w",)"
                         R"("device_id":3,"at":0,"search":"s","email":"e","fb_link":"f","ins_link":"i","x_link":"x"})"));
    web.remove("x_link");
    EXPECT_FALSE(CollectApi::readRow(google->schema, web));
    const QStringList heads = CollectExport::header(*google);
    ASSERT_EQ(heads.size(), 10);
    EXPECT_EQ(heads.at(6), QStringLiteral("facebook"));
    EXPECT_EQ(google->columns.at(5).label(), QStringLiteral("Facebook"));

    QJsonObject place{{"id", 1}, {"uid", 2}, {"title", "T"}, {"desc", "d"}, {"location", "l"}, {"phone", "p"},
                      {"website", ""}, {"chat", true}, {"at", 0}, {"search", "s"}};
    ASSERT_TRUE(CollectApi::readRow(gmap->schema, place));
    place.insert("chat", 1);
    EXPECT_FALSE(CollectApi::readRow(gmap->schema, place));
    EXPECT_EQ(CollectExport::header(*gmap).size(), 6);
    CollectRow row;
    row.json = place;
    EXPECT_EQ(gmap->columns.at(2).value(row).toString(), QString()); // no website, no button
    EXPECT_EQ(Collect::deviceType(*gmap, true), std::optional<bool>(true));
    EXPECT_EQ(Collect::deviceType(*Collect::kind(QStringLiteral("ymap")), true), std::optional<bool>(false));
    EXPECT_EQ(Collect::deviceType(*google, true), std::nullopt);
}

class CollectSearchPages : public CollectPageFixture
{
protected:
    QList<QStringList> segmentsOf(const QString &start) const
    {
        QList<QStringList> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path.startsWith(apiPath(start)))
                out << r.segments;
        return out;
    }
};

TEST_F(CollectSearchPages, MapPathsSayWhetherTheDeviceIsAPhone)
{
    const Collect::CollectKind *gmap = Collect::kind(QStringLiteral("gmap"));
    const Collect::CollectKind *ymap = Collect::kind(QStringLiteral("ymap"));
    struct Case
    {
        const Collect::CollectKind *kind;
        bool forPhone;
        qint64 device;
        QString segment;
    };
    for (const Case &c : QList<Case>{{gmap, true, 41, "true"}, {gmap, false, 42, "false"}, {ymap, true, 43, "false"}}) {
        SCOPED_TRACE(c.kind->code.toStdString() + " " + c.segment.toStdString());
        CollectJobPage page(*c.kind, c.device, c.forPhone);
        page.resize(1000, 700);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return page.loaded(); }));
        EXPECT_EQ(page.tabs()->count(), 5);
        page.selectTab(1);
        const QString device = QString::number(c.device);
        ASSERT_TRUE(waitUntil([&] {
            return !segmentsOf(QStringLiteral("/task/query/") + c.kind->code + "/" + device).isEmpty();
        }));
        ASSERT_TRUE(settleRequests());
        const auto presets = segmentsOf(QStringLiteral("/task/preset/query/") + c.kind->code + "/" + device);
        ASSERT_FALSE(presets.isEmpty());
        EXPECT_EQ(presets.first().mid(5), (QStringList{device, c.segment}));
        const auto lists = segmentsOf(QStringLiteral("/task/query/") + c.kind->code + "/" + device);
        ASSERT_FALSE(lists.isEmpty());
        EXPECT_EQ(lists.first().mid(4), (QStringList{device, c.segment, "1", "50"}));
        // The export reads the same device's rows (none here: a warning, no file).
        const ApiPage<CollectRow> exported = run(CollectExport::exportQuery(*c.kind, c.device, 1, 2, c.forPhone)(1));
        EXPECT_TRUE(exported.ok) << exported.msg.toStdString();
        EXPECT_EQ(lastRequest().segments.mid(5, 2), (QStringList{device, c.segment}));
        // The deletes carry no device type.
        ASSERT_TRUE(run(CollectApi::exportDelAll(c.kind->code, c.device)).ok);
        EXPECT_EQ(lastRequest().segments.mid(3), (QStringList{"delall", c.kind->code, device}));
    }
}

// A job page follows a language switch while it is open, on each of its tabs, the map points,
// the keyword builders and the export among them: it shows the texts that one opened in that
// language on that tab shows.
TEST_F(CollectSearchPages, EveryTabFollowsALanguageSwitch)
{
    struct Job
    {
        const char *code;
        qint64 device;
        bool forPhone;
    };
    std::vector<std::function<QWidget *()>> screens;
    for (const Job &job : {Job{"gmap", 41, true}, Job{"google", 51, false}, Job{"facebook_post_contact", 53, false}}) {
        const Collect::CollectKind *kind = Collect::kind(QString::fromLatin1(job.code));
        ASSERT_NE(kind, nullptr) << job.code;
        for (int tab = 0; tab < 5; ++tab)
            screens.emplace_back([this, kind, job, tab] {
                auto *page = new CollectJobPage(*kind, job.device, job.forPhone);
                page->setObjectName(QStringLiteral("%1, tab %2").arg(kind->code).arg(tab));
                page->resize(1400, 800);
                page->show();
                EXPECT_TRUE(waitUntil([page] { return page->loaded(); })) << kind->code.toStdString();
                page->selectTab(tab);
                return page;
            });
    }
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

TEST_F(CollectSearchPages, TheBuilderTabStartsEmptyEachTime)
{
    const Collect::CollectKind *google = Collect::kind(QStringLiteral("google"));
    CollectJobPage page(*google, 51);
    QWidget *box = builderTab(page);
    ASSERT_TRUE(box);
    auto *builder = dynamic_cast<KeyGenBox *>(box);
    ASSERT_TRUE(builder);

    // A logo replaces the site; "Wa Link" twice adds the host once; the query shows at once.
    builder->siteField()->setText(QStringLiteral("example.org/path"));
    builder->siteButtons().at(0)->click();
    EXPECT_EQ(builder->siteField()->text(), KeyGen::sitePresets().at(0));
    builder->shortLinkButton()->click();
    builder->shortLinkButton()->click();
    EXPECT_EQ(builder->includeField()->text(), QStringLiteral(" wa.me"));
    EXPECT_EQ(builder->queryLabel()->text(), QStringLiteral("site:facebook.com intext: wa.me"));
    builder->setDialCode(60);
    EXPECT_EQ(builder->query(), QStringLiteral("site:facebook.com intext: wa.me/60"));
    builder->setDialCode(std::nullopt);
    EXPECT_EQ(builder->query(), QStringLiteral("site:facebook.com intext: wa.me"));

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    toasts.texts.clear();
    builder->copyButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.size() >= 2; }));
    EXPECT_EQ(toasts.texts, (QStringList{S::copySuccess(), S::success()}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), builder->query());

    // Away and back: a new, empty builder; an empty query copies nothing and says only the first.
    page.selectTab(1);
    page.selectTab(4);
    ASSERT_TRUE(waitUntil([&] { return page.freshTab() && page.freshTab() != box; }));
    auto *fresh = dynamic_cast<KeyGenBox *>(page.freshTab());
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->siteField()->text().isEmpty());
    EXPECT_TRUE(fresh->query().isEmpty());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    toasts.texts.clear();
    fresh->copyButton()->click();
    waitUntil([&] { return !toasts.texts.isEmpty(); });
    MvTest::spin(std::chrono::milliseconds(100)); // a second toast would show by now
    EXPECT_EQ(toasts.texts, (QStringList{S::copySuccess()}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // Any tab past the last shows the builder.
    page.selectTab(9);
    EXPECT_EQ(page.tab(), 4);
}

TEST_F(CollectSearchPages, ThePointsStayWithTheJobAndCopy)
{
    const Collect::CollectKind *ymap = Collect::kind(QStringLiteral("ymap"));
    CollectJobPage page(*ymap, 52);
    page.resize(1000, 700);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.loaded(); }));
    EXPECT_EQ(page.tabs()->tabText(4), S::countryPosition());
    page.selectTab(4);
    auto *points = dynamic_cast<MapPointsBox *>(page.freshTab());
    ASSERT_TRUE(points);
    points->choose(france());
    ASSERT_GT(points->list()->count(), 100);
    EXPECT_EQ(points->list()->item(0)->text(), QStringLiteral("latitude:46.0 longitude:2.0"));
    // A card ends with its copy mark.
    EXPECT_TRUE(dynamic_cast<TrailingIconDelegate *>(points->list()->itemDelegate()));
    const int count = points->list()->count();

    toasts.texts.clear();
    points->copyPoint(0);
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.size() >= 2; }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("46.0,2.0"));
    points->copyAll();
    EXPECT_EQ(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), count - 1);

    // Back on the tab: the same points, a field that asks again.
    page.selectTab(1);
    page.selectTab(4);
    ASSERT_TRUE(waitUntil([&] { return page.freshTab() && page.freshTab() != points; }));
    auto *again = dynamic_cast<MapPointsBox *>(page.freshTab());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->list()->count(), count);
    EXPECT_TRUE(again->countryField()->chips().isEmpty());
    // Clearing empties them; copy-all then copies nothing and says only "copy success".
    again->choose(std::nullopt);
    EXPECT_EQ(again->list()->count(), 0);
    MvTest::spin(std::chrono::milliseconds(100)); // the toasts of the copies above
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    toasts.texts.clear();
    again->copyAllButton()->click();
    waitUntil([&] { return !toasts.texts.isEmpty(); });
    MvTest::spin(std::chrono::milliseconds(100)); // a second toast would show by now
    EXPECT_EQ(toasts.texts, (QStringList{S::copySuccess()}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(CollectSearchPages, TheDeviceMenuAsksBeforeDeleting)
{
    const Collect::CollectKind *google = Collect::kind(QStringLiteral("google"));
    const auto deletes = [this] {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path == apiPath(QStringLiteral("/robot_browser_op/delete")) ? 1 : 0;
        return n;
    };
    // The company queue has no device: asked, then nothing.
    {
        auto shell = std::make_unique<CollectShellPage>(*google, 0);
        shell->show();
        ASSERT_TRUE(shell->deviceMenuButton());
        shell->deviceMenuButton()->menu()->actions().first()->trigger();
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(shell.get()) != nullptr; }));
        ConfirmDialog::current(shell.get())->yesButton()->click();
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(deletes(), 0);
    }
    // A held device: "Cancel" keeps it, "Delete" deletes it and the page stays.
    constexpr qint64 device = 777301;
    BrowserModel model;
    model.id = device;
    model.name = QStringLiteral("Search device");
    Boxes::browsers().put(device, model);
    auto shell = std::make_unique<CollectShellPage>(*google, device);
    shell->show();
    QAction *remove = shell->deviceMenuButton()->menu()->actions().first();
    EXPECT_EQ(remove->text(), S::delete_());
    // Its mark and its text are red.
    EXPECT_TRUE(MvTest::iconPaints(remove->icon(), Theme::Danger, 14));
    EXPECT_EQ(MvTest::entriesWithTextIn(shell->deviceMenuButton()->menu(), Theme::Danger), QStringList{S::delete_()});
    remove->trigger();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(shell.get()) != nullptr; }));
    ConfirmDialog::current(shell.get())->cancelButton()->click();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(deletes(), 0);
    remove->trigger();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(shell.get()) != nullptr; }));
    const auto listReads = [this] {
        return server->requestsTo(apiPath(QStringLiteral("/robot_browser_op/list/1/10000"))).size();
    };
    const qsizetype readsBefore = listReads();
    ConfirmDialog::current(shell.get())->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return deletes() == 1; }));
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(shell->isVisible());
    // Then the company's devices are read again, which drops the deleted one from the box.
    ASSERT_TRUE(waitUntil([&] { return !Boxes::browsers().contains(device); }));
    EXPECT_EQ(listReads(), readsBefore + 1);
    Boxes::browsers().remove(device);
}

TEST_F(CollectSearchPages, MapNamesOpenOnlyWebLinksAndCopyTheRest)
{
    const Collect::CollectKind *gmap = Collect::kind(QStringLiteral("gmap"));
    const Column<CollectRow> &name = gmap->columns.at(3);
    for (const QString &desc : {QStringLiteral("HTTPS://x.example"), QStringLiteral("Cafe"), QString()}) {
        CollectRow row;
        row.json = {{"title", "Kopi Corner"}, {"desc", desc}};
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        name.open(row);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Kopi Corner"));
    }
    // A row whose name is empty and whose description is no link changes nothing.
    CollectRow empty;
    empty.json = {{"title", ""}, {"desc", "x"}};
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    name.open(empty);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

// The homepage links and the bloggers' links: the list paints every named link of a row as a text
// button in the Links cell, a tap opens its address (web addresses only) and ticks nothing, and a
// row longer than the strip scrolls sideways to its last link.
class CollectYoutubeLinkCells : public CollectLinksFixture
{
};

TEST_F(CollectYoutubeLinkCells, EveryLinkIsAPaintedButtonThatOpensItsAddress)
{
    QJsonArray eight;
    for (int k = 1; k <= 7; ++k)
        eight.append(QJsonArray{QStringLiteral("Instagram profile %1").arg(k), QStringLiteral("https://a.example/%1").arg(k)});
    eight.append(QJsonArray{QStringLiteral("Script"), QStringLiteral("javascript:alert(1)")});
    const QString eightText = QString::fromUtf8(QJsonDocument(eight).toJson(QJsonDocument::Compact));
    qint64 device = 60;
    for (const char *code : {"youtube_user_link", "youtube_account"}) {
        SCOPED_TRACE(code);
        const Collect::CollectKind *kind = Collect::kind(QString::fromLatin1(code));
        ASSERT_TRUE(kind);
        ++device;
        const QJsonObject members{{"search", "/@someone"}, {"phone", ""}, {"email", ""}, {"name", "N"},
                                  {"desc", ""}, {"website", "https://www.youtube.com/@n"}, {"follows", 1},
                                  {"has_email", false}};
        QJsonObject none = members;
        none.insert("links", "[]");
        QJsonObject many = members;
        many.insert("links", eightText);
        addCollected(kind->code, device, {{"id", 9301}, {"uid", 1001}, {"at", 1000}, {"create_at", 1000}}, none);
        addCollected(kind->code, device, {{"id", 9302}, {"uid", 1001}, {"at", 1001}, {"create_at", 1001}}, many);
        CollectListPage list(*kind, device);
        list.resize(1800, 500);
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 2; }));
        EXPECT_FALSE(anyCellWidget(list.table()));
        const int first = list.model()->showCheckbox() ? 1 : 0;
        int linksColumn = -1;
        for (int c = 0; c < list.model()->typedColumns().size(); ++c)
            if (list.model()->typedColumns().at(c).label() == QLatin1String("Links"))
                linksColumn = first + c;
        ASSERT_GE(linksColumn, 0);
        int manyRow = list.state().items.at(0).id() == 9302 ? 0 : 1;
        const QModelIndex cell = list.model()->index(manyRow, linksColumn);
        const CellChips chips = cell.data(CellChipsRole).value<CellChips>();
        ASSERT_EQ(chips.chips.size(), 8) << "every link of the row is shown";
        EXPECT_EQ(chips.chips.at(0).label, QStringLiteral("Instagram profile 1"));
        EXPECT_EQ(chips.chips.at(0).tip, QStringLiteral("https://a.example/1"));
        EXPECT_EQ(chips.width, 400);
        EXPECT_FALSE(cell.data(SysTableModel::PictureRole).isValid()) << "the links are no picture to fetch";
        EXPECT_TRUE(list.model()->index(1 - manyRow, linksColumn).data(CellChipsRole).value<CellChips>().chips.isEmpty());

        QTableView *view = list.table()->view();
        view->scrollTo(cell);
        CellChipStrips *strips = list.table()->chipStrips();
        const auto place = [&](int k) {
            const QRect strip = CellChipStrips::stripRect(view->visualRect(cell), chips);
            return CellChipStrips::chipRects(strip, chips, view->font(), strips->offset(cell)).at(k).center();
        };
        links->opened.clear();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place(0));
        EXPECT_EQ(links->opened, QStringList{QStringLiteral("https://a.example/1")});
        EXPECT_FALSE(list.model()->isRowSelected(manyRow)) << "a link is not a tick";
        // The strip scrolls to its last links; the script is never opened.
        const QPoint inStrip = place(0);
        for (int i = 0; i < 40; ++i) {
            QWheelEvent wheel(inStrip, view->viewport()->mapToGlobal(inStrip), {}, {0, -120}, Qt::NoButton,
                              Qt::ShiftModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &wheel);
        }
        EXPECT_GT(strips->offset(cell), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place(6));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place(7));
        EXPECT_EQ(links->opened, (QStringList{QStringLiteral("https://a.example/1"), QStringLiteral("https://a.example/7")}));
    }
}

} // namespace
