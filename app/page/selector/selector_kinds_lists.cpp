// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/contact_group_api.h"
#include "api/country_phone_api.h"
#include "api/file_ext.h"
#include "api/ftag_api.h"
#include "api/label_api.h"
#include "api/whatsapp_api.h"
#include "document_previews.h"
#include "generated/l10n.h"
#include "kit/list/list_fetch.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/country_icon.h"
#include "model/product_options.h"
#include "selector_api.h"
#include "selector_kinds.h"
#include "selector_queries.h"
#include "selector_shortcuts.h"
#include "selector_tag_lists.h"
#include "util/net/media_address.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"
#include "util/text/tools_text.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace Selectors {
namespace {

// The colour of a contact category's mark.
QColor categoryColour(const QString &color)
{
    return QColor::fromRgba(Tools::hexStringToHexInt(color));
}

// The box `country`, by ascending id.
QList<CountryModel> boxCountries()
{
    QList<CountryModel> out = Boxes::countries().all();
    std::sort(out.begin(), out.end(), [](const CountryModel &a, const CountryModel &b) { return a.id < b.id; });
    return out;
}

} // namespace

QString countryLetter(const CountryModel &country)
{
    return country.nameEn.isEmpty() ? QString() : country.nameEn.left(1).toUpper();
}

QSize countryDialogSize(CountryKind kind, bool single)
{
    // What each kind's fields give the dialog: the single and the many-country fields of the proxy
    // and SMS kinds differ.
    switch (kind) {
    case CountryKind::Country:
        return {600, 500};
    case CountryKind::ProxyCountry:
        return {single ? 700 : 680, 500};
    case CountryKind::SmsCountry:
        return {single ? 680 : 700, 500};
    }
    return {680, 500};
}

PickerSpec<CountryModel> countries(CountryKind kind, const QList<qint64> &preselected, bool single)
{
    PickerSpec<CountryModel> spec;
    spec.title = &S::selectCountry;
    spec.single = single;
    spec.freeTicks = true; // a click flips its chip; a single field's Submit holds to one country
    spec.preselected = idList(preselected);
    spec.searchable = false;
    spec.shape = PickerShape::ChipGrid;
    spec.maxSize = countryDialogSize(kind, single);
    spec.pageSize = 100000; // every country at once; the letter bar picks among them
    spec.wholeList = true;
    // The box's own records keep their ticks over a refresh, and the pre-selected countries are
    // ticked again; the proxy and SMS services' lists come back as fresh records, with only the
    // pre-selected countries ticked again.
    spec.ticks = kind == CountryKind::Country ? PickerTicks::KeptPreselectedAgain : PickerTicks::PerLoad;
    spec.loadingText = kind != CountryKind::Country; // the services' lists are asked for at each load
    // Submit answers the ticked countries of the whole list (under every letter), in its order.
    spec.submit = PickerSubmit::ListedOnly;
    spec.id = [](const CountryModel &c) { return QVariant(c.id); };
    spec.row.title = [](const CountryModel &c) { return c.nameCn; };
    spec.row.subtitle = [](const CountryModel &c) { return c.nameEn; };
    spec.row.letter = [](const CountryModel &c) { return countryLetter(c); };
    spec.row.icon = [](const CountryModel &c) {
        const QPixmap flag = Tools::countryFlag(c.codeEn, 13);
        return flag.isNull() ? QIcon() : QIcon(flag);
    };

    if (kind == CountryKind::Country)
        CountryPhoneApi::apiAllCountry(7776000); // refreshes the box in the background; it lists what it holds
    spec.query = [kind](PickerQuery q) -> QCoro::Task<PageAnswer<CountryModel>> {
        QList<CountryModel> all;
        if (kind == CountryKind::Country) {
            all = boxCountries();
        } else {
            const ApiValue<QList<CountryModel>> answer = co_await SelectorQueries::serviceCountries(kind);
            if (!answer.ok)
                co_return PageAnswer<CountryModel>{false, answer.msg, {}, 0};
            all = answer.value;
        }
        co_return pageOf(all, q.page, q.pageSize);
    };
    spec.columns = {
        {[] { return QStringLiteral("ISO"); }, [](const CountryModel &c) { return c.codeEn; }, SysColumn::Size::Small, 80,
         [](const CountryModel &c, int role) -> QVariant {
             if (role != Qt::DecorationRole)
                 return {};
             const QPixmap flag = Tools::countryFlag(c.codeEn, 13);
             return flag.isNull() ? QVariant() : QVariant(QIcon(flag));
         }},
        {&S::country, [](const CountryModel &c) { return c.nameEn; }, SysColumn::Size::Large},
        {[] { return QStringLiteral("中文"); }, [](const CountryModel &c) { return c.nameCn; }},
        {[] { return QStringLiteral("+"); }, [](const CountryModel &c) { return QStringLiteral("+%1").arg(c.code); },
         SysColumn::Size::Small, 80},
    };
    return spec;
}

PickerSpec<ContactGroupModel> contactCategories(const QList<qint64> &preselected, bool single)
{
    PickerSpec<ContactGroupModel> spec;
    spec.title = &S::selectCategory;
    spec.single = single;
    spec.preselected = idList(preselected);
    spec.searchable = false;
    spec.shape = PickerShape::List;
    spec.width = 300;
    spec.pageSize = 10000;
    spec.refresh = false; // the box is read again after each shortcut's screen
    spec.id = [](const ContactGroupModel &g) { return QVariant(g.id); };
    spec.query = [](PickerQuery q) -> QCoro::Task<PageAnswer<ContactGroupModel>> {
        // The categories the synchronisation keeps in the box, by ascending id; read again at every
        // load, so that a category made through the shortcut shows once its screen has stored it.
        QList<ContactGroupModel> rows = Boxes::contactCategories().all();
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
        co_return pageOf(rows, q.page, q.pageSize);
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const ContactGroupModel &g) { return QString::number(g.id); },
         SysColumn::Size::Small, 80},
        {&S::name, [](const ContactGroupModel &g) { return g.name; }, SysColumn::Size::Large},
    };
    spec.rowHeight = 30; // compact tick rows
    spec.row.title = [](const ContactGroupModel &g) { return g.name; };
    // Only the many-category dialog marks each row, with a tag in its category's colour.
    if (!single) {
        spec.row.badgeGlyph = [](const ContactGroupModel &) { return Icons::Fa::Tag; };
        spec.row.badgeColor = [](const ContactGroupModel &g) { return categoryColour(g.color); };
    }
    spec.shortcuts = {shortcutTo({&S::a97, Icons::Fa::Plus, QStringLiteral("ContactCategoryPostPage"), {}, true})};
    // The one-category dialog lists what the box holds while it is open: a category the
    // synchronisation adds or drops elsewhere shows or goes at once.
    if (single)
        spec.follow = [](QObject *picker, std::function<void()> reload) {
            Boxes::contactCategories().listen({}, picker, std::move(reload));
        };
    if (single)
        spec.shortcuts << shortcutTo(
            {&S::cateManager, Icons::Fa::Gear, QStringLiteral("ContactCategoryPage"), {}, true});
    return spec;
}

PickerSpec<LabelModel> labels(LabelKind kind, bool single, qint64 ownerId)
{
    const auto add = [kind, ownerId]() -> TagListAdd {
        switch (kind) {
        case LabelKind::Device:
            break;
        case LabelKind::AdMaterial:
            return {&S::addLabel, QStringLiteral("AdvLabelChangePage"), ownerId};
        case LabelKind::FileTag:
            return {&S::addCategory, QStringLiteral("TagChangePage"), ownerId};
        }
        return {&S::addLabel, QStringLiteral("LabelChangePage"), ownerId};
    };
    PickerSpec<LabelModel> spec = tagList<LabelModel>(kind == LabelKind::FileTag ? &S::cate : &S::label, single,
                                                      [kind] { return SelectorQueries::labels(kind); }, add());
    spec.submit = PickerSubmit::InListOrder;
    spec.columns << PickerColumn<LabelModel>{&S::createAt,
                                             [](const LabelModel &l) { return Tools::timestampToStr(l.createAt); },
                                             SysColumn::Size::Medium, 170};
    return spec;
}

PickerSpec<LabelModel> storedLabels(const QList<qint64> &preselected)
{
    PickerSpec<LabelModel> spec = labels(LabelKind::Device, false);
    spec.preselected = idList(preselected);
    spec.query = [](PickerQuery q) -> QCoro::Task<PageAnswer<LabelModel>> {
        const QList<LabelModel> rows = Boxes::labels().all();
        co_return pageOf(rows, q.page, q.pageSize);
    };
    return spec;
}

PickerSpec<WhatsappCardModel> cards()
{
    PickerSpec<WhatsappCardModel> spec;
    spec.title = &S::nickname;
    spec.maxSize = QSize(700, 500); // the frame the template editor gives it
    spec.searchable = false;
    spec.overlay = true;
    spec.pageSize = 50;
    spec.rowHeight = 40;
    // Each load (a page, the refresh button) empties the choice: only cards ticked since count.
    spec.ticks = PickerTicks::PerLoad;
    spec.id = [](const WhatsappCardModel &c) { return QVariant(c.id); };
    // Every load asks for the same one list of up to 2000 cards, whatever page the pager is on: the
    // table holds them all, and the pager counts the answer's total in pages of 50.
    spec.query = [](PickerQuery) -> QCoro::Task<PageAnswer<WhatsappCardModel>> {
        co_return ListFetch::answer(co_await SelectorQueries::cards(0, 2000));
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const WhatsappCardModel &c) { return QString::number(c.id); },
         SysColumn::Size::Small, 80},
        {&S::nickname, [](const WhatsappCardModel &c) { return c.nickname; }, SysColumn::Size::Medium, 170},
        {&S::telephoneNumber, [](const WhatsappCardModel &c) { return QStringLiteral("+%1").arg(c.number); },
         SysColumn::Size::Medium, 160},
    };
    return spec;
}

PickerSpec<FileModel> documents(const DocumentArgs &args)
{
    PickerSpec<FileModel> spec;
    spec.title = &S::selectFile;
    spec.maxSize = QSize(1100, 600);
    spec.overlay = true;
    spec.single = args.single;
    spec.preselected = args.preselected;
    spec.searchable = false;
    spec.pageSize = 50;
    spec.rowHeight = 60; // room for the previews
    // Files ticked on another page stay chosen and are answered, and each load ticks the
    // pre-selected files of its page again; a tag's choice reloads the page the picker is on. A
    // pre-selected file is counted once a page lists it.
    spec.ticks = PickerTicks::KeptPreselectedAgain;
    spec.countUnlisted = false;
    const bool byDigest = args.byDigest;
    spec.id = [byDigest](const FileModel &f) { return byDigest ? QVariant(f.md5) : QVariant(f.id); };

    PickerFilter tag;
    tag.label = &S::cate;
    // "Category" (-1), then the file tags of the box `ftag` in box order, read at each opening;
    // the face names -1 "All".
    tag.options = [] {
        QList<PickerOption> out{{S::cate(), qint64(-1), {}, S::all()}};
        for (const FtagModel &t : Boxes::ftags().all())
            out << PickerOption{t.name, t.id};
        return out;
    };
    tag.initial = qint64(-1);
    tag.menu = true;
    spec.filters = {tag};
    // Pictures load as their rows are painted; each one that arrives paints the open pickers again.
    auto previews = std::make_shared<DocumentPreviews>();
    QObject::connect(previews.get(), &DocumentPreviews::arrived, previews.get(), [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            for (PickerView *view : window->findChildren<PickerView *>())
                view->repaintRows();
    });
    const DocumentArgs a = args;
    spec.query = [a](PickerQuery q) -> QCoro::Task<PageAnswer<FileModel>> {
        co_return ListFetch::answer(co_await SelectorQueries::documents(a.storage, q.filters.value(0).toLongLong(),
                                                                         a.kind, q.page, q.pageSize, a.exts));
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const FileModel &f) { return QString::number(f.id); },
         SysColumn::Size::Small, 60},
        {&S::preview, [previews](const FileModel &f) { return previews->picture(f).isNull() ? f.name : QString(); },
         SysColumn::Size::Large, DocumentPreviews::Fit.width() + 16,
         [previews](const FileModel &f, int role) -> QVariant {
             if (role == Qt::DecorationRole) {
                 const QPixmap picture = previews->picture(f);
                 return picture.isNull() ? QVariant() : QVariant(picture);
             }
             if (role == Qt::TextAlignmentRole)
                 return int(Qt::AlignCenter);
             if (role == Qt::ToolTipRole)
                 return f.name;
             return {};
         },
         // Pictures, a name in a picture's stead, and their heading: all centred.
         CellKind::Icon},
        {&S::name, [](const FileModel &f) { return f.name; }, SysColumn::Size::Large},
        {&S::cloud, [](const FileModel &f) { return f.local ? S::local() : S::cloud(); }, SysColumn::Size::Small, 90,
         [](const FileModel &f, int role) -> QVariant {
             // The mark of the file chips: green filled in the cloud, outlined on a computer.
             if (role != Qt::DecorationRole)
                 return {};
             return ChipMarks::file(f, Theme::FieldGlyph, 14).icon;
         }},
        {&S::type, [](const FileModel &f) { return f.ext; }, SysColumn::Size::Small, 60},
        {&S::size, [](const FileModel &f) { return Tools::getPrintSize(f.size); }, SysColumn::Size::Small, 85},
        {&S::cate, [](const FileModel &f) { return FileExt::getTagDesc(f); }, SysColumn::Size::Medium, 110},
        {&S::createAt, [](const FileModel &f) { return Tools::timestampToStr(f.createAt); }, SysColumn::Size::Medium,
         150},
    };
    // Files uploaded there show once the page loads again; none is ticked by itself.
    spec.shortcuts = {shortcutTo({&S::resourceUpload,
                                  Icons::Fa::Upload,
                                  QStringLiteral("ResourceUploadPage"),
                                  {{QStringLiteral("syncCloud"), args.storage == 1}},
                                  true})};
    return spec;
}

QList<FbSkuModel> storedProducts()
{
    QList<FbSkuModel> out;
    for (const QVariant &v : Settings::fbProducts.get())
        if (v.metaType() == QMetaType::fromType<FbSkuModel>())
            out << v.value<FbSkuModel>();
    return out;
}

PickerSpec<Pickable<FbSkuModel>> products(const QList<qint64> &preselected, bool single)
{
    using Row = Pickable<FbSkuModel>;
    PickerSpec<Row> spec;
    spec.title = &S::productSel;
    spec.maxSize = QSize(1000, 560);
    spec.single = single;
    spec.preselected = idList(preselected);
    spec.searchable = false;
    // Each load reads the stored products again and starts the choice from the pre-selected ids.
    spec.ticks = PickerTicks::PerLoad;
    // The stored products are one page, however many there are: the pager shows page 1 of 1.
    spec.pageSize = 1 << 30;
    spec.leastPages = 1;
    spec.wholeList = true;
    spec.id = [](const Row &r) { return QVariant(r.record.id); };
    spec.query = [](PickerQuery) -> QCoro::Task<PageAnswer<Row>> {
        co_return everyRow(pickables(storedProducts(), [](const FbSkuModel &) { return true; }));
    };
    spec.columns = {
        {[] { return QStringLiteral("SKU"); }, [](const Row &r) { return r.record.sku; }},
        {&S::title, [](const Row &r) { return r.record.title; }, SysColumn::Size::Large},
        {&S::price, [](const Row &r) { return QString::number(r.record.price, 'f', 2); }, SysColumn::Size::Small, 120},
        {&S::productCate, [](const Row &r) { return ProductOptions::categoryText(r.record.cate); }},
        {&S::productNum, [](const Row &r) { return ProductOptions::inventoryText(r.record.num); }},
        {&S::productStatue, [](const Row &r) { return ProductOptions::conditionText(r.record.statue); }},
        {&S::createAt, [](const Row &r) { return Tools::timestampToStr(r.record.createAt); }},
    };
    return spec;
}

QString templateKind(const WsMessageTemplateModel &t)
{
    const QJsonDocument doc = QJsonDocument::fromJson(t.content.toUtf8());
    const QJsonValue mtype = doc.object().value(QStringLiteral("mtype"));
    if (!doc.isObject() || !mtype.isDouble())
        return QStringLiteral("CONBINE");
    switch (mtype.toInteger()) {
    case 0:
        return S::d15();
    case 1:
        return S::d16();
    case 2:
        return S::d17();
    case 5:
        return S::d18();
    default:
        return QStringLiteral("CONBINE");
    }
}

PickerSpec<Pickable<WsMessageTemplateModel>> templates(const QList<qint64> &preselected, bool single)
{
    using Row = Pickable<WsMessageTemplateModel>;
    PickerSpec<Row> spec;
    spec.title = &S::selMessage;
    spec.single = single;
    spec.overlay = true;
    spec.preselected = idList(preselected);
    spec.searchable = false;
    spec.pageSize = 50;
    // Templates ticked on another page stay chosen and are answered, and each load ticks the
    // pre-selected templates of its page again. A pre-selected template is counted once a page
    // lists it.
    spec.ticks = PickerTicks::KeptPreselectedAgain;
    spec.countUnlisted = false;
    spec.id = [](const Row &r) { return QVariant(r.record.id); };
    spec.query = [](PickerQuery q) -> QCoro::Task<PageAnswer<Row>> {
        const ApiPage<WsMessageTemplateModel> answer = co_await SelectorQueries::templates(q.page);
        QList<Row> rows;
        for (const WsMessageTemplateModel &t : answer.list) {
            Row row;
            row.record = t;
            rows << row;
        }
        co_return PageAnswer<Row>{answer.ok, answer.msg, rows, int(answer.total)};
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const Row &r) { return QString::number(r.record.id); },
         SysColumn::Size::Small, 80},
        {&S::name, [](const Row &r) { return r.record.title; }, SysColumn::Size::Large},
        {&S::type, [](const Row &r) { return templateKind(r.record); }},
        {&S::createAt, [](const Row &r) { return Tools::timestampToStr(r.record.createAt); }, SysColumn::Size::Medium,
         210},
    };
    // A template made here is listed as soon as its editor closes.
    spec.shortcuts = {shortcutTo(
        {&S::cmt, Icons::Fa::Plus, QStringLiteral("AdvAddPage"), {{QStringLiteral("uid"), ownerOr(0)}}, true})};
    return spec;
}

} // namespace Selectors
