// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wiring.h"

#include "api/api_box.h"
#include "api/host_avatar.h"
#include "api_screens_impl.h"
#include "frame/head/update_check.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/media/sounds.h"
#include "kit/pick/contact_category_select.h"
#include "kit/pick/device_statue_select.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/toast/toasts.h"
#include "page/adv/adv_screens.h"
#include "page/android/android_screens.h"
#include "page/batch/batch_pages.h"
#include "page/bizapi/bizapi_screens.h"
#include "page/box/box_screens.h"
#include "page/browser/browser_box_page.h"
#include "page/browser/browser_screens.h"
#include "page/center/center_screens.h"
#include "page/chat/chat_parts.h"
#include "page/chat/chat_screens.h"
#include "page/collect/collect_pages.h"
#include "page/contact/contact_screens.h"
#include "page/domain/domain_pages.h"
#include "page/hub/hub_pages.h"
#include "page/inbox/dm_columns.h"
#include "page/inbox/dm_screens.h"
#include "page/platform/platform_page.h"
#include "page/proxy/proxy_screens.h"
#include "page/resource/resource_screens.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/routes/screen_registry.h"
#include "page/selector/selector_kinds.h"
#include "page/store/store_pages.h"
#include "page/task/browser_add_task.h"
#include "page/task/task_common_config.h"
#include "page/task/task_screens.h"
#include "page/timer/timer_screens.h"
#include "page/tools/ai/ai_from_page.h"
#include "page/tools/ai/ai_screens.h"
#include "page/tools/media/media_screens.h"
#include "page/tools/quenta/quenta_screens.h"
#include "page/webchat/webchat_pages.h"
#include "page/workspace/workspace_screens.h"
#include "service/box/box_containers.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/launcher_hooks.h"
#include "service/launcher/manager_profiles.h"
#include "service/session.h"
#include "shell_screens.h"
#include "util/box/box_set_aside.h"
#include "util/config/config.h"
#include "util/helpers/components.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/media_server.h"
#include "util/helpers/robot.h"
#include "util/net/ports.h"
#include "util/store/missing_key.h"
#include "util/store/settings.h"
#include "websocket/browser_devices.h"
#include "websocket/manager_orders.h"
#include "websocket/socket.h"
#include "websocket/wa_chats.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QPixmapCache>

#include <functional>

namespace Wiring {
namespace {

struct Hook
{
    const char *installer;
    std::function<bool()> installed;
};

// One contact category through the category picker dialog, nothing ticked at first: the id
// chosen (0 for none), or none when cancelled.
QCoro::Task<std::optional<qint64>> pickOneContactCategory(QWidget *context)
{
    co_return co_await ContactCategorySelectPage::ask(context, 0);
}

// The avatar's picture fetched anew into the cache the chat and the inbox lists share; every cached
// pixmap is dropped so that no view paints the old one.
QCoro::Task<bool> reloadAvatarPicture(QString address)
{
    const bool arrived = co_await AvatarPictures::instance().reload(std::move(address));
    QPixmapCache::clear();
    co_return arrived;
}

bool registered(const char *screen)
{
    return ScreenRegistry::instance().contains(QString::fromLatin1(screen));
}

bool frameRegistered(const char *frame)
{
    return ScreenRegistry::instance().containsFrame(QString::fromLatin1(frame));
}

const QList<Hook> &hooks()
{
    static const QList<Hook> list = {
        // Screens: one screen or frame of each registration
        {"ShellScreens::registerAll", [] { return registered("LoginBoxPage"); }},
        {"registerTaskScreens", [] { return registered("BrowserDezeListPage"); }},
        {"registerCollectScreens", [] { return registered("AdvDirectPage"); }},
        {"registerProxyScreens", [] { return registered("ProxyListPage"); }},
        {"registerBoxScreens", [] { return registered("AndroidMytManager"); }},
        {"registerPlatformScreens", [] { return registered("BrowserFacebookPage"); }},
        {"registerAndroidScreens", [] { return frameRegistered("AndroidBoxPage"); }},
        {"registerBrowserScreens", [] { return frameRegistered("BrowserBoxPage"); }},
        {"registerTimerScreens", [] { return registered("TimerTaskListPage"); }},
        {"registerBatchScreens", [] { return registered("BrowserBetchHostPage"); }},
        {"registerStoreScreens", [] { return frameRegistered("StoreBoxPage"); }},
        {"registerWorkspaceScreens", [] { return frameRegistered("Workspace"); }},
        {"registerChatScreens", [] { return registered("BrowserDezeSendMessage"); }},
        {"registerInboxScreens", [] { return registered("FBChatBox"); }},
        {"registerWebsiteInboxScreens", [] { return registered("WebsiteChatBox"); }},
        {"registerWebchatScreens", [] { return registered("WebsiteManagerPage"); }},
        {"registerContactScreens", [] { return registered("ContactCategoryPage"); }},
        {"registerResourceScreens", [] { return registered("ResourceListPage"); }},
        {"registerDomainScreens", [] { return registered("DomainBoxPage"); }},
        {"registerCenterScreens", [] { return frameRegistered("CenterBoxPage"); }},
        {"registerAiToolScreens", [] { return frameRegistered("CutBoxPage"); }},
        {"registerHubScreens", [] { return frameRegistered("BetchBoxPage"); }},
        {"registerAdvScreens", [] { return registered("AdvPandPage"); }},
        {"registerBizApiScreens", [] { return registered("WaapiChatBox"); }},
        {"registerMediaScreens", [] { return registered("CutVideoMixPage"); }},
        {"registerQuentaScreens", [] { return registered("QuentaDataBoxPage"); }},
        {"ApiBox::setScreens", [] { return ApiBox::screens() != nullptr; }},
        {"Tools::setComponentHooks", [] { return Tools::componentHooksInstalled(); }},
        {"Config::setRouteReader", [] { return Config::routeReaderInstalled(); }},
        {"Navigation::install", [] { return Navigation::router() != nullptr; }},
        {"Router::setSettingWriter", [] { return Navigation::router() && Navigation::router()->hasSettingWriter(); }},
        // Browser launcher
        {"Launcher::install (recorded ports)", [] { return Tools::recordedPortsInstalled(); }},
        {"Launcher::install (profile stops)", [] { return Tools::browserProfileStopsInstalled(); }},
        {"PickerKinds::install", [] { return PickerKinds::installed(); }},
        {"InboxParts::install", [] { return InboxParts::installed(); }},
        {"DmHostBox::setStatePicker", [] { return DmHostBox::statePickerInstalled(); }},
        {"BrowserBoxPage::setStatePicker", [] { return BrowserBoxPage::statePickerInstalled(); }},
        {"Session::setEndHook", [] { return Session::endHookInstalled(); }},
        {"WaitingQueue::setNoticeSound", [] { return WaitingQueue::noticeSoundInstalled(); }},
        {"WsChat::setSentSound", [] { return WsChat::sentSoundInstalled(); }},
        {"WaChats::setCategoryPicker", [] { return WaChats::categoryPickerInstalled(); }},
        {"ContactCategorySelectPage::setAddCategory", [] { return ContactCategorySelectPage::addCategoryInstalled(); }},
        {"Avatars::setPictureReload", [] { return Avatars::pictureReloadInstalled(); }},
        {"ManagerOrders::setBrowserProfiles", [] { return ManagerOrders::browserProfilesInstalled(); }},
        {"BrowserDevices::install", [] { return BrowserDevices::installed(); }},
        {"ManagerOrders::setAndroidContainers", [] { return ManagerOrders::androidContainersInstalled(); }},
        // Store: the operator's choice for a damaged box (installed by the start-up, before the boxes open)
        {"BoxSetAside::setAsk", [] { return BoxSetAside::askInstalled(); }},
        {"MissingKey::setAsk", [] { return MissingKey::askInstalled(); }},
        {"UpdateCheck::install", [] { return UpdateCheck::installed(); }},
        {"AiFromPage::setStepForm", [] { return AiFromPage::stepFormInstalled(); }},
        {"CollectTaskHooks::install", [] { return CollectTaskHooks::installed(); }},
    };
    return list;
}

} // namespace

CollectTaskHooks collectTaskHooks()
{
    return {[](QList<TaskForm> items, qint64 uid, std::optional<QString> initial,
               std::function<void(const QString &)> changed) -> QWidget * {
                auto *form = new TaskCommonConfig(std::move(items), uid, initial);
                QObject::connect(form, &TaskCommonConfig::changed, form, std::move(changed));
                return form;
            },
            [](QWidget *element, QString command, qint64 deviceId, QString settings) {
                Tools::goBrowserAddTask(element, std::move(command), deviceId, std::move(settings));
            }};
}

void registerScreens(ScreenRegistry &registry)
{
    ShellScreens::registerAll(registry); // sign-in, registration, password reset, the computers
    registerTaskScreens(registry);       // device task queues
    registerCollectScreens(registry);    // the lead-collection kinds and the direct-sending job
    registerProxyScreens(registry);      // the proxy pool
    registerBoxScreens(registry);        // cloud-phone boxes
    registerPlatformScreens(registry);   // platform device pages
    registerAndroidScreens(registry);    // Android phones
    registerBrowserScreens(registry);    // browser devices
    registerTimerScreens(registry);      // batch jobs, robots, statistics
    registerBatchScreens(registry);      // the batch screens, one frame over their tables
    registerStoreScreens(registry);      // the Marketplace store
    registerWorkspaceScreens(registry);  // the workspace and the WhatsApp inbox
    registerChatScreens(registry);       // the direct-message task editor
    registerInboxScreens(registry);      // the direct-message inboxes of the browser devices
    registerWebchatScreens(registry);    // website chat: sites, seats, keyword replies
    registerContactScreens(registry);    // contacts, categories, labels, file tags
    registerResourceScreens(registry);   // the resource library and its upload
    registerDomainScreens(registry);     // the domain search
    registerCenterScreens(registry);     // the company centre
    registerAiToolScreens(registry);     // the tool box's AI screens
    registerHubScreens(registry);        // the batch area: the platform rail and hubs
    registerAdvScreens(registry);        // the ad module: statistics, material, agent centre
    registerBizApiScreens(registry);     // the Business API inbox and area
    registerMediaScreens(registry);      // the tool box's media tools
    registerQuentaScreens(registry);     // the listing box
}

void install(Router *router)
{
    // The back-end client's way to the screens: navigation, warning toasts and the loading overlay.
    static ApiScreensImpl screens;
    ApiBox::setScreens(&screens);

    // The component cycle signs the operator out while it installs, and the new robot and media
    // server start once it has. Its sign-out is a whole one: no token or cached answer of the
    // session stays, and the client channel closes.
    Tools::setComponentHooks({[] {
                                  ApiBox::instance().clearToken();
                                  ApiBox::instance().clearCache();
                                  Socket::instance().disconnect();
                                  Session::instance().end();
                                  Navigation::go(QStringLiteral("/login"));
                              },
                              [] {
                                  Tools::restartRobot();
                                  Tools::restartSRS();
                              }});

    // The addresses follow the route chosen in the settings (none before the boxes are open).
    Config::setRouteReader(&Settings::netRoute);

    // The router is the application's navigation; it keeps its selection keys and the branch shown
    // in the settings box (a value already stored is not written again), and follows the session.
    Navigation::install(router);
    router->setSettingWriter([](const QString &key, const QVariant &value) {
        if (Settings::box().get(key) != value)
            Settings::box().put(key, value);
    });
    QObject::connect(&Session::instance(), &Session::changed, router, &Router::sessionChanged);

    // Browser launcher: free ports count the ports its profiles record; the start-up and
    // five-minute jobs stop its profiles and the proxy cores of dead browsers.
    Launcher::install();
    // Selector dialogs: every screen opens the family's pickers through the selector table.
    PickerKinds::install(Selectors::kinds());
    // Inbox panes: WhatsApp's chat header and quote bar are the chat branch's.
    InboxParts::install(ChatParts::inboxParts());
    // The direct-message inboxes' device columns open the device-state picker of the selectors.
    DmHostBox::setStatePicker([](QWidget *context) { DeviceStatue::selectDeviceStatue(context); });
    // The browser device list's online chip opens the same picker and waits for its answer.
    BrowserBoxPage::setStatePicker(&DeviceStatue::selectDeviceStatue);
    // Session end: however the session ends, no dialog or overlay of it outlives it, so nothing
    // left on screen can send a call without a token.
    Session::setEndHook([] {
        PopupDialog::closeAll();
        Tools::dismissLoading();
    });
    // Realtime channels: the waiting queue's notice sound and the sent message's, and the manager orders' way to the
    // browser profiles (through the launcher).
    WaitingQueue::setNoticeSound([] { Tools::playNotice(); });
    WsChat::setSentSound([] { Tools::playSucc(); });
    ManagerOrders::setBrowserProfiles(&LocalBrowserProfiles::instance());
    // The Business API chats' batch category change asks through the contact category picker.
    WaChats::setCategoryPicker(pickOneContactCategory);
    // The category picker's "Add New Category" opens the category form in place of the screen.
    ContactCategorySelectPage::setAddCategory(
        [] { Navigation::go(QStringLiteral("/betch/whatsapp/category/add")); });
    // A refreshed avatar is fetched again through the window's avatar pictures.
    Avatars::setPictureReload(reloadAvatarPicture);
    // The channels' device refreshes and the forced device synchronisation reach the launcher's
    // device list and local profiles.
    BrowserDevices::install({[](qint64 cacheSeconds) { return Sync::syncAllBrowserDevice(cacheSeconds); },
                             [](BrowserModel device) { return BrowserExt::syncFBrowser(std::move(device)); }});
    // Cloud-phone boxes: the manager orders' container starts, stops and app orders.
    ManagerOrders::setAndroidContainers(&BoxContainers::instance());
    // Update check: the library checks the auto-updater's feed itself, at its interval and when
    // the operator asks, as the platform's updater does not check on every platform.
    UpdateCheck::install();
    // The assistant's comment form shows the task settings form for each of its steps; its
    // reports are not kept.
    AiFromPage::setStepForm([](const QList<TaskForm> &fields, qint64 id, QWidget *parent) -> QWidget * {
        return new TaskCommonConfig(fields, id, std::nullopt, parent);
    });
    // The collection job pages show a queued task's settings form, and a collected row's task
    // button opens the task editor.
    CollectTaskHooks::install(collectTaskHooks());
}

void uninstall()
{
    UpdateCheck::uninstall();
    PickerKinds::uninstall();
    InboxParts::install({});
    CollectTaskHooks::install({});
    AiFromPage::setStepForm({});
    ManagerOrders::setAndroidContainers(nullptr);
    BrowserDevices::install({});
    Avatars::setPictureReload({});
    ContactCategorySelectPage::setAddCategory({});
    WaChats::setCategoryPicker({});
    ManagerOrders::setBrowserProfiles(nullptr);
    WsChat::setSentSound({});
    WaitingQueue::setNoticeSound({});
    Session::setEndHook({});
    DmHostBox::setStatePicker({});
    BrowserBoxPage::setStatePicker({});
    Tools::setPortSearch({});
    Tools::setBrowserProfileStops(nullptr);
    Navigation::install(nullptr);
    Config::setRouteReader({});
    Tools::setComponentHooks({});
    ApiBox::setScreens(nullptr);
    ScreenRegistry::instance().clear();
}

QStringList missing()
{
    QStringList out;
    for (const Hook &hook : hooks())
        if (!hook.installed())
            out << QString::fromLatin1(hook.installer);
    return out;
}

} // namespace Wiring
