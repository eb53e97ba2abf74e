// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "chat_demo.h"
#include "generated/l10n.h"
#include "kit/chat/ws_avatar.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/picker_view.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/country_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "page/chat/chat_header.h"
#include "page/chat/chat_marks.h"
#include "picker_rows.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"
#include "websocket/sync.h"
#include "websocket/ws_chat.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <tip_text.h>

namespace {

using namespace ApiTest;

const QString Tom = QStringLiteral("302:15555550189");
const QString Ana = QStringLiteral("302:15555550188");
const QString Group = QStringLiteral("302:g_501");

TEST(ChatMarks, PinnedChatsComeFirstInPinOrder)
{
    struct Case
    {
        QStringList keys, pins, sorted;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, {}, {"a", "b", "c"}},
        {{"a", "b", "c"}, {"c"}, {"c", "a", "b"}},
        {{"a", "b", "c"}, {"c", "x", "b"}, {"c", "b", "a"}}, // a pin of another device is skipped
        {{"a", "b"}, {"b", "b"}, {"b", "a"}},
        {{}, {"a"}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChatMarks::pinnedFirst(c.keys, c.pins), c.sorted) << c.pins.join(',').toStdString();
}

TEST(ChatMarks, CategoryColoursAsTheBackEndWritesThem)
{
    EXPECT_EQ(ChatMarks::categoryColor(QStringLiteral("#4CAF50")), QColor(0x4C, 0xAF, 0x50));
    EXPECT_EQ(ChatMarks::categoryColor(QStringLiteral("FFE91E63")), QColor(0xE9, 0x1E, 0x63));
    EXPECT_EQ(ChatMarks::categoryColor(QString()), Theme::Primary);
    EXPECT_EQ(ChatMarks::categoryColor(QStringLiteral("#12")), Theme::Primary);
    EXPECT_EQ(ChatMarks::categoryColor(QStringLiteral("zzzzzz")), Theme::Primary);
}

class ChatHeaderTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        ToastSlot::instance().resetForTest();
        ToastSlot::setTimeScale(0.01);
        putDevice(1);
        ContactModel tom;
        tom.id = 2;
        tom.name = QStringLiteral("Tom");
        tom.number = 15555550189;
        tom.browserId = 302;
        MvTest::store().contact->putRecord(Tom, tom);
        ContactModel ana = tom;
        ana.id = 1;
        ana.name = QStringLiteral("Ana");
        ana.number = 15555550188;
        ana.wa = true;
        MvTest::store().contact->putRecord(Ana, ana);
        MvTest::store().country->putRecord(QStringLiteral("1"), ChatDemo::unitedStates(1));
        window.resize(900, 200);
    }

    void TearDown() override
    {
        ToastSlot::instance().resetForTest();
        ToastSlot::setTimeScale(1.0);
        ApiFixture::TearDown();
    }

    void putDevice(qint64 target)
    {
        BrowserModel device;
        device.id = 302;
        device.uid = 1001;
        device.target = target;
        device.account = QStringLiteral("15555550177");
        MvTest::store().browser->putRecord(QStringLiteral("302"), device);
    }

    ChatHeader *open(const QString &key)
    {
        auto *header = new ChatHeader(key, &window);
        header->resize(900, 64);
        window.show();
        return header;
    }

    static QAction *entry(ChatHeader *header, const QString &value)
    {
        for (QAction *a : header->menu()->actions())
            if (a->data().toString() == value)
                return a;
        return nullptr;
    }

    static QStringList values(ChatHeader *header)
    {
        QStringList out;
        for (QAction *a : header->menu()->actions())
            out << a->data().toString();
        return out;
    }

    QWidget window;
};

TEST_F(ChatHeaderTest, APersonHeaderShowsTheMarksOfItsChat)
{
    ChatHeader *header = open(Ana);
    ASSERT_TRUE(header->shown());
    EXPECT_EQ(header->title()->text(), QStringLiteral("Ana"));
    EXPECT_EQ(header->subtitle()->text(), QStringLiteral("+15555550188"));
    auto *flag = header->card()->findChild<QWidget *>(QStringLiteral("CountryFlag"));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->toolTip(), QStringLiteral("United States/美国"));
    ASSERT_NE(header->partnerAvatar()->badge(), nullptr); // in the account's address book
    EXPECT_EQ(header->partnerAvatar()->badge()->toolTip(), S::wacontact());
    EXPECT_NE(header->deviceAvatar()->badge(), nullptr); // the WhatsApp mark
    EXPECT_EQ(values(header), (QStringList{"label", "mute", "pin", "setting"}));
    EXPECT_EQ(entry(header, QStringLiteral("pin"))->text(), S::b92());
    EXPECT_FALSE(header->card()->findChild<QWidget *>(QStringLiteral("MuteMark"))->isVisible());
    EXPECT_FALSE(header->card()->findChild<QWidget *>(QStringLiteral("PinRibbon"))->isVisible());

    ChatHeader *tom = open(Tom);
    EXPECT_EQ(tom->partnerAvatar()->badge(), nullptr);
}

TEST_F(ChatHeaderTest, ThePlatformMarkFollowsTheDeviceTarget)
{
    struct Case
    {
        qint64 target;
        bool marked;
    };
    for (const Case c : {Case{1, true}, Case{14, true}, Case{6, false}}) {
        putDevice(c.target);
        ChatHeader *header = open(Tom);
        EXPECT_EQ(header->deviceAvatar()->badge() != nullptr, c.marked) << c.target;
        delete header;
    }
}

TEST_F(ChatHeaderTest, MuteAndPinThroughTheMenuMarkTheChatAndPutItFirst)
{
    Settings::Key<QStringList>{Topic::hostWsChatContact(302), QStringList()}.set({Ana, Tom});
    ChatMarks::chatHistory.set({QStringLiteral("9:1"), Tom});
    ChatHeader *header = open(Tom);
    entry(header, ChatHeader::Mute)->trigger();
    EXPECT_EQ(WsChat::chatMute.get(), QStringList{Tom});
    ASSERT_TRUE(waitUntil([&] { return header->card()->findChild<QWidget *>(QStringLiteral("MuteMark"))->isVisible(); }));

    entry(header, ChatHeader::Pin)->trigger();
    EXPECT_EQ(ChatMarks::pin.get(), QStringList{Tom});
    EXPECT_EQ(Settings::Key<QStringList>(Topic::hostWsChatContact(302), QStringList()).get(), (QStringList{Tom, Ana}));
    EXPECT_EQ(ChatMarks::chatHistory.get(), (QStringList{Tom, QStringLiteral("9:1")}));
    ASSERT_TRUE(waitUntil([&] {
        auto *ribbon = header->card() ? header->card()->findChild<QWidget *>(QStringLiteral("PinRibbon")) : nullptr;
        return ribbon && ribbon->isVisible();
    }));

    // A second time takes the marks off again.
    entry(header, ChatHeader::Mute)->trigger();
    entry(header, ChatHeader::Pin)->trigger();
    EXPECT_TRUE(WsChat::chatMute.get().isEmpty());
    EXPECT_TRUE(ChatMarks::pin.get().isEmpty());
}

TEST_F(ChatHeaderTest, AGroupHeaderHasNoLabelAndPinsIntoTheGroupList)
{
    ChatGroupModel group;
    group.id = 501;
    group.uid = 1001;
    group.name = QStringLiteral("Customers");
    group.createAt = 1767225600;
    group.browserId = 302;
    MvTest::store().chatGroup->putRecord(Group, group);
    MvTest::store().browser->remove(QStringLiteral("302")); // a removed device leaves the group's header
    WsMessage last = WsMessageExt::make(0, QStringLiteral("G1"), QStringLiteral("15555550177@s.whatsapp.net"),
                                        QStringLiteral("120363000000000001@g.us"), true);
    last.conversation = WsMessageConversation{QStringLiteral("See you at nine")};
    last.particle = WsMessageParticle{QStringLiteral("Bo"), 15555550100};
    last.time = 1767261600;
    WsChat::store(Group, last);

    ChatHeader *header = open(Group);
    ASSERT_TRUE(header->shown());
    EXPECT_EQ(header->title()->text(), QStringLiteral("Customers"));
    EXPECT_EQ(header->subtitle()->text(), QStringLiteral("Bo : See you at nine"));
    EXPECT_TRUE(header->deviceAvatar()->address().isEmpty());
    EXPECT_EQ(header->deviceAvatar()->badge(), nullptr);
    EXPECT_EQ(values(header), (QStringList{"mute", "pin", "setting"}));
    entry(header, ChatHeader::Pin)->trigger();
    EXPECT_EQ(ChatMarks::groupPin.get(), QStringList{Group});
    EXPECT_TRUE(ChatMarks::pin.get().isEmpty());
}

TEST_F(ChatHeaderTest, GroupLastMessageRules)
{
    const QString created = Tools::timestampToStr(1767225600);
    EXPECT_EQ(ChatMarks::groupLastMessage(Group, 1767225600), created); // no message yet
    Settings::Key<QStringList>{Topic::conversation(Group), QStringList()}.set({QStringLiteral("Date:2026-01-01")});
    EXPECT_EQ(ChatMarks::groupLastMessage(Group, 1767225600), QString());
    WsMessage sticker = WsMessageExt::make(4, QStringLiteral("S1"), QStringLiteral("15555550177@s.whatsapp.net"),
                                           QStringLiteral("120363000000000001@g.us"), false);
    sticker.time = 1767261600;
    WsChat::store(Group, sticker);
    EXPECT_EQ(ChatMarks::groupLastMessage(Group, 1767225600), created); // no text to show
    WsMessage image = sticker;
    image.id = QStringLiteral("S2");
    image.mtype = 1;
    image.time = 1767261700;
    image.image = WsMessageImage{WsMessageMedia{QStringLiteral("k"), std::nullopt}, QStringLiteral("a bike")};
    WsChat::store(Group, image);
    EXPECT_EQ(ChatMarks::groupLastMessage(Group, 0), QStringLiteral(" : a bike")); // no sender part
}

TEST_F(ChatHeaderTest, TheLabelEntryMovesTheContactIntoTheChosenCategory)
{
    signIn();
    ChatHeader *header = open(Tom);
    MvTest::waitTask(Sync::syncContactGroupType(0)); // the picker lists the stored categories
    entry(header, ChatHeader::Label)->trigger();
    PickerView *view = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (view = window.findChild<PickerView *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return MvTest::pickerRows(view) == 3; })); // ids ascending: 7031, 7032, 7033
    EXPECT_EQ(MvTest::pickerCell(view, 2), QStringLiteral("7033"));
    MvTest::tapPickerRow(view, 2);
    QPushButton *submit = view->findChild<QPushButton *>(QStringLiteral("Primary"));
    ASSERT_NE(submit, nullptr);
    QTest::mouseClick(submit, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return MvTest::store().contact->record<ContactModel>(Tom)->groupId == 7033; }));
    QJsonValue sent;
    for (const Standin::LoggedRequest &r : server->requests())
        if (r.path == apiPath(QStringLiteral("/robot_android_op/contact/group/7033")))
            sent = bodyOf(r);
    EXPECT_EQ(sent.toArray(), QJsonArray{2});
    // The header is rebuilt with the category's mark and its name as the tip.
    ASSERT_TRUE(waitUntil([&] {
        auto *mark = header->card() ? header->card()->findChild<QLabel *>(QStringLiteral("CategoryMark")) : nullptr;
        return mark && mark->isVisible() && mark->toolTip() == QStringLiteral("Partners");
    }));
}

// The category mark reads the stored categories, so it shows while the back-end is down, and it
// follows their box: a rename changes its tip, a category gone hides it.
TEST_F(ChatHeaderTest, TheCategoryMarkFollowsTheStoredCategories)
{
    server->setFault(QStringLiteral("GET /robot_android_op/contact_group/list/1/<num>"),
                     Standin::Fault::envelope(500, QStringLiteral("down")));
    ContactGroupModel partners;
    partners.id = 7032;
    partners.name = QStringLiteral("Partners");
    partners.color = QStringLiteral("FF4CAF50");
    Boxes::contactCategories().replaceAll({{7032, partners}});
    ContactModel tom = *MvTest::store().contact->record<ContactModel>(Tom);
    tom.groupId = 7032;
    MvTest::store().contact->putRecord(Tom, tom);
    ChatHeader *header = open(Tom);
    const auto mark = [&] {
        return header->card() ? header->card()->findChild<QLabel *>(QStringLiteral("CategoryMark")) : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return mark() && mark()->isVisible(); }));
    EXPECT_EQ(mark()->toolTip(), QStringLiteral("Partners"));

    partners.name = QStringLiteral("Key partners");
    Boxes::contactCategories().replaceAll({{7032, partners}});
    ASSERT_TRUE(waitUntil([&] { return mark() && mark()->toolTip() == QStringLiteral("Key partners"); }));
    Boxes::contactCategories().replaceAll({});
    ASSERT_TRUE(waitUntil([&] { return mark() && !mark()->isVisible(); }));
}

// Every message of a chat writes its record again, unchanged: the card stays; a changed record
// makes it anew.
TEST_F(ChatHeaderTest, TheCardIsMadeAgainOnlyWhenItsRecordChanged)
{
    ChatHeader *header = open(Tom);
    QWidget *card = header->card();
    ASSERT_NE(card, nullptr);
    ContactModel tom = *MvTest::store().contact->record<ContactModel>(Tom);
    MvTest::store().contact->putRecord(Tom, tom);
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(header->card(), card);
    tom.name = QStringLiteral("Tom Weber");
    MvTest::store().contact->putRecord(Tom, tom);
    ASSERT_TRUE(waitUntil([&] { return header->card() != card && header->title()->text() == QStringLiteral("Tom Weber"); }));
}

TEST_F(ChatHeaderTest, APartnerNameIsShownAsWrittenInTheTitleAndItsTip)
{
    const QString name = QStringLiteral("<b style=\"color:red\">Tom</b><table><tr><td>of the spring sale team</td></tr></table>");
    ContactModel tom = *MvTest::store().contact->record<ContactModel>(Tom);
    tom.name = name;
    MvTest::store().contact->putRecord(Tom, tom);
    ChatHeader *header = open(Tom);
    ASSERT_TRUE(header->shown());
    EXPECT_EQ(header->title()->textFormat(), Qt::PlainText);
    EXPECT_EQ(MvTest::tipText(header->title()->toolTip()), name) << "the cut title's whole name";
}

TEST_F(ChatHeaderTest, ANarrowOrUnknownChatLeavesTheHeaderBlank)
{
    ChatHeader *header = open(Tom);
    header->resize(390, 64);
    EXPECT_FALSE(header->shown());
    EXPECT_FALSE(header->historyButton()->isVisible());
    header->resize(391, 64);
    EXPECT_TRUE(header->historyButton()->isVisible());
    MvTest::store().browser->remove(QStringLiteral("302")); // a person chat needs its device
    ASSERT_TRUE(waitUntil([&] { return !header->shown(); }));
    EXPECT_EQ(header->card(), nullptr);
}

} // namespace
