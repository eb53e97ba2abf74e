// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "icon_colour.h"
#include "kit/chat/card_paint.h"
#include "kit/chat/android_contact_ext.h"
#include "kit/pick/contact_category_select.h"
#include "kit/pick/picker_view.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "model/contact_group_model.h"
#include "model/country_model.h"
#include "model/topic.h"
#include "model/wa_message.h"
#include "picker_rows.h"
#include "util/store/boxes.h"
#include "util/store/settings_key.h"
#include "websocket/ws_chat.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <optional>

namespace {

using namespace ApiTest;

// The tests fill the local stores and settings, call the contact helpers, then read back the
// widgets, stored lists or logged requests. Those that need the category picker start a coroutine,
// work the page with mouse events and wait on the fixture's `done`. This device id is the first
// half of the chat keys, and several expectations spell the key out as 302:15555550177, so the
// number cannot be changed here alone.
constexpr qint64 ExtDevice = 302;

// The id is fixed at 2, which the category change test expects as the request body [2]. The
// default groupId 0 stands for no category.
ContactModel extContact(qint64 number, qint64 groupId = 0, qint64 statue = 0)
{
    ContactModel c;
    c.id = 2;
    c.number = number;
    c.groupId = groupId;
    c.statue = statue;
    return c;
}

// The second name is the first in capitals, so a result such as China/CHINA shows that both names
// were used and in which order.
void putCountry(qint64 id, qint64 code, const char *codeEn, const char *name)
{
    CountryModel c;
    c.id = id;
    c.code = code;
    c.codeEn = QString::fromLatin1(codeEn);
    c.nameEn = QString::fromLatin1(name);
    c.nameCn = QString::fromLatin1(name).toUpper();
    Boxes::countries().put(id, c);
}

// An empty colour is stored as it is; the tests use that to reach the fallback colour.
void putCategory(qint64 id, const QString &name, const QString &colour)
{
    ContactGroupModel g;
    g.id = id;
    g.name = name;
    g.color = colour;
    Boxes::contactCategories().put(id, g);
}

class AndroidContactExtTest : public ApiFixture
{
protected:
    // The window has to be visible with a real size because pickers open inside it and receive
    // mouse clicks.
    void SetUp() override
    {
        ApiFixture::SetUp();
        window.resize(800, 600);
        window.show();
    }

    // The picker open over the window, once its first load has listed the stored categories.
    PickerView *shownPicker()
    {
        // Waiting goes in two steps: first for the page to exist, then for its row count to match
        // the store. If the page never appears the result is null, so callers check it before use.
        PickerView *page = nullptr;
        waitUntil([&] { return (page = window.findChild<PickerView *>()) != nullptr; });
        if (page)
            waitUntil([&] { return MvTest::pickerRows(page) == int(Boxes::contactCategories().all().size()); });
        return page;
    }

    // Opens the picker over the window; the answer lands in `answer` once it closes.
    PickerView *openPicker(qint64 selected)
    {
        // Both are cleared because an empty answer is also what a cancelled picker gives; a value
        // left from an earlier picker would hide the difference.
        done = false;
        answer.reset();
        // The lambda captures nothing and takes its data as parameters, since parameters are
        // copied into the coroutine frame while captures would die with the temporary lambda at
        // the end of this statement. A QCoro task starts at once and keeps running after its
        // handle is dropped, so the fixture must outlive it.
        [](AndroidContactExtTest *self, qint64 id) -> QCoro::Task<> {
            QCoro::Task<std::optional<qint64>> asked = ContactCategorySelectPage::ask(&self->window, id);
            self->answer = co_await std::move(asked);
            // Set after the answer, so a test that has seen `done` can read `answer`.
            self->done = true;
        }(this, selected);
        return shownPicker();
    }

    // Starts the category change of the contact on the device and gives its picker; `done` turns
    // true once the change ends.
    PickerView *startCategoryChange(const ContactModel &contact)
    {
        done = false;
        // The contact is taken by value so that the suspended coroutine owns its copy. The window
        // and flag are plain pointers into the fixture and must stay valid until the change ends.
        [](ContactModel c, QWidget *w, bool *flag) -> QCoro::Task<> {
            QCoro::Task<> change = AndroidContactExt::changeCategory(c, ExtDevice, w);
            co_await std::move(change);
            *flag = true;
        }(contact, &window, &done);
        return shownPicker();
    }

    // Waits for the coroutine to end and then for the page to leave the window; otherwise the next
    // findChild could pick up the closing page. A failed ASSERT here returns from this helper
    // only, not from the calling test.
    void press(QPushButton *button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        ASSERT_TRUE(waitUntil([&] { return window.findChild<PickerView *>() == nullptr; }));
    }

    // The ids of the ticked rows.
    static QStringList tickedIds(const PickerView *page)
    {
        QStringList ids;
        // The cell text of a row is the category id, so the result lists ids in display order.
        for (int row = 0; row < MvTest::pickerRows(page); ++row)
            if (MvTest::pickerTicked(page, row))
                ids << MvTest::pickerCell(page, row);
        return ids;
    }

    QWidget window;
    // Shared by both ways of starting a picker, so only one may be open at a time.
    bool done = false;
    std::optional<qint64> answer;
};

TEST_F(AndroidContactExtTest, CountryIsTheLongestMatchingDiallingCode)
{
    // The codes overlap on purpose: 85291234567 begins with both 8 and 852 and must give Hong
    // Kong, 8613912345678 begins with 8 and 86 and must give China, while 8123456 is left with 8
    // alone. Nothing stored matches 4420123456, so its text is empty.
    putCountry(1, 1, "US", "United States");
    putCountry(2, 8, "XX", "Eight");
    putCountry(3, 86, "CN", "China");
    putCountry(4, 852, "HK", "Hong Kong");
    struct Case
    {
        qint64 number;
        QString text;
    };
    for (const Case &c : {Case{85291234567, QStringLiteral("Hong Kong/HONG KONG")},
                          Case{8613912345678, QStringLiteral("China/CHINA")},
                          Case{8123456, QStringLiteral("Eight/EIGHT")},
                          Case{15555550100, QStringLiteral("United States/UNITED STATES")},
                          Case{4420123456, QString()}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(AndroidContactExt::getCountryText(extContact(c.number)), c.text);
        QWidget *icon = AndroidContactExt::getCountryIcon(extContact(c.number), 10, &window);
        if (c.text.isEmpty()) {
            // With no match the icon is still a widget, only of zero size, so a layout can take it
            // without a null check.
            EXPECT_EQ(icon->size(), QSize(0, 0));
            EXPECT_TRUE(AndroidContactExt::countryFlag(extContact(c.number)).isNull());
        }
    }
}

TEST_F(AndroidContactExtTest, StateTextAndLastMessageTime)
{
    for (const auto &[statue, text] : {std::pair{qint64(0), QStringLiteral("synced")},
                                       std::pair{qint64(2), QStringLiteral("pending deleted")},
                                       std::pair{qint64(5), QStringLiteral("unknown:5")}}) {
        SCOPED_TRACE(statue);
        EXPECT_EQ(AndroidContactExt::statueDesc(extContact(1, 0, statue)), text);
    }
    // The interface switches language live; the state text follows at once.
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(AndroidContactExt::statueDesc(extContact(1, 0, 0)), S::c65());
    // Guards the check above, which would also pass if the switch had left the English text in
    // place.
    EXPECT_NE(S::c65(), QStringLiteral("synced"));
    // The loaded language is global, and later expectations such as "Today" need English again.
    S::load(S::localeForLang(QStringLiteral("en")));

    const ContactModel tom = extContact(15555550177);
    const QString key = AndroidContactExt::chatKey(tom, ExtDevice);
    EXPECT_EQ(key, QStringLiteral("302:15555550177"));
    const Settings::Key<QStringList> list{Topic::conversation(key), QStringList()};
    Tools::Clock clock;
    // A fixed zone and time keep the result independent of the machine's clock and locale zone.
    clock.zone = QTimeZone::utc();
    clock.now = QDateTime::fromSecsSinceEpoch(1767261600, QTimeZone::utc()); // 2026-01-01 10:00
    EXPECT_EQ(AndroidContactExt::lastMsgTime(tom, ExtDevice, clock), QString()); // no list
    list.set({QStringLiteral("Date:2026-01-01")});
    EXPECT_EQ(AndroidContactExt::lastMsgTime(tom, ExtDevice, clock), QString()); // separators only
    list.set({QStringLiteral("Date:2026-01-01"), QStringLiteral("M1"), QStringLiteral("M0")});
    EXPECT_EQ(AndroidContactExt::lastMsgTime(tom, ExtDevice, clock), QString()); // message not stored
    WsMessage m;
    m.id = QStringLiteral("M1");
    // One hour before the clock, 09:00 on the same UTC day, hence "Today". M0 stays out of the
    // store, which does not matter once M1 is found.
    m.time = 1767258000;
    Boxes::messages().put(QStringLiteral("M1"), m);
    EXPECT_EQ(AndroidContactExt::lastMsgTime(tom, ExtDevice, clock), QStringLiteral("Today"));
}

TEST_F(AndroidContactExtTest, CategoryMarksAndMuteFollowTheStore)
{
    putCategory(7031, QStringLiteral("Customers"), QString());
    // Category 99 is not stored, so both marks must come back as zero-sized widgets.
    const ContactModel none = extContact(15555550177, 99);
    EXPECT_EQ(AndroidContactExt::getCategoryWidget(none, &window)->size(), QSize(0, 0));
    EXPECT_EQ(AndroidContactExt::getCategoryBigWidget(none, &window)->size(), QSize(0, 0));
    const ContactModel customer = extContact(15555550177, 7031);
    EXPECT_EQ(AndroidContactExt::getCategoryWidget(customer, &window)->toolTip(), QStringLiteral("Customers"));
    EXPECT_EQ(AndroidContactExt::categoryColour(customer), QColor::fromRgba(0xFF3F51B5)); // empty colour text
    QLabel *name = AndroidContactExt::getCategoryBigWidget(customer, &window)->findChild<QLabel *>(QStringLiteral("CategoryName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Customers"));
    {
        // Under the application's style sheet, which sizes every text, the name stands larger.
        qApp->setStyleSheet(Theme::styleSheet());
        // An application style sheet that sets font sizes overrides a plain setFont, so the label
        // is built anew under it to prove that its 16 pixels hold.
        QLabel *big = AndroidContactExt::getCategoryBigWidget(customer, &window)->findChild<QLabel *>(QStringLiteral("CategoryName"));
        EXPECT_EQ(big->font().pixelSize(), 16);
        // The application object outlives this test, so the sheet must not stay on it.
        qApp->setStyleSheet(QString());
    }

    EXPECT_EQ(AndroidContactExt::getMuteWidget(customer, ExtDevice, &window)->size(), QSize(0, 0));
    AndroidContactExt::toggleMute(customer, ExtDevice);
    // The mute list holds the chat key, and the second toggle below takes it out again. The mark
    // is requested anew after the first toggle.
    EXPECT_EQ(WsChat::chatMute.get(), QStringList{QStringLiteral("302:15555550177")});
    QWidget *muted = AndroidContactExt::getMuteWidget(customer, ExtDevice, &window);
    EXPECT_EQ(muted->objectName(), QStringLiteral("MuteMark"));
    // The mark is the crossed speaker, drawn from Material Icons.
    const QLabel *mark = muted->findChild<QLabel *>();
    ASSERT_NE(mark, nullptr);
    const QImage shown = mark->pixmap().toImage();
    EXPECT_TRUE(MvTest::iconPaints(QIcon(mark->pixmap()), Theme::Muted, 14));
    // The comparison is pixel by pixel, so the reference is drawn at the label's own device pixel
    // ratio; on a scaled screen the image sizes would differ otherwise.
    EXPECT_EQ(shown, Icons::glyphPixmap(Icons::material(14), Icons::Md::VolumeOff, 14, Theme::Muted,
                                        mark->devicePixelRatioF())
                         .toImage());
    AndroidContactExt::toggleMute(customer, ExtDevice);
    EXPECT_TRUE(WsChat::chatMute.get().isEmpty());
}

// The painted cards draw the crossed speaker as the marks do, from Material Icons at the same size.
TEST(CardPaint, TheCrossedSpeakerIsMaterialIconsVolumeOff)
{
    // The font family chooses the path: Font Awesome goes through CardPaint::glyph, while other
    // fonts are drawn directly as centred text to give the reference image.
    const auto painted = [](const QFont &font, char32_t glyph) {
        QImage image(QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would make the equality check below
        // unreliable.
        image.fill(Qt::transparent);
        QPainter p(&image);
        if (font.family() == Icons::fontAwesome(15).family()) {
            CardPaint::glyph(&p, image.rect(), glyph, Theme::Muted, 15);
        } else {
            p.setFont(font);
            p.setPen(Theme::Muted);
            p.drawText(image.rect(), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
        }
        return image;
    };
    const QImage crossed = painted(Icons::fontAwesome(15), Icons::Fa::VolumeXmark);
    // The Font Awesome code passed to CardPaint must come out as the Material Icons glyph, pixel
    // for pixel.
    EXPECT_EQ(crossed, painted(Icons::material(15), Icons::Md::VolumeOff));
    EXPECT_TRUE(MvTest::iconPaints(QIcon(QPixmap::fromImage(crossed)), Theme::Muted, 20));
}

// Pinning puts the chat first in its device's chat list and in the recent chats (only lists that
// exist), and the card's ribbon follows the pin list; unpinning leaves the order as it stands.
TEST_F(AndroidContactExtTest, PinReordersTheChatListsAndTheRibbonFollows)
{
    const ContactModel customer = extContact(15555550177);
    const QString key = QStringLiteral("302:15555550177");
    const Settings::Key<QStringList> chats{Topic::hostWsChatContact(ExtDevice), QStringList()};
    const Settings::Key<QStringList> recent{QStringLiteral("chat_history"), QStringList()};
    // The chat starts last in both lists, so finding it first later shows that pinning moved it.
    chats.set({QStringLiteral("302:15555550100"), QStringLiteral("302:15555550111"), key});
    recent.set({QStringLiteral("302:15555550111"), key});
    QWidget card(&window);
    card.resize(200, 80);
    QWidget *ribbon = AndroidContactExt::getPinDecoration(customer, ExtDevice, &card);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->parentWidget(), &card);
    // isHidden reads the ribbon's own state; isVisible would stay false throughout because the
    // card itself is never shown.
    EXPECT_TRUE(ribbon->isHidden());

    AndroidContactExt::togglePin(customer, ExtDevice);
    EXPECT_EQ(Settings::Key<QStringList>(QStringLiteral("pin"), QStringList()).get(), QStringList{key});
    EXPECT_EQ(chats.get().first(), key);
    // The other chat keeps its place behind the moved one and the key is not duplicated.
    EXPECT_EQ(recent.get(), (QStringList{key, QStringLiteral("302:15555550111")}));
    EXPECT_TRUE(waitUntil([&] { return !ribbon->isHidden(); })) << "the ribbon follows the pin list";
    EXPECT_EQ(ribbon->size(), QSize(26, 26));

    AndroidContactExt::togglePin(customer, ExtDevice);
    EXPECT_TRUE(Settings::Key<QStringList>(QStringLiteral("pin"), QStringList()).get().isEmpty());
    EXPECT_EQ(chats.get().first(), key);
    EXPECT_TRUE(waitUntil([&] { return ribbon->isHidden(); }));
}

TEST_F(AndroidContactExtTest, PickerTicksOneCategoryAtMost)
{
    // Stored in descending order, so that the ascending rows expected below cannot come from
    // insertion order. Row 0 is 7031 and row 1 is 7032.
    putCategory(7032, QStringLiteral("Leads"), QStringLiteral("FF00AA00"));
    putCategory(7031, QStringLiteral("Customers"), QString());
    {
        SCOPED_TRACE("opened with none: nothing ticked, Submit answers 0");
        PickerView *page = openPicker(0);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(MvTest::pickerRows(page), 2);
        EXPECT_EQ(MvTest::pickerCell(page, 0), QStringLiteral("7031")); // ascending ids
        EXPECT_EQ(page->choiceView()->model()->index(0, 1).data(PickerRole::Title).toString(),
                  QStringLiteral("Customers"));
        EXPECT_TRUE(tickedIds(page).isEmpty());
        press(page->submitButton());
        // Zero means that no category was chosen, which differs from the empty optional that
        // Cancel gives.
        EXPECT_EQ(answer, std::optional<qint64>(0));
    }
    {
        SCOPED_TRACE("opened with an id not stored: Submit answers it unchanged");
        PickerView *page = openPicker(4242);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(tickedIds(page).isEmpty());
        press(page->submitButton());
        // An id without a row cannot be ticked, yet it survives as long as the user touches
        // nothing.
        EXPECT_EQ(answer, std::optional<qint64>(4242));
    }
    {
        SCOPED_TRACE("ticking another unticks the first; unticking leaves none; Cancel answers nothing");
        PickerView *page = openPicker(7031);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(MvTest::pickerTicked(page, 0));
        MvTest::tapPickerRow(page, 1);
        EXPECT_FALSE(MvTest::pickerTicked(page, 0));
        EXPECT_EQ(tickedIds(page), QStringList{QStringLiteral("7032")});
        MvTest::tapPickerRow(page, 1);
        EXPECT_TRUE(tickedIds(page).isEmpty());
        press(page->cancelButton());
        EXPECT_FALSE(answer.has_value());
    }
    {
        SCOPED_TRACE("an id not stored, then another ticked and unticked: Submit answers 0");
        PickerView *page = openPicker(4242);
        ASSERT_NE(page, nullptr);
        // The first tap replaces 4242 with 7031 and the second clears it, so the unknown id must
        // not come back on Submit.
        MvTest::tapPickerRow(page, 0);
        MvTest::tapPickerRow(page, 0);
        press(page->submitButton());
        EXPECT_EQ(answer, std::optional<qint64>(0));
    }
    {
        SCOPED_TRACE("a language switch while open: new texts, the tick stays");
        PickerView *page = openPicker(7031);
        ASSERT_NE(page, nullptr);
        QLabel *title = page->titleLabel();
        ASSERT_NE(title, nullptr);
        const QString english = title->text();
        ASSERT_EQ(page->shortcutButtons().size(), 1);
        EXPECT_EQ(page->shortcutButtons().first()->text(), S::addCategory());
        S::load(S::localeForLang(QStringLiteral("zh")));
        // Nothing is awaited after the load, so the open page has to change its texts during that
        // call.
        EXPECT_NE(title->text(), english);
        EXPECT_EQ(title->text(), S::selectCategory());
        EXPECT_EQ(page->cancelButton()->text(), S::cancel());
        EXPECT_EQ(page->submitButton()->text(), S::submit());
        EXPECT_EQ(page->shortcutButtons().first()->text(), S::addCategory());
        EXPECT_TRUE(MvTest::pickerTicked(page, 0));
        S::load(S::localeForLang(QStringLiteral("en")));
        press(page->submitButton());
        EXPECT_EQ(answer, std::optional<qint64>(7031));
    }
}

TEST_F(AndroidContactExtTest, AddNewCategoryLeavesThePickerForTheForm)
{
    putCategory(7031, QStringLiteral("Customers"), QString());
    int opened = 0;
    ContactCategorySelectPage::setAddCategory([&opened] { ++opened; });
    // The handler is static and refers to the local counter, so it has to be cleared on every way
    // out, including an early return from a failed ASSERT.
    const auto restore = qScopeGuard([] { ContactCategorySelectPage::setAddCategory({}); });
    PickerView *page = openPicker(7031);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shortcutButtons().size(), 1);
    press(page->shortcutButtons().first());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(answer.has_value()) << "the picker answers nothing when it leaves for the form";
}

TEST_F(AndroidContactExtTest, ChangeCategoryMovesTheContactAndStoresItWhenHeld)
{
    signIn();
    putCategory(7033, QStringLiteral("Partners"), QStringLiteral("FFAA0000"));
    // This copy keeps groupId 0 in both rounds; the change is looked for in the store, not here.
    const ContactModel tom = extContact(15555550177, 0);
    const QString key = AndroidContactExt::chatKey(tom, ExtDevice);
    const QString path = apiPath(QStringLiteral("/robot_android_op/contact/group/7033"));
    // Counts over the whole request log, so callers compare with a count taken beforehand.
    const auto sentTo = [&] {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path == path ? 1 : 0;
        return n;
    };
    // The order matters: the record put in the second round stays stored, so the round without it
    // has to run first.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "record stored" : "record not stored");
        if (stored) {
            Boxes::contacts().put(key, tom);
        }
        const int before = sentTo();
        PickerView *page = startCategoryChange(tom);
        ASSERT_TRUE(page);
        // The row is found by its id, so the test does not depend on its position in the list.
        for (int row = 0; row < MvTest::pickerRows(page); ++row) {
            if (MvTest::pickerCell(page, row) == QStringLiteral("7033")) {
                MvTest::tapPickerRow(page, row);
            }
        }
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        ASSERT_TRUE(waitUntil([&] { return window.findChild<PickerView *>() == nullptr; }));
        EXPECT_EQ(sentTo(), before + 1);
        // The new category travels in the path and the contact ids in the body, as a JSON array
        // even for one contact.
        EXPECT_EQ(bodyOf(server->requests().last()).toArray(), QJsonArray{2});
        const std::optional<ContactModel> held = Boxes::contacts().find(key);
        // The change must update a record that is held but not create one that was missing.
        EXPECT_EQ(held.has_value(), stored);
        if (held) {
            EXPECT_EQ(held->groupId, 7033);
        }
    }

    // A cancelled picker sends nothing.
    const int before = sentTo();
    PickerView *page = startCategoryChange(tom);
    ASSERT_TRUE(page);
    QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // Compared only after the coroutine has ended, when a request sent by the change would already
    // have had its chance to be logged.
    EXPECT_EQ(sentTo(), before);
}

} // namespace
