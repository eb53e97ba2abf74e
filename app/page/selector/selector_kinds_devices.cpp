// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/list/columns.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/platform_widgets.h"
#include "selector_kinds.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_targets.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"

#include <QHash>

namespace Selectors {
namespace {

// "Select all" (0), then the labels of the box `label` in box order, read at each opening.
PickerFilter labelFilter()
{
    PickerFilter filter;
    filter.label = &S::label;
    filter.options = [] {
        QList<PickerOption> out{{S::selAll(), qint64(0)}};
        for (const LabelModel &label : Boxes::labels().all())
            out << PickerOption{label.name, label.id};
        return out;
    };
    filter.initial = qint64(0);
    filter.menu = true;
    return filter;
}

template<typename R>
QList<R> ownedBy(QList<R> records, qint64 ownerId)
{
    QList<R> out;
    for (R &record : records)
        if (record.uid == ownerId)
            out.append(std::move(record));
    return out;
}

// The local numbers of the launch profiles on this computer, by device uuid.
QHash<QString, qint64> localNumbers()
{
    QHash<QString, qint64> out;
    for (const FBrowserModel &profile : FBrowserModelExt::profiles())
        out.insert(profile.uuid, profile.index);
    return out;
}

} // namespace

QVariantList idList(const QList<qint64> &ids)
{
    QVariantList out;
    for (qint64 id : ids)
        out << QVariant(id);
    return out;
}

QString targetName(qint64 target)
{
    return BrowserExt::targetById(target).name;
}

bool DeviceFilter::keeps(const BrowserModel &device, bool local) const
{
    if (label != 0 && device.label != label)
        return false;
    if (target != 0 && device.target != target)
        return false;
    if (status == 0 && device.block)
        return false;
    if (status == 1 && !device.block)
        return false;
    if (locality == 0 && !local)
        return false;
    if (locality == 1 && local)
        return false;
    return true;
}

namespace {

// What the device pickers share: each load (a page, the refresh button) reads the box again and
// starts the choice from the pre-selected ids; the filters only narrow what is shown and keep
// every tick.
template<typename Model>
PickerSpec<Pickable<Model>> deviceSpec(const DeviceArgs &args, int pageSize)
{
    using Row = Pickable<Model>;
    PickerSpec<Row> spec;
    spec.title = &S::selDevice;
    spec.single = args.single;
    spec.preselected = idList(args.preselected);
    spec.searchable = false;
    spec.ticks = PickerTicks::PerLoad;
    spec.pageSize = pageSize;
    // Wider than the family's frame: the device tables' columns do not fit in 680.
    spec.maxSize = QSize(900, 560);
    spec.id = [](const Row &row) { return QVariant(row.record.id); };
    return spec;
}

// A pre-selected device of the owner that the filters hide when a load starts the choice again
// stays chosen, and Submit answers it as the box holds it.
template<typename Model>
std::function<std::optional<Pickable<Model>>(const QVariant &)> heldDevice(RecordBox<Model> (*box)(), qint64 owner,
                                                                           qint64 fixedTarget)
{
    return [box, owner, fixedTarget](const QVariant &id) -> std::optional<Pickable<Model>> {
        std::optional<Model> device = box().find(id.toLongLong());
        if (!device || device->uid != owner)
            return std::nullopt;
        if constexpr (std::is_same_v<Model, BrowserModel>) {
            if (fixedTarget != 0 && device->target != fixedTarget)
                return std::nullopt;
        } else {
            (void)fixedTarget; // a phone has no platform to fix
        }
        Pickable<Model> row;
        row.record = std::move(*device);
        row.selected = true;
        return row;
    };
}

} // namespace

PickerSpec<Pickable<BrowserModel>> browsers(const DeviceArgs &args)
{
    using Row = Pickable<BrowserModel>;
    PickerSpec<Row> spec = deviceSpec<BrowserModel>(args, 3000);
    spec.unlisted = heldDevice<BrowserModel>(&Boxes::browsers, args.ownerId, args.fixedTarget);

    PickerFilter status;
    status.label = &S::statue;
    status.options = [] {
        return QList<PickerOption>{{S::all(), qint64(-1)}, {S::normal(), qint64(0)}, {S::invalid(), qint64(1)}};
    };
    status.initial = qint64(-1);
    PickerFilter locality;
    locality.label = &S::data;
    locality.options = [] {
        return QList<PickerOption>{{S::all(), qint64(-1)}, {S::local(), qint64(0)}, {S::remote(), qint64(1)}};
    };
    locality.initial = qint64(-1);
    PickerFilter target;
    target.label = &S::type;
    // "Select all", then the creatable platforms the signed-in account has open, each with its
    // mark; a fixed target is always among them, so that the menu shows it.
    target.options = [fixed = args.fixedTarget] {
        QList<PickerOption> out{{S::selAll(), qint64(0)}};
        bool fixedListed = fixed == 0;
        for (const BrowserExt::Target &t : BrowserExt::allTarget()) {
            out << PickerOption{t.name, t.code, PlatformWidgets::platformIcon(t.code)};
            fixedListed = fixedListed || t.code == fixed;
        }
        if (!fixedListed)
            out << PickerOption{targetName(fixed), fixed, PlatformWidgets::platformIcon(fixed)};
        return out;
    };
    target.initial = args.fixedTarget;
    target.menu = true;
    target.fixed = args.fixedTarget != 0;
    spec.filters = {status, locality, target, labelFilter()};

    const qint64 owner = args.ownerId;
    const qint64 fixedTarget = args.fixedTarget;
    // The numbers of local profiles, read at each load: one look-up per row after that.
    auto numbers = std::make_shared<QHash<QString, qint64>>();
    spec.query = [owner, fixedTarget, numbers](PickerQuery q) -> QCoro::Task<PageAnswer<Row>> {
        // The refresh button first brings the box in step with the back-end; whatever that answers,
        // the rows come from the box.
        if (q.cacheAge == CacheAge::Refresh)
            co_await Sync::syncAllBrowserDevice(10);
        *numbers = localNumbers();
        const DeviceFilter filter{q.filters.value(0).toLongLong(), q.filters.value(1).toLongLong(),
                                  q.filters.value(2).toLongLong(), q.filters.value(3).toLongLong()};
        const QList<Row> rows = pickables(ownedBy(Boxes::browsers().all(), owner), [&](const BrowserModel &device) {
            return (fixedTarget == 0 || device.target == fixedTarget)
                   && filter.keeps(device, numbers->contains(device.uuid));
        });
        // Every row that passes the filters, whatever the page: the pager counts pages of 3000.
        co_return everyRow(rows);
    };
    spec.columns = {
        {[] { return QStringLiteral("No"); },
         [numbers](const Row &row) {
             const auto at = numbers->constFind(row.record.uuid);
             return at == numbers->constEnd() ? QString() : QString::number(*at);
         },
         SysColumn::Size::Small, 60},
        {&S::type, [](const Row &) { return QString(); }, SysColumn::Size::Small, 60,
         [](const Row &row, int role) -> QVariant {
             // The platform's mark alone, in the cell's middle.
             if (role != SysTableModel::PictureRole)
                 return {};
             CellPicture mark;
             mark.state = CellPicture::State::Shown;
             mark.box = QSize(16, 16);
             mark.pixmap = PlatformWidgets::platformIcon(row.record.target).pixmap(mark.box);
             return QVariant::fromValue(mark);
         },
         CellKind::Icon},
        {&S::name,
         [](const Row &row) { return row.record.name; },
         SysColumn::Size::Large,
         {},
         [](const Row &row, int role) -> QVariant {
             // An invalid account: a red mark before the name, and the reason on hover.
             if (!row.record.block)
                 return {};
             if (role == Qt::DecorationRole)
                 return Icons::materialIcon(Icons::Md::ErrorOutline, 16, Theme::Danger);
             if (role == Qt::ToolTipRole)
                 return S::blockMsg();
             return {};
         }},
        {&S::data, [numbers](const Row &row) { return numbers->contains(row.record.uuid) ? S::local() : S::remote(); },
         SysColumn::Size::Small, 80},
        {&S::connectStatue, [](const Row &row) { return row.record.isOnline ? S::online() : S::disonline(); },
         SysColumn::Size::Small, 80},
        {&S::regAt, [](const Row &row) { return Tools::timestampToStr(row.record.createAt); }, SysColumn::Size::Medium,
         120},
    };
    return spec;
}

PickerSpec<Pickable<AndroidModel>> phones(const DeviceArgs &args)
{
    using Row = Pickable<AndroidModel>;
    PickerSpec<Row> spec = deviceSpec<AndroidModel>(args, 50);
    spec.unlisted = heldDevice<AndroidModel>(&Boxes::phones, args.ownerId, 0);
    spec.filters = {labelFilter()};
    const qint64 owner = args.ownerId;
    spec.query = [owner](PickerQuery q) -> QCoro::Task<PageAnswer<Row>> {
        // The refresh button first brings the box in step with the back-end; whatever that answers,
        // the rows come from the box.
        if (q.cacheAge == CacheAge::Refresh)
            co_await AndroidSync::syncAllAndroidDevice(10);
        const qint64 label = q.filters.value(0).toLongLong();
        co_return everyRow(pickables(ownedBy(Boxes::phones().all(), owner), [label](const AndroidModel &phone) {
            return label == 0 || phone.label == label;
        }));
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const Row &r) { return QString::number(r.record.id); }, SysColumn::Size::Small, 80},
        {[] { return QStringLiteral("UUID"); }, [](const Row &r) { return r.record.uuid; }, SysColumn::Size::Medium, 160},
        {&S::model, [](const Row &r) { return r.record.name; }, SysColumn::Size::Large},
        {[] { return QStringLiteral("API"); }, [](const Row &r) { return r.record.api; }, SysColumn::Size::Small, 50},
        {[] { return QStringLiteral("IP"); }, [](const Row &r) { return r.record.mip; }},
        {[] { return QStringLiteral("INDEX"); }, [](const Row &r) { return QString::number(r.record.mnum); },
         SysColumn::Size::Small, 60},
    };
    return spec;
}

} // namespace Selectors
