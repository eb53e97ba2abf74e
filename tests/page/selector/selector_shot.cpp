// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the selectors (devices, proxies, countries, labels, documents ...) over a window
// against the stand-in and saves a picture of each into MV_SHOT_DIR (default: the working folder),
// in the language of MV_SHOT_LANG ("zh", ...; English by default). Run it on a display.
#include "api/country_phone_api.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/pick/contact_category_select.h"
#include "kit/pick/device_statue_select.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "page/selector/selector_kinds.h"
#include "selector_fixture.h"
#include "shot_support.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QVBoxLayout>

namespace {

class SelectorShot : public SelectorFixture
{
protected:
    void seed()
    {
        const QStringList names{QStringLiteral("Ana — Lisbon shop"), QStringLiteral("Bikes EU 01"),
                                QStringLiteral("Bikes EU 02"),       QStringLiteral("Helmets promo"),
                                QStringLiteral("Night shift"),       QStringLiteral("VIP care"),
                                QStringLiteral("Warehouse"),         QStringLiteral("Spring sale"),
                                QStringLiteral("Test account"),      QStringLiteral("Outlet")};
        for (int i = 0; i < names.size(); ++i) {
            BrowserModel d;
            d.id = 500 + i;
            d.uid = Company;
            d.uuid = QStringLiteral("shot-%1").arg(i);
            d.name = names.at(i);
            d.target = QList<qint64>{2, 1, 3, 5, 9, 12}.at(i % 6);
            d.block = i == 4;
            d.isOnline = i % 3 == 0;
            d.createAt = 1767225600 + i * 86400;
            d.label = i % 3 == 0 ? 7001 : (i % 3 == 1 ? 7002 : 0);
            MvTest::store().browser->putRecord(QString::number(d.id), d);
        }
        QList<QPair<QString, QVariant>> labels;
        for (const auto &[id, name] : {std::pair{7001, "Spring campaign"}, std::pair{7002, "Warm leads"},
                                       std::pair{7003, "VIP buyers"}}) {
            LabelModel l;
            l.id = id;
            l.uid = Company;
            l.name = QString::fromLatin1(name);
            labels.append({QString::number(id), QVariant::fromValue(l)});
        }
        MvTest::store().label->replaceAll(labels);
        auto &t = server->state().tables;
        t[QStringLiteral("proxy_groups")] = {
            QJsonObject{{QStringLiteral("id"), 61}, {QStringLiteral("uid"), Company}, {QStringLiteral("name"), QStringLiteral("Europe")}},
            QJsonObject{{QStringLiteral("id"), 62}, {QStringLiteral("uid"), Company}, {QStringLiteral("name"), QStringLiteral("Asia")}}};
        t[QStringLiteral("proxies")].clear();
        const QStringList proxies{QStringLiteral("de-frankfurt-1"), QStringLiteral("fr-paris-2"),  QStringLiteral("sg-core"),
                                  QStringLiteral("jp-tokyo-4"),     QStringLiteral("nl-ams-edge"), QStringLiteral("us-east-7")};
        for (int i = 0; i < proxies.size(); ++i)
            t[QStringLiteral("proxies")] << QJsonObject{{QStringLiteral("id"), 80 + i},
                                                        {QStringLiteral("uid"), Company},
                                                        {QStringLiteral("name"), proxies.at(i)},
                                                        {QStringLiteral("ptype"), i % 4},
                                                        {QStringLiteral("content"), QStringLiteral("{}")},
                                                        {QStringLiteral("group"), i % 3 == 2 ? 62 : 61}};
        // The demo library: pictures (shown in the Preview column) and a document.
        server->state().addLibrary(Standin::State::demoData());
        run(CountryPhoneApi::apiAllCountry(0));
    }

    template<typename T>
    void shoot(PickerSpec<T> spec, int rows, const QString &name, const std::function<void()> &pose = {})
    {
        auto o = open(std::move(spec), rows);
        if (pose)
            pose();
        MvTest::spin(std::chrono::milliseconds(300));
        const QDir dir = MvShot::folder();
        const QString lang = MvShot::lang();
        EXPECT_TRUE(window->grab().save(dir.filePath(QStringLiteral("picker_%1_%2.png").arg(name, lang))));
        finish(o, view->cancelButton());
        MvTest::spin(std::chrono::milliseconds(50));
    }
};

TEST_F(SelectorShot, Save)
{
    MvShot::applyLook();
    window->resize(1100, 700);
    seed();
    shoot(Selectors::browsers({Company, {501, 503}, false, 0}), 10, QStringLiteral("devices"));
    shoot(Selectors::browsers({Company, {501, 503}, false, 0}), 10, QStringLiteral("devices_by_label"),
          [this] { choose(3, qint64(7002), 3); });
    shoot(Selectors::browsers({Company, {501, 503}, false, 2}), 1, QStringLiteral("devices_of_facebook"));
    shoot(Selectors::proxies(false, Company), 6, QStringLiteral("proxies"), [this] { tap(1); });
    shoot(Selectors::countries(Selectors::CountryKind::Country, {2}, false), 3, QStringLiteral("countries"));
    shoot(Selectors::labels(Selectors::LabelKind::Device, true), 3, QStringLiteral("labels"), [this] { tap(2); });
    shoot(DeviceStatue::spec(QStringLiteral("Online")), 3, QStringLiteral("device_state"));
    shoot(Selectors::proxyGroups(Company), 2, QStringLiteral("proxy_groups"));
    shoot(Selectors::cards(), 2, QStringLiteral("cards"));
    // The phones of the box, the task kinds and the message templates of the back-end.
    MvTest::store().android->clear();
    const QStringList phoneNames{QStringLiteral("Pixel 7 — Lisbon"), QStringLiteral("Galaxy A54"),
                                 QStringLiteral("Redmi Note 12")};
    for (int i = 0; i < phoneNames.size(); ++i) {
        AndroidModel phone;
        phone.id = 300 + i;
        phone.uid = Company;
        phone.uuid = QStringLiteral("9f3c2a7e-80%1-4b1d-8e55-c0ffee0080%1").arg(i + 1);
        phone.name = phoneNames.at(i);
        phone.api = QStringLiteral("33");
        phone.mip = QStringLiteral("10.0.0.%1").arg(20 + i);
        phone.mnum = i + 1;
        MvTest::store().android->putRecord(QString::number(phone.id), phone);
    }
    shoot(Selectors::phones({Company, {301}, false, 0}), 3, QStringLiteral("phones"));
    auto &tables = server->state().tables;
    tables[QStringLiteral("task_kinds")].clear();
    const QStringList kinds{QStringLiteral("DEZE_FACEBOOK_POST"), QStringLiteral("DEZE_FACEBOOK_GROUP_POST"),
                            QStringLiteral("DEZE_FACEBOOK_LIKE")};
    for (int i = 0; i < kinds.size(); ++i)
        tables[QStringLiteral("task_kinds")] << QJsonObject{{QStringLiteral("id"), 7100 + i},
                                                            {QStringLiteral("cmd"), kinds.at(i)},
                                                            {QStringLiteral("name"), QStringLiteral("Facebook task %1").arg(i + 1)},
                                                            {QStringLiteral("target"), 2},
                                                            {QStringLiteral("available"), i != 2}};
    shoot(Selectors::taskKinds(2), 3, QStringLiteral("task_kinds"));
    tables[QStringLiteral("message_templates")].clear();
    const QStringList titles{QStringLiteral("Welcome"), QStringLiteral("Spring offer"), QStringLiteral("Follow-up")};
    for (int i = 0; i < titles.size(); ++i)
        tables[QStringLiteral("message_templates")] << QJsonObject{
            {QStringLiteral("id"), 8100 + i},
            {QStringLiteral("uid"), Company},
            {QStringLiteral("title"), titles.at(i)},
            {QStringLiteral("content"), QStringLiteral(R"({"mtype":%1})").arg(i)},
            {QStringLiteral("create_at"), 1767225600 + i * 3600}};
    shoot(Selectors::templates({8101}, false), 3, QStringLiteral("templates"));
    QVariantList catalogue;
    for (int i = 0; i < 4; ++i) {
        FbSkuModel p;
        p.id = 600 + i;
        p.sku = QStringLiteral("SKU-%1").arg(1000 + i);
        p.title = QStringList{QStringLiteral("Road bike"), QStringLiteral("Helmet"), QStringLiteral("Lamp set"),
                              QStringLiteral("Gloves")}
                      .at(i);
        p.price = 19.5 * (i + 1);
        p.cate = 17;
        p.num = i % 2;
        p.statue = i;
        p.createAt = 1767225600 + i * 86400;
        catalogue << QVariant::fromValue(p);
    }
    Settings::fbProducts.set(catalogue);
    shoot(Selectors::products({601}, false), 4, QStringLiteral("products"));
    QList<QPair<qint64, ContactGroupModel>> categories;
    for (const auto &[id, name, color] : {std::tuple{41, "Buyers", "#FF4CAF50"}, std::tuple{42, "Resellers", "#FFF44336"}}) {
        ContactGroupModel g;
        g.id = id;
        g.name = QString::fromLatin1(name);
        g.color = QString::fromLatin1(color);
        categories.append({g.id, g});
    }
    Boxes::contactCategories().replaceAll(categories);
    shoot(Selectors::contactCategories({}, true), 2, QStringLiteral("categories"));
    shoot(ContactCategorySelectPage::spec(42), 2, QStringLiteral("contact_category"));
    Selectors::DocumentArgs docs;
    docs.preselected = {QVariant(qint64(903))};
    shoot(Selectors::documents(docs), 4, QStringLiteral("documents"),
          [] { MvTest::spin(std::chrono::milliseconds(1500)); }); // the previews arrive

    // The two fields over the label picker: one label (as the device settings show it), and several.
    auto labelField = [](bool single, QList<LabelModel> held) {
        PickerFieldSpec<LabelModel> f;
        f.single = single;
        f.label = S::label();
        f.hint = S::allowEmpty();
        f.initial = std::move(held);
        f.id = [](const LabelModel &l) { return QVariant(l.id); };
        f.chip = [](const LabelModel &l) { return QStringLiteral("%1-%2").arg(l.id).arg(l.name); };
        f.picker = [](QVariantList) { return Selectors::labels(Selectors::LabelKind::Device, false); };
        return f;
    };
    QList<LabelModel> held;
    for (const char *name : {"Spring campaign", "Warm leads", "VIP buyers"}) {
        LabelModel l;
        l.id = 7001 + held.size();
        l.name = QString::fromLatin1(name);
        held << l;
    }
    QWidget form(window.get());
    form.setGeometry(40, 40, 460, 520);
    form.setObjectName(QStringLiteral("PageBody"));
    auto *column = new QVBoxLayout(&form);
    column->addWidget(PickerFields::label(held.first(), S::allowEmpty(), S::label(), Company, {}, &form));
    column->addWidget(pickerField(labelField(false, held), &form));
    QList<AndroidModel> phones;
    for (const char *name : {"Pixel 7 — Lisbon", "Galaxy A54", "Redmi Note 12"}) {
        AndroidModel p;
        p.id = 801 + phones.size();
        p.name = QString::fromUtf8(name);
        p.uuid = QStringLiteral("9f3c2a7e-%1-4b1d-8e55-c0ffee00%1").arg(p.id);
        phones << p;
    }
    // One phone, as the task settings form's phone item shows it.
    auto *onePhone = new PickerField(true, S::device(), S::sOneOrMore(), &form);
    onePhone->setChips({phones.first().name}, {}, {phones.first().uuid});
    column->addWidget(onePhone);
    column->addWidget(PickerFields::phones(Company, phones, S::device(), S::sOneOrMore(), {}, &form));
    column->addStretch();
    form.show();
    MvTest::spin(std::chrono::milliseconds(200));
    const QDir dir = MvShot::folder();
    const QString lang = MvShot::lang();
    EXPECT_TRUE(window->grab().save(dir.filePath(QStringLiteral("picker_fields_%1.png").arg(lang))));
}

} // namespace
