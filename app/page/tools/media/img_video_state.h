// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/media_models.h"
#include "page/tools/ai/tool_notice.h"
#include "util/media/img_video.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <variant>

// What the pictures-to-videos screen knows and does, without a window: the pictures chosen
// (stored under `imgVideoSel`; the ones whose files are gone are left out), the transition and
// the background sound, the checks of the typed settings and the run, which goes on in the
// background whatever becomes of the screen. Every call that waits finds the object gone when it
// was deleted meanwhile and changes nothing more.
class ImgVideoState : public QObject
{
    Q_OBJECT
public:
    using Notice = ToolNotice;

    explicit ImgVideoState(QObject *parent = nullptr);
    ~ImgVideoState() override;

    QList<AudioSel> &pictures() { return m_pictures; }
    // None: a random transition.
    std::optional<QString> &transition() { return m_transition; }
    // The job the last run handed to the engine.
    std::optional<Media::ImgVideoJob> &lastJob() { return m_lastJob; }

    // Adds the files not listed yet and stores the list.
    void add(const QStringList &files);
    void remove(const QString &path);
    // Every picture and the sound.
    void clear();

    // Takes the file as the background sound with its length; refused without the tools or when
    // its length cannot be read. None when it was taken or the object went meanwhile.
    QCoro::Task<std::optional<Notice>> setSound(QString path);
    static void removeSound();

    // A run the typed settings allow: the settings read, the sound, the number of videos and
    // whether so many are asked first.
    struct Plan
    {
        Media::ImgVideoSettings settings;
        AudioFile sound;
        qint64 videos = 0;
        bool ask = false;
    };
    // The plan, or why no run may start: one under way, the tools missing, a setting out of
    // range, fewer pictures than a video takes, too many videos.
    std::variant<Plan, Notice> check(const QString &width, const QString &height, const QString &perVideo,
                                     const QString &seconds) const;
    // Runs the plan over the listed pictures into the folder and says how it ended.
    QCoro::Task<Notice> generate(Plan plan, QString folder);

private:
    void store();

    QList<AudioSel> m_pictures;
    std::optional<QString> m_transition;
    std::optional<Media::ImgVideoJob> m_lastJob;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
