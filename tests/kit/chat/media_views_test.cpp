// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "kit/chat/media_views.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/media/sound_player.h"
#include "kit/media/sounds.h"
#include "png_bytes.h"
#include "toast_log.h"
#include "util/config/tools_paths.h"
#include "util/helpers/media_playback.h"
#include "util/store/settings.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ApiTest;

// Takes the files the views hand to the system instead of opening them.
class Opened : public QObject
{
    Q_OBJECT
public:
    // In the order they were opened; tests compare the whole list, so opening a file twice fails
    // as well.
    QList<QUrl> urls;
public Q_SLOTS:
    // Qt calls this by its name, given as a string in SetUp, so it has to stay a slot called
    // "open" that takes a QUrl.
    void open(const QUrl &url) { urls << url; }
};

// The shared player: a playback runs until the test ends it.
class FakePlayer : public SoundPlayer
{
public:
    bool playing = false;
    QList<QUrl> played;
    bool isPlaying() const override { return playing; }
    void play(const QUrl &source) override
    {
        played << source;
        playing = true;
    }
    // Stopping emits no finished(), so a view that stops the player has to leave its playing state
    // by itself.
    void stop() override { playing = false; }
    // The flag falls before the signal, so a slot that asks isPlaying() already gets false.
    void runToEnd()
    {
        playing = false;
        Q_EMIT finished();
    }
};

class MediaViewsTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        useStandinStore();
        signIn();
        // The handler holds for the whole process, not just for the views of one test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    }

    void TearDown() override
    {
        // `opened` is a member of this fixture, so the handler is dropped before the object it
        // points to is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        ApiFixture::TearDown();
    }

    // A file in the download cache, remembered for the folder and key.
    QString cached(const QString &folder, const QString &key, const QString &name, const QByteArray &bytes)
    {
        const QString dir = Tools::serverPath() + QStringLiteral("/files/") + folder;
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the path is remembered, so a view that looks it up reads the complete
        // file.
        file.close();
        // This entry is what ties the folder and key to the file; the file's name need not match
        // the key.
        Settings::autoFile(folder, key).set(path);
        return path;
    }

    static QByteArray png(int width, int height, const QColor &colour)
    {
        return MvTest::plainPng(width, height, colour);
    }

    // Presses the view for a short click, or holds it past the long-press time.
    static void press(QWidget *view, bool hold)
    {
        // The 200 ms on top of PressMs make sure the long-press time has run out before the button
        // is released.
        QTest::mousePress(view, Qt::LeftButton);
        if (hold)
            MvTest::spin(std::chrono::milliseconds(ImageView::PressMs + 200));
        QTest::mouseRelease(view, Qt::LeftButton);
    }

    Opened opened;
    const QString folder = QStringLiteral("15555550189@s.whatsapp.net");
};

TEST_F(MediaViewsTest, APictureShowsAtMostItsWidthAndAClickOpensIt)
{
    struct Case
    {
        const char *name;
        QSize picture;
        int width;
        QSize shown;
    };
    // 360 x 240 in a view of width 180 is halved to 180 x 120. 90 x 60 already fits and must not
    // be enlarged.
    const Case cases[] = {
        {"wider than the view: scaled to its width", {360, 240}, 180, {180, 120}},
        {"narrower: as it is", {90, 60}, 180, {90, 60}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The key comes from the width (k360, k90), so the second row cannot find the first row's
        // picture.
        const QString key = QStringLiteral("k%1").arg(c.picture.width());
        // Stored under "static" while the view below names another folder: a view must find a copy
        // there too.
        const QString path = cached(QStringLiteral("static"), key, key + QStringLiteral(".png"),
                                    png(c.picture.width(), c.picture.height(), Qt::darkCyan));
        ImageView view({folder, key, std::nullopt, 302}, c.width);
        view.show();
        // Checked without waiting, as a cached picture has to be there as soon as the view is
        // shown.
        EXPECT_EQ(view.localFile(), path);
        EXPECT_EQ(view.size(), c.shown);
        EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
        // The list is shared by the rows, so each starts with an empty one.
        opened.urls.clear();
        press(&view, false);
        EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        // A long press only logs the path.
        press(&view, true);
        // Still the one address from the short click.
        EXPECT_EQ(opened.urls.size(), 1);
    }
}

TEST_F(MediaViewsTest, AVideoShowsItsStillWithAPlayMarkAndAClickOpensTheVideo)
{
    // The content cannot be drawn, so what the view shows must come from the still beside it.
    const QString video = cached(QStringLiteral("static"), QStringLiteral("v1"), QStringLiteral("v1.mp4"), "not a picture");
    // The still is named after the whole file name: v1.mp4.png.
    QFile still(video + QStringLiteral(".png"));
    ASSERT_TRUE(still.open(QIODevice::WriteOnly));
    still.write(png(200, 100, Qt::white));
    still.close();
    ImageView view({folder, QStringLiteral("v1"), std::nullopt, 302}, 180);
    view.show();
    // The still of 200 x 100 is scaled to the view's width of 180, which gives a height of 90.
    EXPECT_EQ(view.size(), QSize(180, 90));
    const QImage shot = view.grab().toImage();
    // A point on the vertical middle line, 4 pixels below the top edge of the play mark, where its
    // ring is drawn.
    const QColor ring = shot.pixelColor(shot.width() / 2, shot.height() / 2 - ImageView::PlayMark / 2 + 4);
    EXPECT_NE(ring, QColor(Qt::white)) << "the play mark sits in the middle";
    // Near the top edge the still is unchanged, so the mark covers the middle and does not tint
    // the whole picture.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 4), QColor(Qt::white));
    press(&view, false);
    // The click must open the video, not the still that is on show.
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(video)});
}

// A video without a still of its own whole name: the still a download by address leaves (".mp4"
// replaced), or, with none at all, a plain tile that still carries the play mark and opens the video.
TEST_F(MediaViewsTest, AVideoWithoutItsStillStillShowsAsAVideo)
{
    const QString byAddress = cached(folder, QStringLiteral("http://store/ride.mp4"), QStringLiteral("ride.mp4"), "video bytes");
    // Cuts the four characters of ".mp4" before adding the new ending: ride.mp4 gives ride.png.
    QFile still(byAddress.left(byAddress.size() - 4) + QStringLiteral(".png"));
    ASSERT_TRUE(still.open(QIODevice::WriteOnly));
    still.write(png(200, 100, Qt::white));
    still.close();
    ImageView fetched({folder, QStringLiteral("http://store/ride.mp4"), std::nullopt, 302}, 180);
    fetched.show();
    EXPECT_FALSE(fetched.picture()->isHidden());
    EXPECT_EQ(fetched.size(), QSize(180, 90));

    const QString bare = cached(QStringLiteral("static"), QStringLiteral("v2"), QStringLiteral("v2.mov"), "no picture stream");
    // Taken before the view exists, so that any request it makes raises the count.
    const int before = requestCount();
    ImageView view({folder, QStringLiteral("v2"), std::nullopt, 302}, 180);
    view.show();
    // A download started by mistake would need the event loop to go out; this gives it the chance,
    // so that the checks below mean something.
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_FALSE(view.picture()->isHidden()) << "no download box over a video that is here";
    EXPECT_TRUE(view.placeholder()->isHidden());
    EXPECT_FALSE(view.downloading());
    EXPECT_EQ(requestCount(), before) << "nothing fetched again";
    // With no still there is no picture to take a size from, so the fixed tile size applies.
    EXPECT_EQ(view.size(), ImageView::VideoTile);
    const QImage shot = view.grab().toImage();
    // Ten pixels from the left edge at half height lies beside the mark, so the plain tile colour
    // shows there.
    EXPECT_EQ(shot.pixelColor(10, shot.height() / 2), QColor(ImageView::VideoTileColour));
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2 - ImageView::PlayMark / 2 + 4), QColor(ImageView::VideoTileColour))
        << "the play mark sits in the middle";
    press(&view, false);
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(bare)});
}

TEST_F(MediaViewsTest, AGivenSavedPathIsShownAndNothingIsFetched)
{
    // This path lies outside the download cache and is not remembered for any key.
    const QString saved = documents.path() + QStringLiteral("/saved.png");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png(60, 60, Qt::red));
    file.close();
    const int before = requestCount();
    // No copy was cached for this digest, so the picture can come only from the path given as the
    // last argument.
    ImageView view({QStringLiteral("static"), QStringLiteral("0123456789abcdef0123456789abcdef"), std::nullopt, 302}, 180,
                   nullptr, saved);
    view.show();
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(view.localFile(), saved);
    EXPECT_FALSE(view.downloading());
    EXPECT_EQ(requestCount(), before);
}

// Without a copy: the box with its download button; a download that finds nothing shows it again.
TEST_F(MediaViewsTest, WithoutACopyTheBoxOffersTheDownloadAgainAfterAFailedOne)
{
    // Digests the store does not know, one per view.
    const auto unknown = [](char c) { return QString(32, QLatin1Char(c)); };
    ImageView image({folder, unknown('a'), std::nullopt, 302}, 180);
    FileView file({folder, unknown('b'), std::nullopt, 302}, QStringLiteral("a.pdf"));
    AudioView voice({folder, unknown('c'), std::nullopt, 302});
    struct Case
    {
        const char *name;
        QWidget *view;
        MediaPlaceholder *placeholder;
        QSize size;
        // The three views share only QWidget as a base here, so each row brings its own way to ask
        // whether a download runs.
        std::function<bool()> downloading;
    };
    const Case cases[] = {
        {"image", &image, image.placeholder(), ImageView::PlaceholderSize, [&] { return image.downloading(); }},
        {"document", &file, file.placeholder(), FileView::PlaceholderSize, [&] { return file.downloading(); }},
        {"voice", &voice, voice.placeholder(), AudioView::PlaceholderSize, [&] { return voice.downloading(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // isVisible() is true only when the parents are shown too, so the view has to be shown
        // before its button is checked.
        c.view->show();
        EXPECT_EQ(c.view->size(), c.size);
        if (c.view != &image) { // the picture starts on its own
            EXPECT_FALSE(c.downloading());
            QTest::mouseClick(c.placeholder->downloadButton(), Qt::LeftButton);
        }
        // Checked before the event loop runs again: the loading state has to be set at once, not
        // when the answer comes.
        EXPECT_TRUE(c.downloading());
        EXPECT_TRUE(c.placeholder->loading());
        EXPECT_FALSE(c.placeholder->downloadButton()->isVisible());
        // The store does not know the digest, so the download ends with nothing and the box must
        // return to its first state.
        ASSERT_TRUE(waitUntil([&] { return !c.downloading(); }));
        EXPECT_FALSE(c.placeholder->loading());
        EXPECT_TRUE(c.placeholder->downloadButton()->isVisible());
        EXPECT_TRUE(c.placeholder->isVisible());
    }
}

TEST_F(MediaViewsTest, ADownloadedDocumentShowsItsTypeAndNameAndOpens)
{
    const QString address = server->baseUrl() + QStringLiteral("/store/object/1001/docs/price-list.pdf");
    // Placed straight into the server's store under the path that the address names, without an
    // upload.
    server->state().store.objects.insert(QStringLiteral("1001/docs/price-list.pdf"), "%PDF-1.4");
    FileView file({folder, address, std::nullopt, 302}, QStringLiteral("A very long price list name for the spring season.pdf"));
    file.show();
    EXPECT_FALSE(file.content()->isVisible());
    QTest::mouseClick(file.placeholder()->downloadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return file.content()->isVisible(); }));
    // The file on disk is named after the end of the address, not after the long title given to
    // the view.
    EXPECT_TRUE(file.localFile().endsWith(QStringLiteral("/price-list.pdf")));
    // The title is too long for the 200 pixels it may take, so it is shortened, and the ellipsis
    // shows that it was.
    EXPECT_LE(file.nameLabel()->fontMetrics().horizontalAdvance(file.nameLabel()->text()), 200);
    EXPECT_TRUE(file.nameLabel()->text().contains(QStringLiteral("…")));
    EXPECT_EQ(FileView::typeMark(file.localFile()), FileView::typeMark(QStringLiteral("x.pdf")));
    EXPECT_NE(FileView::typeMark(QStringLiteral("x.pdf")), FileView::typeMark(QStringLiteral("x.zip")));
    // A name without an extension gets the same mark as a type such as .png, while .pdf and .zip
    // have different ones.
    EXPECT_EQ(FileView::typeMark(QStringLiteral("no-extension")), FileView::typeMark(QStringLiteral("x.png")));
    QTest::mouseClick(file.content(), Qt::LeftButton);
    // The opening is waited for here, as it need not happen within the click itself.
    ASSERT_TRUE(waitUntil([&] { return opened.urls.size() == 1; }));
    EXPECT_EQ(opened.urls.first(), QUrl::fromLocalFile(file.localFile()));

    // A document without a name shows its mark alone.
    FileView unnamed({folder, address, std::nullopt, 302}, std::nullopt);
    // The first view's download left a copy for this address, so the content shows at once,
    // without a click on the download button.
    unnamed.show();
    EXPECT_TRUE(unnamed.content()->isVisible());
    EXPECT_FALSE(unnamed.nameLabel()->isVisible());
}

TEST_F(MediaViewsTest, AProgramDocumentAsksBeforeItOpens)
{
    cached(QStringLiteral("static"), QStringLiteral("k-exe"), QStringLiteral("setup.exe"), "MZ");
    QWidget window;
    window.resize(600, 400);
    // The window owns the view as its parent and frees it. The view needs a window around it
    // because the question is looked up by that window.
    auto *file = new FileView({folder, QStringLiteral("k-exe"), std::nullopt, 302}, QStringLiteral("setup.exe"), &window);
    window.show();
    QTest::mouseClick(file->content(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&window) != nullptr; }));
    EXPECT_TRUE(ConfirmDialog::current(&window)->text().contains(QStringLiteral("setup.exe")));
    // While the question stands unanswered, the file must not have reached the system.
    EXPECT_TRUE(opened.urls.isEmpty());
}

// A voice note that is not Opus plays on the shared player: blue while it plays, a click while
// it plays stops it.
TEST_F(MediaViewsTest, AVoiceNotePlaysOnTheSharedPlayerAndAClickStopsIt)
{
    // Declared before the view, so it is destroyed after it and the view never holds a player that
    // is gone.
    FakePlayer player;
    Tools::setAudio(&player);
    const QString path = cached(QStringLiteral("static"), QStringLiteral("k-m4a"), QStringLiteral("note.m4a"), "m4a");
    AudioView voice({folder, QStringLiteral("k-m4a"), std::nullopt, 302});
    voice.show();
    QTest::mouseClick(voice.content(), Qt::LeftButton);
    EXPECT_TRUE(voice.playing());
    EXPECT_EQ(player.played, QList<QUrl>{QUrl::fromLocalFile(path)});
    // A playback that ends by itself: the view learns of it through finished().
    player.runToEnd();
    EXPECT_FALSE(voice.playing());
    QTest::mouseClick(voice.content(), Qt::LeftButton);
    ASSERT_TRUE(voice.playing());
    // The fake sends no finished() on stop, so the view has to drop its playing state on the click
    // itself.
    QTest::mouseClick(voice.content(), Qt::LeftButton); // stops it
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(voice.playing());
    // The shared player is a global setting; it is taken back before the local object goes.
    Tools::setAudio(nullptr);
}

// An Opus note plays on a player of its own, freed once it stops; one that does not play is
// handed to the system.
TEST_F(MediaViewsTest, AnOpusNoteThatDoesNotPlayGoesToTheSystemAndItsPlayerIsFreed)
{
    // The bytes begin like an Ogg file but hold no sound, so playing starts and then fails.
    const QString path =
        cached(QStringLiteral("static"), QStringLiteral("k-bad"), QStringLiteral("VOICE_bad.opus"), "OggS not really");
    AudioView voice({folder, QStringLiteral("k-bad"), std::nullopt, 302});
    voice.show();
    QTest::mouseClick(voice.content(), Qt::LeftButton);
    // The view counts as playing from the click on; that the file cannot be played shows only
    // later.
    EXPECT_TRUE(voice.playing());
    EXPECT_NE(voice.opusPlayer(), nullptr);
    ASSERT_TRUE(MvTest::waitUntil([&] { return !voice.playing(); }));
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    // The player is freed some time after it stops, so this is waited for rather than checked at
    // once.
    EXPECT_TRUE(MvTest::waitUntil([&] { return voice.opusPlayer() == nullptr; }));
    // No player may be left alive anywhere, not just in this view.
    EXPECT_TRUE(MvTest::waitUntil([] { return MediaPlayback::live() == 0; }));
}

// Without the media module a click on a voice note says what is missing, in the interface
// language, and plays nothing.
TEST_F(MediaViewsTest, WithoutTheMediaModuleAVoiceNoteSaysSo)
{
    ToastLog toasts;
    // Installed on the application, the filter sees the events of every widget, wherever a toast
    // appears.
    qApp->installEventFilter(&toasts);
    // Names a module that cannot be found. The setting outlives the test, so the last line puts it
    // back.
    MediaPlayback::setModuleFile("libmorvane_players_gone.so");
    cached(QStringLiteral("static"), QStringLiteral("k-voice"), QStringLiteral("VOICE_20260101.opus"), "OggS");
    cached(QStringLiteral("static"), QStringLiteral("k-m4a"), QStringLiteral("note.m4a"), "m4a");
    AudioView opus({folder, QStringLiteral("k-voice"), std::nullopt, 302});
    AudioView m4a({folder, QStringLiteral("k-m4a"), std::nullopt, 302});
    // Both kinds of note are tried because they take different ways: Opus a player of its own, m4a
    // the shared one. Without the module both have to stop at the message.
    for (AudioView *voice : {&opus, &m4a}) {
        voice->show();
        QTest::mouseClick(voice->content(), Qt::LeftButton);
        EXPECT_FALSE(voice->playing());
        EXPECT_EQ(voice->opusPlayer(), nullptr);
    }
    // One toast for each click: QStringList(2, text) is a list with the same text twice.
    EXPECT_EQ(toasts.texts, QStringList(2, MediaPlayback::missingText()));
    EXPECT_TRUE(toasts.texts.value(0).contains(QStringLiteral("libmorvane_players_gone.so")));
    // A missing module is not the same as a file that fails to play, so here the note is not
    // handed to the system.
    EXPECT_TRUE(opened.urls.isEmpty());
    // The log is a local object, so it is taken off the application before it goes.
    qApp->removeEventFilter(&toasts);
    MediaPlayback::setModuleFile({});
}

TEST_F(MediaViewsTest, AVoiceNoteShowsItsFileName)
{
    cached(QStringLiteral("static"), QStringLiteral("k-voice"), QStringLiteral("VOICE_20260101.opus"), "OggS");
    // No name is passed in; the label must take it from the cached file, not from the key
    // "k-voice".
    AudioView voice({folder, QStringLiteral("k-voice"), std::nullopt, 302});
    voice.show();
    EXPECT_TRUE(voice.content()->isVisible());
    EXPECT_EQ(voice.nameLabel()->text(), QStringLiteral("VOICE_20260101.opus"));
    EXPECT_LE(voice.content()->width(), 250);
    // Showing a note must not start it; only a click does.
    EXPECT_FALSE(voice.playing());
}

} // namespace

#include "media_views_test.moc"
