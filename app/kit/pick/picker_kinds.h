// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/contact_group_model.h"
#include "model/country_model.h"
#include "model/fb_sku_model.h"
#include "model/file_model.h"
#include "model/label_model.h"
#include "model/proxy_model.h"
#include "model/select_model.h"
#include "model/task_model.h"
#include "model/whatsapp_card_model.h"
#include "model/whatsapp_model.h"
#include "picker_dialog.h"

#include <QList>
#include <QString>
#include <QVariantList>

// A record that carries no tick of its own, with the tick a picker row needs.
template<typename R>
struct Pickable : SelectModel
{
    R record;
};

// What the selector family's kinds are opened with.
namespace Selectors {

// Browser devices and Android phones of an owner. A fixed target other than 0 lists that
// platform only and fixes the browser picker's platform filter.
struct DeviceArgs
{
    qint64 ownerId = 0;
    QList<qint64> preselected;
    bool single = false;
    qint64 fixedTarget = 0;
};

// Every country the back-end knows (box `country`), the countries with proxies, the countries
// with SMS numbers.
enum class CountryKind { Country, ProxyCountry, SmsCountry };

// Device labels, ad-material labels and file tags: one template, three lists.
enum class LabelKind { Device, AdMaterial, FileTag };

// Files of the resource library whose extension is listed ("png,jpg" or "all"), with a file tag
// filter. By digest, ids are the files' md5 (what settings store); else their id.
struct DocumentArgs
{
    QVariantList preselected;
    bool single = false;
    QString exts = QStringLiteral("all");
    qint64 storage = -1;
    qint64 kind = -1;
    bool byDigest = false;
};

} // namespace Selectors

// The selector family as every screen opens it: one maker per kind of record, each giving the
// kind's PickerSpec (its source, filters, columns and shortcuts) for pick() or a picker field.
// The makers are the selector table of page/selector (Selectors::kinds()); the composition root
// installs it, so that a screen of any branch opens the family's picker without including
// another branch.
struct PickerKinds
{
    // What the kinds are opened with, as a screen names them.
    using Devices = Selectors::DeviceArgs;
    using Documents = Selectors::DocumentArgs;
    using LabelKind = Selectors::LabelKind;
    using CountryKind = Selectors::CountryKind;

    PickerSpec<Pickable<BrowserModel>> (*browsers)(const Devices &) = nullptr;
    PickerSpec<Pickable<AndroidModel>> (*phones)(const Devices &) = nullptr;
    // The proxy pool; "Add Proxy" makes a proxy of ownerId.
    PickerSpec<ProxyModel> (*proxies)(bool single, qint64 ownerId) = nullptr;
    // The proxy groups, one at most; "Add" makes a group of ownerId.
    PickerSpec<ProxyGroupModel> (*proxyGroups)(qint64 ownerId) = nullptr;
    // Task kinds of a platform target (0: phones).
    PickerSpec<TaskModel> (*taskKinds)(qint64 target) = nullptr;
    // Device labels, ad-material labels or file tags; the create button makes one of ownerId.
    PickerSpec<LabelModel> (*labels)(LabelKind kind, bool single, qint64 ownerId) = nullptr;
    // The device labels of box `label` in box order, several at once, `preselected` ticked.
    PickerSpec<LabelModel> (*storedLabels)(const QList<qint64> &preselected) = nullptr;
    PickerSpec<CountryModel> (*countries)(CountryKind kind, const QList<qint64> &preselected,
                                          bool single) = nullptr;
    PickerSpec<ContactGroupModel> (*contactCategories)(const QList<qint64> &preselected, bool single) = nullptr;
    PickerSpec<FileModel> (*documents)(const Documents &args) = nullptr;
    PickerSpec<Pickable<FbSkuModel>> (*products)(const QList<qint64> &preselected, bool single) = nullptr;
    PickerSpec<Pickable<WsMessageTemplateModel>> (*templates)(const QList<qint64> &preselected,
                                                              bool single) = nullptr;
    // The company's business cards, several at a time.
    PickerSpec<WhatsappCardModel> (*cards)() = nullptr;

    // The installed table. Opening a picker before the start-up installed it is a fault of the
    // program, which ends with a message saying so.
    static const PickerKinds &get();
    static void install(const PickerKinds &kinds);
    // Takes the table out again (the shut-down): the next start-up installs it anew.
    static void uninstall();
    static bool installed();
};
