// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the image-to-video and audio export tools in the application's window, idle
// and with a run under way (img_video.png, img_video_run.png, audio_export.png,
// audio_export_run.png), and the video mix's material panel with its stills
// (video_mix_stills.png), into the folder in MV_SHOT_DIR. MV_SHOT_LANG picks the language.
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "media_fixture.h"
#include "page/tools/media/cut_audio_export_page.h"
#include "page/tools/media/cut_img_video_page.h"
#include "shot_support.h"
#include "util/config/tools_paths.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

class MediaToolsShot : public MediaFixture
{
protected:
    QString picture(const QString &name, int hue, const QSize &size = QSize(640, 400))
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, QColor::fromHsv(hue, 140, 230));
        gradient.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 220, 120));
        painter.fillRect(image.rect(), gradient);
        painter.setBrush(QColor(255, 255, 255, 90));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(size.width() / 3, size.height() / 2), size.height() / 4, size.height() / 4);
        painter.end();
        const QString path = files.file(name);
        image.save(path);
        return path;
    }
    void grab(const QString &name)
    {
        MvTest::spin(std::chrono::milliseconds(400));
        const QDir dir = MvShot::folder();
        ASSERT_TRUE(view->window()->grab().save(dir.filePath(name)));
    }
    // A further tool through the home's list, in the hall already open.
    template<typename Screen>
    Screen *openAgain(const QString &key)
    {
        auto *home = view->findChild<CutBoxPage *>();
        return home ? enterFrom<Screen>(home, key) : nullptr;
    }

    MvTest::TempFolder files;
    MvTest::TempFolder out;
};

TEST_F(MediaToolsShot, Save)
{
    MvShot::applyLook();
    view->resize(1440, 860);

    // The image-to-video with seven pictures and a sound.
    QList<AudioSel> pictures;
    const QStringList names = {"harbour at dawn.jpg", "old town.jpg", "market.png", "garden view with a long name.jpg",
                               "kitchen.jpg", "terrace.png", "river.jpg"};
    for (int i = 0; i < names.size(); ++i) {
        const QString path = picture(names.at(i), i * 47 % 360, i == 3 ? QSize(300, 500) : QSize(640, 400));
        pictures.append(AudioSel{names.at(i), QString(), path});
    }
    MediaKeys::imgVideoSel.set(pictures);
    MediaKeys::audioSel.set(AudioFile{"summer breeze theme.mp3", 21.7, "/a/summer breeze theme.mp3"});
    auto *img = openEntry<CutImgVideoPage>("img_video");
    ASSERT_TRUE(img);
    grab(QStringLiteral("img_video.png"));
    img->pickFolder = [this](QWidget *) -> QCoro::Task<QString> { co_return out.path(); };
    img->countField->setText("3");
    fake.hold = [this](const QStringList &c) { return c.last().endsWith(".mp4") && fake.kills == 0; };
    QTest::mouseClick(img->findChild<QPushButton *>("imgGenerate"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return Media::imgVideoJob().running() && Media::imgVideoJob().done() >= 8; }));
    grab(QStringLiteral("img_video_run.png"));
    Media::imgVideoJob().stop(Media::ImgVideoRunner);
    ASSERT_TRUE(waitUntil([] { return !Media::imgVideoJob().running(); }));
    fake.kills = 0;
    MvTest::spin(std::chrono::milliseconds(2600)); // the toast of the stop goes

    // The audio export with stills of five videos.
    QList<AudioSel> videos;
    const QStringList clips = {"product tour.mp4", "interview part 1.mov", "interview part 2.mov", "drone flight over the bay.mp4",
                               "launch.mkv"};
    for (int i = 0; i < clips.size(); ++i) {
        const QString path = QStringLiteral("/videos/") + clips.at(i);
        const QString thumb = Media::thumbnailPath(Tools::cachePath(), path);
        QDir().mkpath(QFileInfo(thumb).absolutePath());
        QFile::copy(picture(QStringLiteral("t%1.jpg").arg(i), 200 + i * 31 % 360, QSize(480, 270)), thumb);
        videos.append(AudioSel{clips.at(i), thumb, path});
    }
    MediaKeys::audioExportSel.set(videos);
    auto *audio = openAgain<CutAudioExportPage>("audio_export");
    ASSERT_TRUE(audio);
    grab(QStringLiteral("audio_export.png"));
    audio->pickFolder = [this](QWidget *) -> QCoro::Task<QString> { co_return out.path(); };
    fake.hold = [this](const QStringList &c) { return c.last().endsWith("launch.mp3") && fake.kills == 0; };
    QTest::mouseClick(audio->findChild<QPushButton *>("audioExport"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return Media::audioExportJob().done() == 4; }));
    grab(QStringLiteral("audio_export_run.png"));
    Media::audioExportJob().stop(Media::AudioExportRunner);
    ASSERT_TRUE(waitUntil([] { return !Media::audioExportJob().running(); }));
    fake.hold = {};
    MvTest::spin(std::chrono::milliseconds(2600));

    // The video mix's material panel.
    MediaKeys::config.set("material");
    MediaKeys::mixMusicAudio.set({{"summer theme.mp3", 120, "/a/summer theme.mp3"}});
    MediaKeys::mixAudio.set({{"voice over.mp3", 14.25, "/a/voice over.mp3"}});
    MediaKeys::mixVideo.set({{"product tour.mp4", 42.3, "/videos/product tour.mp4", videos.at(0).thumb},
                             {"drone flight over the bay.mp4", 18, "/videos/drone flight over the bay.mp4", videos.at(3).thumb},
                             {"market.png", 0, pictures.at(2).path, pictures.at(2).path}});
    CutVideoMixPage *mix = openAgain<CutVideoMixPage>("cutMut");
    ASSERT_TRUE(mix);
    for (const char *section : {"material", "music"}) {
        mix->findChild<QToolButton *>(QStringLiteral("toggle_") + QLatin1String(section))->click();
        MvTest::spin(std::chrono::milliseconds(100));
    }
    MvTest::spin(std::chrono::milliseconds(400));
    grab(QStringLiteral("video_mix_stills.png"));
}

} // namespace
