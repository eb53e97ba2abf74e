// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the proxy pool of the demo company in the application's window against the
// stand-in, then the editor of two kinds and the bulk import, and saves a picture of each into the
// folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "api/proxy_api.h"
#include "hall_shot.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "model/topic.h"
#include "page/proxy/proxy_change_page.h"
#include "page/proxy/proxy_detail_box.h"
#include "page/proxy/proxy_import.h"
#include "page/proxy/proxy_import_page.h"
#include "page/proxy/proxy_list_page.h"
#include "page/proxy/proxy_screens.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using ProxyShot = HallTest::HallShot;

// Walks one ProxyListPage through the whole picture series. It first seeds groups, proxies and
// stored delays, then pushes the pool route and takes the delete prompt, two editors, an empty
// editor and four states of the import, with saveFile after each step. The steps share the page
// and its ticks, so their order counts: the prompt is cancelled to keep the rows, and each editor
// is closed before the next screen opens.
TEST_F(ProxyShot, Save)
{
    openHall();
    QList<QJsonObject> &groups = server->state().tables[QStringLiteral("proxy_groups")];
    groups << QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("uid"), 1001}, {QStringLiteral("name"), QStringLiteral("US West")}}
           << QJsonObject{{QStringLiteral("id"), 2}, {QStringLiteral("uid"), 1001}, {QStringLiteral("name"), QStringLiteral("Europe")}};
    // A refused group list ends the run here, before the first picture is taken.
    ASSERT_TRUE(run(LabelApi::proxyGroups.list(1, 1000, 0)).ok);
    QList<QJsonObject> &proxies = server->state().tables[QStringLiteral("proxies")];
    // %1 takes the proxy's name and %2 its number, filled by two chained arg() calls in the loop
    // below.
    const QStringList contents = {
        QStringLiteral(R"({"name":"%1","type":"socks5","server":"203.0.113.%2","port":1080,"username":"team","password":"x","skip-cert-verify":false,"udp":true})"),
        QStringLiteral(R"({"name":"%1","type":"vmess","server":"vm%2.example.net","port":443,"uuid":"b831381d-6324-4d53-ad4f-8cda48b30811","alterId":0,"cipher":"auto","udp":true,"tls":true,"skip-cert-verify":false,"servername":"vm.example.net","network":"ws","ws-opts":{"path":"/ray","headers":{"Host":"vm.example.net"}}})"),
        QStringLiteral(R"({"name":"%1","type":"ss","plugin":"v2ray-plugin","server":"ss%2.example.org","port":8388,"cipher":"aes-256-gcm","password":"x","plugin-opts":{"mode":"websocket","tls":true,"host":"ss.example.org","path":"/ws"}})"),
        QStringLiteral(R"({"name":"%1","type":"trojan","server":"tj%2.example.com","port":443,"password":"x","udp":true,"sni":"tj.example.com","skip-cert-verify":false})"),
    };
    // Runs parallel to contents: both are indexed with i % 4, so reordering one alone would give
    // rows a ptype that contradicts their content.
    const qint64 kinds[] = {0, 3, 13, 7};
    // Five delays against four kinds, so the pairing shifts from row to row and one kind appears
    // with several delays.
    const qint64 delays[] = {0, 320, 1450, 2600, -1};
    for (int i = 0; i < 18; ++i) {
        const QString name = QStringLiteral("%1-%2").arg(ProxyExt::getType(kinds[i % 4]).toLower()).arg(i + 1, 2, 10, QLatin1Char('0'));
        // Ids run from 500 to 517 and create_at moves on by an hour a row. i % 3 gives group 0, 1
        // or 2, and 0 has no row among the groups seeded above.
        proxies << QJsonObject{{QStringLiteral("id"), 500 + i},
                               {QStringLiteral("uid"), 1001},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("ptype"), kinds[i % 4]},
                               {QStringLiteral("content"), contents.at(i % 4).arg(name).arg(i + 1)},
                               {QStringLiteral("group"), i % 3},
                               {QStringLiteral("create_at"), 1767225600 + i * 3600}};
        // -1 stores nothing: i = 4, 9 and 14 (ids 504, 509 and 514) get no delay here.
        if (delays[i % 5] >= 0)
            Settings::box().put(Topic::proxyDelay(500 + i), QVariant(delays[i % 5]));
    }
    router->push(QStringLiteral("/center/allproxy"));
    ProxyListPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = view->findChild<ProxyListPage *>()) != nullptr; }));
    // The rows arrive after the page does, and the lines below index into them.
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() >= 18; }));
    page->list()->state().items[1].selected = true;
    page->list()->state().items[2].selected = true;
    // The ticks were written straight into the items, so the list has to be told to draw them.
    page->list()->state().redraw();
    saveFile(QStringLiteral("proxy_pool.png"), std::chrono::milliseconds(400));
    page->remove();
    saveFile(QStringLiteral("proxy_pool_delete_ask.png"), std::chrono::milliseconds(300));
    ASSERT_NE(ConfirmDialog::current(page), nullptr);
    // Cancelled so that the rows are still there for the editors.
    ConfirmDialog::current(page)->cancelButton()->click();
    MvTest::spin(std::chrono::milliseconds(100));

    // Opens the editor on one row, saves its picture and closes it again. A failed ASSERT in here
    // leaves the lambda only, not the test.
    const auto editor = [&](int row, const QString &file) {
        for (ProxyModel &p : page->list()->state().items)
            p.selected = false;
        page->list()->state().items[row].selected = true;
        page->change();
        saveFile(file, std::chrono::milliseconds(400));
        auto *change = qobject_cast<ProxyChangePage *>(page->currentWidget());
        ASSERT_NE(change, nullptr);
        Q_EMIT change->closed(false);
        MvTest::spin(std::chrono::milliseconds(100));
    };
    // The file names fit as long as the rows come in seeding order: i = 1 has the vmess content, i
    // = 2 the ss one.
    editor(1, QStringLiteral("proxy_editor_vmess.png"));
    editor(2, QStringLiteral("proxy_editor_ss_ws.png"));

    page->add();
    auto *add = qobject_cast<ProxyChangePage *>(page->currentWidget());
    ASSERT_NE(add, nullptr);
    add->detail()->chooseKind(10);
    saveFile(QStringLiteral("proxy_editor_new_snell.png"), std::chrono::milliseconds(300));
    Q_EMIT add->closed(false);
    MvTest::spin(std::chrono::milliseconds(100));

    page->openImport();
    auto *import = qobject_cast<ProxyImportCommonPage *>(page->currentWidget());
    ASSERT_NE(import, nullptr);
    saveFile(QStringLiteral("proxy_import_empty.png"), std::chrono::milliseconds(300));
    import->paste()->setPlainText(QStringLiteral("socks5://192.0.2.10:45001:user-01:pass01\n"
                                                 "socks5://192.0.2.11:45001\n"
                                                 "http://[2001:db8::5]:8080:team:pa:ss\n"));
    import->setCloseDelay(std::chrono::hours(1));
    import->import();
    // The close delay of an hour far outlasts the waits here, so the page stays for this picture
    // and for the two imports below.
    saveFile(QStringLiteral("proxy_import_report.png"), std::chrono::milliseconds(1200));

    QString large = QStringLiteral("proxies:\n");
    // Stops at the first line that takes the text past the limit. The text is plain ASCII, so its
    // characters count as bytes; i % 250 keeps the last part of the address within 0 to 249.
    for (int i = 0; large.size() <= ProxyImport::readableMegabytes() * 1024 * 1024; ++i)
        large += QStringLiteral("  - {name: p%1, type: socks5, server: 198.51.100.%2, port: 1080}\n").arg(i).arg(i % 250);
    import->paste()->setPlainText(large);
    import->import();
    saveFile(QStringLiteral("proxy_import_too_large.png"), std::chrono::milliseconds(1500));

    // 72 brackets opened and 72 closed: the list is well formed, and only its depth is unusual.
    const QString nested = QString(72, QLatin1Char('[')) + QString(72, QLatin1Char(']'));
    import->paste()->setPlainText(QStringLiteral("proxies:\n"
                                                 "  - {name: nested, type: socks5, server: 198.51.100.1, port: 1080, "
                                                 "extra: %1}\n"
                                                 "  - {name: flat, type: socks5, server: 198.51.100.2, port: 1080}\n")
                                      .arg(nested));
    import->import();
    saveFile(QStringLiteral("proxy_import_too_deep.png"), std::chrono::milliseconds(1500));
}

} // namespace
