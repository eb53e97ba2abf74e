// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/chat/map_tiles.h"

namespace {

using namespace ApiTest;
using MapTiles::Tile;

// Checks the tile arithmetic and the address building as plain functions, then the map widget that
// uses them against the test server. The host is read from MV_TILE_HOST, a variable of the whole
// process, so the tests that set it unset it again at the end.
TEST(MapTiles, TheTilesAroundAPointAndWhereTheyLand)
{
    // (0, 0) lies on the corner of four tiles at zoom 16.
    EXPECT_EQ(MapTiles::cover(0, 0, 16, QSize(350, 200)),
              (QList<Tile>{{32767, 32767, {-81, -156}},
                           {32768, 32767, {175, -156}},
                           {32767, 32768, {-81, 100}},
                           {32768, 32768, {175, 100}}}));
    // East of the date line comes the first column again.
    bool wrapped = false;
    // The point is about 5 pixels short of the date line and the view reaches 175 pixels east of
    // it, so it must run past the last column.
    for (const Tile &t : MapTiles::cover(0, 179.9999, 16, QSize(350, 200)))
        wrapped = wrapped || t.x == 0;
    EXPECT_TRUE(wrapped);
    // Nothing north of the world's edge.
    for (const Tile &t : MapTiles::cover(89, 10, 3, QSize(350, 200)))
        EXPECT_GE(t.y, 0);
}

TEST(MapTiles, TileAddressesOnlyUnderTheConfiguredHost)
{
    EXPECT_EQ(MapTiles::tileUrl(QUrl(QStringLiteral("http://127.0.0.1:9/standin/tiles")), 16, 1, 2).toString(),
              QStringLiteral("http://127.0.0.1:9/standin/tiles/16/1/2.png"));
    EXPECT_EQ(MapTiles::tileUrl(QUrl(QStringLiteral("https://tiles.example/")), 3, 4, 5).toString(),
              QStringLiteral("https://tiles.example/3/4/5.png"));
    struct Case
    {
        // Null means the variable is unset, "" that it is set but empty; neither gives a host.
        const char *value;
        bool accepted;
    };
    for (const Case c : {Case{nullptr, false}, Case{"", false}, Case{"ftp://tiles.example", false},
                         Case{"tiles.example", false}, Case{"http://127.0.0.1:9/t", true}}) {
        if (c.value)
            qputenv("MV_TILE_HOST", c.value);
        else
            qunsetenv("MV_TILE_HOST");
        EXPECT_EQ(!MapTiles::host().isEmpty(), c.accepted) << (c.value ? c.value : "<unset>");
    }
    qunsetenv("MV_TILE_HOST");
}

using MapViewTest = ApiFixture;

TEST_F(MapViewTest, TheMapDrawsTheStandInTilesAndFetchesNothingWithoutAHost)
{
    qunsetenv("MV_TILE_HOST");
    const int before = requestCount();
    {
        MapView plain(48.8584, 2.2945, QSize(350, 200));
        plain.show();
        // Leaves time for an unwanted request to reach the server before the count is compared.
        MvTest::spin(std::chrono::milliseconds(30));
        EXPECT_EQ(plain.tilesShown(), 0);
    }
    EXPECT_EQ(requestCount(), before);

    qputenv("MV_TILE_HOST", (server->baseUrl() + QStringLiteral("/standin/tiles")).toUtf8());
    // The same corner point as in the first test, hence four tiles.
    MapView map(0, 0, QSize(350, 200));
    map.show();
    EXPECT_TRUE(waitUntil([&] { return map.tilesShown() == 4; }));
    EXPECT_EQ(map.searchUrl().query(), QStringLiteral("q=0,0"));
    qunsetenv("MV_TILE_HOST");
}

} // namespace
