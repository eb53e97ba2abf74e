// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/proxy_api.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/picker_view.h"
#include "kit/toast/toast_pill.h"
#include "kit/widgets/toggle_switch.h"
#include "language_switch.h"
#include "page/proxy/proxy_change_page.h"
#include "page/proxy/proxy_delay_check.h"
#include "page/proxy/proxy_detail_box.h"
#include "page/proxy/proxy_entry_form.h"
#include "page/proxy/proxy_import.h"
#include "page/proxy/proxy_import_page.h"
#include "page/proxy/proxy_list_page.h"
#include "picker_answers.h"
#include "toast_log.h"

#include <generated/l10n.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace ApiTest;
using namespace std::chrono_literals;

namespace {

class ProxyScreens : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        MvTest::installPickerKinds();
        qApp->installEventFilter(&toasts);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        page.reset();
        ApiFixture::TearDown();
    }

    QList<QJsonObject> &proxies() { return server->state().tables[QStringLiteral("proxies")]; }

    void seedProxy(qint64 id, qint64 ptype, const QString &content, qint64 group = 0)
    {
        proxies() << QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("uid"), 1001},
                                 {QStringLiteral("name"), QStringLiteral("proxy %1").arg(id)},
                                 {QStringLiteral("ptype"), ptype},
                                 {QStringLiteral("content"), content},
                                 {QStringLiteral("group"), group},
                                 {QStringLiteral("create_at"), 1767225600 + id}};
    }

    void seedGroups()
    {
        QList<QJsonObject> &groups = server->state().tables[QStringLiteral("proxy_groups")];
        groups << QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("uid"), 1001}, {QStringLiteral("name"), QStringLiteral("Alpha")}}
               << QJsonObject{{QStringLiteral("id"), 2}, {QStringLiteral("uid"), 1001}, {QStringLiteral("name"), QStringLiteral("Beta")}};
        ASSERT_TRUE(run(LabelApi::proxyGroups.list(1, 1000, 0)).ok); // fills the box the screen reads
    }

    void openPool(int rows)
    {
        page = std::make_unique<ProxyListPage>(nullptr, std::make_shared<ProxyDelayCheck>());
        page->resize(1200, 700);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == rows; }));
    }

    void tick(std::initializer_list<qint64> ids)
    {
        for (ProxyModel &p : page->list()->state().items)
            p.selected = std::find(ids.begin(), ids.end(), p.id) != ids.end();
    }

    // A VMess entry imported without "alterId", which its form cannot read, and its editor.
    static inline const QString UnreadableVmess =
        QStringLiteral(R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"secret"})");
    ProxyChangePage *editUnreadableVmess()
    {
        seedProxy(21, 3, UnreadableVmess);
        openPool(1);
        tick({21});
        page->change();
        return qobject_cast<ProxyChangePage *>(page->currentWidget());
    }

    const QJsonObject *stored(qint64 id)
    {
        for (const QJsonObject &row : proxies())
            if (row.value(QStringLiteral("id")).toInteger() == id)
                return &row;
        return nullptr;
    }

    ToastLog toasts;
    std::unique_ptr<ProxyListPage> page;
};

TEST(ProxyDelayBadge, ToneByDelay)
{
    using ProxyDelayBadge::Tone;
    const std::pair<qint64, Tone> cases[] = {{0, Tone::Idle}, {1, Tone::Fast}, {1000, Tone::Fast},
                                             {1001, Tone::Slow}, {2000, Tone::Slow}, {2001, Tone::Bad}};
    for (const auto &[ms, tone] : cases)
        EXPECT_EQ(ProxyDelayBadge::toneOf(ms), tone) << ms;
}

// The group menu held open through a language switch shows "All" in the new language, the groups'
// names as written and the chosen group still ticked.
// The pool, a new entry's editor and the import follow a language switch while they are open:
// each shows the texts that one opened in that language shows.
TEST_F(ProxyScreens, ScreensFollowALanguageSwitch)
{
    const std::function<QWidget *()> screens[] = {
        [] { return new ProxyListPage(); },
        [] { return new ProxyChangePage(true, std::nullopt, 0); },
        [] { return new ProxyImportCommonPage(); },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

TEST_F(ProxyScreens, TheOpenGroupMenuFollowsALanguageSwitch)
{
    const auto restore = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    seedGroups();
    openPool(0);
    page->setGroupFilter(2);
    auto *button = page->findChild<QToolButton *>(QStringLiteral("groupFilter"));
    ASSERT_TRUE(button);
    button->click();
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }));
    const auto entries = [&] {
        QStringList out;
        for (QAction *action : menu->actions())
            out << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        return out;
    };
    EXPECT_EQ(entries(), (QStringList{S::selAll(), QStringLiteral("Alpha"), QStringLiteral("Beta *")}));
    const QString english = S::selAll();
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_NE(S::selAll(), english);
    EXPECT_EQ(entries(), (QStringList{S::selAll(), QStringLiteral("Alpha"), QStringLiteral("Beta *")}));
    menu->close();
}

TEST_F(ProxyScreens, ThePoolFiltersItsPageRefusesWrongSelectionsAndDeletes)
{
    seedGroups();
    const QString socks = QStringLiteral(R"({"name":"a","type":"socks5","server":"h","port":1})");
    seedProxy(11, 0, socks, 1);
    seedProxy(12, 0, socks, 2);
    seedProxy(13, 0, socks);
    openPool(3);
    EXPECT_EQ(page->list()->state().total, 3);

    // The filter narrows the fetched page; the pager keeps the whole pool's count.
    page->setGroupFilter(2);
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 1; }));
    EXPECT_EQ(page->list()->state().items.first().id, 12);
    EXPECT_EQ(page->list()->state().total, 3);
    page->setGroupFilter(0);
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 3; }));

    tick({11, 13});
    page->change();
    EXPECT_TRUE(toasts.texts.contains(S::c53()));
    EXPECT_EQ(page->currentWidget(), page->list()) << "no editor for two rows";

    tick({});
    page->delayCheck();
    EXPECT_TRUE(toasts.texts.contains(S::operateSel()));

    // The delete asks first; "Cancel" or a click beside the question deletes nothing.
    tick({11, 13});
    const auto askDelete = [&]() -> ConfirmDialog * {
        page->remove();
        ConfirmDialog *question = nullptr;
        waitUntil([&] { return (question = ConfirmDialog::current(page.get())) != nullptr; });
        return question;
    };
    const auto answered = [&] { return waitUntil([&] { return ConfirmDialog::current(page.get()) == nullptr; }); };
    ConfirmDialog *question = askDelete();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), S::deleteSel());
    question->cancelButton()->click();
    ASSERT_TRUE(answered());
    question = askDelete();
    ASSERT_NE(question, nullptr);
    QTest::mouseClick(PopupDialog::of(question), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(answered());
    QTest::qWait(50);
    EXPECT_EQ(proxies().size(), 3);
    EXPECT_EQ(page->list()->state().items.size(), 3);

    question = askDelete();
    ASSERT_NE(question, nullptr);
    question->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 1; }));
    EXPECT_EQ(proxies().size(), 1);
    EXPECT_NE(stored(12), nullptr);
    EXPECT_EQ(page->list()->state().total, 3) << "the count stays until the next load";
}

// The group filter's menu lists "Select all" and the stored groups by their names as written; a
// choice filters the page, and closing the menu without one shows every group again.
TEST_F(ProxyScreens, TheGroupMenuNamesTheGroupsAsWrittenAndFilters)
{
    server->state().tables[QStringLiteral("proxy_groups")]
        << QJsonObject{{QStringLiteral("id"), 3}, {QStringLiteral("uid"), 1001}, {QStringLiteral("name"), QStringLiteral("R&D")}};
    seedGroups();
    const QString socks = QStringLiteral(R"({"name":"a","type":"socks5","server":"h","port":1})");
    seedProxy(11, 0, socks, 3);
    seedProxy(12, 0, socks, 1);
    openPool(2);
    auto *button = page->findChild<QToolButton *>(QStringLiteral("groupFilter"));
    ASSERT_NE(button, nullptr);
    const auto openMenu = [&]() -> QMenu * {
        button->click();
        QMenu *menu = nullptr;
        waitUntil([&] {
            for (QMenu *m : page->findChildren<QMenu *>())
                if (m->isVisible())
                    menu = m;
            return menu != nullptr;
        });
        return menu;
    };

    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (QAction *a : menu->actions())
        shown << a->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.first(), S::selAll());
    EXPECT_TRUE(shown.contains(QStringLiteral("Alpha")) && shown.contains(QStringLiteral("Beta")));
    // The "&" is doubled, so the menu shows it instead of taking it as a shortcut mark.
    QAction *rd = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("R&&D"))
            rd = a;
    ASSERT_NE(rd, nullptr) << shown.join(QLatin1Char(',')).toStdString();
    rd->trigger();
    menu->hide();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 1; }));
    EXPECT_EQ(page->list()->state().items.first().id, 11);
    EXPECT_EQ(page->groupFilter(), 3);

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->hide(); // closed without a choice
    ASSERT_TRUE(waitUntil([&] { return page->groupFilter() == 0 && page->list()->state().items.size() == 2; }));
}

TEST_F(ProxyScreens, ModifyGroupFilesTheTickedRowsIntoThePickedGroup)
{
    seedGroups();
    const QString socks = QStringLiteral(R"({"name":"a","type":"socks5","server":"h","port":1})");
    seedProxy(31, 0, socks);
    seedProxy(32, 0, socks);
    seedProxy(33, 0, socks);
    openPool(3);
    tick({31, 33});
    page->modifyGroup();
    PickerView *picker = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (picker = page->window()->findChild<PickerView *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return picker->table()->model() && picker->table()->model()->rowCount() == 2; }));
    QAbstractItemView *rows = picker->choiceView();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualRect(rows->model()->index(1, 1)).center()); // "Beta"
    QTest::mouseClick(picker->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stored(33)->value(QStringLiteral("group")).toInteger() == 2; }));
    EXPECT_EQ(stored(31)->value(QStringLiteral("group")).toInteger(), 2);
    EXPECT_EQ(stored(32)->value(QStringLiteral("group")).toInteger(), 0);
    // The list is loaded again and shows the new groups.
    ASSERT_TRUE(waitUntil([&] {
        const QList<ProxyModel> &rows = page->list()->state().items;
        return rows.size() == 3 && rows[0].group == 2 && rows[2].group == 2;
    }));
}

TEST_F(ProxyScreens, TheEditorAddsASnellProxyOnceAndTheListShowsIt)
{
    openPool(0);
    page->add();
    auto *editor = qobject_cast<ProxyChangePage *>(page->currentWidget());
    ASSERT_NE(editor, nullptr);
    editor->detail()->chooseKind(10);
    ASSERT_NE(editor->detail()->form(), nullptr);
    auto *name = editor->detail()->form()->findChild<QLineEdit *>(QStringLiteral("Name"));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("a"));
    EXPECT_EQ(editor->state().working().ptype, 10);
    EXPECT_EQ(editor->state().working().name, QStringLiteral("a"));
    auto *psk = editor->detail()->form()->findChild<QLineEdit *>(QStringLiteral("Psk"));
    ASSERT_NE(psk, nullptr);
    EXPECT_EQ(psk->echoMode(), QLineEdit::Password);

    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->currentWidget() == page->list(); })) << "a successful add closes";
    ASSERT_EQ(proxies().size(), 1);
    const QJsonObject row = proxies().first();
    EXPECT_EQ(row.value(QStringLiteral("ptype")).toInteger(), 10);
    EXPECT_EQ(row.value(QStringLiteral("name")).toString(), QStringLiteral("a"));
    EXPECT_EQ(row.value(QStringLiteral("content")).toString(),
              QStringLiteral(R"({"name":"a","type":"snell","server":"","port":44046,"psk":"","version":2})"));
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 1; }));
}

TEST_F(ProxyScreens, AStoredEntrysLongValuesShowFromTheirStart)
{
    const QString uuid = QStringLiteral("0f4c2b3a-9d1e-4c7b-8a6f-2e5d7c9b1a30-0f4c2b3a-9d1e-4c7b");
    const QString server = QStringLiteral("edge-relay-frankfurt-eu-central-1.proxies.example.net");
    ProxyEntryForm form(3,
                        QStringLiteral(R"({"name":"v","type":"vmess","server":"%1","port":443,"uuid":"%2","alterId":0,)"
                                       R"("cipher":"auto","udp":true,"skip-cert-verify":false,"network":"ws"})")
                            .arg(server, uuid),
                        {});
    form.resize(400, 700);
    form.show();
    for (const char *label : {"Server", "UUID"}) {
        SCOPED_TRACE(label);
        auto *edit = form.findChild<QLineEdit *>(QString::fromLatin1(label));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QByteArray(label) == "UUID" ? uuid : server);
        EXPECT_EQ(edit->cursorPosition(), 0) << "the start shows, not the end";
    }
}

// A boolean row is an on/off switch showing the entry's value; switching it hands the entry back.
TEST_F(ProxyScreens, AnEditorsSwitchRowsAreOnOffSwitches)
{
    QList<ProxyEntry::Entry> handed;
    ProxyEntryForm form(0, QStringLiteral(R"({"name":"s","type":"socks5","server":"h","port":1,"tls":true,"udp":false})"),
                        [&handed](const ProxyEntry::Entry &entry) { handed << entry; });
    form.resize(400, 700);
    form.show();
    const std::pair<const char *, bool> rows[] = {{"TLS", true}, {"skip-cert-verify", false}, {"udp", false}};
    for (const auto &[label, on] : rows) {
        SCOPED_TRACE(label);
        auto *toggle = dynamic_cast<ToggleSwitch *>(form.findChild<QWidget *>(QString::fromLatin1(label)));
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->isChecked(), on);
    }
    EXPECT_TRUE(handed.isEmpty()) << "showing the entry changes nothing";
    auto *udp = form.findChild<ToggleSwitch *>(QStringLiteral("udp"));
    QTest::mouseClick(udp, Qt::LeftButton, {}, udp->rect().center());
    EXPECT_TRUE(udp->isChecked());
    ASSERT_EQ(handed.size(), 1);
    EXPECT_TRUE(ProxyEntry::toText(handed.last()).contains(QStringLiteral(R"("udp":true)")));
}

TEST_F(ProxyScreens, TheEditorAsksBeforeAnEditReplacesAnEntryItCannotRead)
{
    // Imported without "alterId": the VMess form cannot read it.
    const QString imported = UnreadableVmess;
    auto *editor = editUnreadableVmess();
    ASSERT_NE(editor, nullptr);
    ProxyEntryForm *form = editor->detail()->form();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->warning(), nullptr);
    EXPECT_TRUE(form->warning()->isVisible());
    QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("Name")), QStringLiteral("b"));

    editor->submit();
    ConfirmDialog *confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (confirm = ConfirmDialog::current(editor)) != nullptr; }));
    confirm->cancelButton()->click();
    MvTest::spin(200ms);
    EXPECT_EQ(stored(21)->value(QStringLiteral("content")).toString(), imported) << "kept without a yes";

    editor->submit();
    ASSERT_TRUE(waitUntil([&] { return (confirm = ConfirmDialog::current(editor)) != nullptr; }));
    confirm->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return stored(21)->value(QStringLiteral("content")).toString() != imported; }));
    EXPECT_TRUE(stored(21)->value(QStringLiteral("content")).toString().startsWith(QStringLiteral(R"({"name":"b","type":"vmess",)")));
    EXPECT_EQ(page->currentWidget(), editor) << "a change stays open";
}

// A pasted list of proxies longer than the reader takes, or nested deeper than the parser goes,
// says so, in place of a wrong format; an entry nested too deeply is listed as too deep while the
// entries beside it come in.
TEST_F(ProxyScreens, TheImportSaysWhichBoundAPasteWentBeyond)
{
    openPool(0);
    page->openImport();
    auto *import = qobject_cast<ProxyImportCommonPage *>(page->currentWidget());
    ASSERT_NE(import, nullptr);
    QString text = QStringLiteral("proxies:\n");
    for (int i = 0; text.size() <= ProxyImport::readableMegabytes() * 1024 * 1024; ++i)
        text += QStringLiteral("  - {name: p%1, type: socks5, server: h%1.example, port: 1080}\n").arg(i);
    const YamlTree::Limits limits;
    const struct
    {
        const char *name;
        QString text;
        QString said;
    } refused[] = {
        {"too large", text, S::proxyImportTooLarge(ProxyImport::readableMegabytes())},
        {"deeper than the parser goes",
         QStringLiteral("proxies:\n  - ") + QString(20000, QLatin1Char('[')) + QString(20000, QLatin1Char(']')),
         S::proxyImportTooDeep(limits.maxDepth)},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        toasts.texts.clear();
        import->report()->hide();
        import->paste()->setPlainText(c.text);
        import->import();
        ASSERT_TRUE(waitUntil([&] { return import->report()->isVisible(); }));
        EXPECT_TRUE(toasts.texts.contains(c.said));
        EXPECT_FALSE(toasts.texts.contains(S::formatErr()));
        EXPECT_EQ(import->report()->text(), c.said);
        EXPECT_TRUE(proxies().isEmpty());
    }

    toasts.texts.clear();
    import->report()->hide();
    const QString nested = QString(limits.maxDepth + 8, QLatin1Char('[')) + QString(limits.maxDepth + 8, QLatin1Char(']'));
    import->paste()->setPlainText(QStringLiteral("proxies:\n"
                                                 "  - {name: deep, type: socks5, server: h, port: 1, extra: %1}\n"
                                                 "  - {name: flat, type: socks5, server: h, port: 2}\n")
                                      .arg(nested));
    import->import();
    ASSERT_TRUE(waitUntil([&] { return import->report()->isVisible(); }));
    ASSERT_EQ(proxies().size(), 1);
    EXPECT_EQ(proxies().first().value(QStringLiteral("name")).toString(), QStringLiteral("flat"));
    EXPECT_EQ(import->report()->text(), QStringLiteral("#1: ") + S::proxyImportTooDeep(limits.maxDepth));
    EXPECT_TRUE(toasts.texts.contains(S::succAddProxy(1)));
}

TEST_F(ProxyScreens, TheImportAddsIntoTheChosenGroupAndListsWhatItLeftOut)
{
    seedGroups();
    openPool(0);
    page->openImport();
    auto *import = qobject_cast<ProxyImportCommonPage *>(page->currentWidget());
    ASSERT_NE(import, nullptr);
    import->setCloseDelay(0ms);

    import->import();
    EXPECT_TRUE(toasts.texts.contains(S::pifm()));
    EXPECT_TRUE(proxies().isEmpty());

    ProxyGroupModel beta;
    beta.id = 2;
    beta.name = QStringLiteral("Beta");
    import->setGroup(beta);
    import->paste()->setPlainText(QStringLiteral("socks5://h1:1080:user-a:p:w:x\n"
                                                 "http://[2001:db8::1]:8080:u:p\n"
                                                 "socks5://h3:1080:u\n"
                                                 "ftp://h4:21:u:p\n"));
    import->import();
    ASSERT_TRUE(waitUntil([&] { return import->report()->isVisible(); }));
    ASSERT_EQ(proxies().size(), 2);
    for (const QJsonObject &row : proxies())
        EXPECT_EQ(row.value(QStringLiteral("group")).toInteger(), 2);
    const QJsonObject first = QJsonDocument::fromJson(proxies()[0].value(QStringLiteral("content")).toString().toUtf8()).object();
    EXPECT_EQ(first.value(QStringLiteral("password")).toString(), QStringLiteral("p:w:x"));
    EXPECT_EQ(proxies()[0].value(QStringLiteral("name")).toString(), QStringLiteral("user-a"));
    const QJsonObject second = QJsonDocument::fromJson(proxies()[1].value(QStringLiteral("content")).toString().toUtf8()).object();
    EXPECT_EQ(second.value(QStringLiteral("server")).toString(), QStringLiteral("2001:db8::1"));
    EXPECT_EQ(proxies()[1].value(QStringLiteral("ptype")).toInteger(), 1);
    EXPECT_TRUE(import->report()->text().contains(QStringLiteral("#3")));
    EXPECT_TRUE(import->report()->text().contains(QStringLiteral("#4")));
    EXPECT_TRUE(toasts.texts.contains(S::succAddProxy(2)));
    EXPECT_EQ(page->currentWidget(), import) << "stays open with the left-out lines in view";

    // Thousands of bad lines: the first ones are listed, the others counted.
    QString bad;
    for (int i = 0; i < 9000; ++i)
        bad += QStringLiteral("ftp://<b>h%1</b>:21:u:p\n").arg(i);
    import->report()->clear();
    import->paste()->setPlainText(bad);
    import->import();
    ASSERT_TRUE(waitUntil([&] { return !import->report()->text().isEmpty(); }));
    const QStringList lines = import->report()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("#1:")));
    EXPECT_EQ(lines.last(), S::listMore(8980));
    EXPECT_EQ(import->report()->textFormat(), Qt::PlainText);

    // A configuration whose entries all go in closes the screen, and the list shows them.
    import->paste()->setPlainText(QStringLiteral("proxies:\n"
                                                 "  - {name: v, type: vmess, server: h, port: '443', uuid: u, alterId: 0, network: h2}\n"));
    import->import();
    ASSERT_TRUE(waitUntil([&] { return page->currentWidget() == page->list(); }));
    ASSERT_EQ(proxies().size(), 3);
    EXPECT_EQ(proxies()[2].value(QStringLiteral("ptype")).toInteger(), 5);
    EXPECT_TRUE(proxies()[2].value(QStringLiteral("content")).toString().contains(QStringLiteral(R"("port":443,)")));
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 3; }));
}

// The editor and the import follow a language switch while they are open, and keep what was
// typed and what the import left out.
TEST_F(ProxyScreens, TheEditorAndTheImportFollowTheLanguage)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    auto *editor = editUnreadableVmess();
    ASSERT_NE(editor, nullptr);
    auto *title = editor->findChild<QLabel *>(QStringLiteral("PageTitle"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(editor->detail()->form()->warning(), nullptr);
    auto *name = editor->detail()->form()->findChild<QLineEdit *>(QStringLiteral("Name"));
    QTest::keyClicks(name, QStringLiteral("b"));
    const QString englishTitle = title->text();

    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_NE(title->text(), englishTitle);
    EXPECT_EQ(title->text(), S::setting());
    EXPECT_EQ(editor->submitButton()->text(), S::submit());
    EXPECT_EQ(editor->detail()->form()->warning()->text(), S::b3());
    EXPECT_EQ(name->text(), QStringLiteral("b")) << "what was typed stays";
    S::load(S::localeForLang(QStringLiteral("en")));
    editor->findChild<QToolButton *>(QStringLiteral("back"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->currentWidget() == page->list(); }));

    page->openImport();
    auto *import = qobject_cast<ProxyImportCommonPage *>(page->currentWidget());
    ASSERT_NE(import, nullptr);
    import->setCloseDelay(0ms);
    import->paste()->setPlainText(QStringLiteral("socks5://h1:1080:user-a:p\nftp://h4:21:u:p\n"));
    import->import();
    ASSERT_TRUE(waitUntil([&] { return import->report()->isVisible(); }));
    EXPECT_EQ(import->report()->text(), QStringLiteral("#2: ") + S::b3());
    const QString englishReport = import->report()->text();
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_NE(import->report()->text(), englishReport);
    EXPECT_EQ(import->findChild<QLabel *>(QStringLiteral("PageTitle"))->text(), S::importCommon());
    EXPECT_EQ(import->paste()->placeholderText(), S::pasteCommonConfig());
    EXPECT_EQ(import->report()->text(), QStringLiteral("#2: ") + S::b3()) << "the left-out line in the new language";
    EXPECT_TRUE(import->paste()->toPlainText().startsWith(QStringLiteral("socks5://"))) << "the pasted text stays";
}

// The editor opens over the list on the shared stack; its own back arrow returns to the list
// without reading it again, and the editor goes.
TEST_F(ProxyScreens, TheEditorsBackArrowReturnsWithoutAReload)
{
    seedProxy(41, 1, QStringLiteral(R"({"name":"a","type":"socks5","server":"h","port":1})"));
    openPool(1);
    ASSERT_TRUE(settleRequests());
    page->add();
    QPointer<ProxyChangePage> editor = qobject_cast<ProxyChangePage *>(page->currentWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(page->top(), editor.data());
    const int before = requestCount();
    QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("back")), Qt::LeftButton);
    EXPECT_EQ(page->currentWidget(), page->list());
    EXPECT_EQ(page->depth(), 0);
    ASSERT_TRUE(waitUntil([&] { return editor.isNull(); }));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(requestCount(), before) << "no reload";
}

} // namespace
