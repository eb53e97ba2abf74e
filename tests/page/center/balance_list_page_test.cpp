// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/center/balance/balance_list_page.h"

#include <generated/l10n.h>

#include <QLineEdit>
#include <QRegularExpression>

namespace {

class BalanceList : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
    }
    void TearDown() override
    {
        page.reset();
        ApiFixture::TearDown();
    }

    void seed(qint64 id, int io, int cate, int statue, qint64 createAt)
    {
        server->state().balance << QJsonObject{{QStringLiteral("id"), id},     {QStringLiteral("uid"), 1001},
                                               {QStringLiteral("io"), io},     {QStringLiteral("cate"), cate},
                                               {QStringLiteral("attach"), "note"}, {QStringLiteral("money"), 5.0},
                                               {QStringLiteral("money_sure"), 5.0}, {QStringLiteral("pre_balance"), 1.0},
                                               {QStringLiteral("balance"), 6.0}, {QStringLiteral("statue"), statue},
                                               {QStringLiteral("create_at"), createAt}, {QStringLiteral("source"), 0}};
    }

    // The segments after /bus/balance of the last list request: io, cate, statue, start, end, page, size.
    QStringList lastQuery() const
    {
        for (qsizetype i = server->requests().size() - 1; i >= 0; --i) {
            const Standin::LoggedRequest &r = server->requests().at(i);
            if (r.path.startsWith(apiPath(QStringLiteral("/bus/balance/"))))
                return r.segments.mid(r.segments.size() - 7);
        }
        return {};
    }

    int loads() const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path.startsWith(apiPath(QStringLiteral("/bus/balance/"))) && r.status != 0)
                ++n;
        return n;
    }

    void waitLoad(int before) { ASSERT_TRUE(waitUntil([&] { return loads() > before && settleRequests(); })); }

    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        const QVariant v = page->list()->model()->index(row, column).data(role);
        return role == Qt::ForegroundRole ? v.value<QColor>().name() : v.toString();
    }

    std::unique_ptr<BalanceListPage> page;
};

TEST_F(BalanceList, OpensOnAYearOfAnyRecordThenFollowsItsFilters)
{
    server->state().balance.clear();
    seed(1, 1, 1, 1, 0);
    seed(2, 0, 0, 7, 1767225600);
    page = std::make_unique<BalanceListPage>();
    page->show();
    static const QRegularExpression full(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)"));
    EXPECT_TRUE(full.match(page->fromField()->text()).hasMatch()) << page->fromField()->text().toStdString();
    EXPECT_TRUE(full.match(page->toField()->text()).hasMatch());
    // A cleared date is sent as 0, which also lets the record without a time through.
    page->fromField()->clear();
    waitLoad(0);
    QStringList q = lastQuery();
    ASSERT_EQ(q.size(), 7);
    EXPECT_EQ(q.mid(0, 3), (QStringList{"-1", "-1", "-1"}));
    EXPECT_EQ(q.at(3), QStringLiteral("0"));
    EXPECT_GT(q.at(4).toLongLong(), 0);
    EXPECT_EQ(q.mid(5), (QStringList{"1", "50"}));
    ASSERT_EQ(page->list()->state().items.size(), 2);

    // Cells: direction, category and state in their colours; no time shows "--".
    const int row = page->list()->state().items.first().id == 1 ? 0 : 1;
    EXPECT_EQ(cell(row, 1), S::a25());
    EXPECT_EQ(cell(row, 1, Qt::ForegroundRole), QColor(0xF4, 0x43, 0x36).name());
    EXPECT_EQ(cell(row, 2), S::a28());
    EXPECT_EQ(cell(row, 3), S::a33());
    EXPECT_EQ(cell(row, 9), QStringLiteral("--"));
    EXPECT_EQ(cell(1 - row, 3), QString());
    EXPECT_EQ(cell(1 - row, 3, Qt::ForegroundRole), QColor(0xF4, 0x43, 0x36).name());

    // A filter keeps the page shown: on page 3, "fail" asks for page 3 of the failed records.
    page->list()->state().page = 3;
    int before = loads();
    page->setState(4);
    waitLoad(before);
    q = lastQuery();
    EXPECT_EQ(q.at(2), QStringLiteral("3"));
    EXPECT_EQ(q.at(5), QStringLiteral("3"));
}

TEST(BalanceFilters, DateBounds)
{
    const QDateTime at(QDate(2024, 3, 5), QTime(0, 0));
    EXPECT_EQ(BalanceFilters::boundOf(QStringLiteral("2024-03-05 00:00:00.000")), at.toSecsSinceEpoch());
    EXPECT_EQ(BalanceFilters::boundOf(QStringLiteral("2024-03-05 00:00:00")), at.toSecsSinceEpoch());
    EXPECT_EQ(BalanceFilters::boundOf(QStringLiteral("yesterday")), 0);
    EXPECT_EQ(BalanceFilters::boundOf(QString()), 0);
}

} // namespace
