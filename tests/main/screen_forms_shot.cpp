// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: goes the operator's way through the hall against the stand-in, with the product's own
// controls, and saves pictures into MV_SHOT_DIR as <name>_<MV_SHOT_LANG>.png: the forms a picker's
// "add" opens over it with their back arrows (the proxy group's from Proxy, Modify group; the
// label's, after Submit; the ad label's; the file tag's), the Device Tasks lists of a browser and of
// a phone, a phone contact's Add page, the device form after a saved rename, and a device's page
// after Stop when its window mode changed while it ran.
#include "kit/pick/picker_field.h"
#include "model/browser_model.h"
#include "page/browser/browser_setting.h"
#include "page/platform/platform_page.h"
#include "page/proxy/proxy_list_page.h"
#include "page/resource/resource_list_page.h"
#include "screen_controls.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "shot_support.h"
#include "store_fixture.h"
#include "util/store/boxes.h"

#include <QJsonObject>
#include <QLineEdit>

namespace {

class FormsShot : public HallTest::ControlsFixture
{
protected:
    void save(const QString &name)
    {
        settle();
        EXPECT_TRUE(MvShot::save(view->window(), name)) << name.toStdString();
    }

    // Types into the shown edit of this object name, the last made (the one on top) first.
    bool type(const char *name, const QString &text)
    {
        const QList<QLineEdit *> edits = view->window()->findChildren<QLineEdit *>(QString::fromLatin1(name));
        for (auto it = edits.crbegin(); it != edits.crend(); ++it)
            if ((*it)->isVisible()) {
                (*it)->setText(text);
                Q_EMIT (*it)->textEdited(text);
                return true;
            }
        ADD_FAILURE() << "no field " << name;
        return false;
    }
};

TEST_F(FormsShot, Save)
{
    MvShot::applyLook();
    auto &tables = server->state().tables;
    tables[QStringLiteral("proxy_groups")] << QJsonObject{{QStringLiteral("id"), 61}, {QStringLiteral("uid"), 1001},
                                                          {QStringLiteral("name"), QStringLiteral("Europe")}};
    tables[QStringLiteral("proxies")] << QJsonObject{{QStringLiteral("id"), 80},
                                                     {QStringLiteral("uid"), 1001},
                                                     {QStringLiteral("name"), QStringLiteral("de-frankfurt-1")},
                                                     {QStringLiteral("ptype"), 0},
                                                     {QStringLiteral("content"), QStringLiteral("{}")},
                                                     {QStringLiteral("group"), 61}};
    server->state().store.files << QJsonObject{
        {QStringLiteral("id"), 901},         {QStringLiteral("uid"), 1001},  {QStringLiteral("name"), QStringLiteral("spring-banner.png")},
        {QStringLiteral("ext"), QStringLiteral("png")},
        {QStringLiteral("md5"), QStringLiteral("%1").arg(0, 32, 10, QLatin1Char('0'))},
        {QStringLiteral("path"), QStringLiteral("1001/x/spring-banner.png")},
        {QStringLiteral("create_at"), 1767225600}, {QStringLiteral("update_at"), 0}, {QStringLiteral("did"), 0},
        {QStringLiteral("dtype"), 3},        {QStringLiteral("ftype"), 2},  {QStringLiteral("size"), 24000},
        {QStringLiteral("public"), false},   {QStringLiteral("tag"), 0},    {QStringLiteral("local"), false}};
    openHall();

    // The proxy group form over the group picker: Proxy, a proxy ticked, Modify group, + Add.
    open(QStringLiteral("/center/allproxy"));
    auto *proxies = view->findChild<ProxyListPage *>();
    ASSERT_TRUE(proxies && waitUntil([&] { return !proxies->list()->state().items.isEmpty(); }));
    proxies->list()->state().items[0].selected = true;
    proxies->list()->state().redraw();
    ASSERT_TRUE(tap(S::groupChange()) && tap(S::add()));
    save(QStringLiteral("form_proxy_group"));

    // The label form over a device's label picker, after Submit.
    open(QStringLiteral("/browser/301/config"));
    ASSERT_TRUE(tap(S::label()) && tap(S::addLabel()));
    ASSERT_TRUE(type("name", QStringLiteral("Autumn leads")) && tap(S::submit()));
    save(QStringLiteral("form_label_submitted"));

    // The ad label form over an ad's label picker.
    open(QStringLiteral("/adv/resource"));
    ASSERT_TRUE(tap(S::advFile()) && tap(S::add()));
    PickerField *adLabel = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (adLabel = view->window()->findChild<PickerField *>(QStringLiteral("labelField"))) != nullptr; }));
    adLabel->addButton()->click(); // the field's own button, which has no text here
    ASSERT_TRUE(tap(S::addLabel()));
    save(QStringLiteral("form_ad_label"));

    // The file tag form over a file's category picker.
    open(QStringLiteral("/center/resource"));
    auto *resources = view->findChild<ResourceListPage *>();
    ASSERT_TRUE(resources && waitUntil([&] { return !resources->list()->state().items.isEmpty(); }));
    resources->list()->state().items[0].selected = true;
    resources->list()->state().redraw();
    ASSERT_TRUE(tap(S::changeCategory()) && tap(S::addCategory()));
    save(QStringLiteral("form_tag"));

    // The Device Tasks lists of a browser device and of a phone, under their back arrows.
    open(QStringLiteral("/browser/301"));
    ASSERT_TRUE(tap(S::task()));
    save(QStringLiteral("device_tasks_browser"));
    open(QStringLiteral("/android/401"));
    ASSERT_TRUE(tap(S::task()));
    save(QStringLiteral("device_tasks_phone"));

    // A phone contact's Add page.
    open(QStringLiteral("/android/401"));
    ASSERT_TRUE(tap(S::addressBook()) && tap(S::add()));
    save(QStringLiteral("phone_contact_add"));

    // The device form of a device this computer hosts (its title is the launch profile's name),
    // after a saved rename.
    FBrowserModel local;
    local.uuid = QStringLiteral("b-301");
    local.name = QStringLiteral("Facebook one");
    local.home = QStringLiteral("https://www.facebook.com");
    FBrowserModelExt::save(local);
    open(QStringLiteral("/browser/301"));
    ASSERT_TRUE(tap(S::setting()));
    save(QStringLiteral("device_form"));
    BrowserSetting *form = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (form = view->window()->findChild<BrowserSetting *>()) != nullptr && form->isVisible(); }));
    form->name->setText(QStringLiteral("Shop Madrid"));
    ASSERT_TRUE(tap(S::save()));
    save(QStringLiteral("device_form_renamed"));

    // A running device whose profile was switched to its own window while it ran, after Stop: the
    // button under the view offers the embedded window, the header has its "Window" entry.
    for (QJsonObject &device : server->state().tables[QStringLiteral("browsers")])
        if (device.value(QStringLiteral("id")).toInteger() == 304)
            device.insert(QStringLiteral("is_online"), true);
    std::optional<BrowserModel> tiktok = MvTest::store().browser->record<BrowserModel>(QStringLiteral("304"));
    ASSERT_TRUE(tiktok);
    tiktok->isOnline = true;
    MvTest::store().browser->putRecord(QStringLiteral("304"), *tiktok);
    FBrowserModel running;
    running.uuid = QStringLiteral("b-304");
    running.name = tiktok->name;
    running.headless = true;
    FBrowserModelExt::save(running);
    open(QStringLiteral("/browser/304"));
    const auto shownPage = [this]() -> PlatformPage * {
        for (PlatformPage *p : view->window()->findChildren<PlatformPage *>())
            if (p->isVisible())
                return p;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return shownPage() && shownPage()->startStopButton(); }));
    running = *FBrowserModelExt::profile(QStringLiteral("b-304"));
    running.headless = false;
    FBrowserModelExt::save(running);
    ASSERT_TRUE(tap(S::ctsp())); // the stop button under the view
    const bool embedded = waitUntil([&] {
        PlatformPage *p = shownPage();
        return p && p->windowModeButton() && p->windowModeButton()->text() == S::changeHeadless();
    });
    save(QStringLiteral("device_stopped"));
    EXPECT_TRUE(embedded) << "after Stop the page offers no embedded window; at " << router->location().toStdString()
                          << ", chosen " << Settings::browserDeviceSaveSel.get();

}

} // namespace
