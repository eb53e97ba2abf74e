// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "audio_export_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class QVBoxLayout;

namespace MediaCards {
class CardGrid;
class JobBar;
} // namespace MediaCards

// The sound of a list of videos exported as MP3 files into a folder, in one run that goes on in
// the background; a screen opened again shows its progress and stop.
class CutAudioExportPage : public QWidget
{
    Q_OBJECT
    // The list, the checks and the run are the state's; the page draws the cards.
    AudioExportState *const m_state = new AudioExportState(this);

public:
    explicit CutAudioExportPage(QWidget *parent = nullptr);

    // The operator's answers; tests give them.
    std::function<QCoro::Task<QString>(QWidget *)> pickFolder;
    std::function<QCoro::Task<QStringList>(QWidget *)> pickVideos;

    QCoro::Task<> selectVideos();
    void removeVideo(const QString &thumb);
    void clearAll();
    QCoro::Task<> exportAll();
    static QString helpAddress();

    QList<AudioSel> &videos = m_state->videos();
    MediaCards::JobBar *jobBar() const { return m_jobBar; }
    // The listed videos as painted cards.
    MediaCards::CardGrid *cardGrid() const { return m_grid; }
    AudioExportState *exportState() const { return m_state; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    MediaCards::JobBar *m_jobBar = nullptr;
    MediaCards::CardGrid *m_grid = nullptr;
    QPushButton *m_start = nullptr;
};
