// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "held_workers.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/picture_failures.h"
#include "kit/chat/ws_avatar.h"
#include "kit/chat/ws_bg_cover.h"
#include "kit/inbox/transcript_pictures.h"
#include "model/topic.h"
#include "png_bytes.h"
#include "util/config/deployment.h"
#include "util/config/tools_paths.h"
#include "util/store/settings.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>

namespace {

using namespace ApiTest;

QByteArray png(const QColor &colour)
{
    return MvTest::plainPng(64, 64, colour);
}

QColor centre(QWidget &view)
{
    const QImage shot = view.grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

class WsPictureTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        useStandinStore();
        signIn();
    }

    // An address of the back-end's store serving content.
    QString served(const QString &name, const QByteArray &content)
    {
        server->state().store.objects.insert(QStringLiteral("1001/pictures/") + name, content);
        return server->baseUrl() + QStringLiteral("/store/object/1001/pictures/") + name;
    }

    // A copy already in the download cache, remembered for its address.
    static void cache(const QString &folder, const QString &address, const QByteArray &content)
    {
        const QString dir = Tools::serverPath() + QStringLiteral("/files/") + folder;
        QDir().mkpath(dir);
        QFile file(dir + QLatin1Char('/') + address.section(QLatin1Char('/'), -1));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        Settings::autoFile(folder, address).set(file.fileName());
    }
};

TEST(WsAvatarGeometry, RingAndMarkSizes)
{
    struct Case
    {
        int width, border, iconSize, inner, mark;
    };
    for (const Case c : {Case{60, 2, 0, 56, 29}, Case{52, 0, 0, 52, 26}, Case{40, 0, 16, 40, 16}}) {
        WsAvatar::Options options;
        options.width = c.width;
        options.border = c.border;
        options.iconSize = c.iconSize;
        EXPECT_EQ(WsAvatar::innerWidth(options), c.inner) << c.width << "/" << c.border;
        EXPECT_EQ(WsAvatar::markSize(options), c.mark) << c.width << "/" << c.border;
    }
}

TEST_F(WsPictureTest, AnUndecodableAvatarIsFetchedAgain)
{
    const QString address = served(QStringLiteral("77.png"), png(Qt::red));
    cache(QStringLiteral("avatar"), address, "not a picture");
    WsAvatar view(address, {});
    view.show();
    // The copy is read on a worker; once it fails to decode, the loading mark turns.
    ASSERT_TRUE(waitUntil([&] { return view.loading() || view.hasPicture(); }));
    ASSERT_TRUE(waitUntil([&] { return view.hasPicture(); }));
    EXPECT_FALSE(view.loading());
    EXPECT_EQ(centre(view), QColor(Qt::red));
}

TEST_F(WsPictureTest, AnAvatarThatStaysUndecodableIsFetchedOnceAndShowsTheMark)
{
    const QString address = served(QStringLiteral("78.png"), "still not a picture");
    cache(QStringLiteral("avatar"), address, "not a picture");
    WsAvatar view(address, {});
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.loading(); })); // the copy read on a worker did not decode
    ASSERT_TRUE(waitUntil([&] { return !view.loading(); }));
    MvTest::spin(std::chrono::milliseconds(300));
    EXPECT_FALSE(view.loading());
    EXPECT_FALSE(view.hasPicture());
}

// A picture the host does not have is asked for once: further views of the same address (rows of
// a list, a redraw) show the mark without another request until the retry interval has passed.
TEST_F(WsPictureTest, AMissingAvatarIsAskedForOnceWithinTheInterval)
{
    const QString address = server->baseUrl() + QStringLiteral("/store/object/1001/pictures/absent.png");
    const auto asked = [&] {
        int count = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            count += r.path.endsWith(QLatin1String("/absent.png")) ? 1 : 0;
        return count;
    };
    {
        WsAvatar first(address, {});
        first.show();
        ASSERT_TRUE(waitUntil([&] { return asked() == 1; }));
        MvTest::spin(std::chrono::milliseconds(200));
        EXPECT_FALSE(first.hasPicture());
    }
    for (int i = 0; i < 3; ++i) {
        WsAvatar again(address, {});
        again.show();
        MvTest::spin(std::chrono::milliseconds(100));
        EXPECT_FALSE(again.hasPicture());
    }
    EXPECT_EQ(asked(), 1);
}

TEST_F(WsPictureTest, ANewPictureShowsWhenItsChangeTimeIsWritten)
{
    const QString address = served(QStringLiteral("79.png"), png(Qt::red));
    WsAvatar view(address, {});
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.hasPicture(); }));
    EXPECT_EQ(centre(view), QColor(Qt::red));
    cache(QStringLiteral("avatar"), address, png(Qt::blue));
    Settings::Key<qint64>(Topic::photoChange(address), 0).set(QDateTime::currentMSecsSinceEpoch());
    ASSERT_TRUE(waitUntil([&] { return centre(view) == QColor(Qt::blue); }));
}

// The painted lists' avatars: a copy this computer keeps is decoded off the window's thread,
// arrives through `arrived` and is then kept in memory, without a download.
TEST_F(WsPictureTest, AKeptListAvatarIsDecodedOffTheWindowThread)
{
    const QString address = served(QStringLiteral("81.png"), png(Qt::red));
    cache(QStringLiteral("avatar"), address, png(Qt::blue));
    AvatarPictures &pictures = AvatarPictures::instance();
    QSignalSpy arrived(&pictures, &AvatarPictures::arrived);
    MvTest::HeldWorkers held;
    EXPECT_TRUE(pictures.picture(address).isNull()) << "not decoded while the list paints";
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !arrived.isEmpty(); }));
    EXPECT_EQ(arrived.first().first().toString(), address);
    const QPixmap kept = pictures.picture(address);
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept.toImage().pixelColor(kept.width() / 2, kept.height() / 2), QColor(Qt::blue));
    EXPECT_TRUE(server->requestsTo(QStringLiteral("/store/object/1001/pictures/81.png")).isEmpty());
}

// A painted list's avatar looks as the avatar view does: without a picture the same mark on the
// same disc, pixel for pixel; once the picture is kept, the picture inside the circle and nothing
// outside it.
TEST_F(WsPictureTest, APaintedAvatarLooksAsTheAvatarView)
{
    constexpr int Width = 52;
    const auto painted = [](const QString &address) {
        QImage image(Width, Width, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        AvatarPictures::instance().paintOrMark(&p, QRect(0, 0, Width, Width), address);
        p.end();
        return image;
    };
    WsAvatar view(QString(), WsAvatar::Options{.width = Width});
    QImage shown(Width, Width, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    view.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(painted(QString()), shown);

    const QString address = served(QStringLiteral("82.png"), png(Qt::red));
    cache(QStringLiteral("avatar"), address, png(Qt::blue));
    ASSERT_TRUE(waitUntil([&] { return !AvatarPictures::instance().picture(address).isNull(); }));
    const QImage picture = painted(address);
    EXPECT_EQ(picture.pixelColor(Width / 2, Width / 2), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(1, 1).alpha(), 0) << "the corner lies outside the circle";
}

// The transcripts' pictures likewise: a kept copy is read and fitted to the bubble off the
// window's thread (a tall one keeps its middle) and arrives through `arrived`, without a download.
TEST_F(WsPictureTest, AKeptTranscriptPictureIsDecodedOffTheWindowThread)
{
    TranscriptPictures &pictures = TranscriptPictures::instance();
    pictures.clear();
    const QString folder = QStringLiteral("1001");
    const QString address = served(QStringLiteral("91.png"), png(Qt::red));
    cache(folder, address, MvTest::plainPng(360, 800, Qt::blue));
    QSignalSpy arrived(&pictures, &TranscriptPictures::arrived);
    MvTest::HeldWorkers held;
    EXPECT_TRUE(pictures.picture(folder, address).isNull()) << "not decoded while the row paints";
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !arrived.isEmpty(); }));
    EXPECT_EQ(arrived.first().first().toString(), address);
    const QPixmap kept = pictures.picture(folder, address);
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept.size(), QSize(TranscriptPictures::Width, TranscriptPictures::MaxHeight));
    EXPECT_EQ(kept.toImage().pixelColor(kept.width() / 2, kept.height() / 2), QColor(Qt::blue));
    EXPECT_TRUE(server->requestsTo(QStringLiteral("/store/object/1001/pictures/91.png")).isEmpty());
    pictures.clear();
}

// The two memory caches of painted pictures, as a test drives them.
struct PaintedPictureCache
{
    const char *name;
    QString folder;
    std::function<QPixmap(const QString &folder, const QString &address)> ask;
    std::function<void(PictureFailures::Clock)> setClock;
};

QList<PaintedPictureCache> paintedPictureCaches()
{
    return {
        {"list avatars", QStringLiteral("avatar"),
         [](const QString &, const QString &address) { return AvatarPictures::instance().picture(address); },
         [](PictureFailures::Clock clock) { AvatarPictures::instance().setClock(std::move(clock)); }},
        {"transcript pictures", QStringLiteral("1001"),
         [](const QString &folder, const QString &address) {
             return TranscriptPictures::instance().picture(folder, address);
         },
         [](PictureFailures::Clock clock) { TranscriptPictures::instance().setClock(std::move(clock)); }},
    };
}

// A kept copy that cannot be read is downloaded anew, in place of answering the same broken file.
TEST_F(WsPictureTest, AnUnreadableKeptPictureIsDownloadedAnew)
{
    TranscriptPictures::instance().clear();
    for (const PaintedPictureCache &c : paintedPictureCaches()) {
        SCOPED_TRACE(c.name);
        const QString address = served(QStringLiteral("broken-%1.png").arg(c.folder), png(Qt::red));
        cache(c.folder, address, "not a picture");
        EXPECT_TRUE(c.ask(c.folder, address).isNull());
        ASSERT_TRUE(waitUntil([&] { return !c.ask(c.folder, address).isNull(); }));
        const QPixmap shown = c.ask(c.folder, address);
        EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    }
    TranscriptPictures::instance().clear();
}

// A picture that could not be had is not asked for again at every paint; an ask once the pause
// has passed fetches again, so a picture that has appeared since then shows.
TEST_F(WsPictureTest, AFailedPictureIsAskedForAgainOnlyAfterThePause)
{
    TranscriptPictures::instance().clear();
    qint64 now = 1'000'000;
    const auto systemClock = qScopeGuard([] {
        for (const PaintedPictureCache &c : paintedPictureCaches())
            c.setClock({});
    });
    for (const PaintedPictureCache &c : paintedPictureCaches()) {
        SCOPED_TRACE(c.name);
        c.setClock([&now] { return now; });
        const QString name = QStringLiteral("absent-%1.png").arg(c.folder);
        const QString address = server->baseUrl() + QStringLiteral("/store/object/1001/pictures/") + name;
        const auto asked = [&] {
            return server->requestsTo(QStringLiteral("/store/object/1001/pictures/") + name).size();
        };
        EXPECT_TRUE(c.ask(c.folder, address).isNull());
        ASSERT_TRUE(waitUntil([&] { return asked() >= 1; }));
        MvTest::spin(std::chrono::milliseconds(100));
        const qsizetype first = asked();

        // The picture is there now, but within the pause nothing is fetched or read again.
        cache(c.folder, address, png(Qt::blue));
        now += PictureFailures::PauseSeconds * 1000 - 1;
        EXPECT_TRUE(c.ask(c.folder, address).isNull());
        MvTest::spin(std::chrono::milliseconds(100));
        EXPECT_TRUE(c.ask(c.folder, address).isNull());
        EXPECT_EQ(asked(), first);

        now += 1;
        EXPECT_TRUE(c.ask(c.folder, address).isNull()) << "the ask after the pause starts the read";
        ASSERT_TRUE(waitUntil([&] { return !c.ask(c.folder, address).isNull(); }));
        const QPixmap shown = c.ask(c.folder, address);
        EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::blue));
    }
    TranscriptPictures::instance().clear();
}

TEST_F(WsPictureTest, ACoverIsFetchedIntoItsFolderAndAnEmptyAddressKeepsTheBuiltInPicture)
{
    WsBgCover plain(QString{});
    plain.resize(300, 250);
    plain.show();
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_TRUE(plain.path().isEmpty());
    EXPECT_FALSE(plain.hasPicture());
    // Below the band the built-in paper colour with its faint drawings.
    const QImage shot = plain.grab().toImage().copy(0, WsBgCover::BandHeight, 300, 250 - WsBgCover::BandHeight);
    const QColor paper = WsBgCover::builtIn().pixelColor(0, 0);
    const QColor average = shot.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    EXPECT_LT(qAbs(average.red() - paper.red()) + qAbs(average.green() - paper.green())
                  + qAbs(average.blue() - paper.blue()),
              24);

    const QString address = served(QStringLiteral("cover.png"), png(Qt::darkGreen));
    WsBgCover cover(address);
    cover.resize(300, 250);
    cover.show();
    ASSERT_TRUE(waitUntil([&] { return cover.hasPicture(); }));
    EXPECT_EQ(QDir::cleanPath(cover.path()),
              QDir::cleanPath(Tools::serverPath() + QStringLiteral("/files/cover/cover.png")));
    EXPECT_EQ(cover.grab().toImage().pixelColor(150, 200), QColor(Qt::darkGreen));
}

// A kept cover is decoded on a worker, the built-in background showing meanwhile; a kept copy
// that cannot be decoded is fetched anew; a view closed while its cover decodes is let go.
TEST_F(WsPictureTest, ACoverIsDecodedOffTheWindowThreadAndAnUndecodableOneIsFetchedAnew)
{
    const QString kept = served(QStringLiteral("kept-cover.png"), png(Qt::red));
    cache(QStringLiteral("cover"), kept, png(Qt::blue));
    MvTest::HeldWorkers held;
    WsBgCover cover(kept);
    cover.resize(300, 250);
    cover.show();
    EXPECT_FALSE(cover.path().isEmpty());
    EXPECT_FALSE(cover.hasPicture()) << "not decoded on the window's thread";
    held.release();
    ASSERT_TRUE(waitUntil([&] { return cover.hasPicture(); }));
    EXPECT_EQ(cover.grab().toImage().pixelColor(150, 200), QColor(Qt::blue));
    EXPECT_TRUE(server->requestsTo(QStringLiteral("/store/object/1001/pictures/kept-cover.png")).isEmpty());

    const QString broken = served(QStringLiteral("broken-cover.png"), png(Qt::darkGreen));
    cache(QStringLiteral("cover"), broken, "not a picture");
    WsBgCover fetched(broken);
    fetched.resize(300, 250);
    fetched.show();
    ASSERT_TRUE(waitUntil([&] { return fetched.hasPicture(); }));
    EXPECT_EQ(fetched.grab().toImage().pixelColor(150, 200), QColor(Qt::darkGreen));
    EXPECT_EQ(server->requestsTo(QStringLiteral("/store/object/1001/pictures/broken-cover.png")).size(), 1);

    auto *closing = new WsBgCover(kept);
    delete closing;
    MvTest::spin(std::chrono::milliseconds(100));
}

// A cover whose fresh copy cannot be decoded either is fetched once, and the built-in background
// stays.
TEST_F(WsPictureTest, ACoverThatStaysUndecodableIsFetchedOnce)
{
    const QString address = served(QStringLiteral("bad-cover.png"), "still not a picture");
    cache(QStringLiteral("cover"), address, "not a picture");
    WsBgCover cover(address);
    cover.show();
    const auto asked = [&] { return server->requestsTo(QStringLiteral("/store/object/1001/pictures/bad-cover.png")).size(); };
    ASSERT_TRUE(waitUntil([&] { return asked() == 1; }));
    MvTest::spin(std::chrono::milliseconds(300));
    EXPECT_EQ(asked(), 1);
    EXPECT_FALSE(cover.hasPicture());
}

} // namespace
