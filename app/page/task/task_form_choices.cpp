// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_form_choices.h"

#include "api/android_api.h"
#include "api/browser_api.h"
#include "api/country_phone_api.h"
#include "api/file_api.h"
#include "api/whatsapp_api.h"
#include "generated/l10n.h"
#include "kit/pick/pick_rules.h"
#include "kit/pick/picker_kinds.h"
#include "kit/toast/toasts.h"
#include "model/wa_message_ext.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace {

using Choice = TaskFormChoices::Choice;
using Request = TaskFormChoices::Request;

QList<qint64> numbers(const QList<QJsonValue> &ids)
{
    QList<qint64> out;
    for (const QJsonValue &id : ids)
        out << id.toInteger();
    return out;
}

QList<qint64> numbers(const QList<Choice> &choices)
{
    QList<QJsonValue> ids;
    for (const Choice &c : choices)
        ids << c.id;
    return numbers(ids);
}

// The records found, each made a chip by `make`, in the order of the ids asked for; ids not found
// are left out.
template<typename R, typename Make>
QList<Choice> inOrderWith(const QList<QJsonValue> &ids, const QList<R> &found, Make make)
{
    QHash<QString, Choice> byId;
    for (const R &r : found) {
        const Choice choice = make(r);
        byId.insert(PickRules::key(choice.id.toVariant()), choice);
    }
    QList<Choice> out;
    for (const QJsonValue &id : ids) {
        const auto at = byId.constFind(PickRules::key(id.toVariant()));
        if (at != byId.constEnd())
            out << *at;
    }
    return out;
}

template<typename R, typename Name>
QList<Choice> inOrder(const QList<QJsonValue> &ids, const QList<R> &found, Name name)
{
    return inOrderWith(ids, found, [&](const R &r) {
        return Choice{QJsonValue::fromVariant(name.id(r)), name.text(r), name.line ? name.line(r) : QString(),
                      name.flag ? name.flag(r) : QString()};
    });
}

template<typename R, typename Id, typename Text>
struct Naming
{
    Id id;
    Text text;
    std::function<QString(const R &)> line{}; // the line under the chip's name, when the kind has one
    std::function<QString(const R &)> flag{}; // a country's code, for the flag before its names
};
template<typename R, typename Id, typename Text>
Naming<R, Id, Text> naming(Id id, Text text)
{
    return {id, text};
}

// The records picked, each made a chip by `make`.
template<typename T, typename Make>
QCoro::Task<std::optional<QList<Choice>>> runWith(QWidget *context, PickerSpec<T> spec, Make make)
{
    const std::optional<QList<T>> picked = co_await pick(context, std::move(spec));
    if (!picked)
        co_return std::nullopt;
    QList<Choice> out;
    for (const T &r : *picked)
        out << make(r);
    co_return out;
}

template<typename T, typename Id, typename Text>
QCoro::Task<std::optional<QList<Choice>>> run(QWidget *context, PickerSpec<T> spec, Id id, Text text)
{
    co_return co_await runWith(context, std::move(spec), [&](const T &r) {
        return Choice{QJsonValue::fromVariant(id(r)), text(r)};
    });
}

// A product's chip: its title over its SKU.
Choice productChoice(const FbSkuModel &product)
{
    return Choice{QJsonValue(product.id), product.title, product.sku};
}

// A template's chip: its title over the label of its message's kind.
Choice templateChoice(const WsMessageTemplateModel &t)
{
    const std::optional<WsMessage> message = WsMessageExt::parse(t.content);
    Choice choice{QJsonValue(t.id), t.title};
    choice.lineKey = message ? WsMessageExt::typeKey(message->mtype) : nullptr;
    if (!choice.lineKey)
        choice.line = QStringLiteral("CONBINE");
    return choice;
}

// A country's chip: its flag, its Chinese name over its English name.
Choice countryChoice(const CountryModel &country)
{
    return Choice{QJsonValue(country.id), country.nameCn, country.nameEn, country.codeEn};
}

PickerKinds::CountryKind countryKind(const QString &uiType)
{
    if (uiType == QLatin1String("proxy"))
        return PickerKinds::CountryKind::ProxyCountry;
    if (uiType == QLatin1String("sms_country"))
        return PickerKinds::CountryKind::SmsCountry;
    return PickerKinds::CountryKind::Country;
}

bool isFile(const QString &uiType)
{
    return uiType == QLatin1String("file") || uiType == QLatin1String("img") || uiType == QLatin1String("video");
}

// The Marketplace products kept in the settings box.
QList<FbSkuModel> keptProducts()
{
    QList<FbSkuModel> out;
    for (const QVariant &v : Settings::fbProducts.get())
        if (v.metaType() == QMetaType::fromType<FbSkuModel>())
            out << v.value<FbSkuModel>();
    return out;
}

} // namespace

namespace TaskFormChoices {

const QList<KindRow> &kindRows()
{
    // The selector family's own defaults, field by field; the phone's one-record field has none
    // and shows nothing where the item gives nothing.
    static const QList<KindRow> rows{
        {"country", {&S::country, &S::selectCountry}, {&S::country, &S::selectCountry}},
        {"proxy", {&S::country, &S::selectCountry}, {&S::country, &S::selectCountry}},
        {"sms_country", {&S::country, &S::country}, {&S::country, &S::selectCountry}},
        {"fbsku", {&S::product, &S::productSel}, {&S::product, &S::productSel}},
        {"contact_group", {&S::contactCategory, &S::a99}, {&S::a98, &S::a100}},
        {"ws_ad", {&S::message, &S::selMessage}, {&S::message, &S::selMessage}},
        {"file", {&S::file, &S::selectAnFile}, {&S::file, &S::selectFile, true}},
        {"img", {&S::file, &S::selectAnFile}, {&S::file, &S::selectFile, true}},
        {"video", {&S::file, &S::selectAnFile}, {&S::file, &S::selectFile, true}},
        {"android", {}, {&S::a96, &S::a95}},
        {"browser", {&S::a92, &S::a93}, {&S::a96, &S::a95}},
    };
    return rows;
}

namespace {

KindTexts textsOf(const QString &uiType, bool single)
{
    for (const KindRow &row : kindRows())
        if (uiType == QLatin1String(row.uiType))
            return single ? row.single : row.multiple;
    return {};
}

QString givenOr(const QString &given, KindTexts::Text fallback)
{
    // The record reads an absent key as a null text, a given "" as an empty one.
    if (!given.isNull())
        return given;
    return fallback ? fallback() : QString();
}

} // namespace

QString labelOf(const TaskForm &item, bool single)
{
    return givenOr(item.label, textsOf(item.uiType, single).label);
}

QString hintOf(const TaskForm &item, bool single)
{
    return givenOr(item.tip, textsOf(item.uiType, single).hint);
}

bool hintTipOf(const TaskForm &item, bool single)
{
    return textsOf(item.uiType, single).hintTip;
}

QString extensionsOf(const QString &uiType, bool single)
{
    if (uiType == QLatin1String("img") && !single)
        return QStringLiteral("jpg,png,gif,jpeg");
    return QStringLiteral("all");
}

bool needsCompany(const QString &uiType, bool single)
{
    if (uiType == QLatin1String("android") || uiType == QLatin1String("browser") || uiType == QLatin1String("ws_ad"))
        return true;
    return !single && isFile(uiType);
}

qint64 companyOf(const Request &request)
{
    // The many-picture and many-video fields belong to the signed-in company, whatever the form's.
    const bool media = request.uiType == QLatin1String("img") || request.uiType == QLatin1String("video");
    return media && !request.single ? Settings::userId() : request.uid;
}

std::optional<QList<Choice>> take(const Request &request, const std::optional<QList<Choice>> &answer)
{
    if (request.single) {
        const std::optional<Choice> one = PickRules::single(answer);
        if (!one)
            return std::nullopt;
        return QList<Choice>{*one};
    }
    if (!answer)
        return std::nullopt;
    return PickRules::merge(request.current, *answer, [](const Choice &c) { return c.id.toVariant(); });
}

QCoro::Task<std::optional<QList<Choice>>> choose(QWidget *context, Request request)
{
    if (needsCompany(request.uiType, request.single) && !PickRules::ownerKnown(companyOf(request))) {
        Tools::showWarnToast(S::a94(), {.context = context});
        co_return std::nullopt;
    }
    const PickerKinds &kinds = PickerKinds::get();
    const QString &type = request.uiType;
    const QList<qint64> current = numbers(request.current);
    const bool single = request.single;
    std::optional<QList<Choice>> answer;
    if (type == QLatin1String("browser")) {
        PickerSpec<Pickable<BrowserModel>> spec =
            kinds.browsers({request.uid, current, single, request.browserType});
        const auto idOf = [](const auto &r) { return QVariant(r.record.id); };
        const auto textOf = [](const auto &r) { return r.record.name; };
        answer = co_await run(context, std::move(spec), idOf, textOf);
    } else if (type == QLatin1String("android")) {
        // A phone's chip shows its name over its uuid.
        PickerSpec<Pickable<AndroidModel>> spec = kinds.phones({request.uid, current, single, 0});
        const std::optional<QList<Pickable<AndroidModel>>> picked = co_await pick(context, std::move(spec));
        if (picked) {
            QList<Choice> phones;
            for (const Pickable<AndroidModel> &r : *picked)
                phones << Choice{QJsonValue(r.record.id), r.record.name, r.record.uuid};
            answer = phones;
        }
    } else if (type == QLatin1String("country") || type == QLatin1String("proxy") || type == QLatin1String("sms_country")) {
        PickerSpec<CountryModel> spec = kinds.countries(countryKind(type), current, single);
        const std::optional<QList<CountryModel>> picked = co_await pick(context, std::move(spec));
        if (picked) {
            QList<Choice> countries;
            for (const CountryModel &country : *picked)
                countries << countryChoice(country);
            answer = countries;
        }
    } else if (type == QLatin1String("fbsku")) {
        PickerSpec<Pickable<FbSkuModel>> spec = kinds.products(current, single);
        answer = co_await runWith(context, std::move(spec), [](const auto &r) { return productChoice(r.record); });
    } else if (type == QLatin1String("contact_group")) {
        PickerSpec<ContactGroupModel> spec = kinds.contactCategories(current, single);
        const auto idOf = [](const ContactGroupModel &g) { return QVariant(g.id); };
        const auto textOf = [](const ContactGroupModel &g) { return g.name; };
        answer = co_await run(context, std::move(spec), idOf, textOf);
    } else if (type == QLatin1String("ws_ad")) {
        PickerSpec<Pickable<WsMessageTemplateModel>> spec = kinds.templates(current, single);
        answer = co_await runWith(context, std::move(spec), [](const auto &r) { return templateChoice(r.record); });
    } else if (isFile(type)) {
        PickerKinds::Documents args;
        for (const Choice &c : request.current)
            args.preselected << c.id.toVariant();
        args.single = single;
        args.exts = extensionsOf(type, single);
        args.byDigest = true;
        PickerSpec<FileModel> spec = kinds.documents(args);
        const auto idOf = [](const FileModel &f) { return QVariant(f.md5); };
        const auto textOf = [](const FileModel &f) { return f.name; };
        answer = co_await run(context, std::move(spec), idOf, textOf);
    } else {
        co_return std::nullopt;
    }
    co_return take(request, answer);
}

QCoro::Task<Lookup> lookup(QString uiType, QList<QJsonValue> ids)
{
    const auto byId = [](const auto &r) { return QVariant(r.id); };
    const auto byName = [](const auto &r) { return r.name; };
    // Every source is awaited: the calls answer on the event loop, the box is read once it is open.
    if (uiType == QLatin1String("browser")) {
        const ApiValue<QList<BrowserModel>> answer = co_await BrowserApi::apiBrowsers(numbers(ids));
        co_return Lookup{answer.ok, answer.msg, inOrder(ids, answer.value, naming<BrowserModel>(byId, byName))};
    }
    if (uiType == QLatin1String("android")) {
        QStringList joined;
        for (qint64 id : numbers(ids))
            joined << QString::number(id);
        const ApiValue<QList<AndroidModel>> answer = co_await DeviceApi::apiAndroids(joined.join(QLatin1Char(',')));
        auto named = naming<AndroidModel>(byId, byName);
        named.line = [](const AndroidModel &phone) { return phone.uuid; };
        co_return Lookup{answer.ok, answer.msg, inOrder(ids, answer.value, named)};
    }
    if (uiType == QLatin1String("country") || uiType == QLatin1String("proxy") || uiType == QLatin1String("sms_country")) {
        QList<std::optional<qint64>> wanted;
        for (qint64 id : numbers(ids))
            wanted << id;
        const ApiValue<QList<CountryModel>> answer = co_await CountryPhoneApi::apiCountrys(wanted);
        auto named = naming<CountryModel>(byId, [](const CountryModel &c) { return countryChoice(c).name; });
        named.line = [](const CountryModel &c) { return countryChoice(c).line; };
        named.flag = [](const CountryModel &c) { return countryChoice(c).flag; };
        co_return Lookup{answer.ok, answer.msg, inOrder(ids, answer.value, named)};
    }
    if (uiType == QLatin1String("fbsku")) {
        // The kept products that the ids name, in the kept list's order (not in the order of the
        // ids): a many-product item writes its ids back in that order.
        QSet<qint64> wanted;
        for (qint64 id : numbers(ids))
            wanted.insert(id);
        QList<Choice> kept;
        for (const FbSkuModel &product : keptProducts())
            if (wanted.contains(product.id))
                kept << productChoice(product);
        co_return Lookup{true, {}, kept};
    }
    if (uiType == QLatin1String("contact_group")) {
        // One record per id of the box; ids without a record are dropped.
        const RecordBox<ContactGroupModel> box = Boxes::contactCategories();
        co_await box.whenOpen();
        co_return Lookup{true, {}, inOrder(ids, box.all(), naming<ContactGroupModel>(byId, byName))};
    }
    if (uiType == QLatin1String("ws_ad")) {
        const ApiValue<QList<WsMessageTemplateModel>> answer = co_await WhatsappApi::apiWsMessageTemplates(numbers(ids));
        co_return Lookup{answer.ok, answer.msg, inOrderWith(ids, answer.value, templateChoice)};
    }
    if (isFile(uiType)) {
        QStringList digests;
        for (const QJsonValue &id : ids)
            digests << id.toString();
        const ApiValue<QList<FileModel>> answer = co_await FileApi::apiFileByMd5s(digests.join(QLatin1Char(',')));
        co_return Lookup{answer.ok, answer.msg,
                         inOrder(ids, answer.value,
                                 naming<FileModel>([](const FileModel &f) { return QVariant(f.md5); }, byName))};
    }
    co_return Lookup{};
}

} // namespace TaskFormChoices
