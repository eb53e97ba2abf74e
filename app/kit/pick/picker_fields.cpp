// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "picker_fields.h"

#include "model/fbrowser_model.h"
#include "util/store/boxes.h"

#include <type_traits>

namespace {

QList<qint64> heldIds(const QVariantList &ids)
{
    QList<qint64> out;
    for (const QVariant &id : ids)
        out << id.toLongLong();
    return out;
}

template<typename R>
QList<Pickable<R>> wrapped(const QList<R> &records)
{
    QList<Pickable<R>> out;
    for (const R &r : records) {
        Pickable<R> row;
        row.record = r;
        out << row;
    }
    return out;
}

template<typename R>
QList<R> unwrapped(const QList<Pickable<R>> &rows)
{
    QList<R> out;
    for (const Pickable<R> &row : rows)
        out << row.record;
    return out;
}

// "12-Name": the chip of a proxy, a label or a group.
template<typename R>
QString idAndName(const R &record)
{
    return QStringLiteral("%1-%2").arg(record.id).arg(record.name);
}

// A one-record field, its chip as `chip` writes it (with `line` under it and `mark` before it,
// where given); a record of id 0 counts as none.
template<typename R>
PickerField *single(const std::optional<R> &initial, const QString &hint, const QString &label,
                    std::function<QString(const R &)> chip, std::function<PickerSpec<R>(QVariantList held)> picker,
                    std::function<void(const std::optional<R> &)> changed, QWidget *parent,
                    std::function<QString(const R &)> line = {}, std::function<ChipMark(const R &)> mark = {})
{
    PickerFieldSpec<R> spec;
    spec.single = true;
    spec.label = label;
    spec.hint = hint;
    if (initial && initial->id != 0)
        spec.initial = {*initial};
    spec.id = [](const R &r) { return QVariant(r.id); };
    spec.chip = std::move(chip);
    spec.line = std::move(line);
    if (mark)
        spec.mark = std::move(mark);
    spec.picker = std::move(picker);
    spec.changed = [changed = std::move(changed)](const QList<R> &held) {
        if (changed)
            changed(held.isEmpty() ? std::nullopt : std::optional<R>(held.first()));
    };
    return pickerField(std::move(spec), parent);
}

// The delete tip of the proxy, proxy group and label chips, the same in every language.
const QString FixedDeleteTip = QString::fromUtf8("删除");

// A one-record field over a kind whose records carry their own tick, its chip "12-Name" and the
// fixed delete tip. It is one row: the hint stands in for the chip and is not repeated under it.
template<typename R>
PickerField *oneOf(const std::optional<R> &initial, const QString &hint, const QString &label,
                   std::function<PickerSpec<R>()> picker, std::function<void(const std::optional<R> &)> changed,
                   QWidget *parent)
{
    // These dialogs open with nothing ticked, whatever the field holds.
    PickerField *field = single<R>(
        initial, hint, label, [](const R &r) { return idAndName(r); },
        [picker = std::move(picker)](QVariantList) { return picker(); }, std::move(changed), parent);
    field->setDeleteTip(FixedDeleteTip);
    field->setRepeatHint(false);
    return field;
}

// A many-device field: the records wrapped for the picker, chips by name, the held ids ticked
// when the picker opens.
template<typename R>
PickerField *devicesOf(qint64 ownerId, const QList<R> &initial, const QString &label, const QString &hint,
                       std::function<PickerSpec<Pickable<R>>(const QList<qint64> &held)> picker,
                       std::function<void(const QList<R> &)> changed, QWidget *parent)
{
    using Row = Pickable<R>;
    PickerFieldSpec<Row> spec;
    spec.single = false;
    spec.label = label;
    spec.hint = hint;
    spec.initial = wrapped(initial);
    spec.id = [](const Row &r) { return QVariant(r.record.id); };
    spec.chip = [](const Row &r) { return r.record.name; };
    if constexpr (std::is_same_v<R, BrowserModel>) {
        // A browser device's chip leads with its number on this computer, as the picker's "No".
        spec.mark = [](const Row &r) {
            const std::optional<FBrowserModel> local = Boxes::profiles().find(r.record.uuid);
            return ChipMarks::number(local ? std::optional<qint64>(local->index) : std::nullopt);
        };
    }
    if constexpr (std::is_same_v<R, AndroidModel>) {
        // A phone's chip has no picture: its name over its uuid.
        spec.line = [](const Row &r) { return r.record.uuid; };
    }
    spec.picker = [picker = std::move(picker)](QVariantList held) { return picker(heldIds(held)); };
    spec.ownerId = ownerId;
    spec.changed = [changed = std::move(changed)](const QList<Row> &held) {
        if (changed)
            changed(unwrapped(held));
    };
    return pickerField(std::move(spec), parent);
}

} // namespace

namespace PickerFields {

PickerField *browsers(qint64 ownerId, const QList<BrowserModel> &initial, const QString &label, const QString &hint,
                      qint64 fixedTarget, std::function<void(const QList<BrowserModel> &)> changed, QWidget *parent)
{
    return devicesOf<BrowserModel>(
        ownerId, initial, label, hint,
        [ownerId, fixedTarget](const QList<qint64> &held) {
            return PickerKinds::get().browsers({ownerId, held, false, fixedTarget});
        },
        std::move(changed), parent);
}

PickerField *phones(qint64 ownerId, const QList<AndroidModel> &initial, const QString &label, const QString &hint,
                    std::function<void(const QList<AndroidModel> &)> changed, QWidget *parent)
{
    PickerField *field = devicesOf<AndroidModel>(
        ownerId, initial, label, hint,
        [ownerId](const QList<qint64> &held) {
            return PickerKinds::get().phones({ownerId, held, false, 0});
        },
        std::move(changed), parent);
    field->setMinimumWidth(0); // the phones' field has no least width
    return field;
}

PickerField *proxy(const std::optional<ProxyModel> &initial, const QString &hint, const QString &label, qint64 ownerId,
                   std::function<void(const std::optional<ProxyModel> &)> changed, QWidget *parent)
{
    return oneOf<ProxyModel>(
        initial, hint, label, [ownerId] { return PickerKinds::get().proxies(true, ownerId); }, std::move(changed),
        parent);
}

PickerField *proxies(const QList<ProxyModel> &initial, const QString &hint, const QString &label, qint64 ownerId,
                     int chipHeight, std::function<void(const QList<ProxyModel> &)> changed, QWidget *parent)
{
    PickerFieldSpec<ProxyModel> spec;
    spec.single = false;
    spec.label = label;
    spec.hint = hint;
    spec.initial = initial;
    spec.id = [](const ProxyModel &p) { return QVariant(p.id); };
    spec.chip = [](const ProxyModel &p) { return p.name; };
    spec.picker = [ownerId](QVariantList) { return PickerKinds::get().proxies(false, ownerId); };
    spec.changed = std::move(changed);
    spec.chipHeight = chipHeight;
    spec.deleteTip = FixedDeleteTip;
    return pickerField(std::move(spec), parent);
}

PickerField *label(const std::optional<LabelModel> &initial, const QString &hint, const QString &label, qint64 ownerId,
                   std::function<void(const std::optional<LabelModel> &)> changed, QWidget *parent)
{
    return oneOf<LabelModel>(
        initial, hint, label,
        [ownerId] { return PickerKinds::get().labels(PickerKinds::LabelKind::Device, true, ownerId); },
        std::move(changed), parent);
}

PickerField *proxyGroup(const std::optional<ProxyGroupModel> &initial, const QString &hint, const QString &label,
                        qint64 ownerId, std::function<void(const std::optional<ProxyGroupModel> &)> changed,
                        QWidget *parent)
{
    return oneOf<ProxyGroupModel>(
        initial, hint, label, [ownerId] { return PickerKinds::get().proxyGroups(ownerId); }, std::move(changed),
        parent);
}

PickerField *adLabel(const std::optional<LabelModel> &initial, const QString &hint, const QString &label,
                     qint64 ownerId, std::function<void(const std::optional<LabelModel> &)> changed, QWidget *parent)
{
    return oneOf<LabelModel>(
        initial, hint, label,
        [ownerId] { return PickerKinds::get().labels(PickerKinds::LabelKind::AdMaterial, true, ownerId); },
        std::move(changed), parent);
}

PickerField *country(const std::optional<CountryModel> &initial, const QString &hint, const QString &label,
                     std::function<void(const std::optional<CountryModel> &)> changed, QWidget *parent)
{
    // The chip: the country's flag, its Chinese name and its English name under it (the English
    // name alone for a country without a Chinese one).
    return single<CountryModel>(
        initial, hint, label, [](const CountryModel &c) { return c.nameCn.isEmpty() ? c.nameEn : c.nameCn; },
        [](QVariantList held) {
            return PickerKinds::get().countries(PickerKinds::CountryKind::Country, heldIds(held), true);
        },
        std::move(changed), parent, [](const CountryModel &c) { return c.nameCn.isEmpty() ? QString() : c.nameEn; },
        [](const CountryModel &c) { return ChipMarks::flag(c.codeEn); });
}

PickerField *document(const std::optional<FileModel> &initial, const QString &hint, const QString &label,
                      const QString &exts, qint64 storage,
                      std::function<void(const std::optional<FileModel> &)> changed, QWidget *parent)
{
    return single<FileModel>(
        initial, hint, label, [](const FileModel &f) { return idAndName(f); },
        [exts, storage](QVariantList held) {
            PickerKinds::Documents args;
            args.preselected = std::move(held);
            args.single = true;
            args.exts = exts;
            args.storage = storage;
            return PickerKinds::get().documents(args);
        },
        std::move(changed), parent);
}

} // namespace PickerFields
