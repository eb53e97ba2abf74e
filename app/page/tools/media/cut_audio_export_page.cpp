// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cut_audio_export_page.h"

#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "media_card_grid.h"
#include "media_cards.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/config/config.h"
#include "util/config/tools_paths.h"
#include "util/media/img_video.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/media/media_runner.h"
#include "util/net/web_links.h"

#include <generated/l10n.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using AiWidgets::clearLayout;

CutAudioExportPage::CutAudioExportPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CutAudioExportPage"));
    pickFolder = [](QWidget *context) { return Ask::folder(context); };
    pickVideos = [](QWidget *context) {
        return Ask::openFiles(context, {{}, {}, QStringLiteral("Video (*.mp4 *.mkv *.avi *.mov *.flv *.wmv *.webm *.mpg *.mpeg *.m4v)")});
    };

    QHBoxLayout *heading = nullptr;
    QVBoxLayout *column = MediaCards::headedColumn(this, &S::cutExportAudio, &heading);
    QPushButton *help =
        MediaCards::barButton(this, Icons::Fa::Book, Theme::HelpGreen, &S::useHelp, QStringLiteral("audioHelp"));
    Theme::setLook(help, Theme::Look::HelpGreen);
    QPushButton *clear = MediaCards::clearAllButton(this, QStringLiteral("audioClear"));
    QPushButton *select = MediaCards::barButton(this, Icons::Fa::ListCheck, Theme::Primary, &S::selectVideo,
                                                QStringLiteral("audioSelect"));
    for (QPushButton *button : {help, clear, select}) {
        button->setCursor(Qt::PointingHandCursor);
        heading->addWidget(button);
    }
    connect(help, &QPushButton::clicked, this, [] { Tools::launchWebURL(helpAddress()); });
    connect(clear, &QPushButton::clicked, this, [this] { clearAll(); });
    connect(select, &QPushButton::clicked, this, [this] { selectVideos(); });

    m_jobBar = new MediaCards::JobBar(Media::audioExportJob(), Media::AudioExportRunner, this);
    column->addWidget(m_jobBar);

    m_grid =
        new MediaCards::CardGrid([](const MediaCards::GridItem &video) { MediaCards::openMedia(video.path, true); },
                                 [this](const MediaCards::GridItem &video) { removeVideo(video.picture); }, this);
    // Room above the cards, and below them for the corner button.
    auto *room = new QVBoxLayout;
    room->setContentsMargins(16, 12, 16, 72);
    room->addWidget(m_grid);
    column->addLayout(room, 1);
    // One run at a time: the start waits for the run under way.
    m_start = MediaCards::startButton(this, &S::exportAudioDir, QStringLiteral("audioExport"), Icons::Fa::FileAudio,
                                      Media::audioExportJob(), [this] { exportAll(); });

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

void CutAudioExportPage::redraw()
{
    m_grid->setItems(MediaCards::GridItem::cardsOf(videos, &AudioSel::thumb));
}

QCoro::Task<> CutAudioExportPage::selectVideos()
{
    const QPointer<CutAudioExportPage> self(this);
    const auto pick = pickVideos;
    const QStringList files = co_await pick(this);
    if (!self || files.isEmpty())
        co_return;
    Tools::showLoading({.context = this, .sec = 7200});
    const bool added = co_await m_state->add(files);
    Tools::dismissLoading();
    if (!added || !self)
        co_return;
    redraw();
}

void CutAudioExportPage::removeVideo(const QString &thumb)
{
    m_state->remove(thumb);
    redraw();
}

void CutAudioExportPage::clearAll()
{
    m_state->clear();
    redraw();
}

QCoro::Task<> CutAudioExportPage::exportAll()
{
    if (const std::optional<ToolNotice> refused = m_state->refusal()) {
        AiWidgets::showNotice(*refused, this);
        co_return;
    }
    const QPointer<CutAudioExportPage> self(this);
    const auto pick = pickFolder;
    const QString folder = co_await pick(this);
    if (!self || folder.isEmpty())
        co_return;
    const ToolNotice said = co_await AudioExportState::exportTo(videos, folder);
    if (self)
        AiWidgets::showNotice(said, self.data());
}
