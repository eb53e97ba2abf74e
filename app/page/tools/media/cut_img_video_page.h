// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "img_video_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace MediaCards {
class CardGrid;
class JobBar;
} // namespace MediaCards

// Pictures to slideshow videos: every choice of "pictures per video" of the listed pictures
// becomes one video, its pictures in a random order with transitions, over an optional sound.
// The run goes on in the background; a screen opened again shows its progress and stop.
class CutImgVideoPage : public QWidget
{
    Q_OBJECT
    // The pictures, the sound, the checks and the run are the state's; the page draws them.
    ImgVideoState *const m_state = new ImgVideoState(this);

public:
    explicit CutImgVideoPage(QWidget *parent = nullptr);

    // The operator's answers; tests give them.
    std::function<QCoro::Task<QString>(QWidget *)> pickFolder;
    std::function<QCoro::Task<QStringList>(QWidget *)> pickPictures;
    std::function<QCoro::Task<QString>(QWidget *)> pickSound;

    QCoro::Task<> selectImages();
    QCoro::Task<> selectSound();
    void removeSound();
    void removePicture(const QString &path);
    void clearAll();
    QCoro::Task<> generate();

    QList<AudioSel> &pictures = m_state->pictures();
    std::optional<QString> &transition = m_state->transition();
    // The job the last generation handed to the engine.
    std::optional<Media::ImgVideoJob> &lastJob = m_state->lastJob();
    ImgVideoState *videoState() const { return m_state; }

    QLineEdit *widthField = nullptr;
    QLineEdit *heightField = nullptr;
    QLineEdit *countField = nullptr;
    QLineEdit *secondsField = nullptr;
    MediaCards::JobBar *jobBar() const { return m_jobBar; }
    // The listed pictures as painted cards.
    MediaCards::CardGrid *cardGrid() const { return m_grid; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initState();
    void redraw();
    void showSound();

    QToolButton *m_transitionButton = nullptr;
    QPushButton *m_soundButton = nullptr;
    QToolButton *m_soundDelete = nullptr;
    MediaCards::JobBar *m_jobBar = nullptr;
    MediaCards::CardGrid *m_grid = nullptr;
    QPushButton *m_start = nullptr;
};
