// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_batch_menu.h"

#include "api/browser_api.h"
#include "api/task_api.h"
#include "browser_batch_state.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/entry_menu.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/browser_targets.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/config/device_identity.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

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

// A question with two answers, its texts following a language switch while it is open; nothing
// when dismissed.
QCoro::Task<std::optional<bool>> askQuestion(QWidget *context, Tr::Make title, Tr::Make yes, Tr::Make no)
{
    auto *box = new QMessageBox(QMessageBox::Question, QString(), QString(), QMessageBox::NoButton,
                                context ? context->window() : nullptr);
    Tr::bind(box, "question", [box, title = std::move(title)] {
        box->setWindowTitle(title());
        box->setText(title());
    });
    QPushButton *yesButton = box->addButton(QString(), QMessageBox::YesRole);
    Tr::text(yesButton, std::move(yes));
    QPushButton *noButton = box->addButton(QString(), QMessageBox::NoRole);
    Tr::text(noButton, std::move(no));
    Tr::text(box->addButton(QString(), QMessageBox::RejectRole), &S::cancel);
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

QCoro::Task<Outcome> relogin(QPointer<QWidget> page, BrowserBatchState &work, QList<BrowserModel> devices, bool clean)
{
    if (clean) {
        // Cleaning wipes the stored login state on the back-end: asked first.
        const int count = int(devices.size());
        const bool yesAnswer = co_await ConfirmDialog::ask(
            page, &S::notice, [count] { return S::reloginCleanAsk(count); }, &S::relogin);
        if (!yesAnswer)
            co_return Outcome{};
    }
    // The re-login stops at the next device once the list is gone.
    work.stopWith(page);
    const Outcome out = co_await work.relogin(devices, clean);
    report(page, out, QString());
    co_return out;
}

QCoro::Task<Outcome> perDevice(QPointer<QWidget> page, BrowserBatchState &work, QString value, QList<BrowserModel> devices)
{
    if (page)
        Tools::showLoading({.context = page});
    work.stopWith(page);
    const Outcome out = co_await work.perDevice(value, devices);
    Tools::dismissLoading();
    report(page, out, S::b98());
    co_return out;
}

QCoro::Task<Outcome> copyLocal(QPointer<QWidget> page, BrowserBatchState &work, QList<BrowserModel> devices)
{
    const int count = int(devices.size());
    const bool go = co_await ConfirmDialog::ask(
        page, &S::notice, [count] { return S::copyLocalAsk(count); }, &S::copyEnv);
    if (!go || !page)
        co_return Outcome{};
    Tools::showLoading({.context = page});
    const std::optional<Outcome> out = co_await work.copyLocal(devices);
    Tools::dismissLoading();
    if (!out) {
        if (page)
            Tools::showWarnToast(S::managerNotFound(), {.context = page});
        co_return Outcome{};
    }
    // Every device moved has its cookies to set again.
    report(page, *out, out->ok == 0 ? S::success() : S::b98());
    co_return *out;
}

QCoro::Task<Outcome> localFlag(QPointer<QWidget> page, BrowserBatchState &work, QList<BrowserModel> devices, bool window)
{
    const Tr::Make title = window ? Tr::Make(&S::winModel) : Tr::Make(&S::blockSource);
    const Tr::Make yes = window ? Tr::Make(&S::bwindow) : Tr::Make(&S::block);
    const Tr::Make no = window ? Tr::Make(&S::winInModel) : Tr::Make(&S::loadass);
    const std::optional<bool> answer = co_await askQuestion(page, title, yes, no);
    if (!answer || !page)
        co_return Outcome{};
    const Outcome out = work.setLocalFlag(devices, window, *answer);
    report(page, out, S::success());
    co_return out;
}

QCoro::Task<Outcome> label(QPointer<QWidget> page, BrowserBatchState &work, QList<BrowserModel> devices)
{
    // Several may be ticked; the picker answers them in its list's order.
    PickerSpec<LabelModel> spec = PickerKinds::get().labels(PickerKinds::LabelKind::Device, false, Settings::userId());
    const auto labels = co_await pick(page.data(), std::move(spec));
    if (!labels || labels->isEmpty() || !page)
        co_return Outcome{};
    Tools::showLoading({.context = page});
    // Only the first of them.
    const qint64 id = labels->first().id;
    const Outcome out = co_await work.label(devices, id);
    Tools::dismissLoading();
    report(page, out, QString());
    co_return out;
}

QCoro::Task<Outcome> launch(QPointer<QWidget> page, BrowserBatchState &work, QList<BrowserModel> devices)
{
    if (page)
        Tools::showLoading({.context = page});
    const Outcome out = co_await work.launch(devices);
    Tools::dismissLoading();
    report(page, out, QString());
    co_return out;
}

QCoro::Task<Outcome> remove(QPointer<QWidget> page, BrowserBatchState &work, QList<BrowserModel> devices)
{
    if (!page)
        co_return Outcome{};
    const qsizetype count = devices.size();
    const bool go = co_await ConfirmDialog::ask(
        page, &S::notice,
        [count] { return S::deviceDeal() + QStringLiteral("Delete Number:") + QString::number(count); }, &S::delete_);
    if (!go)
        co_return Outcome{};
    // The deletion stops at the next device once the list is gone.
    work.stopWith(page);
    const Outcome out = co_await work.remove(devices);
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

QMenu *menu(QWidget *page, QWidget *anchor)
{
    auto *out = new EntryMenu(anchor);
    out->setAttribute(Qt::WA_DeleteOnClose);
    for (const Entry &e : Entries) {
        QAction *a = out->addAction(QString());
        Tr::text(a, [&e] { return entryText(e); });
        a->setData(QString::fromLatin1(e.value));
        // The one entry that destroys devices stands out in red, its mark and its text.
        if (qstrcmp(e.value, "delete") == 0) {
            a->setIcon(Icons::faIcon(Icons::Fa::Trash, 16, Theme::Danger));
            EntryMenu::setLook(a, EntryMenu::Look::Danger);
        }
    }
    QPointer<QWidget> target(page);
    QObject::connect(out, &QMenu::triggered, page, [target](QAction *a) {
        if (target)
            run(target, a->data().toString());
    });
    return out;
}

void open(QWidget *page, QWidget *anchor)
{
    QMenu *shown = menu(page, anchor);
    shown->popup(anchor->mapToGlobal(QPoint(0, 0)) - QPoint(0, shown->sizeHint().height()));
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
    // The run owns its work: most entries go to their end when the list closes meanwhile.
    BrowserBatchState work;
    if (BrowserBatchState::isPerDevice(value))
        co_return co_await perDevice(page, work, value, devices);
    const bool clean = value == QLatin1String("relogin");
    if (clean || value == QLatin1String("relogin2"))
        co_return co_await relogin(page, work, devices, clean);
    if (value == QLatin1String("copyLocal"))
        co_return co_await copyLocal(page, work, devices);
    const bool window = value == QLatin1String("window");
    if (window || value == QLatin1String("resourceBlock"))
        co_return co_await localFlag(page, work, devices, window);
    if (value == QLatin1String("label"))
        co_return co_await label(page, work, devices);
    if (value == QLatin1String("launch"))
        co_return co_await launch(page, work, devices);
    if (value == QLatin1String("delete"))
        co_return co_await remove(page, work, devices);
    co_return Outcome{};
}

} // namespace BrowserBatchMenu
