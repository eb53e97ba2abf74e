// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/media_models.h"
#include "page/tools/ai/tool_notice.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

// What the audio export screen knows and does, without a window: the videos chosen (stored under
// `audioExportSel`, gone files included), each with its still; the checks before a run and the
// run itself, which goes on in the background whatever becomes of the screen. Every call that
// waits finds the object gone when it was deleted meanwhile and changes nothing more.
class AudioExportState : public QObject
{
    Q_OBJECT
public:
    using Notice = ToolNotice;

    explicit AudioExportState(QObject *parent = nullptr);
    ~AudioExportState() override;

    // The list as the screen shows it; `store` keeps a change.
    QList<AudioSel> &videos() { return m_videos; }
    void store();
    // Adds the files not listed yet, one still per path (made while the tools are installed), and
    // stores the list. False when the object went meanwhile.
    QCoro::Task<bool> add(QStringList files);
    void remove(const QString &thumb);
    void clear();

    // Why a run may not start now (one under way, the tools missing, nothing listed); none: the
    // folder is asked next.
    std::optional<Notice> refusal() const;
    // Exports the videos into the folder and says how it ended.
    static QCoro::Task<Notice> exportTo(QList<AudioSel> videos, QString folder);

private:
    QList<AudioSel> m_videos;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
