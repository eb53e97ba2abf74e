// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "picker_field.h"
#include "picker_kinds.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The selector family's fields over the installed kinds (PickerKinds): what they hold shown as
// chips, an add button that opens the kind's picker, a delete on each chip. A field starts from
// the value its caller gives and reports every change through `changed`; a caller that must show a
// value changed elsewhere builds the field anew. A one-record field takes only a one-record answer;
// a many-record field appends what it does not hold yet.
namespace PickerFields {

// Browser devices of ownerId (of one platform when fixedTarget is not 0); the dialog opens with
// the held devices ticked. Nothing opens while ownerId is 0.
PickerField *browsers(qint64 ownerId, const QList<BrowserModel> &initial, const QString &label, const QString &hint,
                      qint64 fixedTarget, std::function<void(const QList<BrowserModel> &)> changed,
                      QWidget *parent = nullptr);
// Android phones of ownerId, the held ones ticked. Nothing opens while ownerId is 0.
PickerField *phones(qint64 ownerId, const QList<AndroidModel> &initial, const QString &label, const QString &hint,
                    std::function<void(const QList<AndroidModel> &)> changed, QWidget *parent = nullptr);
// One proxy of the pool, or several in a chip area of chipHeight; a proxy added from the dialog
// belongs to ownerId. The dialog opens with nothing ticked.
PickerField *proxy(const std::optional<ProxyModel> &initial, const QString &hint, const QString &label,
                   qint64 ownerId, std::function<void(const std::optional<ProxyModel> &)> changed,
                   QWidget *parent = nullptr);
PickerField *proxies(const QList<ProxyModel> &initial, const QString &hint, const QString &label, qint64 ownerId,
                     int chipHeight, std::function<void(const QList<ProxyModel> &)> changed,
                     QWidget *parent = nullptr);
// One device label; a label added from the dialog belongs to ownerId.
PickerField *label(const std::optional<LabelModel> &initial, const QString &hint, const QString &label,
                   qint64 ownerId, std::function<void(const std::optional<LabelModel> &)> changed,
                   QWidget *parent = nullptr);
// One proxy group; a group added from the dialog belongs to ownerId.
PickerField *proxyGroup(const std::optional<ProxyGroupModel> &initial, const QString &hint, const QString &label,
                        qint64 ownerId, std::function<void(const std::optional<ProxyGroupModel> &)> changed,
                        QWidget *parent = nullptr);
// One ad-material label; a label added from the dialog belongs to ownerId.
PickerField *adLabel(const std::optional<LabelModel> &initial, const QString &hint, const QString &label,
                     qint64 ownerId, std::function<void(const std::optional<LabelModel> &)> changed,
                     QWidget *parent = nullptr);
// One country of the back-end's list, its chip the country's flag with its Chinese name over its
// English name (the English alone where it has no Chinese one); the dialog opens with it ticked.
PickerField *country(const std::optional<CountryModel> &initial, const QString &hint, const QString &label,
                     std::function<void(const std::optional<CountryModel> &)> changed, QWidget *parent = nullptr);
// One file of the resource library whose extension is listed ("png,jpg,jpeg"), kept in `storage`
// (1: the cloud, whose upload screen synchronises to the cloud at start; -1: any); the dialog opens
// with the held file ticked.
PickerField *document(const std::optional<FileModel> &initial, const QString &hint, const QString &label,
                      const QString &exts, qint64 storage,
                      std::function<void(const std::optional<FileModel> &)> changed, QWidget *parent = nullptr);

} // namespace PickerFields
