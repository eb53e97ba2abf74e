// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/company_config_model.h"
#include "model/fb_sku_model.h"
#include "model/maintenance_config_model.h"
#include "model/record_registry.h"
#include "model/record_types.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// The two records nobody names a field of keep every key they came with, through the JSON form,
// the box form and the store's stream reader, under their own type ids.
template<typename T>
void expectKeptWhole(const QJsonObject &json, int typeId)
{
    SCOPED_TRACE(T::RecordName);
    EXPECT_EQ(T::TypeId, typeId);
    const T record = Record::fromJson<T>(json);
    EXPECT_EQ(Record::toJson(record), json);

    const QByteArray bytes = Record::encodeAny(QVariant::fromValue(record)).toCbor();
    EXPECT_EQ(Record::decodeAny(QCborValue::fromCbor(bytes)).template value<T>(), record);
    EXPECT_EQ(Record::decodeAny(QByteArrayView(bytes)).template value<T>(), record);
    ASSERT_NE(Record::Registry::instance().byId(typeId), nullptr);
    EXPECT_EQ(Record::Registry::instance().byId(typeId)->name, QLatin1String(T::RecordName));
}

TEST(ObjectRecords, EveryKeyTravelsUnchanged)
{
    registerRecordTypes();
    expectKeptWhole<MaintenanceConfigModel>(
        MvTest::jsonObject(R"({"like":{"open":true,"during":600,"rate":0.25},"zz_new":[1,"a",null],"n":null})"), 37);
    expectKeptWhole<FbAccountSkuModel>(MvTest::jsonObject(R"({"id":3,"sku":"A-1","extra":{"x":1.5}})"), 84);
    expectKeptWhole<MaintenanceConfigModel>(QJsonObject(), 37);
    EXPECT_TRUE(Record::toJson(MaintenanceConfigModel{}).isEmpty());
}

TEST(ObjectRecords, UpkeepSettingsNestInTheCompanyConfiguration)
{
    registerRecordTypes();
    const QJsonObject json = MvTest::jsonObject(R"({"call_video_max":1,"call_video_min":1,"call_voice_max":1,
        "call_voice_min":1,"maintenance":{"like":true,"unknown":{"a":[1,2]}},"risk_block":false})");
    const CompanyConfigModel config = Record::fromJson<CompanyConfigModel>(json);
    EXPECT_EQ(config.maintenance.values, json.value(QStringLiteral("maintenance")).toObject());
    EXPECT_EQ(Record::toJson(config), json);

    // Box field 8 holds the upkeep record in its own tagged form.
    const QCborMap fields = Record::toCbor(config).taggedValue().toArray().at(1).toMap();
    const QCborValue nested = fields.value(qint64(8));
    ASSERT_TRUE(nested.isTag());
    EXPECT_EQ(nested.taggedValue().toArray().at(0).toInteger(), 37);
    const QByteArray bytes = Record::encodeAny(QVariant::fromValue(config)).toCbor();
    EXPECT_EQ(Record::decodeAny(QByteArrayView(bytes)).value<CompanyConfigModel>(), config);
}

} // namespace
