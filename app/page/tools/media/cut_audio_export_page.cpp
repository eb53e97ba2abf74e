// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cut_audio_export_page.h"

#include "media_cards.h"

#include "page/tools/ai/ai_widgets.h"

#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "util/config/config.h"
#include "util/config/tools_paths.h"
#include "util/media/img_video.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/media/media_runner.h"
#include "util/net/web_links.h"

#include <generated/l10n.h>

#include <algorithm>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using AiWidgets::clearLayout;

CutAudioExportPage::CutAudioExportPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CutAudioExportPage"));
    pickFolder = [](QWidget *context) { return Ask::folder(context); };
    pickVideos = [](QWidget *context) {
        return Ask::openFiles(context, {{}, {}, QStringLiteral("Video (*.mp4 *.mkv *.avi *.mov *.flv *.wmv *.webm *.mpg *.mpeg *.m4v)")});
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QHBoxLayout *heading = nullptr;
    column->addWidget(AiWidgets::headingBar(S::cutExportAudio(), this, &heading));
    const QColor darkGreen(0x1B, 0x5E, 0x20);
    auto *help = new QPushButton(Icons::faIcon(0xF02D, 14, darkGreen), QStringLiteral(" ") + S::useHelp(), this);
    help->setObjectName(QStringLiteral("audioHelp"));
    help->setFlat(true);
    help->setStyleSheet(QStringLiteral("color: %1;").arg(darkGreen.name()));
    auto *clear = new QPushButton(Icons::faIcon(0xF1F8, 14, Theme::Primary), QStringLiteral(" ") + S::clearAll(), this);
    clear->setObjectName(QStringLiteral("audioClear"));
    clear->setFlat(true);
    auto *select = new QPushButton(Icons::faIcon(0xF0AE, 14, Theme::Primary), QStringLiteral(" ") + S::selectVideo(), this);
    select->setObjectName(QStringLiteral("audioSelect"));
    select->setFlat(true);
    for (QPushButton *button : {help, clear, select}) {
        button->setCursor(Qt::PointingHandCursor);
        heading->addWidget(button);
    }
    connect(help, &QPushButton::clicked, this, [] { Tools::launchWebURL(helpAddress()); });
    connect(clear, &QPushButton::clicked, this, [this] { clearAll(); });
    connect(select, &QPushButton::clicked, this, [this] { selectVideos(); });

    m_jobBar = new MediaCards::JobBar(Media::audioExportJob(), Media::AudioExportRunner, this);
    column->addWidget(m_jobBar);

    m_bodyColumn = MediaCards::addScrollBody(column, this, 12, &m_body);
    // One run at a time: the start waits for the run under way.
    m_start = MediaCards::startButton(this, S::exportAudioDir(), QStringLiteral("audioExport"), 0xF1C7, Media::audioExportJob(),
                                      [this] { exportAll(); });

    videos = MediaKeys::audioExportSel.get();
    redraw();
}

QString CutAudioExportPage::helpAddress()
{
    return Config::webHost() + QStringLiteral("/blog/zh/export_audio.html");
}

void CutAudioExportPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    MediaCards::placeCornerButton(this, m_start);
}

void CutAudioExportPage::store()
{
    MediaKeys::audioExportSel.set(videos);
}

void CutAudioExportPage::redraw()
{
    MediaCards::showCards(
        m_bodyColumn, m_body, videos, [](const AudioSel &video) { return video.thumb; },
        [](const AudioSel &video) { MediaCards::openMedia(video.path, true); },
        [this](const AudioSel &video) { removeVideo(video.thumb); });
}

QCoro::Task<> CutAudioExportPage::selectVideos()
{
    const std::weak_ptr<int> alive = m_alive;
    const auto pick = pickVideos;
    const QStringList files = co_await pick(this);
    if (alive.expired() || files.isEmpty())
        co_return;
    const Media::Programs tools = Media::programs();
    const QString cache = Tools::cachePath();
    Tools::showLoading({.context = this, .sec = 7200});
    for (const QString &path : files) {
        const QString thumb = Media::thumbnailPath(cache, path);
        if (tools.installed())
            co_await Media::makeThumbnail(Media::runner(Media::ProbeRunner), tools.ffmpeg, path, thumb);
        if (alive.expired())
            break;
        if (std::any_of(videos.begin(), videos.end(), [&](const AudioSel &v) { return v.thumb == thumb; }))
            continue;
        videos.append(AudioSel{QFileInfo(path).fileName(), thumb, path});
    }
    Tools::dismissLoading();
    if (alive.expired())
        co_return;
    store();
    redraw();
}

void CutAudioExportPage::removeVideo(const QString &thumb)
{
    videos.removeIf([&](const AudioSel &v) { return v.thumb == thumb; });
    store();
    redraw();
}

void CutAudioExportPage::clearAll()
{
    videos.clear();
    store();
    redraw();
}

QCoro::Task<> CutAudioExportPage::exportAll()
{
    if (Media::audioExportJob().running()) {
        Tools::showWarnToast(S::toolRunning(), {this});
        co_return;
    }
    if (!Media::programs().installed()) {
        Tools::showFailToast(S::ffmpegMissing(), {this});
        co_return;
    }
    if (videos.isEmpty()) {
        Tools::showWarnToast(S::audioExportEmpty(), {this});
        co_return;
    }
    const QPointer<CutAudioExportPage> self(this);
    const auto pick = pickFolder;
    const QString folder = co_await pick(this);
    if (!self || folder.isEmpty())
        co_return;
    const Media::AudioExportOutcome outcome = co_await Media::exportAudio(videos, folder);
    if (!self)
        co_return;
    switch (outcome.end) {
    case Media::AudioExportOutcome::Finished:
        if (outcome.failed.isEmpty())
            Tools::showOkToast(S::success(), {self.data()});
        else
            Tools::showWarnToast(S::audioExportFailed(outcome.made, outcome.failed.size()), {self.data()});
        break;
    case Media::AudioExportOutcome::Stopped: Tools::showInfoToast(S::stoped(), {self.data()}); break;
    case Media::AudioExportOutcome::NotInstalled: Tools::showFailToast(S::ffmpegMissing(), {self.data()}); break;
    case Media::AudioExportOutcome::Busy: Tools::showWarnToast(S::toolRunning(), {self.data()}); break;
    }
}
