// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_batch_menu.h"

#include "browser_labels.h"

#include "api/browser_api.h"
#include "api/task_api.h"
#include "generated/l10n.h"
#include "page/routes/navigation.h"
#include "util/config/device_identity.h"
#include "util/log/logger.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/browser_targets.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/settings.h"
#include "kit/ask/ask.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/toast/toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>


namespace BrowserBatchMenu {

namespace {

struct Entry
{
    const char *value;
    QString (*text)();
};

const Entry Entries[] = {
    {"relogin", nullptr},
    {"relogin2", &S::relogin},
    {"syncCookie", &S::syncCookie},
    {"copyLocal", &S::copyEnv},
    {"proxy", &S::proxyBetchSet},
    {"sync", &S::betchSyncAccount},
    {"syncFbFriend", &S::betchSyncFbFriend},
    {"syncFbGroup", &S::betchSyncFbGroup},
    {"syncFbGroupChat", &S::betchSyncFbGroupChat},
    {"checkFbLive", &S::checkFbLive},
    {"label", &S::betchLabel},
    {"window", &S::betchWindow},
    {"resourceBlock", &S::betchWebBlock},
    {"launch", &S::betchLaunch},
    {"delete", &S::bdelete},
};

// A question with two answers; nothing when dismissed.
QCoro::Task<std::optional<bool>> askQuestion(QWidget *context, QString title, QString yes, QString no)
{
    auto *box = new QMessageBox(QMessageBox::Question, title, title, QMessageBox::NoButton,
                                context ? context->window() : nullptr);
    QPushButton *yesButton = box->addButton(yes, QMessageBox::YesRole);
    QPushButton *noButton = box->addButton(no, QMessageBox::NoRole);
    box->addButton(S::cancel(), QMessageBox::RejectRole);
    // Over the window, which outlives the screen: the box closes when the screen goes.
    const QPointer<QMessageBox> guard(box);
    co_await Ask::dialog(context, box);
    if (!guard)
        co_return std::nullopt;
    QAbstractButton *clicked = guard->clickedButton();
    if (clicked == yesButton)
        co_return true;
    if (clicked == noButton)
        co_return false;
    co_return std::nullopt;
}

// The signed-in company's devices, through the browser device picker (of one platform when
// target is not 0); nothing when it is dismissed.
QCoro::Task<std::optional<QList<BrowserModel>>> pickDevices(QWidget *context, qint64 target)
{
    PickerSpec<Pickable<BrowserModel>> spec = PickerKinds::get().browsers({Settings::userId(), {}, false, target});
    const auto rows = co_await pick(context, std::move(spec));
    if (!rows)
        co_return std::nullopt;
    QList<BrowserModel> devices;
    for (const Pickable<BrowserModel> &row : *rows)
        devices << row.record;
    co_return devices;
}

QString entryText(const Entry &e)
{
    if (!e.text)
        return S::relogin() + QLatin1Char('[') + S::clearAll() + QLatin1Char(']');
    return e.text();
}

QString jsonOf(const char *key, const QString &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QLatin1String(key), value}}).toJson(QJsonDocument::Compact));
}

void count(Outcome &out, bool ok)
{
    ++(ok ? out.ok : out.failed);
}

// The end message with the count of the devices that succeeded and failed, and of those skipped.
void report(QWidget *page, const Outcome &out, const QString &message)
{
    if (!page)
        return;
    QString counts = S::batchResult(out.ok, out.failed);
    if (out.skipped > 0)
        counts += QStringLiteral(", ") + S::batchSkipped(out.skipped);
    const QString text = message.isEmpty() ? counts : message + QStringLiteral(" (") + counts + QLatin1Char(')');
    if (out.failed == 0)
        Tools::showOkToast(text, {.context = page});
    else
        Tools::showWarnToast(text, {.context = page});
}

QCoro::Task<Outcome> relogin(QPointer<QWidget> page, QList<BrowserModel> devices, bool clean)
{
    Outcome out;
    out.ran = true;
    if (clean) {
        // Cleaning wipes the stored login state on the back-end: asked first.
        const QString title = S::notice();
        const QString text = S::reloginCleanAsk(int(devices.size()));
        const QString yes = S::relogin();
        const bool yesAnswer = co_await ConfirmDialog::ask(page, title, text, yes);
        if (!yesAnswer)
            co_return Outcome{};
    }
    for (const BrowserModel &d : devices) {
        if (!page)
            break;
        if (d.login.isEmpty() || BrowserExt::loginCommand(d.target).isEmpty()) {
            ++out.skipped; // no login to use, or a platform without one
            continue;
        }
        const ApiResult queued = co_await BrowserExt::relogin(d, clean);
        count(out, queued.ok);
    }
    report(page, out, QString());
    co_return out;
}

// One call per device the entry applies to; the others are counted as skipped.
QCoro::Task<Outcome> eachDevice(QPointer<QWidget> page, QList<BrowserModel> devices,
                                std::function<QCoro::Task<ApiResult>(BrowserModel)> call, QString endMessage,
                                std::function<bool(const BrowserModel &)> applies)
{
    Outcome out;
    out.ran = true;
    if (page)
        Tools::showLoading({.context = page});
    for (const BrowserModel &d : devices) {
        if (applies && !applies(d)) {
            ++out.skipped;
            continue;
        }
        const ApiResult r = co_await call(d);
        count(out, r.ok);
    }
    Tools::dismissLoading();
    report(page, out, endMessage);
    co_return out;
}

QCoro::Task<ApiResult> cookieSync(BrowserModel d)
{
    const QString config = QStringLiteral("{}");
    const QString command = QStringLiteral("DEZE_COOKIE_SYNC");
    const QString title = QStringLiteral("COOKIE同步");
    const auto r = co_await TaskApi::apiDezeTaskQuickAddBrowser(d.id, config, command, title);
    co_return ApiResult{r.ok, r.msg};
}

QCoro::Task<Outcome> copyLocal(QPointer<QWidget> page, QList<BrowserModel> devices)
{
    Outcome out;
    const QString title = S::notice();
    const QString text = S::copyLocalAsk(int(devices.size()));
    const QString yes = S::copyEnv();
    const bool go = co_await ConfirmDialog::ask(page, title, text, yes);
    if (!go || !page)
        co_return out;
    out.ran = true;
    Tools::showLoading({.context = page});
    const QString host = Tools::getDeviceName();
    Tools::getDeviceId();
    const auto manager = BrowserExt::findManager();
    if (!manager) {
        Tools::dismissLoading();
        if (page)
            Tools::showWarnToast(S::managerNotFound(), {.context = page});
        co_return Outcome{};
    }
    QList<QPair<qint64, QString>> cookies;
    for (const BrowserModel &old : devices) {
        if (FBrowserModelExt::profile(old.uuid)) {
            ++out.skipped; // already here
            continue;
        }
        // The cookies first: a device whose login state cannot be saved is not moved.
        const auto cookie = co_await BrowserApi::apiBrowserCookie(old.id);
        if (!cookie.ok) {
            ++out.failed;
            continue;
        }
        FBrowserModel p = BrowserExt::newLocalProfile(BrowserExt::newProfileUuid(old.name), old.name, old.target, host);
        p.proxy = old.proxyId;
        p.preProxy = old.preProxyId;
        p.label = old.label;
        BrowserModel d = BrowserExt::newDeviceRecord(p, manager->id);
        for (auto field : {&BrowserModel::nick, &BrowserModel::avatar, &BrowserModel::account, &BrowserModel::location,
                           &BrowserModel::home, &BrowserModel::login})
            d.*field = old.*field;
        d.auth = old.auth;
        d.pubPage = old.pubPage;
        const auto added = co_await BrowserApi::apiBrowserAdd(d);
        if (!added.ok) {
            ++out.failed;
            continue;
        }
        p.id = added.value;
        co_await BrowserExt::deleteDeviceNoTip(old);
        cookies.append({added.value, cookie.value});
        FBrowserModelExt::save(p);
        ++out.ok;
    }
    co_await Sync::syncAllBrowserDevice(0);
    const QString setCommand = QStringLiteral("DEZE_COOKIE_SET");
    const QString setTitle = QStringLiteral("COOKIE设置");
    for (const auto &[id, cookie] : std::as_const(cookies)) {
        const QString config = jsonOf("cookie", cookie);
        co_await TaskApi::apiDezeTaskQuickAddBrowser(id, config, setCommand, setTitle);
    }
    Tools::dismissLoading();
    report(page, out, cookies.isEmpty() ? S::success() : S::b98());
    co_return out;
}

QCoro::Task<Outcome> localFlag(QPointer<QWidget> page, QList<BrowserModel> devices, bool window)
{
    const QString title = window ? S::winModel() : S::blockSource();
    const QString yes = window ? S::bwindow() : S::block();
    const QString no = window ? S::winInModel() : S::loadass();
    const std::optional<bool> answer = co_await askQuestion(page, title, yes, no);
    if (!answer || !page)
        co_return Outcome{};
    Outcome out;
    out.ran = true;
    for (const BrowserModel &d : devices) {
        auto p = FBrowserModelExt::profile(d.uuid);
        if (!p) {
            ++out.skipped; // hosted elsewhere: its profile is not here
            continue;
        }
        if (window)
            p->headless = !*answer;
        else
            p->blockSource = *answer;
        FBrowserModelExt::save(*p);
        ++out.ok;
    }
    report(page, out, S::success());
    co_return out;
}

QCoro::Task<Outcome> label(QPointer<QWidget> page, QList<BrowserModel> devices)
{
    PickerSpec<LabelModel> spec = PickerKinds::get().labels(PickerKinds::LabelKind::Device, true, Settings::userId());
    const auto labels = co_await pick(page.data(), std::move(spec));
    if (!labels || labels->isEmpty() || !page)
        co_return Outcome{};
    Outcome out;
    out.ran = true;
    Tools::showLoading({.context = page});
    // Only the first of the ticked labels, in the label list's order.
    const qint64 id = inListOrder(*labels).first().id;
    for (BrowserModel d : devices) {
        d.label = id;
        const ApiResult r = co_await BrowserApi::apiBrowserChange(d);
        count(out, r.ok);
    }
    co_await Sync::syncAllBrowserDevice(5);
    Tools::dismissLoading();
    report(page, out, QString());
    co_return out;
}

QCoro::Task<Outcome> launch(QPointer<QWidget> page, QList<BrowserModel> devices)
{
    Outcome out;
    out.ran = true;
    if (page)
        Tools::showLoading({.context = page});
    for (const BrowserModel &d : devices) {
        const ApiResult r = co_await BrowserExt::launchBrowser(d, false);
        logger().info(QStringLiteral("launch:%1-%2-%3")
                          .arg(d.id)
                          .arg(r.ok ? QStringLiteral("true") : QStringLiteral("false"), r.msg));
        count(out, r.ok);
    }
    Tools::dismissLoading();
    report(page, out, QString());
    co_return out;
}

QCoro::Task<Outcome> remove(QPointer<QWidget> page, QList<BrowserModel> devices)
{
    if (!page)
        co_return Outcome{};
    const QString title = S::notice();
    const QString text = S::deviceDeal() + QStringLiteral("Delete Number:") + QString::number(devices.size());
    const QString yes = S::delete_();
    const bool go = co_await ConfirmDialog::ask(page, title, text, yes);
    if (!go)
        co_return Outcome{};
    Outcome out;
    out.ran = true;
    for (const BrowserModel &d : devices) {
        if (!page)
            break;
        const ApiResult r = co_await BrowserExt::deleteDeviceNoTip(d);
        count(out, r.ok);
    }
    co_await Sync::syncAllBrowserDevice(5);
    report(page, out, S::success());
    co_return out;
}

} // namespace

QStringList entries()
{
    QStringList out;
    for (const Entry &e : Entries)
        out << QString::fromLatin1(e.value);
    return out;
}

void open(QWidget *page, QWidget *anchor)
{
    auto *menu = new QMenu(anchor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Entry &e : Entries) {
        QAction *a = menu->addAction(entryText(e));
        a->setData(QString::fromLatin1(e.value));
    }
    QPointer<QWidget> target(page);
    QObject::connect(menu, &QMenu::triggered, page, [target](QAction *a) {
        if (target)
            run(target, a->data().toString());
    });
    menu->popup(anchor->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu->sizeHint().height()));
}

QCoro::Task<Outcome> run(QWidget *pageWidget, QString value)
{
    QPointer<QWidget> page(pageWidget);
    if (value == QLatin1String("proxy")) {
        Navigation::go(QStringLiteral("/browser_proxy_betch_set"));
        co_return Outcome{};
    }
    if (value == QLatin1String("checkFbLive")) {
        Navigation::go(QStringLiteral("/browser_check_fb_live"));
        co_return Outcome{};
    }
    const bool facebookOnly = value.startsWith(QLatin1String("syncFb"));
    const qint64 target = facebookOnly ? 2 : 0;
    const auto chosen = co_await pickDevices(page, target);
    if (!chosen || chosen->isEmpty())
        co_return Outcome{};
    const QList<BrowserModel> devices = *chosen;
    std::function<QCoro::Task<ApiResult>(BrowserModel)> call;
    std::function<bool(const BrowserModel &)> applies;
    if (value == QLatin1String("syncCookie")) {
        call = cookieSync;
    } else if (value == QLatin1String("sync")) {
        call = BrowserExt::syncAccount;
        applies = [](const BrowserModel &d) { return !BrowserExt::syncAccountCommand(d.target).isEmpty(); };
    }
    else if (value == QLatin1String("syncFbFriend"))
        call = BrowserExt::syncFBFriend;
    else if (value == QLatin1String("syncFbGroup"))
        call = BrowserExt::syncFBGroup;
    else if (value == QLatin1String("syncFbGroupChat"))
        call = BrowserExt::syncFBGroupChat;
    if (call)
        co_return co_await eachDevice(page, devices, call, S::b98(), applies);
    const bool clean = value == QLatin1String("relogin");
    if (clean || value == QLatin1String("relogin2"))
        co_return co_await relogin(page, devices, clean);
    if (value == QLatin1String("copyLocal"))
        co_return co_await copyLocal(page, devices);
    const bool window = value == QLatin1String("window");
    if (window || value == QLatin1String("resourceBlock"))
        co_return co_await localFlag(page, devices, window);
    if (value == QLatin1String("label"))
        co_return co_await label(page, devices);
    if (value == QLatin1String("launch"))
        co_return co_await launch(page, devices);
    if (value == QLatin1String("delete"))
        co_return co_await remove(page, devices);
    co_return Outcome{};
}

} // namespace BrowserBatchMenu
