// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/host_avatar.h"
#include "api/label_api.h"
#include "api/task_api.h"
#include "api/whatsapp_sync.h"
#include "chat_demo.h"
#include "generated/l10n.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/chat/ws_avatar.h"
#include "kit/chat/ws_bg_cover.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/pick/picker_view.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_model.h"
#include "model/contact_group_model.h"
#include "model/contact_model.h"
#include "model/country_model.h"
#include "model/whatsapp_model.h"
#include "page/workspace/chat_switches.h"
#include "page/workspace/group_create_page.h"
#include "page/workspace/group_member_export.h"
#include "page/workspace/member_card_delegate.h"
#include "page/workspace/pending_task.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_account_info.h"
#include "page/workspace/ws_change_about.h"
#include "page/workspace/ws_change_photo.h"
#include "page/workspace/ws_chat_info.h"
#include "page/workspace/ws_chats_box_page.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_group_info.h"
#include "page/workspace/ws_host_home.h"
#include "page/workspace/ws_hosts_box.h"
#include "picker_rows.h"
#include "service/launcher/browser_ext_device.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"
#include "util/tables/xlsx_reader.h"
#include "websocket/sync.h"
#include "websocket/ws_chat.h"
#include "workbook_text.h"
#include "workspace_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>
#include <shown_texts.h>
#include <toast_log.h>
#include <wiped_widget.h>

#include <algorithm>

namespace {

using WorkspacePanels = WorkspaceTest::WorkspaceFixture;

// The sheet's XML of a workbook written by the export.
QString sheetOf(const QString &path)
{
    return MvTest::sheetXml(path);
}

// The contact panel: the switches write the chat's mute and pin; deleting asks first, and a yes
// removes the contact on the back-end and here.
TEST_F(WorkspacePanels, TheContactPanelSwitchesAndDeletesAfterAsking)
{
    // The helper syncs the contacts before it builds the panel, so the panel can fill itself from
    // the store at once and filled() is asserted without a wait. The unique_ptr stays in this
    // scope because the reference taken from it is used to the end of the test.
    const std::unique_ptr<WsChatInfo> shown = openContactPanel();
    WsChatInfo &panel = *shown;
    const QString key = contactKey;
    ASSERT_TRUE(panel.filled());
    EXPECT_EQ(panel.title(), QStringLiteral("Ana"));
    EXPECT_EQ(panel.subtitle(), QStringLiteral("+15555550188"));
    ASSERT_NE(panel.cover(), nullptr) << "the header lies over the chat background";
    EXPECT_EQ(panel.cover()->address(), QString());

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The mute row's mark: a speaker, a muted one while the chat is muted.
    const auto markOf = [&](bool muted) {
        // Draws the expected mark with the glyph, box, colour and device pixel ratio given here.
        // The images are compared pixel by pixel, so a change of size or colour in the panel's
        // mute row has to be repeated here.
        return Icons::glyphPixmap(Icons::fontAwesome(14), ChatSwitches::muteGlyph(muted), 16, Theme::Icon,
                                  panel.devicePixelRatioF())
            .toImage();
    };
    // Guards the comparisons below: if both glyphs came out as the same image, for instance blank
    // ones, they would hold whatever the panel showed.
    ASSERT_NE(markOf(true), markOf(false));
    EXPECT_EQ(panel.muteMark()->pixmap().toImage(), markOf(false));
    QTest::mouseClick(panel.muteSwitch(), Qt::LeftButton);
    // The whole list is compared, so this also shows that no other chat was muted. There is no
    // wait, so the switch has to write the key and redraw the mark within the click itself.
    EXPECT_EQ(WsChat::chatMute.get(), QStringList{key});
    EXPECT_EQ(panel.muteMark()->pixmap().toImage(), markOf(true));
    QTest::mouseClick(panel.muteSwitch(), Qt::LeftButton);
    EXPECT_TRUE(WsChat::chatMute.get().isEmpty());
    EXPECT_EQ(panel.muteMark()->pixmap().toImage(), markOf(false));
    QTest::mouseClick(panel.pinSwitch(), Qt::LeftButton);
    EXPECT_EQ(WorkspaceKeys::pin.get(), QStringList{key});
    EXPECT_TRUE(panel.pinSwitch()->isChecked());

    // The dialog comes up on a later turn of the event loop, hence the wait. After Cancel the test
    // also waits until no dialog is current, otherwise the second round could find the first
    // dialog again and press its button.
    panel.deleteEntry()->trigger();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&panel) != nullptr; }));
    ConfirmDialog::current(&panel)->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&panel) == nullptr; }));
    EXPECT_TRUE(MvTest::store().contact->contains(key)) << "Cancel deletes nothing";

    panel.deleteEntry()->trigger();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&panel) != nullptr; }));
    ConfirmDialog::current(&panel)->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !MvTest::store().contact->contains(key); }));
    // The store dropping the contact shows only the local half. Reading the contacts anew from the
    // back-end would bring the contact back if it had not been deleted there as well.
    MvTest::waitTask(Sync::syncAllContactByNumber(302, 0));
    EXPECT_FALSE(WorkspaceKeys::contactsOf(302).get().contains(key)) << "the back-end no longer has it";
    // filled() follows the store: with its contact gone, the open panel no longer counts as
    // filled.
    EXPECT_FALSE(panel.filled());
}

// The contact panel's country line and category follow what is stored: a panel opened before the
// sign-in's country list is in shows the number's country and flag once it is; the category is
// the category's chip, nothing for a contact without one, and follows a change.
TEST_F(WorkspacePanels, TheContactPanelShowsTheCountryOnceStoredAndTheCategoryChip)
{
    // The steps of openContactPanel are written out because the country list has to be emptied
    // after the sign-in and before the panel is built.
    signIn();
    storeDevice();
    MvTest::waitTask(Sync::syncAllContactByNumber(deviceId, 0));
    // Keeps a copy as id and country pairs, the form putAll takes, since the box itself is cleared
    // a few lines below.
    QList<QPair<qint64, CountryModel>> countries;
    for (const CountryModel &c : Boxes::countries().all())
        countries.append({c.id, c});
    // With an empty copy, the putAll below would put nothing back and the wait for the country's
    // name could only time out.
    ASSERT_FALSE(countries.isEmpty());
    Boxes::countries().clear();
    WsChatInfo panel(contactKey);
    panel.resize(600, 700);
    panel.show();
    ASSERT_TRUE(panel.filled());
    EXPECT_TRUE(panel.country()->text().isEmpty());
    EXPECT_FALSE(panel.flag()->isVisibleTo(&panel));
    Boxes::countries().putAll(countries);
    ASSERT_TRUE(waitUntil([&] { return panel.country()->text() == QStringLiteral("United States/美国"); }));
    EXPECT_TRUE(panel.flag()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.flag()->pixmap().isNull());
    // The text is set before the layout has given the label its place. Mapping its position while
    // its width is still 0 would compare a stale position with the header's height.
    ASSERT_TRUE(waitUntil([&] { return panel.country()->width() > 0; }));
    EXPECT_GE(panel.country()->mapTo(&panel, QPoint(0, 0)).y(), panel.header()->height())
        << "the line stands below the expanded header, not under it";

    const auto chipName = [&]() -> QString {
        QWidget *chip = panel.categoryChip();
        if (!chip || chip->objectName() != QStringLiteral("CategoryChip"))
            return {};
        auto *name = chip->findChild<QLabel *>(QStringLiteral("CategoryName"));
        return name ? name->text() : QString();
    };
    ASSERT_NE(panel.categoryChip(), nullptr);
    EXPECT_EQ(chipName(), QString()) << "no category, no chip";
    EXPECT_TRUE(panel.categoryChip()->size().isEmpty());
    ASSERT_EQ(MvTest::waitTask(Sync::syncContactGroupType(0)).size(), 3);
    // The contact starts without a category, so 0 comes last: first in the list it would hold
    // before anything had changed, while after 7033 it shows that a chip already drawn goes away
    // again.
    for (const auto &[category, name] : {std::pair{7031, "Customers"}, std::pair{7033, "Partners"}, std::pair{0, ""}}) {
        // The contact is read anew in each pass, so that only its category differs from what is
        // stored.
        auto contact = Boxes::contacts().find(contactKey);
        ASSERT_TRUE(contact.has_value());
        contact->groupId = category;
        Boxes::contacts().put(contactKey, *contact);
        EXPECT_TRUE(waitUntil([&] { return chipName() == QString::fromUtf8(name); })) << name;
    }
}

// "Label Change" asks for the category in the category picker, moves the contact on the back-end
// and tells how it went.
TEST_F(WorkspacePanels, LabelChangeMovesTheContactAndSaysSo)
{
    const std::unique_ptr<WsChatInfo> shown = openContactPanel();
    WsChatInfo &panel = *shown;
    ASSERT_TRUE(panel.filled());
    // Leaves a single category in the box, so the picker has one row and the tap on row 0 below
    // can only mean Customers, 7031.
    ContactGroupModel customers;
    customers.id = 7031;
    customers.name = QStringLiteral("Customers");
    Boxes::contactCategories().replaceAll({{customers.id, customers}});
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    // A failing ASSERT returns from the test early, so the filter is taken off by a guard. Being
    // declared after the log, the guard runs before the log is destroyed.
    const auto uninstall = qScopeGuard([&] { qApp->removeEventFilter(&toasts); });

    QTest::mouseClick(panel.labelChange(), Qt::LeftButton);
    PickerView *picker = nullptr;
    // The picker is looked for in the panel's window rather than in the panel, and it appears only
    // on a later turn of the event loop. The predicate keeps the pointer it finds for the steps
    // below.
    ASSERT_TRUE(waitUntil([&] { return (picker = panel.window()->findChild<PickerView *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return MvTest::pickerRows(picker) == 1; }));
    MvTest::tapPickerRow(picker, 0);
    // The submit button is found by its text in the language now loaded, so the picker's button
    // and S::submit() have to stay the same string.
    for (QPushButton *button : picker->findChildren<QPushButton *>())
        if (button->text() == S::submit())
            button->click();
    ASSERT_TRUE(waitUntil([&] { return Boxes::contacts().find(contactKey)->groupId == 7031; }));
    EXPECT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); })) << "the outcome is told";
}

// Whether a request to the path (its end) has come to the stand-in and waits for its answer.
bool waiting(const Standin::Server &server, const QString &pathEnd)
{
    // A logged request with status 0 has no answer yet. Only the end of the path is compared, so a
    // prefix before it does not matter: "/b/robot_browser_op/contact/del" matches
    // "/robot_browser_op/contact/del".
    const QList<Standin::LoggedRequest> requests = server.requests();
    return std::any_of(requests.cbegin(), requests.cend(),
                       [&](const Standin::LoggedRequest &r) { return r.status == 0 && r.path.endsWith(pathEnd); });
}

// The contact panel goes while its Delete waits for the back-end (for the deletion, or for the
// contacts read back after it): the deletion is still finished here, and nothing is shown.
TEST_F(WorkspacePanels, AContactDeletionFinishesWhenItsPanelGoesMeanwhile)
{
    signIn();
    storeDevice();
    MvTest::waitTask(Sync::syncAllContactByNumber(deviceId, 0));
    // The route is the pattern a fault is set for, with its method and placeholder; pathEnd is the
    // same call as it is logged, so "<browser>" in the one is 302 in the other. Each case names a
    // contact of its own, because the first pass really deletes 302:15555550188.
    struct Case
    {
        const char *name;
        const char *route;
        const char *pathEnd;
        const char *key;
    } cases[] = {
        {"during the deletion", "POST /robot_browser_op/contact/del", "/robot_browser_op/contact/del", "302:15555550188"},
        {"during the read-back", "GET /whatsapp/device_contacts/<browser>", "/whatsapp/device_contacts/302",
         "302:15555550189"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QString::fromLatin1(c.key);
        ASSERT_TRUE(MvTest::store().contact->contains(key));
        MvTest::WipedWidget<WsChatInfo> panel(key);
        panel->resize(600, 700);
        panel->show();
        ToastLog toasts;
        qApp->installEventFilter(&toasts);
        panel->deleteEntry()->trigger();
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(panel.get()) != nullptr; }));
        // The delay is set only once the dialog is up, so the panel's opening is not slowed. In
        // the second case the deletion itself is answered at normal speed and the read-back of the
        // contacts is the call that hangs.
        server.setFault(QString::fromLatin1(c.route), Standin::Fault::delayed(std::chrono::seconds(2)));
        ConfirmDialog::current(panel.get())->yesButton()->click();
        // The panel must go while the request is on its way. Without this wait it could be
        // destroyed before the request was sent, and the pass would not test what its name says.
        ASSERT_TRUE(waitUntil([&] { return waiting(server, QString::fromLatin1(c.pathEnd)); }));

        panel.destroyAndWipe();
        EXPECT_TRUE(waitUntil([&] { return !MvTest::store().contact->contains(key); }))
            << "the contact deleted on the back-end leaves the store too";
        // Waiting for the overlay to go first gives the deletion time to come to its end, so that
        // the empty toast log below says something about the whole run.
        EXPECT_TRUE(waitUntil([] { return ToastSlot::instance().current() == nullptr; })) << "the overlay went";
        EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(QLatin1Char('|')).toStdString();
        // Each pass has its own toast log, so the filter goes before that log does. The faults are
        // cleared so that the delayed deletion of the first case does not slow the deletion of the
        // second.
        qApp->removeEventFilter(&toasts);
        server.clearFaults();
    }
}

// A panel closed while its deletion runs: the deletion goes on with what it copied, and the
// contact goes here too.
TEST_F(WorkspacePanels, AContactDeletedAsThePanelClosesStillGoes)
{
    std::unique_ptr<WsChatInfo> panel = openContactPanel();
    ASSERT_TRUE(panel->filled());
    server.setFault(QStringLiteral("POST /robot_browser_op/contact/del"),
                    Standin::Fault::delayed(std::chrono::milliseconds(300)));
    // Empties the log after the sign-in and the contact sync, so that the request waited for below
    // can only be this deletion.
    server.clearRequests();
    panel->deleteEntry()->trigger();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(panel.get()) != nullptr; }));
    ConfirmDialog::current(panel.get())->yesButton()->click();
    // The request has been sent but its answer is held back for 300 ms, so the reset below
    // destroys the panel in the middle of the deletion.
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo(QStringLiteral("/b/robot_browser_op/contact/del")).isEmpty(); }));
    panel.reset();
    EXPECT_TRUE(waitUntil([&] { return !MvTest::store().contact->contains(contactKey); }));
}

// The group panel lists the members, and the export writes them to a workbook that reads back.
TEST_F(WorkspacePanels, TheGroupPanelExportsItsMembers)
{
    // The groups are stored before the panel is built, so the panel is filled at once; its members
    // arrive later and have to be waited for.
    loadGroups();
    WsGroupInfo panel(302, QStringLiteral("302:g_501"));
    panel.resize(600, 700);
    panel.show();
    ASSERT_TRUE(panel.filled());
    EXPECT_EQ(panel.title(), QStringLiteral("Customers"));
    EXPECT_EQ(panel.memberTimer().interval(), WsGroupInfo::MemberRefreshMs);
    ASSERT_TRUE(waitUntil([&] { return panel.members().size() == 2; }));

    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("members.XLSX"));
    // Takes the place of the save dialog: it checks the name proposed and answers with the path
    // chosen by the test. The hook is static and would outlive this test, which is why it is
    // emptied at the end.
    WsGroupInfo::setSavePath([chosen](QWidget *, const QString &proposed) -> QCoro::Task<QString> {
        EXPECT_EQ(proposed, QStringLiteral("group_member.xlsx"));
        co_return QString(chosen);
    });
    QTest::mouseClick(panel.exportButton(), Qt::LeftButton);
    const QString written = chosen; // ".XLSX" is the extension already
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(written); }));
    // The extension is recognised whatever its case, so "members.XLSX" is kept and no
    // "members.XLSX.xlsx" is written beside it.
    EXPECT_FALSE(QFile::exists(chosen + QStringLiteral(".xlsx")));
    const QString sheet = sheetOf(written);
    for (const char *text : {"Phone", "Admin", "Name", "15555550188", "Ana", "Tom"})
        EXPECT_TRUE(sheet.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(sheet.contains(QLatin1String("t=\"b\"><v>1</v></c>"))) << "the admin flag is a boolean cell";
    WsGroupInfo::setSavePath({});
}

// Each member row shows the member's picture; the header's Refresh fetches the group's picture
// anew, and only its own.
TEST_F(WorkspacePanels, TheGroupPanelShowsMemberPicturesAndRefreshesItsOwn)
{
    loadGroups();
    // The recorder stands in for the real picture fetch and reports success, so nothing is
    // downloaded. It holds a reference to this list, so the guard must take it out again before
    // the list goes.
    QStringList reloaded;
    Avatars::setPictureReload([&](QString address) -> QCoro::Task<bool> {
        reloaded << address;
        co_return true;
    });
    const auto uninstall = qScopeGuard([] { Avatars::setPictureReload({}); });
    WsGroupInfo panel(302, QStringLiteral("302:g_501"));
    panel.resize(600, 700);
    panel.show();
    ASSERT_TRUE(waitUntil([&] { return panel.members().size() == 2; }));
    // These are the addresses the delegate paints from, taken row by row. They are compared with
    // the members' own addresses, and the first row must belong to the first member, so the order
    // counts too.
    QStringList faces;
    for (const ChatGroupMemberModel &row : panel.memberRows()->rows())
        faces << MemberCardDelegate::avatarAddress(row);
    ASSERT_EQ(faces.size(), 2);
    for (const ChatGroupMemberModel &m : panel.members())
        EXPECT_TRUE(faces.contains(ChatGroupMemberModelExt::wsAvatarUrl(m))) << m.number;
    EXPECT_TRUE(faces.first().endsWith(QStringLiteral("/avatar/%1.png").arg(panel.members().first().number)));

    const auto group = Boxes::chatGroups().find(QStringLiteral("302:g_501"));
    ASSERT_TRUE(group);
    EXPECT_EQ(panel.headerRefreshButton()->text(), S::settingFresh());
    QTest::mouseClick(panel.headerRefreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reloaded.isEmpty(); }));
    // Equality with a list of one address shows that the header's Refresh reloaded the group's
    // picture once and none of the two members' pictures.
    EXPECT_EQ(reloaded, QStringList{ChatGroupModelExt::wsAvatarUrl(*group)});
    EXPECT_TRUE(reloaded.first().endsWith(QStringLiteral("/avatar/%1.png").arg(group->id)));
}

// The members are painted rows of one list (no widget per member): a tap on a number copies its
// digits, a tap beside it copies nothing; an administrator's row carries the mark, the others not.
TEST_F(WorkspacePanels, TheGroupPanelPaintsItsMembersAndCopiesATappedNumber)
{
    loadGroups();
    WsGroupInfo panel(302, QStringLiteral("302:g_501"));
    panel.resize(600, 700);
    panel.show();
    ASSERT_TRUE(waitUntil([&] { return panel.members().size() == 2; }));
    EXPECT_TRUE(panel.subtitle().isEmpty()) << "a group's header has no second line";
    EXPECT_TRUE(panel.memberRows()->findChildren<WsAvatar *>().isEmpty()) << "no widget per member";
    QListView *view = panel.memberRows()->view();
    ASSERT_TRUE(waitUntil([&] { return view->isVisibleTo(&panel) && view->model()->rowCount() == 2; }));
    // The list is exactly as tall as its two rows together, so no member is cut off inside it.
    EXPECT_EQ(panel.memberRows()->height(), 2 * MemberCardDelegate::RowHeight) << "every row at its height";

    // The rest of the test depends on this order: row 0 is the administrator and row 1 is not. The
    // two assertions below stop it if the order of the members changes.
    const ChatGroupMemberModel ana = panel.members().at(0);
    const ChatGroupMemberModel tom = panel.members().at(1);
    ASSERT_TRUE(ana.isAdmin);
    ASSERT_FALSE(tom.isAdmin);
    // visualRect gives coordinates of the viewport, and the delegate's rectangles are worked out
    // from the row's rectangle. The clicks are therefore sent to the viewport, not to the list
    // view.
    const QRect first = view->visualRect(view->model()->index(0, 0));
    const QRect second = view->visualRect(view->model()->index(1, 0));
    EXPECT_FALSE(MemberCardDelegate::adminRect(first, ana).isEmpty());
    EXPECT_TRUE(MemberCardDelegate::adminRect(second, tom).isEmpty());

    // A known text makes both outcomes visible: it must still be there after the tap beside the
    // number and be replaced after the tap on it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QRect number = MemberCardDelegate::numberRect(second, tom);
    // Taps 60 pixels to the right of the number at the same height, inside the row but off the
    // number. A copy that must not happen cannot be waited for, so the event loop runs for 50 ms
    // before the clipboard is read.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(number.right() + 60, number.center().y()));
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")) << "the name is not the number";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, number.center());
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == QString::number(tom.number); }))
        << "the digits, without +";
}

// The group's invitation link shows behind its mark; a click on it copies it and says so.
TEST_F(WorkspacePanels, TheGroupPanelCopiesItsLink)
{
    loadGroups();
    const auto group = Boxes::chatGroups().find(QStringLiteral("302:g_501"));
    ASSERT_TRUE(group && !group->link.isEmpty());
    WsGroupInfo panel(302, QStringLiteral("302:g_501"));
    panel.resize(600, 700);
    panel.show();
    ASSERT_TRUE(panel.filled());
    auto *mark = panel.findChild<QLabel *>(QStringLiteral("GroupLinkMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisibleTo(&panel));
    // The label holds the link as markup, so the link is looked for in its escaped form; an & in
    // the address would otherwise never match.
    EXPECT_TRUE(panel.linkLabel()->text().contains(group->link.toHtmlEscaped()));
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    const auto uninstall = qScopeGuard([&] { qApp->removeEventFilter(&toasts); });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The label's signal is emitted directly, so the test does not depend on where the link's text
    // lies within the label. The copy must happen during the signal; only the toast may come
    // later.
    Q_EMIT panel.linkLabel()->linkActivated(group->link);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), group->link);
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::copySuccess()); }));
}

// A contact's and a group's name are shown in the panels' headers as written, markup and all.
TEST_F(WorkspacePanels, NamesShowInTheHeadersAsWritten)
{
    // The name mixes a tag, an ampersand and an image with quotes. A label left to detect the
    // format by itself would take it for rich text and show a bold name instead of the characters.
    const QString name = QStringLiteral("<b>Ana</b> & <img src=\"x.png\">");
    const std::unique_ptr<WsChatInfo> contactPanel = openContactPanel();
    auto contact = Boxes::contacts().find(contactKey);
    ASSERT_TRUE(contact);
    contact->name = name;
    Boxes::contacts().put(contactKey, *contact);
    // The contact panel was open when the name changed, so it has to catch up and is waited for.
    // The group panel further down is built after the change and must show the name at once.
    ASSERT_TRUE(waitUntil([&] { return contactPanel->title() == name; }));

    MvTest::waitTask(Sync::syncAllChatGroupByNumber(deviceId, 0));
    const QString groupKey = QStringLiteral("302:g_501");
    auto group = Boxes::chatGroups().find(groupKey);
    ASSERT_TRUE(group);
    group->name = name;
    Boxes::chatGroups().put(groupKey, *group);
    WsGroupInfo groupPanel(deviceId, groupKey);
    groupPanel.resize(600, 700);
    groupPanel.show();
    ASSERT_EQ(groupPanel.title(), name);

    for (InfoPanel *panel : {static_cast<InfoPanel *>(contactPanel.get()), static_cast<InfoPanel *>(&groupPanel)}) {
        EXPECT_EQ(panel->titleLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(panel->subtitleLabel()->textFormat(), Qt::PlainText);
    }
}

// Covers the naming rule (an extension is added only where none stands, in either case) and the
// limits of writing: an empty list, a folder that has to be made and a place that cannot be
// written to.
TEST(GroupMemberExport, NamesAndAnEmptyList)
{
    EXPECT_EQ(GroupMemberExport::withExtension(QStringLiteral("a")), QStringLiteral("a.xlsx"));
    EXPECT_EQ(GroupMemberExport::withExtension(QStringLiteral("a.xlsx")), QStringLiteral("a.xlsx"));
    EXPECT_EQ(GroupMemberExport::withExtension(QStringLiteral("a.XLSX")), QStringLiteral("a.XLSX"));
    QTemporaryDir folder;
    // The folder "sub" does not exist yet in the temporary folder, so the write has to create it.
    const QString path = folder.filePath(QStringLiteral("sub/empty.xlsx"));
    ASSERT_TRUE(GroupMemberExport::write(path, {}));
    EXPECT_TRUE(sheetOf(path).contains(QLatin1String("Phone")));
    // The header's words are stored without a <v> element, so finding one would mean that a row
    // was written for a member who does not exist.
    EXPECT_FALSE(sheetOf(path).contains(QLatin1String("<v>")));
    EXPECT_FALSE(GroupMemberExport::write(QStringLiteral("/proc/no/such/place.xlsx"), {})) << "a failure says so";
}

// A member's name is outside text: a control character in it must not spoil the rows after it.
TEST(GroupMemberExport, ControlCharactersInNamesAreDropped)
{
    QList<ChatGroupMemberModel> members;
    // "\x01" ends before the n because n is no hexadecimal digit; a letter from a to f straight
    // after it would be read as part of the escape. Both control characters are ones XML 1.0 does
    // not allow in a document, even escaped.
    const QStringList names = {QStringLiteral("An\x01na"), QStringLiteral("Bo\x0b"), QStringLiteral("Cy & <Dee>"),
                               QStringLiteral("Ed")};
    // The numbers run from 15555550170 to 15555550173 and only the first member is an
    // administrator, so a row lost or moved shows up in the comparison below.
    for (qsizetype i = 0; i < names.size(); ++i) {
        ChatGroupMemberModel m;
        m.number = 15555550170 + i;
        m.isAdmin = i == 0;
        m.name = names.at(i);
        members << m;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("members.xlsx"));
    ASSERT_TRUE(GroupMemberExport::write(path, members));

    // A strict XML reader takes the sheet whole.
    QXmlStreamReader xml(sheetOf(path));
    // The reader is at its end both after the last element and after an error, so the loop stops
    // either way and hasError() tells which it was.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    QList<QStringList> rows;
    XlsxReader reader;
    ASSERT_TRUE(reader.read(path, [&rows](int, qint64, const QStringList &cells) {
        rows << cells;
        return true;
    })) << reader.error().toStdString();
    // The control characters are dropped, not replaced: "An\x01na" reads back as "Anna" and
    // "Bo\x0b" as "Bo". The markup characters in "Cy & <Dee>" come back unchanged, and the admin
    // flag reads as TRUE or FALSE.
    const QList<QStringList> expected = {
        {QStringLiteral("Phone"), QStringLiteral("Admin"), QStringLiteral("Name")},
        {QStringLiteral("15555550170"), QStringLiteral("TRUE"), QStringLiteral("Anna")},
        {QStringLiteral("15555550171"), QStringLiteral("FALSE"), QStringLiteral("Bo")},
        {QStringLiteral("15555550172"), QStringLiteral("FALSE"), QStringLiteral("Cy & <Dee>")},
        {QStringLiteral("15555550173"), QStringLiteral("FALSE"), QStringLiteral("Ed")},
    };
    EXPECT_EQ(rows, expected);
}

// Typed about text survives the redraws that a pending task's arrival and its cancel cause.
TEST_F(WorkspacePanels, TypedAboutTextSurvivesAPendingTask)
{
    signIn();
    storeDevice();
    WsChangeAbout page(302, QStringLiteral("15555550177"));
    page.resize(600, 500);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.filled(); })) << "the settings arrived";
    EXPECT_EQ(page.field()->text(), QStringLiteral("Open 9 to 5"));
    page.field()->clear();
    QTest::keyClicks(page.field(), QStringLiteral("Closed on Sundays"));

    // Queues an about change for the device through the API rather than through the page, so the
    // page learns of it only by its own check, which is run and awaited below.
    const auto queued = MvTest::waitTask(TaskApi::apiDezeTaskQuickAddBrowser(302, QStringLiteral("{}"),
                                                                            QStringLiteral("WS_ABOUT"), QStringLiteral("about")));
    ASSERT_TRUE(queued.ok) << queued.msg.toStdString();
    MvTest::waitTask(page.pending()->check());
    EXPECT_TRUE(page.pendingShown());
    EXPECT_FALSE(page.submitButton()->isVisibleTo(&page)) << "no submit while a change waits";
    QTest::mouseClick(page.cancelTaskButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page.pendingShown(); })) << "the cancelled task no longer waits";
    // A redraw that filled the field again from the stored settings would show "Open 9 to 5" here.
    EXPECT_EQ(page.field()->text(), QStringLiteral("Closed on Sundays"));

    page.field()->clear();
    MvTest::waitTask(page.submit());
    EXPECT_EQ(page.field()->text(), QString()) << "an empty text is refused, not replaced";
}

// The about text goes to the device as command 242, then the device is asked to read it back
// (243); a refused command is told over the page and nothing is read back.
TEST_F(WorkspacePanels, AboutSubmitSendsTheTextThenAsksForItBack)
{
    signIn();
    storeDevice();
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    WsChangeAbout page(302, QStringLiteral("15555550177"));
    ASSERT_TRUE(shownFilled(page, {600, 500}));
    const auto commands = [&] {
        QList<QPair<qint64, QString>> out;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.path.endsWith(QStringLiteral("/robot_browser_op/send_task_to_robot"))) {
                const QJsonObject o = QJsonDocument::fromJson(r.body).object();
                EXPECT_EQ(o.value(QStringLiteral("device_id")).toInteger(), 302);
                out << qMakePair(o.value(QStringLiteral("cmd")).toInteger(), o.value(QStringLiteral("data")).toString());
            }
        return out;
    };

    page.field()->setText(QStringLiteral("Closed on Sundays"));
    // A double press while the change waits sends it once.
    page.submitButton()->click();
    // No turn of the event loop lies between the two clicks, so the second comes while the first
    // submit is still running. Sent twice, the text would give a second 242 where the 243 is
    // expected.
    page.submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::success()); }));
    ASSERT_TRUE(waitUntil([&] { return commands().size() == 2; }));
    EXPECT_EQ(commands().at(0), qMakePair(qint64(242), QStringLiteral("Closed on Sundays")));
    EXPECT_EQ(commands().at(1).first, 243);
    EXPECT_TRUE(page.submitButton()->isEnabled());

    // The success told before must not be taken for an answer to the next submit, so the log
    // starts empty again.
    toasts.texts.clear();
    server.setFault(QStringLiteral("POST /robot_browser_op/send_task_to_robot"),
                    Standin::Fault::envelope(500, QStringLiteral("robot away")));
    MvTest::waitTask(page.submit());
    EXPECT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); })) << "the refusal is told";
    // Leaves a wrongly sent read-back, or a late success, time to show before their absence is
    // checked. The count goes from 2 to 3 because the refused 242 is logged as well; a 243 after
    // it would make it 4.
    MvTest::spin(std::chrono::milliseconds(200));
    EXPECT_FALSE(toasts.texts.contains(S::success()));
    EXPECT_EQ(commands().size(), 3) << "nothing is read back after a refusal";
    qApp->removeEventFilter(&toasts);
}

// The account panel goes while its Sync waits for the back-end's answer to the read (243): the
// robot is still woken (202) for that device, and nothing is shown. Through the router, a 401 of
// another call signs out meanwhile and the panel goes with the workspace.
TEST_F(WorkspacePanels, AnAccountSyncFinishesWhenItsPanelGoesMeanwhile)
{
    signIn();
    storeDevice();
    const auto commands = [&] {
        QList<QPair<qint64, qint64>> out; // device, command
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.path.endsWith(QStringLiteral("/robot_browser_op/send_task_to_robot"))) {
                const QJsonObject o = QJsonDocument::fromJson(r.body).object();
                out << qMakePair(o.value(QStringLiteral("device_id")).toInteger(), o.value(QStringLiteral("cmd")).toInteger());
            }
        return out;
    };
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    // Holds the answer to the read for two seconds, which leaves time to take the panel away while
    // its Sync is still waiting.
    const Standin::Fault slowRead{Standin::Fault::Kind::Delay, 200, {}, std::chrono::seconds(2), 1};
    {
        SCOPED_TRACE("the panel closes");
        MvTest::WipedWidget<WsAccountInfo> panel(302, QStringLiteral("15555550177"));
        panel->resize(600, 500);
        panel->show();
        server.setFault(QStringLiteral("POST /robot_browser_op/send_task_to_robot"), slowRead);
        panel->syncButton()->click();
        ASSERT_TRUE(waitUntil([&] { return waiting(server, QStringLiteral("/robot_browser_op/send_task_to_robot")); }));
        panel.destroyAndWipe();
        ASSERT_TRUE(waitUntil([&] { return commands().size() == 2; }));
        // The 202 is sent after the panel has gone, so the sync must carry the device's id itself
        // and not read it from the panel.
        EXPECT_EQ(commands().at(0), qMakePair(qint64(302), qint64(243)));
        EXPECT_EQ(commands().at(1), qMakePair(qint64(302), qint64(202))) << "the wake goes to the same device";
        MvTest::spin(std::chrono::milliseconds(100));
        EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(QLatin1Char('|')).toStdString();
    }
    {
        SCOPED_TRACE("a 401 signs out");
        server.clearRequests();
        // This time the router opens the panel inside the workspace, which makes it the
        // workspace's to destroy. The QPointer below turns null when that happens, and the test
        // uses this as the sign that the panel has gone.
        Navigation::go(QStringLiteral("/workspace/account_info/302/15555550177"));
        QPointer<WsAccountInfo> panel;
        // Only a panel visible in the view is taken, as findChildren also returns hidden ones.
        ASSERT_TRUE(waitUntil([&] {
            for (WsAccountInfo *shown : view->findChildren<WsAccountInfo *>())
                if (shown->isVisibleTo(view.get()))
                    panel = shown;
            return !panel.isNull();
        }));
        server.setFault(QStringLiteral("POST /robot_browser_op/send_task_to_robot"), slowRead);
        panel->syncButton()->click();
        ASSERT_TRUE(waitUntil([&] { return waiting(server, QStringLiteral("/robot_browser_op/send_task_to_robot")); }));
        // An unrelated call is answered with a 401, which signs the user out while the Sync's
        // request still hangs.
        server.setFault(QStringLiteral("GET /label/list/<page>/<size>"),
                        Standin::Fault::unauthorized(QStringLiteral("expired")));
        MvTest::waitTask(LabelApi::labels.list(1, 10, 0));
        ASSERT_TRUE(waitUntil([&] { return panel.isNull(); })) << "the sign-out took the panel";
        // The held answer has to arrive before the missing toast proves anything: until then the
        // sync has had nothing to report.
        ASSERT_TRUE(waitUntil([&] { return !waiting(server, QStringLiteral("/robot_browser_op/send_task_to_robot")); }));
        MvTest::spin(std::chrono::milliseconds(300));
        EXPECT_FALSE(toasts.texts.contains(S::success())) << "nothing is told for a panel that has gone";
        EXPECT_EQ(Navigation::router()->location(), QStringLiteral("/wbox/login"));
    }
    qApp->removeEventFilter(&toasts);
}

// In a wide panel a contact's cards keep to a centred column; the account page's About entry keeps
// to its width, shows its chevron, and opens the about page from anywhere on it.
TEST_F(WorkspacePanels, PanelCardsKeepTheirWidthAndTheAboutEntryOpensItsPage)
{
    const std::unique_ptr<WsChatInfo> contact = openContactPanel();
    ASSERT_TRUE(contact->filled());
    contact->resize(1100, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(contact.get()));
    QWidget *column = contact->bodyColumn();
    ASSERT_TRUE(waitUntil([&] { return column->width() > 0 && column->width() < 1000; }));
    const QMargins margins = contact->body()->contentsMargins();
    // The column is wider than BodyWidth by the body's left and right margins, so the cards inside
    // keep exactly BodyWidth.
    EXPECT_EQ(column->width(), WsChatInfo::BodyWidth + margins.left() + margins.right());
    const int left = column->x();
    // QRect::right() is the last pixel inside the rectangle, hence the 1 taken off. A column at x
    // 100 with width 400 in a parent of 600 has right() 499, and 600 - 499 - 1 gives 100, the same
    // as on the left. One pixel of difference is allowed for a remainder that cannot be halved.
    const int right = column->parentWidget()->width() - column->geometry().right() - 1;
    EXPECT_LE(std::abs(left - right), 1) << "centred";
    contact->resize(500, 600);
    ASSERT_TRUE(waitUntil([&] { return column->width() == column->parentWidget()->width(); }))
        << "a narrower panel gives the column its whole width";

    signIn();
    storeDevice();
    WsAccountInfo panel(302, QStringLiteral("15555550177"));
    panel.resize(1100, 600);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_TRUE(waitUntil([&] { return panel.filled() && panel.aboutCard()->width() > 0; }));
    EXPECT_EQ(panel.aboutCard()->width(), WsAccountInfo::AboutCardWidth);
    ASSERT_TRUE(panel.aboutChevron()->isVisibleTo(&panel));
    // The click goes to the chevron and not to the card around it, so it shows that a press on a
    // part of the entry opens the page as well.
    QTest::mouseClick(panel.aboutChevron(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([] {
        return Navigation::router()->location() == QStringLiteral("/workspace/account_info/302/15555550177/change_about");
    }));
}

// The account column's header names the account's country in the tip of its flag; elsewhere the
// header has no tip.
TEST_F(WorkspacePanels, TheAccountHeaderFlagNamesTheCountry)
{
    signIn();
    storeDevice();
    Boxes::countries().put(232, ChatDemo::unitedStates(232));
    WsHostHeader header(302);
    header.resize(280, 57);
    header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));
    ASSERT_TRUE(waitUntil([&] { return !header.flagRect().isEmpty(); }));
    const auto device = MvTest::store().browser->record<BrowserModel>(QStringLiteral("302"));
    ASSERT_TRUE(device.has_value());
    // Asks for the tip at a point by sending the help event itself, without waiting for a hover.
    // The previous tip must have gone first, otherwise its text could be taken for the answer to
    // this event.
    const auto tipAt = [&](QPoint at) {
        QToolTip::hideText(); // goes after a moment
        EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
        QHelpEvent help(QEvent::ToolTip, at, header.mapToGlobal(at));
        QApplication::sendEvent(&header, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(header.flagRect().center()), BrowserExt::getCountryText(*device));
    // Without this, an empty country name would equal the empty string tipAt gives when no tip is
    // shown, and the check above would hold without any tip.
    EXPECT_FALSE(BrowserExt::getCountryText(*device).isEmpty());
    // A point 10 pixels from the right edge, at the flag's height: it differs from the flag's
    // centre only in x.
    EXPECT_EQ(tipAt(QPoint(header.width() - 10, header.flagRect().center().y())), QString());
}

// The account panel shows the stored settings; its About entry leads to the about page.
TEST_F(WorkspacePanels, TheAccountPanelShowsTheStoredSettings)
{
    signIn();
    storeDevice();
    Boxes::countries().put(232, ChatDemo::unitedStates(232));
    WsAccountInfo panel(302, QStringLiteral("15555550177"));
    ASSERT_TRUE(shownFilled(panel, {600, 500}));
    EXPECT_EQ(panel.title(), QStringLiteral("Morvane Shop"));
    EXPECT_EQ(panel.aboutText()->text(), QStringLiteral("Open 9 to 5"));
    // Under the header: the country's name beside its flag, then the WhatsApp mark.
    const auto device = MvTest::store().browser->record<BrowserModel>(QStringLiteral("302"));
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(panel.countryName()->text(), BrowserExt::getCountryText(*device));
    EXPECT_FALSE(panel.countryName()->text().isEmpty());
    EXPECT_FALSE(panel.platformMark()->pixmap().isNull());
    ASSERT_NE(panel.titlePencil(), nullptr) << "the profile name carries a pencil mark";

    // The header is 250 high over the top of the body and shrinks as the body scrolls, to 56 at
    // the least.
    EXPECT_EQ(panel.header()->height(), InfoPanel::ExpandedHeader);
    // A lower panel leaves the body more content than room. The scroll range is worked out by a
    // later layout, so it is waited for before the bar is moved; the header's height then has to
    // follow the bar at once.
    panel.resize(600, 330);
    QScrollArea *body = panel.findChild<QScrollArea *>();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(waitUntil([&] { return body->verticalScrollBar()->maximum() > 0; }));
    body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
    EXPECT_LT(panel.header()->height(), InfoPanel::ExpandedHeader);
    EXPECT_GE(panel.header()->height(), InfoPanel::CollapsedHeader);
    body->verticalScrollBar()->setValue(0);
    EXPECT_EQ(panel.header()->height(), InfoPanel::ExpandedHeader);
    panel.resize(600, 500);

    // The header lies over the account's cover picture, and follows a new one.
    ASSERT_NE(panel.cover(), nullptr);
    EXPECT_TRUE(panel.cover()->isVisibleTo(&panel));
    EXPECT_EQ(panel.cover()->address(), QString());
    // The settings are stored under the account's number, not under the device's id 302.
    auto config = MvTest::store().wsConfig->record<WsConfig>(QStringLiteral("15555550177"));
    ASSERT_TRUE(config.has_value());
    config->bgcover = server.baseUrl() + QStringLiteral("/cover/shop.png");
    MvTest::store().wsConfig->putRecord(QStringLiteral("15555550177"), *config);
    // The cover is asked for anew at each look and not kept in a variable, so the test does not
    // depend on the panel keeping the same widget for a new picture.
    ASSERT_TRUE(waitUntil([&] { return panel.cover() && panel.cover()->address() == config->bgcover; }));
    EXPECT_TRUE(panel.cover()->isVisibleTo(&panel));
}

// The contact's and the group's headers: expanded, the avatar stands alone in the middle of the
// background with the name at the bottom; low, it is back in the row beside the name.
TEST_F(WorkspacePanels, TheChatHeadersCentreTheAvatarWhileExpanded)
{
    const std::unique_ptr<WsChatInfo> contact = openContactPanel();
    MvTest::waitTask(Sync::syncAllChatGroupByNumber(deviceId, 0));
    WsGroupInfo group(302, QStringLiteral("302:g_501"));
    // A height of 200 is less than that of the expanded header, so both bodies have something to
    // scroll, which the second half of the loop needs.
    group.resize(600, 200);
    group.show();
    contact->resize(600, 200);
    for (InfoPanel *panel : {static_cast<InfoPanel *>(contact.get()), static_cast<InfoPanel *>(&group)}) {
        SCOPED_TRACE(panel->title().toStdString());
        ASSERT_TRUE(waitUntil([&] { return panel->filled() && panel->header()->height() == InfoPanel::ExpandedHeader; }));
        // This label is kept to be compared later: the panel has one avatar for the expanded
        // header and another in the row, and shownAvatar() changes between them. Scrolled down it
        // must give another label, and back at the top this one again.
        QLabel *avatar = panel->shownAvatar();
        ASSERT_TRUE(avatar->isVisibleTo(panel));
        EXPECT_TRUE(panel->avatarShown());
        const QPoint middle = avatar->geometry().center();
        EXPECT_NEAR(middle.x(), panel->header()->width() / 2, 2);
        EXPECT_NEAR(middle.y(), InfoPanel::ExpandedHeader / 2, 2);
        EXPECT_EQ(avatar->width(), 60);
        ASSERT_TRUE(waitUntil([&] { return panel->face()->geometry().top() > InfoPanel::ExpandedHeader / 2; }))
            << "the name lies at the bottom";

        QScrollArea *body = panel->findChild<QScrollArea *>();
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(waitUntil([&] { return body->verticalScrollBar()->maximum() > 0; }));
        body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
        ASSERT_LE(panel->header()->height(), 100);
        EXPECT_NE(panel->shownAvatar(), avatar) << "low, the avatar is the row's";
        EXPECT_TRUE(panel->avatarShown());
        EXPECT_FALSE(avatar->isVisibleTo(panel));
        body->verticalScrollBar()->setValue(0);
        EXPECT_EQ(panel->shownAvatar(), avatar);
    }
}

// The panels' actions carry their marks: the contact's and the group's Refresh, Label Change and
// the member card's three buttons beside their words, the account's two actions as marks alone with
// their names as tips; the chat's mute and pin are switches.
TEST_F(WorkspacePanels, ThePanelActionsCarryTheirMarksAndTheFlagsAreSwitches)
{
    // Both lambdas draw a 14 by 14 image at a pixel ratio of 1.0, so an icon can be compared pixel
    // by pixel whatever the screen's scaling.
    const auto mark = [](const QAbstractButton *button) { return button->icon().pixmap(QSize(14, 14), 1.0).toImage(); };
    const auto glyph = [](char32_t g) { return Icons::faIcon(g, 14, Theme::Primary).pixmap(QSize(14, 14), 1.0).toImage(); };
    const std::unique_ptr<WsChatInfo> contact = openContactPanel();
    ASSERT_TRUE(waitUntil([&] { return contact->filled(); }));
    EXPECT_EQ(mark(contact->refreshButton()), glyph(Icons::Fa::ArrowsRotate));
    EXPECT_EQ(contact->refreshButton()->text(), S::settingFresh());
    EXPECT_FALSE(contact->labelChange()->icon().isNull()) << "a label mark";
    MvTest::waitTask(Sync::syncAllChatGroupByNumber(deviceId, 0));
    WsGroupInfo group(302, QStringLiteral("302:g_501"));
    ASSERT_TRUE(group.filled());
    EXPECT_EQ(mark(group.headerRefreshButton()), glyph(Icons::Fa::ArrowsRotate));
    for (const QPushButton *b : {group.exportButton(), group.syncButton(), group.refreshButton()}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_FALSE(b->text().isEmpty());
    }
    // Having an icon is not enough here: two buttons with the same mark would pass the loop above.
    EXPECT_NE(mark(group.exportButton()), mark(group.refreshButton())) << "a save mark";
    // The getters return plain check boxes, so the cast is what tells that the widgets really are
    // toggle switches.
    for (QCheckBox *flag : {contact->muteSwitch(), contact->pinSwitch(), group.muteSwitch(), group.pinSwitch()})
        EXPECT_NE(dynamic_cast<ToggleSwitch *>(flag), nullptr);

    WsAccountInfo account(302, QStringLiteral("15555550177"));
    ASSERT_TRUE(waitUntil([&] { return account.filled(); }));
    EXPECT_EQ(mark(account.tasksButton()), glyph(Icons::Fa::ListCheck));
    EXPECT_FALSE(account.syncButton()->icon().isNull());
    EXPECT_TRUE(account.tasksButton()->text().isEmpty());
    EXPECT_TRUE(account.syncButton()->text().isEmpty());
    EXPECT_EQ(account.tasksButton()->toolTip(), S::deviceTask());
    EXPECT_EQ(account.syncButton()->toolTip(), S::sync());
}

// The account header's row: a 40 avatar and small texts, drawn at twice that size while the
// header is expanded, at their own size once it is low. A Business account's expanded row lies on
// a dark strip with white texts; a personal account's has none.
TEST_F(WorkspacePanels, TheAccountHeaderRowIsDrawnLargeAndOnAStripForBusiness)
{
    signIn();
    storeDevice();
    WsAccountInfo panel(302, QStringLiteral("15555550177"));
    ASSERT_TRUE(shownFilled(panel, {600, 400}));
    QScrollArea *body = panel.findChild<QScrollArea *>();
    ASSERT_NE(body, nullptr);
    // The same panel goes through both kinds of account, changed only through the stored settings,
    // so the strip also has to appear in a panel that is already open.
    for (const bool business : {false, true}) {
        SCOPED_TRACE(business ? "business" : "personal");
        auto config = MvTest::store().wsConfig->record<WsConfig>(QStringLiteral("15555550177"));
        ASSERT_TRUE(config.has_value());
        config->isBus = business;
        MvTest::store().wsConfig->putRecord(QStringLiteral("15555550177"), *config);
        ASSERT_TRUE(waitUntil([&] { return panel.headerLook().strip == business; }));

        // The pass before ends with a height of 160 and the body scrolled down, so size and scroll
        // position are put back before the expanded sizes are checked.
        panel.resize(600, 400);
        body->verticalScrollBar()->setValue(0);
        EXPECT_EQ(panel.header()->height(), InfoPanel::ExpandedHeader);
        EXPECT_EQ(panel.avatarSide(), 80);
        EXPECT_EQ(panel.titleLabel()->font().pixelSize(), 30);
        EXPECT_EQ(panel.subtitleLabel()->font().pixelSize(), 22);
        EXPECT_EQ(panel.stripShown(), business);
        // A style sheet's colours reach the palette only when the widget is polished; read
        // earlier, the palette could still hold the colour of the former look.
        panel.titleLabel()->ensurePolished();
        const QColor name = panel.titleLabel()->palette().color(QPalette::WindowText);
        // Compares two truths, so it checks both ways: white for a Business account and anything
        // but white for a personal one.
        EXPECT_EQ(name == QColor(Qt::white), business) << name.name().toStdString();
        // The name's pencil is drawn in the name's colour on the strip, visible on the dark.
        ASSERT_NE(panel.titlePencil(), nullptr);
        EXPECT_EQ(panel.titlePencilColor(), business ? QColor(Qt::white) : Theme::Icon);
        // The row lies whole at the bottom of the expanded header, as high as its large avatar.
        ASSERT_TRUE(waitUntil([&] { return panel.face()->height() >= 80; })) << "laid out anew";
        EXPECT_LE(panel.face()->geometry().bottom(), InfoPanel::ExpandedHeader);
        EXPECT_GT(panel.face()->geometry().top(), InfoPanel::ExpandedHeader / 2);

        // Low, the sizes are half of those above: the avatar goes from 80 to 40 and the title from
        // 30 to 15. The scroll range must have grown before the bar is moved, or the header would
        // not shrink far enough.
        panel.resize(600, 160);
        ASSERT_TRUE(waitUntil([&] { return body->verticalScrollBar()->maximum() >= 160; }));
        body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
        ASSERT_LE(panel.header()->height(), 100);
        EXPECT_EQ(panel.avatarSide(), 40);
        EXPECT_EQ(panel.titleLabel()->font().pixelSize(), 15);
        EXPECT_FALSE(panel.stripShown()) << "low, the name is black on the plain row";
        panel.titleLabel()->ensurePolished();
        EXPECT_NE(panel.titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(panel.titlePencilColor(), Theme::Icon) << "off the strip the pencil is the icons' colour";
    }

    // The other panels keep their own row.
    auto contact = openContactPanel();
    ASSERT_TRUE(waitUntil([&] { return contact->filled(); }));
    EXPECT_EQ(contact->avatarSide(), 60);
    EXPECT_FALSE(contact->stripShown());
}

// Every screen of the inbox's columns and panels, open while the language switches to Chinese and
// back, shows what one built in that language shows; the typed search and the chosen tab stay.
TEST_F(WorkspacePanels, TheScreensFollowALanguageSwitchAndKeepTheirState)
{
    signIn();
    storeDevice();
    MvTest::waitTask(Sync::syncAllContactByNumber(deviceId, 0));
    const auto lang = [](const char *code) { S::load(S::localeForLang(QString::fromLatin1(code))); };
    // The language holds for the whole program, so it is put back to English even when an
    // assertion ends the test early; tests after this one compare with English texts.
    const auto reset = qScopeGuard([&] { lang("en"); });
    lang("en");
    using Make = std::function<QWidget *()>;
    // The screens are given as functions and not as widgets because each is built three times:
    // once to stay open through the switches, and once in each of the two languages to compare it
    // with.
    const QList<std::pair<const char *, Make>> screens{
        {"contact panel", [] { return new WsChatInfo(contactKey); }},
        {"group panel", [] { return new WsGroupInfo(deviceId, QStringLiteral("302:g_501")); }},
        {"account panel", [] { return new WsAccountInfo(deviceId, QStringLiteral("15555550177")); }},
        {"about page", [] { return new WsChangeAbout(deviceId, QStringLiteral("15555550177")); }},
        {"photo page", [] { return new WsChangePhoto(deviceId, QStringLiteral("15555550177")); }},
        {"chats tab", [] { return new WsChatsBoxPage(deviceId); }},
        {"contacts tab", [] { return new WsContactBoxPage(deviceId); }},
        {"device home", [] { return new WsHostHome(deviceId); }},
        {"device column", [] { return new WsHostsBox(); }},
        {"group creation", [] { return static_cast<QWidget *>(GroupCreatePage::make(deviceId)); }},
        {"visitor notes", [] { return static_cast<QWidget *>(Prompts::websiteTagChange()); }},
    };
    // Takes ownership of the screen it is given. The open and the fresh screen get the same size,
    // so that a difference in their texts cannot come from the room they have.
    const auto show = [](QWidget *w) {
        w->resize(700, 800);
        w->show();
        MvTest::spin(std::chrono::milliseconds(30));
        return std::unique_ptr<QWidget>(w);
    };
    // A screen's texts once it has settled: every request the stand-in has seen answered, and the
    // same texts in three looks in a row (an answer's refresh shows a new child only on a later
    // turn of the event loop, which a busy machine may take long to reach).
    const auto settled = [this](QWidget *root) {
        const auto answered = [this] {
            const QList<Standin::LoggedRequest> requests = server.requests();
            return std::all_of(requests.cbegin(), requests.cend(),
                               [](const Standin::LoggedRequest &r) { return r.status != 0; });
        };
        QStringList last = MvTest::everyShownText(root);
        // Three equal looks end the loop, and a change or an unanswered request starts the count
        // again. With A as the first look and A, B, B, B, B after it, the count goes 1, 0, 1, 2,
        // 3. After 200 rounds the last look is returned as it is, so a restless screen fails the
        // comparison and does not hang the test.
        for (int same = 0, rounds = 0; same < 3 && rounds < 200; ++rounds) {
            waitUntil(answered);
            MvTest::spin(std::chrono::milliseconds(30));
            QStringList now = MvTest::everyShownText(root);
            same = now == last && answered() ? same + 1 : 0;
            last = std::move(now);
        }
        return last;
    };
    for (const auto &[name, make] : screens) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> open = show(make());
        auto *search = open->findChild<QLineEdit *>();
        // Only a search field a user could type in counts; a hidden or read-only line edit is left
        // alone, and its text is not checked later.
        const bool typed = search && search->isVisibleTo(open.get()) && !search->isReadOnly();
        const auto type = [](QLineEdit *field) {
            // What stands in the field is selected first, so that typing replaces it; otherwise a
            // field already holding "Ana" would end up with "AnaAna".
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("Ana"));
        };
        if (typed)
            type(search);
        auto *tabs = open->findChild<QTabWidget *>();
        if (tabs && tabs->count() > 1)
            tabs->setCurrentIndex(1);
        // Taken after the search is typed and the tab chosen, so that it can be compared with the
        // same state once both switches are done.
        const QStringList english = settled(open.get());
        for (const char *code : {"zh", "en"}) {
            lang(code);
            MvTest::spin(std::chrono::milliseconds(30));
            std::unique_ptr<QWidget> fresh = show(make());
            if (auto *freshSearch = fresh->findChild<QLineEdit *>(); typed && freshSearch)
                type(freshSearch);
            // The fresh screen is brought to the same search and tab as the open one. Otherwise
            // the two would differ by their state and not by their language.
            if (auto *freshTabs = fresh->findChild<QTabWidget *>(); freshTabs && freshTabs->count() > 1)
                freshTabs->setCurrentIndex(1);
            EXPECT_EQ(settled(open.get()), settled(fresh.get())) << code;
            // The field and the tabs were looked up before the switch, and these pointers are used
            // after it. A screen must therefore change the texts of these widgets in place; if it
            // built them anew, the pointers would be left dangling.
            if (typed)
                EXPECT_EQ(search->text(), QStringLiteral("Ana")) << code;
            if (tabs && tabs->count() > 1)
                EXPECT_EQ(tabs->currentIndex(), 1) << code;
        }
        // Back in English the screen must show what it showed at the start, which catches a text
        // that was left in Chinese or lost on the way.
        EXPECT_EQ(settled(open.get()), english);
    }
}

} // namespace
