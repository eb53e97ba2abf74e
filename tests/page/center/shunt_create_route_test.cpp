// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "kit/pick/country_code_picker.h"
#include "page/center/shunt/wa_link_pages.h"
#include "page/routes/route_back.h"

#include <generated/l10n.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QToolButton>

namespace {

class ShuntCreateRoute : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        QList<QJsonObject> &rows = server.state().tables[QStringLiteral("wa_links")];
        rows.clear();
        for (int i = 1; i <= 2; ++i)
            rows << QJsonObject{{"id", i},          {"uid", 1001}, {"count", 0}, {"number", qint64(13800000000 + i)},
                                {"country_code", 86}, {"greet", QStringLiteral("hello %1").arg(i)}, {"at", 1767225600}};
    }

    int listReads() const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.path.contains(QLatin1String("/wa_link/list/")) && r.status != 0)
                ++n;
        return n;
    }

    QList<QJsonObject> adds() const
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.path.endsWith(QLatin1String("/wa_link/add")))
                out << QJsonDocument::fromJson(r.body).object();
        return out;
    }

    // Presses "Add" on the list: the creation route is pushed over it.
    WaLikeCreatePage *pressAdd(WaLikePage *list)
    {
        list->findChild<QToolButton *>(QStringLiteral("add"))->click();
        WaLikeCreatePage *form = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            return Navigation::router()->location() == QLatin1String(WaLikeCreatePage::Location)
                   && (form = view->findChild<WaLikeCreatePage *>()) != nullptr && form->isVisible();
        }));
        return form;
    }
};

// "Add" pushes the creation route; its back arrow and a save both lead back to the same list,
// which reads afresh; a bad number stays on the form.
TEST_F(ShuntCreateRoute, AddPushesTheRouteAndTheListReloadsOnReturn)
{
    Navigation::go(QStringLiteral("/center/wa_link"));
    WaLikePage *list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = view->findChild<WaLikePage *>()) && list->list()->state().items.size() == 2; }));

    WaLikeCreatePage *form = pressAdd(list);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(view->findChild<WaLikePage *>(), list) << "the list stays under the form";
    EXPECT_FALSE(form->countField()) << "the creation form has no counter";
    auto *back = qobject_cast<RouteBack *>(form->parentWidget());
    ASSERT_NE(back, nullptr) << "the form has a way back";
    int reads = listReads();
    back->backButton()->click();
    ASSERT_TRUE(waitUntil([&] { return Navigation::router()->location() == QStringLiteral("/center/wa_link"); }));
    ASSERT_TRUE(waitUntil([&] { return listReads() > reads; })) << "left without saving: the list reads again";
    EXPECT_EQ(view->findChild<WaLikePage *>(), list);

    form = pressAdd(list);
    ASSERT_NE(form, nullptr);
    form->picker()->setCountry(DialCodes::find(QStringLiteral("GB")));
    form->save();
    form->numberField()->setText(QStringLiteral("7700-900"));
    form->greetField()->setText(QStringLiteral("Hi"));
    form->save();
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(adds().isEmpty()) << "empty fields and a number with a dash send nothing";
    EXPECT_EQ(Navigation::router()->location(), QLatin1String(WaLikeCreatePage::Location));

    // Leading zeros are not kept; a saved entry closes the form and the list reads afresh.
    reads = listReads();
    form->numberField()->setText(QStringLiteral("07700900"));
    form->save();
    ASSERT_TRUE(waitUntil([&] { return Navigation::router()->location() == QStringLiteral("/center/wa_link"); }));
    ASSERT_EQ(adds().size(), 1);
    EXPECT_EQ(adds().at(0).value("number").toInteger(), 7700900);
    EXPECT_EQ(adds().at(0).value("country_code").toInteger(), 44);
    EXPECT_EQ(adds().at(0).value("greet").toString(), QStringLiteral("Hi"));
    EXPECT_EQ(adds().at(0).keys().size(), 7);
    ASSERT_TRUE(waitUntil([&] { return list->list()->state().items.size() == 3; }));
    EXPECT_GT(listReads(), reads);
    EXPECT_EQ(view->findChild<WaLikeCreatePage *>(), nullptr);
}

} // namespace
