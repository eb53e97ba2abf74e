// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/collect/quenta_device_group.h"
#include "model/browser_model.h"
#include "util/store/boxes.h"
#include "view_fixture.h"

#include <QPushButton>
#include <store_fixture.h>
#include <temp_folder.h>

#include <memory>

namespace {

class QuentaDeviceGroups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        for (const auto &[id, name] : {std::pair<qint64, const char *>{12, "Alpha"}, {15, "Beta"}}) {
            BrowserModel device;
            device.id = id;
            device.name = QString::fromLatin1(name);
            Boxes::browsers().put(id, device);
        }
    }
    void TearDown() override { MvTest::closeStore(); }

    MvTest::TempFolder documents;
};

TEST_F(QuentaDeviceGroups, PairsOfDevicesInTheBoxInOrder)
{
    using Pair = QuentaTaskModelExt::DeviceGroup;
    const struct
    {
        const char *name;
        QStringList stored;
        QList<Pair> shown;
    } cases[] = {
        {"two pairs keep their order", {"15|200", "12|100"},
         {{15, "Beta", "200"}, {12, "Alpha", "100"}}},
        {"a deleted device is left out", {"12|100", "99|5", "15|200"},
         {{12, "Alpha", "100"}, {15, "Beta", "200"}}},
        {"an id that is no number is left out", {"abc|7", "12|8"}, {{12, "Alpha", "8"}}},
        {"a text without the bar is left out", {"12", "15|9"}, {{15, "Beta", "9"}}},
        {"no pairs", {}, {}},
    };
    for (const auto &c : cases) {
        QuentaTaskModel rule;
        rule.mode = QStringLiteral("group");
        rule.deviceGroups = c.stored;
        EXPECT_EQ(QuentaTaskModelExt::deviceGroups(rule), c.shown) << c.name;
    }
}

TEST_F(QuentaDeviceGroups, RowGoesToTheDeviceAndLinksTheGroupPage)
{
    QuentaTaskModel rule;
    rule.mode = QStringLiteral("group");
    rule.deviceGroups = {QStringLiteral("12|100"), QStringLiteral("99|5"), QStringLiteral("15|a/b?c")};
    QStringList visited;
    std::unique_ptr<QWidget> row(
        QuentaTaskModelExt::getDeviceGroup(rule, [&visited](const QString &location) { visited << location; }));

    EXPECT_EQ(row->findChildren<QPushButton *>().size(), 4) << "two buttons for each device in the box";
    EXPECT_EQ(row->findChild<QPushButton *>(QStringLiteral("device99")), nullptr);
    QPushButton *alpha = row->findChild<QPushButton *>(QStringLiteral("device12"));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->text(), QStringLiteral("Alpha"));
    alpha->click();
    row->findChild<QPushButton *>(QStringLiteral("device15"))->click();
    EXPECT_EQ(visited, (QStringList{QStringLiteral("/browser/12"), QStringLiteral("/browser/15")}));

    QPushButton *group = row->findChild<QPushButton *>(QStringLiteral("group12"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(), QStringLiteral("100"));
    EXPECT_EQ(group->property("url").toString(), QStringLiteral("https://www.facebook.com/groups/100"));
    // A group id from the stored rule stays one path segment of the group's page.
    EXPECT_EQ(row->findChild<QPushButton *>(QStringLiteral("group15"))->property("url").toString(),
              QStringLiteral("https://www.facebook.com/groups/a%2Fb%3Fc"));
}

} // namespace
