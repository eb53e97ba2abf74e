// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_website.h"
#include "app_fixture.h"
#include "generated/l10n.h"
#include "kit/form/form_builder.h"
#include "kit/widgets/toggle_switch.h"
#include "page/routes/screen_registry.h"
#include "page/webchat/webchat_form.h"
#include "page/webchat/webchat_pages.h"
#include "toast_log.h"
#include "util/config/deployment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

TEST(WebsiteAdminRules, ScriptAddressAndAccountNumbers)
{
    Deployment deployment = Deployment::current();
    deployment.webHost = QStringLiteral("http://web.example:8080/app");
    Deployment::setCurrent(deployment);
    EXPECT_EQ(WebsiteAdmin::scriptAddress(57), QStringLiteral("https://web.example/chat/parlo.js?u=57"));

    struct Case
    {
        const char *text;
        qint64 phone;
    };
    const QList<Case> cases = {
        {"+15555550101", 15555550101}, {" 8613912345678 ", 8613912345678}, {"1-555", 0}, {"", 0}, {"0", 0}, {"abc", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WebsiteUserManagerPage::phoneOf(QString::fromUtf8(c.text)), c.phone);
    }
}

// The add form's reply by kind: only the current kind's content goes, and a picture needs its key.
TEST(WebsiteAdminRules, ReplyOfTheForm)
{
    const QJsonObject image{{QStringLiteral("md5"), QStringLiteral("abc123")}, {QStringLiteral("name"), QStringLiteral("a.png")}};
    struct Case
    {
        const char *name;
        QJsonObject form;
        bool complete;
        const char *replay;
    };
    const QList<Case> cases = {
        {"empty", {}, false, ""},
        {"text", {{"keyword", "price"}, {"content", "See the list"}}, true, "See the list"},
        {"text without content", {{"keyword", "price"}, {"image", image}}, false, ""},
        {"image without file, content kept", {{"keyword", "k"}, {"rtype", "img"}, {"content", "hidden"}}, false, ""},
        {"image", {{"keyword", "k"}, {"rtype", "img"}, {"content", "hidden"}, {"image", image}}, true, "abc123"},
        {"image without key", {{"keyword", "k"}, {"rtype", "img"}, {"image", QJsonObject{{"md5", ""}}}}, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = WebsiteReplayManagerPage::replyOf(21, c.form);
        ASSERT_EQ(reply.has_value(), c.complete);
        if (reply) {
            EXPECT_EQ(reply->replay, QString::fromUtf8(c.replay));
            EXPECT_EQ(reply->websiteId, 21);
            EXPECT_EQ(reply->id, 0);
        }
    }
}

class WebchatAdmin : public AppTest::AppFixture
{
protected:
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        AppFixture::TearDown();
    }

    // From here on the toasts are logged in `toasts`.
    void watchToasts() { qApp->installEventFilter(&toasts); }

    // Signed in, with the sites stored.
    void signInWithSites()
    {
        signIn();
        ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteList(0)).ok);
    }

    template<typename Page>
    static std::unique_ptr<Page> open(Page *page)
    {
        std::unique_ptr<Page> owned(page);
        owned->resize(1200, 700);
        owned->show();
        return owned;
    }

    template<typename T>
    bool loaded(ListPage<T> *list, int rows)
    {
        return waitUntil([&] { return list->state().items.size() == rows; });
    }

    QList<Standin::LoggedRequest> posts(const QString &pathPart) const
    {
        QList<Standin::LoggedRequest> out;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.method == QStringLiteral("POST") && r.path.contains(pathPart) && r.status != 0)
                out << r;
        return out;
    }

    static void tick(auto *list, int row)
    {
        for (auto &item : list->state().items)
            item.selected = false;
        list->state().items[row].selected = true;
    }

    static void setText(WebchatFormPage *form, const QString &id, const QString &text)
    {
        form->form().state->setValue(id, text);
    }

    // The pushed form on top of a page's stack.
    static WebchatFormPage *topForm(SubScreenStack *stack) { return qobject_cast<WebchatFormPage *>(stack->top()); }

    // Site 22 of the stand-in administered by someone else.
    void giveSite22Away()
    {
        for (QJsonObject &site : server.state().tables[QStringLiteral("websites")])
            if (site.value(QStringLiteral("id")).toInteger() == 22)
                site.insert(QStringLiteral("admin_id"), 9); // someone else's
    }

    // The seats of a site, reached by its address.
    static std::unique_ptr<WebsiteUserManagerPage> openSeats(qint64 websiteId)
    {
        RouteState route;
        route.arguments.insert(QStringLiteral("websiteId"), websiteId);
        return open(qobject_cast<WebsiteUserManagerPage *>(
            ScreenRegistry::instance().build(QStringLiteral("WebsiteUserManagerPage"), route)));
    }

    // The row of the seat of that id; -1 when it is not listed.
    static int rowOf(WebsiteUserManagerPage *page, qint64 id)
    {
        for (int i = 0; i < page->list()->state().items.size(); ++i)
            if (page->list()->state().items.at(i).id == id)
                return i;
        return -1;
    }

    ToastLog toasts;
};

// Sites: create (incomplete first), copy the script address, change, delete; the administrator
// rule refuses a site of another administrator where each call is made.
TEST_F(WebchatAdmin, SitesCreateChangeDeleteAndTheAdministratorRule)
{
    giveSite22Away();
    signIn();
    auto page = open(qobject_cast<WebsiteManagerPage *>(
        ScreenRegistry::instance().build(QStringLiteral("WebsiteManagerPage"), RouteState())));
    ASSERT_TRUE(page);
    ASSERT_TRUE(loaded(page->list(), 2));
    watchToasts();

    // Someone else's site: change, delete and the seats are refused; the address and replies are not.
    tick(page->list(), 1);
    page->change();
    MvTest::waitTask(page->remove());
    page->openSeats();
    EXPECT_EQ(toasts.texts.count(S::websiteNoManager()), 3);
    EXPECT_EQ(page->depth(), 0);
    EXPECT_TRUE(posts(QStringLiteral("/website/del/")).isEmpty());
    page->copyAddress();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("/chat/parlo.js?u=700022")));
    page->openReplies();
    EXPECT_EQ(page->depth(), 1);
    page->pop();

    // Nothing ticked, or two: the action says so and does nothing.
    for (auto &item : page->list()->state().items)
        item.selected = true;
    toasts.texts.clear();
    page->change();
    EXPECT_EQ(toasts.texts, QStringList{S::c53()});

    // Create: incomplete, then complete (empty optional texts go as empty texts).
    page->create();
    WebchatFormPage *form = topForm(page.get());
    ASSERT_NE(form, nullptr);
    // Between the required texts and the optional ones, the caption "Optional" over a rule, with
    // nothing to type there.
    EXPECT_EQ(form->findChildren<QLineEdit *>().size(), 6);
    bool captioned = false;
    for (const QLabel *label : form->findChildren<QLabel *>())
        captioned |= label->text() == S::op();
    EXPECT_TRUE(captioned);
    setText(form, QStringLiteral("website"), QStringLiteral("   "));
    setText(form, QStringLiteral("title"), QStringLiteral("Cafe"));
    setText(form, QStringLiteral("nick"), QStringLiteral("Ann"));
    setText(form, QStringLiteral("bio"), QStringLiteral("Hi"));
    toasts.texts.clear();
    MvTest::waitTask(form->save());
    EXPECT_EQ(toasts.texts, QStringList{S::pifm()}) << "no avatar yet";
    EXPECT_TRUE(posts(QStringLiteral("/website/add")).isEmpty());
    form->form().state->setValue(QStringLiteral("avatar"), QJsonObject{{QStringLiteral("md5"), QStringLiteral("d41d8")},
                                                                       {QStringLiteral("name"), QStringLiteral("a.png")}});
    MvTest::waitTask(form->save());
    ASSERT_EQ(posts(QStringLiteral("/website/add")).size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(posts(QStringLiteral("/website/add")).first().body).object();
    EXPECT_EQ(body.value(QStringLiteral("website")).toString(), QStringLiteral("   ")) << "sent as typed";
    EXPECT_EQ(body.value(QStringLiteral("avatar")).toString(), QStringLiteral("d41d8"));
    EXPECT_TRUE(body.contains(QStringLiteral("whatsapp")) && body.value(QStringLiteral("email")).toString().isEmpty());
    ASSERT_TRUE(loaded(page->list(), 3)) << "the list reloads once the form has gone";
    EXPECT_EQ(page->depth(), 0);

    // Change the new site: an emptied title is refused; a new title is saved.
    const int created = int(page->list()->state().items.size()) - 1;
    tick(page->list(), created);
    page->change();
    form = topForm(page.get());
    ASSERT_NE(form, nullptr);
    setText(form, QStringLiteral("title"), QString());
    toasts.texts.clear();
    MvTest::waitTask(form->save());
    EXPECT_EQ(toasts.texts, QStringList{S::pifm()});
    setText(form, QStringLiteral("title"), QStringLiteral("Cafe 2"));
    MvTest::waitTask(form->save());
    ASSERT_TRUE(waitUntil([&] {
        return page->depth() == 0 && page->list()->state().items.size() == 3
               && page->list()->state().items.last().title == QStringLiteral("Cafe 2");
    }));

    // Delete it.
    tick(page->list(), 2);
    MvTest::waitTask(page->remove());
    EXPECT_EQ(posts(QStringLiteral("/website/del/")).size(), 1);
    ASSERT_TRUE(loaded(page->list(), 2));
}

// The seats and the replies of a site, pushed from the site list under its back bar, open their
// forms over the whole stack: the form's own way back is the only one shown, and it leads back to
// the list the form was opened from, which reloads once a save has closed the form.
TEST_F(WebchatAdmin, FormsOverAPushedListShowOneWayBack)
{
    ASSERT_NO_FATAL_FAILURE(signInWithSites());
    auto page = open(qobject_cast<WebsiteManagerPage *>(
        ScreenRegistry::instance().build(QStringLiteral("WebsiteManagerPage"), RouteState())));
    ASSERT_TRUE(loaded(page->list(), 2));
    int site21 = -1;
    for (int i = 0; i < page->list()->state().items.size(); ++i)
        if (page->list()->state().items.at(i).id == 21)
            site21 = i;
    ASSERT_GE(site21, 0);
    const auto shownBacks = [&] {
        int shown = 0;
        for (const QAbstractButton *b : page->findChildren<QAbstractButton *>())
            if ((b->objectName() == QStringLiteral("subScreenBack") || b->objectName() == QStringLiteral("back"))
                && b->isVisible())
                ++shown;
        return shown;
    };
    const auto check = [&]<typename Pushed>(const char *name, void (WebsiteManagerPage::*pushList)(),
                                            void (Pushed::*openForm)()) {
        SCOPED_TRACE(name);
        tick(page->list(), site21);
        (page.get()->*pushList)();
        auto *pushed = page->findChild<Pushed *>();
        ASSERT_NE(pushed, nullptr);
        ASSERT_TRUE(waitUntil([&] { return pushed->isVisible() && shownBacks() == 1; })) << "the list's back bar";
        (pushed->*openForm)();
        auto *form = topForm(page.get());
        ASSERT_NE(form, nullptr) << "over the site list's stack";
        ASSERT_TRUE(waitUntil([&] { return form->isVisible(); }));
        EXPECT_EQ(shownBacks(), 1);
        // The form's title bar as every other: the arrow mark alone, "Save" with its mark.
        auto *back = form->findChild<QPushButton *>(QStringLiteral("back"));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->text().isEmpty());
        EXPECT_FALSE(back->icon().isNull());
        EXPECT_EQ(form->saveButton()->text(), S::save());
        EXPECT_FALSE(form->saveButton()->icon().isNull());
        back->click();
        ASSERT_TRUE(waitUntil([&] { return pushed->isVisible(); })) << "back to the pushed list";
        EXPECT_EQ(page->depth(), 1);
        page->pop();
        ASSERT_TRUE(waitUntil([&] { return page->findChild<Pushed *>() == nullptr; }));
    };
    check("seats", &WebsiteManagerPage::openSeats, &WebsiteUserManagerPage::add);
    check("replies", &WebsiteManagerPage::openReplies, &WebsiteReplayManagerPage::add);

    // A reply saved from the form reloads the reply list beneath it.
    tick(page->list(), site21);
    page->openReplies();
    auto *replies = page->findChild<WebsiteReplayManagerPage *>();
    ASSERT_NE(replies, nullptr);
    ASSERT_TRUE(loaded(replies->list(), 1));
    replies->add();
    WebchatFormPage *form = topForm(page.get());
    ASSERT_NE(form, nullptr);
    setText(form, QStringLiteral("keyword"), QStringLiteral("ship"));
    setText(form, QStringLiteral("content"), QStringLiteral("We ship worldwide"));
    MvTest::waitTask(form->save());
    ASSERT_TRUE(loaded(replies->list(), 2));
    EXPECT_EQ(page->depth(), 1);
}

// Seats: the account must read as a number, a seat is deleted by its holder, the list marks the
// signed-in user's own seat.
TEST_F(WebchatAdmin, SeatsAddAndDelete)
{
    ASSERT_NO_FATAL_FAILURE(signInWithSites());
    auto page = openSeats(21);
    ASSERT_TRUE(page);
    ASSERT_TRUE(loaded(page->list(), 2));
    watchToasts();

    page->add();
    WebchatFormPage *form = topForm(page.get());
    ASSERT_NE(form, nullptr);
    setText(form, QStringLiteral("phone"), QStringLiteral("1-555"));
    setText(form, QStringLiteral("nick"), QStringLiteral("Cara"));
    setText(form, QStringLiteral("bio"), QStringLiteral("Nights"));
    form->form().state->setValue(QStringLiteral("avatar"), QJsonObject{{QStringLiteral("md5"), QStringLiteral("c0ffee")},
                                                                       {QStringLiteral("name"), QStringLiteral("c.png")}});
    MvTest::waitTask(form->save());
    EXPECT_EQ(toasts.texts, QStringList{S::pifm()});
    setText(form, QStringLiteral("phone"), QStringLiteral("+15555550109"));
    MvTest::waitTask(form->save());
    ASSERT_EQ(posts(QStringLiteral("/website/user/add")).size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(posts(QStringLiteral("/website/user/add")).first().body).object();
    EXPECT_EQ(body.value(QStringLiteral("phone")).toInteger(), 15555550109);
    EXPECT_TRUE(body.value(QStringLiteral("phone")).isDouble()) << "a JSON number";
    ASSERT_TRUE(loaded(page->list(), 3));

    // Bob's seat (id 2) goes by its holder, 1002.
    const int bob = rowOf(page.get(), 2);
    ASSERT_GE(bob, 0);
    tick(page->list(), bob);
    MvTest::waitTask(page->remove());
    ASSERT_EQ(posts(QStringLiteral("/website/user/del/")).size(), 1);
    EXPECT_TRUE(posts(QStringLiteral("/website/user/del/")).first().path.endsWith(QStringLiteral("/del/21/1002")));
    ASSERT_TRUE(loaded(page->list(), 2));
}

// Changing a seat: the form opens with the seat's texts and finds its stored avatar by its key; an
// emptied nickname is refused, a new one saved by the seat's own id, and the list reloads. On a
// site someone else administers, every seat action is refused where it is called, with nothing sent.
TEST_F(WebchatAdmin, SeatChangeAndTheAdministratorRule)
{
    const QString avatar = QStringLiteral("5d41402abc4b2a76b9719d911017c592");
    for (QJsonObject &seat : server.state().tables[QStringLiteral("website_users")])
        if (seat.value(QStringLiteral("id")).toInteger() == 2)
            seat.insert(QStringLiteral("avatar"), avatar);
    server.state().store.files.append(QJsonObject{{"id", 77}, {"uid", 1001}, {"md5", avatar}, {"ext", "png"},
                                                  {"name", "bob.png"}, {"path", QStringLiteral("1001/%1/bob.png").arg(avatar)},
                                                  {"size", 68}, {"create_at", 1767225600}, {"update_at", 1767225600},
                                                  {"did", 0}, {"dtype", 0}, {"ftype", 1}, {"public", false}});
    giveSite22Away();
    ASSERT_NO_FATAL_FAILURE(signInWithSites());
    auto page = openSeats(21);
    ASSERT_TRUE(page);
    ASSERT_TRUE(loaded(page->list(), 2));
    watchToasts();

    const int bob = rowOf(page.get(), 2);
    ASSERT_GE(bob, 0);
    tick(page->list(), bob);
    page->change();
    WebchatFormPage *form = topForm(page.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->form().state->value(QStringLiteral("nick")).toString(), QStringLiteral("Bob"));
    EXPECT_EQ(form->form().state->value(QStringLiteral("bio")).toString(), QStringLiteral("Support"));
    ASSERT_TRUE(waitUntil([&] {
        return form->form().state->value(QStringLiteral("avatar")).toObject().value(QStringLiteral("md5")).toString()
               == avatar;
    })) << "the stored avatar was found by its key";
    setText(form, QStringLiteral("nick"), QString());
    MvTest::waitTask(form->save());
    EXPECT_EQ(toasts.texts, QStringList{S::pifm()});
    EXPECT_TRUE(posts(QStringLiteral("/website/user/change")).isEmpty());
    setText(form, QStringLiteral("nick"), QStringLiteral("Robert"));
    MvTest::waitTask(form->save());
    ASSERT_EQ(posts(QStringLiteral("/website/user/change")).size(), 1);
    const QJsonObject body =
        QJsonDocument::fromJson(posts(QStringLiteral("/website/user/change")).first().body).object();
    EXPECT_EQ(body.value(QStringLiteral("id")).toInteger(), 2);
    EXPECT_EQ(body.value(QStringLiteral("web_id")).toInteger(), 21);
    EXPECT_EQ(body.value(QStringLiteral("avatar")).toString(), avatar);
    ASSERT_TRUE(waitUntil([&] {
        return page->depth() == 0 && page->list()->state().items.size() == 2
               && std::any_of(page->list()->state().items.cbegin(), page->list()->state().items.cend(),
                              [](const WebsiteUserModel &s) { return s.nick == QStringLiteral("Robert"); });
    })) << "the form went and the list reloaded";

    // Someone else's site, reached by its address: the seats show, no action goes through.
    auto foreign = openSeats(22);
    ASSERT_TRUE(foreign);
    ASSERT_TRUE(loaded(foreign->list(), 1));
    tick(foreign->list(), 0);
    toasts.texts.clear();
    foreign->add();
    foreign->change();
    MvTest::waitTask(foreign->remove());
    EXPECT_EQ(toasts.texts.count(S::websiteNoManager()), 3);
    EXPECT_EQ(foreign->depth(), 0);
    EXPECT_TRUE(posts(QStringLiteral("/website/user/del/")).isEmpty());
}

// The seat list heads its columns in order, the avatar a round picture; the reply list shows a
// text reply's text and an image reply's picture in place of its key, in rows tall enough for it.
TEST_F(WebchatAdmin, SeatAvatarsAndImageRepliesShowAsPictures)
{
    server.state().tables[QStringLiteral("website_replays")].append(
        QJsonObject{{"id", 2}, {"uid", 1001}, {"website_id", 21}, {"keyword", "map"},
                    {"replay", "5d41402abc4b2a76b9719d911017c592"}, {"rtype", "img"}, {"at", 1767225601},
                    {"match_all", true}});
    ASSERT_NO_FATAL_FAILURE(signInWithSites());
    auto seats = openSeats(21);
    ASSERT_TRUE(seats);
    ASSERT_TRUE(loaded(seats->list(), 2));
    const QAbstractItemModel *model = seats->list()->model();
    QStringList headings;
    for (int c = 1; c < model->columnCount(); ++c) // after the ticks
        headings << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("ID"), S::nickname(), S::avatar(), S::bio(), S::phone(), S::admin(),
                                     S::createAt()}));
    const int alice = rowOf(seats.get(), 1);
    ASSERT_GE(alice, 0);
    const QPixmap avatar = model->index(alice, 3).data(Qt::DecorationRole).value<QPixmap>();
    ASSERT_FALSE(avatar.isNull()) << "a picture, or the person mark until it is in";
    EXPECT_EQ(avatar.deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_TRUE(model->index(alice, 3).data(Qt::DisplayRole).toString().isEmpty()) << "no key as text";
    EXPECT_EQ(model->index(alice, 5).data(Qt::DisplayRole).toString(), QStringLiteral("15555550100"));

    auto replies = open(new WebsiteReplayManagerPage(21));
    ASSERT_TRUE(loaded(replies->list(), 2));
    EXPECT_GE(replies->list()->table()->view()->verticalHeader()->defaultSectionSize(), 80);
    const QAbstractItemModel *rows = replies->list()->model();
    for (int r = 0; r < rows->rowCount(); ++r) {
        const WebsiteReplayModel &reply = replies->list()->state().items.at(r);
        SCOPED_TRACE(reply.keyword.toStdString());
        const QModelIndex cell = rows->index(r, 3);
        if (reply.rtype == QStringLiteral("text")) {
            EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), QStringLiteral("See our price list"));
            EXPECT_FALSE(cell.data(Qt::DecorationRole).isValid());
        } else {
            EXPECT_TRUE(cell.data(Qt::DisplayRole).toString().isEmpty()) << "the picture, not its key";
            EXPECT_TRUE(cell.data(Qt::DecorationRole).isValid());
        }
    }
}

// Replies: a text reply added and listed, then deleted with a fresh reload.
TEST_F(WebchatAdmin, RepliesAddAndDelete)
{
    signIn();
    auto page = open(new WebsiteReplayManagerPage(21));
    ASSERT_TRUE(loaded(page->list(), 1));
    page->add();
    WebchatFormPage *form = topForm(page.get());
    ASSERT_NE(form, nullptr);
    setText(form, QStringLiteral("keyword"), QStringLiteral("ship"));
    setText(form, QStringLiteral("content"), QStringLiteral("We ship worldwide"));
    // "Match all" is an on/off switch, off at first.
    auto *matchAll = dynamic_cast<ToggleSwitch *>(form->findChild<QWidget *>(QStringLiteral("match_all")));
    ASSERT_NE(matchAll, nullptr);
    EXPECT_FALSE(matchAll->isChecked());
    ASSERT_TRUE(waitUntil([&] { return matchAll->isVisible(); }));
    EXPECT_EQ(matchAll->width(), matchAll->sizeHint().width()) << "as wide as its track, not the row";
    matchAll->click();
    // The kind is chosen on two segments, "Text" at first; an image reply without its picture
    // is incomplete although the hidden content still holds its text.
    watchToasts();
    QAbstractButton *asText = nullptr;
    QAbstractButton *asImage = nullptr;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (!b->isCheckable())
            continue;
        if (b->text() == S::text_())
            asText = b;
        else if (b->text() == S::image())
            asImage = b;
    }
    ASSERT_TRUE(asText && asImage);
    EXPECT_TRUE(asText->isChecked());
    EXPECT_FALSE(asImage->isChecked());
    asImage->click();
    EXPECT_EQ(form->form().state->value(QStringLiteral("rtype")).toString(), QStringLiteral("img"));
    EXPECT_TRUE(form->form().state->isHidden(QStringLiteral("content")));
    EXPECT_FALSE(form->form().state->isHidden(QStringLiteral("image")));
    MvTest::waitTask(form->save());
    EXPECT_EQ(toasts.texts, QStringList{S::pifm()});
    EXPECT_TRUE(posts(QStringLiteral("/bus/website/replay/add")).isEmpty());
    asText->click();
    EXPECT_FALSE(form->form().state->isHidden(QStringLiteral("content")));
    MvTest::waitTask(form->save());
    ASSERT_EQ(posts(QStringLiteral("/bus/website/replay/add")).size(), 1);
    const QJsonObject body =
        QJsonDocument::fromJson(posts(QStringLiteral("/bus/website/replay/add")).first().body).object();
    EXPECT_EQ(body.value(QStringLiteral("rtype")).toString(), QStringLiteral("text"));
    EXPECT_EQ(body.value(QStringLiteral("match_all")).toBool(), true);
    EXPECT_EQ(body.value(QStringLiteral("website_id")).toInteger(), 21);
    ASSERT_TRUE(loaded(page->list(), 2)) << "the list reloads at once, without its cached answer";

    tick(page->list(), 1);
    MvTest::waitTask(page->remove());
    ASSERT_EQ(posts(QStringLiteral("/website/replay/del/")).size(), 1);
    ASSERT_TRUE(loaded(page->list(), 1)) << "the reload after a delete takes no cached answer";
}

} // namespace
