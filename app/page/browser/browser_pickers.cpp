// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_pickers.h"

#include "api/label_api.h"
#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "service/launcher/browser_targets.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/pick/picker_dialog.h"

#include <QMessageBox>

#include <algorithm>
#include <QPointer>
#include <QPushButton>

#include <QCoro/QCoroSignal>

namespace {

// One device in the picker's table.
struct DeviceRow : SelectModel
{
    BrowserModel device;
};

PageAnswer<DeviceRow> devicePage(qint64 target, int page, int size, const QString &search)
{
    PageAnswer<DeviceRow> out;
    out.ok = true;
    const QString text = search.toLower();
    QList<DeviceRow> rows;
    for (const BrowserModel &d : ownDevices(target))
        if (text.isEmpty() || d.name.toLower().contains(text) || QString::number(d.id) == text)
            rows.append(DeviceRow{{}, d});
    out.total = int(rows.size());
    out.rows = rows.mid(qsizetype(page - 1) * size, size);
    return out;
}

QCoro::Task<std::optional<QList<BrowserModel>>> pickDevices(QWidget *context, qint64 target)
{
    PickerSpec<DeviceRow> spec;
    spec.title = &S::device;
    spec.fetch = [target](int page, int size, QString search) -> QCoro::Task<PageAnswer<DeviceRow>> {
        co_return devicePage(target, page, size, search);
    };
    spec.columns = {{&S::name, [](const DeviceRow &r) { return r.device.name; }},
                    {&S::target, [](const DeviceRow &r) { return BrowserExt::targetById(r.device.target).name; }},
                    {nullptr, [](const DeviceRow &r) { return QString::number(r.device.id); }, SysColumn::Size::Small}};
    spec.id = [](const DeviceRow &r) { return QVariant(r.device.id); };
    const auto chosen = co_await pick(context, std::move(spec));
    if (!chosen)
        co_return std::nullopt;
    QList<BrowserModel> out;
    for (const DeviceRow &r : *chosen)
        out << r.device;
    co_return out;
}

QCoro::Task<std::optional<QList<ProxyModel>>> pickProxies(QWidget *context, bool single)
{
    PickerSpec<ProxyModel> spec;
    spec.title = &S::proxy;
    spec.single = single;
    spec.fetch = [](int page, int size, QString search) -> QCoro::Task<PageAnswer<ProxyModel>> {
        const ApiPage<ProxyModel> all = co_await ProxyApi::apiProxyList(1, 10000, 10);
        PageAnswer<ProxyModel> out;
        out.ok = all.ok;
        out.message = all.msg;
        QList<ProxyModel> rows;
        for (const ProxyModel &p : all.list)
            if (search.isEmpty() || p.name.contains(search, Qt::CaseInsensitive))
                rows << p;
        out.total = int(rows.size());
        out.rows = rows.mid(qsizetype(page - 1) * size, size);
        co_return out;
    };
    spec.columns = {{&S::name, [](const ProxyModel &p) { return p.name; }},
                    {nullptr, [](const ProxyModel &p) { return QString::number(p.id); }, SysColumn::Size::Small}};
    spec.id = [](const ProxyModel &p) { return QVariant(p.id); };
    co_return co_await pick(context, std::move(spec));
}

QCoro::Task<std::optional<QList<LabelModel>>> pickLabels(QWidget *context, bool single)
{
    PickerSpec<LabelModel> spec;
    spec.title = &S::label;
    spec.single = single;
    spec.fetch = [](int page, int size, QString search) -> QCoro::Task<PageAnswer<LabelModel>> {
        const ApiPage<LabelModel> all = co_await LabelApi::apiLabelList(1, 10000, 10);
        PageAnswer<LabelModel> out;
        out.ok = all.ok;
        out.message = all.msg;
        QList<LabelModel> rows;
        for (const LabelModel &l : all.list)
            if (search.isEmpty() || l.name.contains(search, Qt::CaseInsensitive))
                rows << l;
        out.total = int(rows.size());
        out.rows = rows.mid(qsizetype(page - 1) * size, size);
        co_return out;
    };
    spec.columns = {{&S::name, [](const LabelModel &l) { return l.name; }}};
    spec.id = [](const LabelModel &l) { return QVariant(l.id); };
    const auto chosen = co_await pick(context, std::move(spec));
    if (!chosen)
        co_return std::nullopt;
    co_return inListOrder(*chosen);
}

QCoro::Task<std::optional<bool>> askQuestion(QWidget *context, QString title, QString yes, QString no)
{
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, title, title, QMessageBox::NoButton,
                                                context ? context->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yesButton = box->addButton(yes, QMessageBox::YesRole);
    QPushButton *noButton = box->addButton(no, QMessageBox::NoRole);
    box->addButton(S::cancel(), QMessageBox::RejectRole);
    box->open();
    co_await qCoro(box.data(), &QMessageBox::finished);
    if (!box)
        co_return std::nullopt;
    QAbstractButton *clicked = box->clickedButton();
    if (clicked == yesButton)
        co_return true;
    if (clicked == noButton)
        co_return false;
    co_return std::nullopt;
}

BrowserPickers kit()
{
    BrowserPickers p;
    p.devices = pickDevices;
    p.proxies = pickProxies;
    p.labels = pickLabels;
    p.question = askQuestion;
    p.confirm = [](QWidget *context, QString title, QString text, QString yes) {
        return ConfirmDialog::ask(context, std::move(title), std::move(text), std::move(yes));
    };
    return p;
}

} // namespace

BrowserPickers &BrowserPickers::instance()
{
    static BrowserPickers pickers = kit();
    return pickers;
}

void BrowserPickers::reset()
{
    instance() = kit();
}

QList<LabelModel> storedLabels()
{
    QList<LabelModel> out;
    QList<qint64> keys = Boxes::labels().keys();
    std::sort(keys.begin(), keys.end());
    for (const qint64 key : keys)
        if (auto l = Boxes::labels().find(key))
            out << *l;
    return out;
}

QList<LabelModel> inListOrder(const QList<LabelModel> &chosen)
{
    QList<LabelModel> ordered;
    for (const LabelModel &l : storedLabels())
        for (const LabelModel &c : chosen)
            if (c.id == l.id)
                ordered << c;
    for (const LabelModel &c : chosen)
        if (std::none_of(ordered.cbegin(), ordered.cend(), [&](const LabelModel &o) { return o.id == c.id; }))
            ordered << c;
    return ordered;
}

QList<BrowserModel> ownDevices(qint64 target)
{
    const auto user = Settings::user.find();
    const qint64 uid = user ? user->id : 0;
    QList<BrowserModel> out;
    for (const qint64 id : Settings::browserIds.get())
        if (auto d = Boxes::browsers().find(id))
            if (d->uid == uid && (target == 0 || d->target == target))
                out << *d;
    return out;
}
