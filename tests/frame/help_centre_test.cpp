// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/head/head_tool.h"
#include "frame/head/head_tools.h"
#include "frame/head/notice.h"
#include "frame/head/tool_head.h"
#include "frame/help/help_all_page.h"
#include "frame/help/help_all_state.h"
#include "frame/help/lang_select_page.h"
#include "generated/l10n.h"
#include "main/app_root.h"
#include "model/help_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "util/config/config.h"
#include "websocket/chat_translations.h"
#include "websocket/ws_chat.h"
#include "chat_demo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListView>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QToolButton>
#include <hall_fixture.h>
#include <language_switch.h>

using namespace HallTest;

namespace {

// Tests the help dialog, the language picker and the bell's unread count against a test server.
// Articles go from the server's state through a fetch into the settings and the box, and the page
// and the bell show what is stored there. Changes to the server's articles are therefore made
// before openHall(), because the hall fetches by itself. Tests that expect a later fetch first
// move the clock in nowMs past the cache age, without really waiting. Requests and their results
// arrive later than the call that starts them, so they are polled with waitUntil().
class HelpCentre : public HallFixture
{
protected:
    // Needs the hall to be open, since the dialog is opened over it. The result is null when no
    // such page is open, so callers assert it before use.
    HelpAllPage *openHelp()
    {
        HelpAllPage::openDialog(hall());
        return open<HelpAllPage>();
    }

    // Reads the ribbons from the model and not from the screen, so rows scrolled out of sight are
    // included, in row order.
    static QStringList ribbons(HelpAllPage *page)
    {
        QStringList out;
        for (int i = 0; i < page->list()->model()->rowCount(); ++i)
            out << page->list()->model()->index(i, 0).data(HelpAllPage::RibbonRole).toString();
        return out;
    }

    int helpRequests() const
    {
        int n = 0;
        // startsWith() adds 1 or 0 for a request. The total includes the requests made before the
        // call, so callers take it before an action and wait for it to grow.
        for (const auto &r : server->requests())
            n += r.path.startsWith(apiPath(QStringLiteral("/public/helps/")));
        return n;
    }
};

TEST_F(HelpCentre, EntriesSplitAtTheSeparator)
{
    struct Case
    {
        const char *entry;
        const char *id;
        const char *title;
    };
    // The second entry splits into "8", "A ", " B" and "tag": the title is only the second piece,
    // and its trailing space is kept. An entry without a separator is all id and has an empty
    // title.
    const Case cases[] = {
        {"7||Getting started||guide", "7", "Getting started"},
        {"8||A || B||tag", "8", "A "},
        {"9||No tag", "9", "No tag"},
        {"10", "10", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        const HelpAllState::Row row = HelpAllState::parseEntry(QString::fromUtf8(c.entry));
        EXPECT_EQ(row.id, QString::fromUtf8(c.id));
        EXPECT_EQ(row.title, QString::fromUtf8(c.title));
    }
}

TEST_F(HelpCentre, NothingStoredShowsBothEmptyTexts)
{
    // Down from the start: the hall's own fetch of the notices stores nothing either.
    server->setFault(QStringLiteral("GET /public/helps/<app>"), Standin::Fault::envelope(500, QStringLiteral("down")));
    openHall();
    HelpAllPage *page = openHelp();
    ASSERT_TRUE(page);
    // Nothing is expected to appear, so there is no condition to wait for; the pause gives the
    // failing fetch time to do harm if it could.
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_FALSE(page->listShown());
    EXPECT_EQ(page->listEmptyText(), S::selCate());
    EXPECT_FALSE(page->articleShown());
    EXPECT_EQ(page->articleEmptyText(), S::noContent());
    EXPECT_TRUE(toastText().isEmpty()) << "a failed fetch at opening shows nothing";

    // A selected article whose content is not stored still shows "No content yet".
    Settings::helpSel.set(QStringLiteral("404"));
    settle();
    EXPECT_FALSE(page->articleShown());
}

// An article is rendered from its Markdown; HTML inside it is shown as written, never as markup.
TEST_F(HelpCentre, ArticleHtmlIsShownAsText)
{
    openHall();
    settleScreenWork();
    HelpModel help;
    help.id = 77;
    help.title = QStringLiteral("Markup");
    help.lang = QStringLiteral("en");
    help.text = QStringLiteral("**Bold** and <b>raw</b> <img src=\"file:///etc/hostname\">");
    // The article goes straight into the box, without the server. Its topic is made from the id,
    // and the same id as text in helpSel is what makes the page show it with no click.
    Settings::box().put(Topic::helpContent(help.id), QVariant::fromValue(help));
    Settings::helpSel.set(QStringLiteral("77"));
    HelpAllPage *page = openHelp();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->articleShown(); }));
    const QString shown = page->article()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Bold and"))) << shown.toStdString();
    // A tag read as HTML would vanish from the plain text, and an image would become a placeholder
    // character. Finding both spelled out shows that they were kept as text, while the missing
    // asterisks around "Bold" show that the Markdown was rendered.
    EXPECT_TRUE(shown.contains(QStringLiteral("<b>raw</b>"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("<img"))) << shown.toStdString();
}

TEST_F(HelpCentre, OpeningAnArticleMarksItReadAndShowsIt)
{
    openHall();
    auto *notice = hall()->toolHead()->findChild<NoticeIcon *>();
    ASSERT_TRUE(notice);
    HelpAllPage *page = openHelp();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->listShown(); }));
    const int offered = page->list()->model()->rowCount();
    // With two or more articles, opening one leaves others unread, so the bell must go down by
    // exactly one and not simply be cleared.
    ASSERT_GE(offered, 2);
    EXPECT_EQ(ribbons(page), QStringList(offered, S::unread()));
    ASSERT_TRUE(waitUntil([&] { return notice->count() == offered; }));

    const QModelIndex first = page->list()->model()->index(0, 0);
    // The id is copied out before the click because a plain model index must not be relied on once
    // the model changes. For the same reason the later checks ask the model for a new index.
    const QString id = first.data(HelpAllPage::IdRole).toString();
    // Emitting the signal runs what the page has connected to it, without depending on where the
    // row lies on screen.
    Q_EMIT page->list()->clicked(first);
    ASSERT_TRUE(waitUntil([&] { return page->articleShown(); }));
    EXPECT_EQ(Settings::helpSel.get(), id);
    EXPECT_EQ(Settings::helpRead.get(), QStringList{id});
    EXPECT_EQ(ribbons(page).first(), S::readed());
    EXPECT_TRUE(page->list()->model()->index(0, 0).data(HelpAllPage::SelectedRole).toBool());
    EXPECT_EQ(notice->count(), offered - 1);
    // The Markdown is rendered: the heading's marks are gone.
    EXPECT_TRUE(page->article()->toPlainText().startsWith(QStringLiteral("Getting started")));
    EXPECT_FALSE(page->article()->toPlainText().contains(QLatin1Char('#')));

    // Opening it again changes nothing.
    Q_EMIT page->list()->clicked(page->list()->model()->index(0, 0));
    settle();
    EXPECT_EQ(Settings::helpRead.get(), QStringList{id});
    EXPECT_EQ(notice->count(), offered - 1);

    // The close button ends the dialog; the marks stay in the settings for the next opening.
    PopupDialog *dialog = PopupDialog::of(page);
    dialog->findChild<QToolButton *>(QStringLiteral("close"))->click();
    EXPECT_FALSE(dialog->isOpen());
    HelpAllPage *again = openHelp();
    ASSERT_TRUE(again);
    // Checked without a wait: the selection and the article are already stored, so the reopened
    // page shows them at once.
    EXPECT_TRUE(again->articleShown());
    EXPECT_EQ(ribbons(again).first(), S::readed());
}

// A list scrolled down stays where it is while the language switches and when an article is opened
// from it; its read marks read in the new language.
TEST_F(HelpCentre, TheListKeepsItsScrollThroughASwitchAndAnOpening)
{
    // A copy of an existing article serves as the pattern, with only the id and title changed. The
    // loop adds 40 of them, so more than 40 rows below means that the added ones and at least one
    // original have arrived.
    QJsonObject help = server->state().helps.first();
    for (int id = 100; id < 140; ++id) {
        help[QStringLiteral("id")] = id;
        help[QStringLiteral("title")] = QStringLiteral("Article %1").arg(id);
        server->state().helps << help;
    }
    openHall();
    HelpAllPage *page = openHelp();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->listShown() && page->list()->model()->rowCount() > 40; }));
    QScrollBar *bar = page->list()->verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0; }));
    settle();
    // Halfway down, a jump to either end would change the value.
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    MvTest::afterEachSwitch([&] {
        settle();
        EXPECT_EQ(bar->value(), scrolled);
        // S::unread() is evaluated after the switch, so the ribbon is compared with the text of
        // the new language.
        EXPECT_EQ(ribbons(page).last(), S::unread());
    });
    // The last row lies at the end of the list while the view is halfway, so a list that scrolled
    // to the opened row would move the bar.
    const QModelIndex last = page->list()->model()->index(page->list()->model()->rowCount() - 1, 0);
    Q_EMIT page->list()->clicked(last);
    ASSERT_TRUE(waitUntil([&] { return page->articleShown(); }));
    settle();
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(ribbons(page).last(), S::readed());
}

TEST_F(HelpCentre, TheArticleShownFollowsALanguageSwitch)
{
    QJsonObject vietnamese = server->state().helps.first();
    // The copy keeps this id and changes only the language and texts, which makes it the same
    // article in Vietnamese. The selection by id can then stay as it is through the switch.
    ASSERT_EQ(vietnamese.value(QStringLiteral("id")).toInt(), 1);
    vietnamese[QStringLiteral("lang")] = QStringLiteral("vi");
    vietnamese[QStringLiteral("title")] = QStringLiteral("Bắt đầu");
    vietnamese[QStringLiteral("text")] = QStringLiteral("Bắt đầu: thêm một thiết bị.");
    server->state().helps << vietnamese;
    QObject root;
    // Connects the language key to applyLanguage(), so that choosing a language in the picker
    // changes the texts in use. It is registered before the key is set, so that a change made by
    // that line is heard too.
    Settings::lang.listen(&root, [] { AppRoot::applyLanguage(); });
    Settings::lang.set(QStringLiteral("en"));
    openHall();
    HelpAllPage *page = openHelp();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->listShown(); }));
    Q_EMIT page->list()->clicked(page->list()->model()->index(0, 0));
    ASSERT_TRUE(waitUntil([&] { return page->article()->toPlainText().startsWith(QStringLiteral("Getting started")); }));

    nowMs += 10'000; // past the fetch's cache age
    HeadTools::openLanguagePicker(hall());
    LangSelectPage *picker = open<LangSelectPage>();
    ASSERT_TRUE(picker);
    picker->findChild<QAbstractButton *>(QStringLiteral("vi"))->click();
    // The article is not clicked again; the open page has to bring in the other language by
    // itself.
    EXPECT_TRUE(waitUntil([&] { return page->article()->toPlainText().startsWith(QStringLiteral("Bắt đầu")); }))
        << page->article()->toPlainText().toStdString();
}

TEST_F(HelpCentre, ShortCodesInAnArticleShowTheirEmoji)
{
    server->state().helps.first()[QStringLiteral("text")] = QStringLiteral("Ready :tada: type `:tada:`");
    openHall();
    HelpAllPage *page = openHelp();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->listShown(); }));
    Q_EMIT page->list()->clicked(page->list()->model()->index(0, 0));
    ASSERT_TRUE(waitUntil([&] { return page->articleShown(); }));
    // The first short code becomes the emoji. The second stands in a Markdown code span, so it
    // stays as typed and only its backticks disappear.
    EXPECT_EQ(page->article()->toPlainText(), QStringLiteral(u"Ready 🎉 type :tada:"));
}

TEST_F(HelpCentre, ArticleLinksOpenOnlyWebAndMail)
{
    openHall();
    HelpAllPage *page = openHelp();
    ASSERT_TRUE(page);
    const QString home = Config::webHost();
    Q_EMIT page->article()->anchorClicked(QUrl(QStringLiteral("https://help.example/a")));
    Q_EMIT page->article()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    Q_EMIT page->article()->anchorClicked(QUrl());
    // Three clicks leave two opened links: the web link as it is, nothing for the file link, and
    // the web host's page for the empty one.
    EXPECT_EQ(links->opened, (QStringList{QStringLiteral("https://help.example/a"), QUrl(home).toString()}));
}

TEST_F(HelpCentre, FailedRefreshKeepsTheListAndSaysWhy)
{
    openHall();
    HelpAllPage *page = openHelp();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->listShown(); }));
    const int rows = page->list()->model()->rowCount();
    // The fault is set only after the list has loaded, so it is the refresh that fails. Set
    // earlier, there would be no rows to keep.
    server->setFault(QStringLiteral("GET /public/helps/<app>"), Standin::Fault::envelope(500, QStringLiteral("help down")));
    nowMs += 10'000; // past the refresh's cache age
    // Waits for the whole refresh to end, so the message and the rows read next are its final
    // result.
    MvTest::waitTask(page->onRefresh());
    EXPECT_TRUE(toastText().contains(QStringLiteral("help down"))) << toastText().toStdString();
    EXPECT_EQ(page->list()->model()->rowCount(), rows);
}

TEST_F(HelpCentre, LanguageSwitchRetranslatesInPlaceAndKeepsStacks)
{
    // What the root does with the key.
    QObject root;
    Settings::lang.listen(&root, [] { AppRoot::applyLanguage(); });
    Settings::lang.set(QStringLiteral("en"));
    openHall();
    router->go(QStringLiteral("/center/info"));
    // go() followed by push() leaves two entries in branch 10, and the next go() moves on to
    // branch 3. The switches below must therefore also preserve the stack of a branch that is not
    // showing.
    router->push(QStringLiteral("/center/info/manager"));
    router->go(QStringLiteral("/browser_info"));
    ASSERT_TRUE(waitUntil([&] { return router->currentBranch() == 3; }));
    // Copies the locations out as text, so that the stacks before and after a switch can be
    // compared by value.
    const auto stacks = [&] {
        QList<QStringList> out;
        for (int branch = 0; branch <= 10; ++branch) {
            QStringList locations;
            for (const Router::Entry &e : router->stack(branch))
                locations << e.location;
            out << locations;
        }
        return out;
    };
    const QList<QStringList> before = stacks();
    ASSERT_EQ(before.at(10).size(), 2);
    Hall *frame = hall();
    HeadTool *quick = nullptr;
    for (HeadTool *tool : frame->toolHead()->findChildren<HeadTool *>())
        if (tool->caption() == S::quickMenu())
            quick = tool;
    // The tool is found by its caption in the current language, and the pointer is kept. After a
    // switch this same widget must show the new text; a search by the old caption would no longer
    // find it.
    ASSERT_TRUE(quick);

    struct Case
    {
        const char *code;
        const char *locale;
    };
    // Korean comes twice on purpose: the second time it is already in use, yet the picker must
    // still close and the articles must still be fetched. English comes last because the tick
    // check after the loop expects it.
    for (const Case c : {Case{"vi", "vi_VN"}, Case{"ko", "ko_KR"}, Case{"ko", "ko_KR"}, Case{"en", "en"}}) {
        SCOPED_TRACE(c.code);
        const int fetches = helpRequests();
        nowMs += 10'000; // past the fetch's cache age
        HeadTools::openLanguagePicker(frame);
        LangSelectPage *picker = open<LangSelectPage>();
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->rows().size(), 5);
        QAbstractButton *row = picker->findChild<QAbstractButton *>(QString::fromLatin1(c.code));
        ASSERT_TRUE(row);
        row->click();
        // There is no wait here, so the click itself must have closed the picker.
        EXPECT_FALSE(open<LangSelectPage>()) << "the picker closes, also for the language in use";
        ASSERT_TRUE(waitUntil([&] { return S::currentLocaleName() == QLatin1String(c.locale); }));
        EXPECT_EQ(Settings::lang.get(), QString::fromLatin1(c.code)) << "the bare language code is stored";
        EXPECT_EQ(quick->caption(), S::quickMenu());
        EXPECT_EQ(hall(), frame) << "the hall is not rebuilt";
        EXPECT_EQ(stacks(), before);
        ASSERT_TRUE(waitUntil([&] { return helpRequests() > fetches; })) << "the articles are fetched again";
    }

    // The picker ticks the language in use.
    HeadTools::openLanguagePicker(frame);
    LangSelectPage *picker = open<LangSelectPage>();
    ASSERT_TRUE(picker);
    // Every row is compared, so a tick on another language fails as well as a missing one on
    // English. The rows carry the language code as their object name.
    for (QAbstractButton *row : picker->rows())
        EXPECT_EQ(row->findChild<QCheckBox *>()->isChecked(), row->objectName() == QLatin1String("en"));
}

// A language chosen in the picker asks again for the translations of the chat that is open, in the
// chat's own language; with no chat open nothing is asked.
TEST_F(HelpCentre, ChoosingALanguageAsksTheOpenChatsTranslationsAgain)
{
    QStringList asked;
    ChatTranslations::setSender(
        [&asked](const QList<TranslationRequests::Wanted> &texts, const QString &, const QString &chatId) {
            asked << chatId;
            return int(texts.size());
        });
    // The sender holds a reference to the local list. The guard is declared after the list and so
    // runs before it is destroyed, also when a failed assertion leaves the test early.
    const auto restore = qScopeGuard([] { ChatTranslations::setSender({}); });
    openHall();

    const QString chatKey = QStringLiteral("302:15555550200");
    ChatDemo::putIncomingText(QStringLiteral("15555550200"), QStringLiteral("hello there"));

    // In the second pass Vietnamese is already the stored language, so the translations must be
    // asked for even though the choice changes nothing.
    for (const QString &chat : {QString(), chatKey}) {
        SCOPED_TRACE(chat.toStdString());
        WsChat::currentChat.set(chat);
        settleScreenWork();
        // Changing the current chat may itself ask for translations. Clearing the list once that
        // work has settled leaves only what the picker causes.
        asked.clear();
        HeadTools::openLanguagePicker(hall());
        LangSelectPage *picker = open<LangSelectPage>();
        ASSERT_TRUE(picker);
        picker->findChild<QAbstractButton *>(QStringLiteral("vi"))->click();
        EXPECT_EQ(Settings::lang.get(), QStringLiteral("vi"));
        settleScreenWork();
        EXPECT_EQ(asked, chat.isEmpty() ? QStringList() : QStringList{Topic::chatLang(chat)});
    }
}

// The bell counts the notices on offer from the hall's first frame; a switch of the language brings
// that language's articles (English where it has none) and changes no read mark: a notice read in
// English stays read, and the Chinese article, a notice of its own, counts until it is opened.
TEST_F(HelpCentre, BellCountsFromTheStartAndASwitchChangesNoReadMark)
{
    QObject root;
    Settings::lang.listen(&root, [] { AppRoot::applyLanguage(); });
    Settings::lang.set(QStringLiteral("en"));
    openHall();
    auto *bell = hall()->toolHead()->findChild<NoticeIcon *>();
    ASSERT_TRUE(bell);
    ASSERT_TRUE(waitUntil([&] { return bell->count() == 2; })) << "the bell counts before any switch: " << bell->count();

    // Marks the article as read without a help page being open, so the bell has to follow the
    // stored marks alone.
    HelpAllState::open(QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return bell->count() == 1; }));

    struct Case
    {
        const char *code;
        QStringList offered;
        int count;
    };
    // Only id 1 is read all through the loop. Offers of 1 and 2 leave 2 unread, and the Chinese
    // offer leaves 4, so the count is 1 each time; the offered ids are what tell the cases apart.
    const Case cases[] = {
        {"ms", {QStringLiteral("1"), QStringLiteral("2")}, 1}, // no Malay articles: the English ones
        {"zh", {QStringLiteral("4")}, 1},
        {"en", {QStringLiteral("1"), QStringLiteral("2")}, 1},
        {"vi", {QStringLiteral("1"), QStringLiteral("2")}, 1},
        {"en", {QStringLiteral("1"), QStringLiteral("2")}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        nowMs += 10'000; // past the fetch's cache age
        const int fetches = helpRequests();
        HeadTools::openLanguagePicker(hall());
        LangSelectPage *picker = open<LangSelectPage>();
        ASSERT_TRUE(picker);
        picker->findChild<QAbstractButton *>(QString::fromLatin1(c.code))->click();
        // Both conditions are needed. The Malay case offers the same ids as the English state
        // before it, so the ids alone would match at once, before anything had been fetched.
        ASSERT_TRUE(waitUntil([&] { return helpRequests() > fetches && Settings::helpIds.get() == c.offered; }))
            << Settings::helpIds.get().join(QLatin1Char(',')).toStdString();
        settle();
        EXPECT_EQ(Settings::helpRead.get(), QStringList{QStringLiteral("1")});
        EXPECT_EQ(bell->count(), c.count);
    }
    // The last case left 1 and 2 on offer with 1 read, so opening 2 brings the count to 0 and the
    // badge must go.
    HelpAllState::open(QStringLiteral("2"));
    EXPECT_TRUE(waitUntil([&] { return !bell->badgeShown(); }));
}

} // namespace
