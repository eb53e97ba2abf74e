// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "kit/pick/picker_kinds.h"
#include "page/selector/selector_queries.h"

namespace {

using Selectors::CountryKind;
using Selectors::LabelKind;

// What the pickers read, without a picker: each kind's list from its own route, and the
// back-end's refusal as it came.
class SelectorQueriesTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    template<typename T>
    static QList<qint64> idsOf(const QList<T> &rows)
    {
        QList<qint64> ids;
        for (const T &row : rows)
            ids << row.id;
        return ids;
    }
};

TEST_F(SelectorQueriesTest, EachKindReadsItsOwnList)
{
    const QList<QJsonObject> &known = server->state().countries;
    ASSERT_GE(known.size(), 3);
    server->state().proxyCountryIds = {known.at(0).value("id").toInteger(), known.at(1).value("id").toInteger()};
    server->state().smsCountryIds = {known.at(2).value("id").toInteger()};
    const auto proxy = run(SelectorQueries::serviceCountries(CountryKind::ProxyCountry));
    ASSERT_TRUE(proxy.ok) << proxy.msg.toStdString();
    const auto sms = run(SelectorQueries::serviceCountries(CountryKind::SmsCountry));
    ASSERT_TRUE(sms.ok);
    EXPECT_EQ(proxy.value.size(), 2);
    EXPECT_EQ(sms.value.size(), 1);

    const ApiPage<LabelModel> device = run(SelectorQueries::labels(LabelKind::Device));
    ASSERT_TRUE(device.ok);
    EXPECT_TRUE(idsOf(device.list).contains(7001));
    const ApiPage<LabelModel> material = run(SelectorQueries::labels(LabelKind::AdMaterial));
    EXPECT_EQ(idsOf(material.list), (QList<qint64>{7011, 7012}));
    // File tags come back as labels, with their names, times and owners.
    const ApiPage<LabelModel> tags = run(SelectorQueries::labels(LabelKind::FileTag));
    ASSERT_TRUE(tags.ok);
    EXPECT_EQ(tags.total, 2);
    ASSERT_EQ(idsOf(tags.list), (QList<qint64>{7021, 7022}));
    EXPECT_EQ(tags.list.first().name, QStringLiteral("Product photos"));
    EXPECT_EQ(tags.list.first().createAt, 1767225600);
    EXPECT_EQ(tags.list.first().uid, 1001);

    const ApiPage<WhatsappCardModel> cards = run(SelectorQueries::cards(1, 1));
    ASSERT_TRUE(cards.ok);
    EXPECT_EQ(cards.list.size(), 1) << "one page of one";
    EXPECT_GE(cards.total, 2);
    const ApiPage<WsMessageTemplateModel> templates = run(SelectorQueries::templates(1));
    ASSERT_TRUE(templates.ok);
    EXPECT_FALSE(templates.list.isEmpty());
    const ApiPage<FileModel> files = run(SelectorQueries::documents(1, -1, 0, 1, 50, QStringLiteral("all")));
    EXPECT_TRUE(files.ok) << files.msg.toStdString();
}

TEST_F(SelectorQueriesTest, ARefusalComesBackAsItCame)
{
    server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("down")));
    EXPECT_EQ(run(SelectorQueries::serviceCountries(CountryKind::SmsCountry)).msg, QStringLiteral("down"));
    for (LabelKind kind : {LabelKind::Device, LabelKind::AdMaterial, LabelKind::FileTag}) {
        const ApiPage<LabelModel> refused = run(SelectorQueries::labels(kind));
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.msg, QStringLiteral("down"));
        EXPECT_TRUE(refused.list.isEmpty());
    }
    EXPECT_FALSE(run(SelectorQueries::cards(1, 50)).ok);
    EXPECT_FALSE(run(SelectorQueries::templates(1)).ok);
    EXPECT_FALSE(run(SelectorQueries::documents(1, -1, 0, 1, 50, QStringLiteral("all"))).ok);
}

} // namespace
