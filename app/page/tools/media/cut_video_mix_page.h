// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "mix_materials.h"
#include "model/media_models.h"
#include "util/media/video_mix.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace MediaCards {
class CardGrid;
struct GridItem;
} // namespace MediaCards

namespace AiWidgets {
class Segments;
}

// The ring of the video mix's progress: filled to value / 100, the value under the stop button;
// "Stoped" at 0.
class MixProgressRing : public QWidget
{
    Q_OBJECT
public:
    explicit MixProgressRing(QWidget *parent = nullptr);
    void setValue(double value);
    double value() const { return m_value; }
    QString text() const;
    QToolButton *stopButton() const { return m_stop; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_value = 0;
    QToolButton *m_stop;
    QFrame *m_rule;
    QLabel *m_text;
};

// The video mix: the material lists and the settings on the left, the job's progress on the
// right. The job runs in the background; whether it runs is only the progress key, so a screen
// opened again shows a running job with its stop button.
class CutVideoMixPage : public QWidget
{
    Q_OBJECT
public:
    explicit CutVideoMixPage(QWidget *parent = nullptr);

    // The folder that receives the videos; empty when the operator cancels. Tests answer it.
    std::function<QCoro::Task<QString>(QWidget *)> pickFolder;
    // The files to add to a list of the given kind; tests answer them.
    std::function<QCoro::Task<QStringList>(QWidget *, const QString &filter)> pickFiles;

    QCoro::Task<> startCutMix();
    // The title bar's "clear": draws the screen again; the material lists stay as they are (each
    // section clears its own).
    void clearAll();
    void stop();

    // The screen's state, as the job will get it.
    MixMaterials &materials() { return *m_state; }
    bool addOverlay = true, addStart = true, addEnd = true;
    std::optional<QString> transition;
    // The job the last start handed to the engine.
    std::optional<Media::VideoMixJob> lastJob;

    QLineEdit *cutField = nullptr;
    QLineEdit *splitField = nullptr;
    QLineEdit *widthField = nullptr;
    QLineEdit *heightField = nullptr;
    QLineEdit *countField = nullptr;
    QLineEdit *volumeField = nullptr;

private:
    using List = MixMaterials::List;
    void initState();
    void redraw();
    void buildSettings(QVBoxLayout *column);
    void buildMaterials(QVBoxLayout *column);
    // The section's items as its grid shows them: sound rows, clip cards or picture cards.
    QList<MediaCards::GridItem> itemsOf(List list) const;
    MediaCards::CardGrid *makeGrid(List list);
    // Removes every item of the list whose path (or, for a video's card, whose still) is key.
    void removeItem(List list, const QString &key, bool byThumb);
    QCoro::Task<> addFiles(List list);

    AiWidgets::Segments *m_panelSwitch = nullptr;
    QWidget *m_panel = nullptr;
    QVBoxLayout *m_panelColumn = nullptr;
    // Material sections the operator has opened; all start closed.
    QList<List> m_openSections;
    // Each section's list, kept over redraws with the pictures it has read.
    QMap<List, MediaCards::CardGrid *> m_grids;
    MixProgressRing *m_ring = nullptr;
    QToolButton *m_transitionButton = nullptr;
    // Shared with a pick in progress, which may end after the screen.
    std::shared_ptr<MixMaterials> m_state = std::make_shared<MixMaterials>();
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
