// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/media_models.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <functional>

// The six material lists of the video mix, as the screen holds and stores them: adding picked
// files (probing each one, under the loading overlay), removing an item and clearing a list. Each
// change is stored whole under the list's key.
class MixMaterials
{
public:
    enum class List { Music, Narration, Material, Title, Ending, Watermark };

    QList<VideoMaterial> videos, starts, ends;
    QList<AudioFile> overlays, audios, musicAudios;

    // The loading overlay over a pick's probes; the screen shows the window's, tests count.
    std::function<void()> showLoading;
    std::function<void()> dismissLoading;

    // Reads the six lists from their keys.
    void read();
    // Appends the files the list does not hold yet, in their order, each probed after the one
    // before; the overlay stands from the start to the end, a cancelled pick (no files) included,
    // and the list is stored once at the end.
    QCoro::Task<> add(List list, QStringList files);
    // Removes every item whose path (or, by its still, a video's card) is key, and stores the list.
    void remove(List list, const QString &key, bool byThumb);
    // Empties the list and stores it.
    void clear(List list);
    void store(List list) const;

    // The file picker's filter of a list.
    static QString filter(List list);

private:
    static QCoro::Task<double> duration(QString path);
    // The still of a video, made when its file is not there yet; its path either way.
    static QCoro::Task<QString> thumbnail(QString path);
};
