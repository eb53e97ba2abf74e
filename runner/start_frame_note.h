// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <plugins.h>

#include <optional>

// The frame the window takes at the next start, as the application library last noted it for one
// documents folder: a size, a background and the band across the top (nothing secret). It is kept
// in the user's configuration folder, one group per documents folder, so that stores kept in
// different folders each start with their own window.
class StartFrameNote
{
public:
    StartFrameNote() = default;
    StartFrameNote(QString file, const QString &documentsFolder);

    // The note in the user's configuration folder.
    static StartFrameNote forDocuments(const QString &documentsFolder);

    // The noted frame, or nothing when none was noted or what is noted does not make sense.
    std::optional<Mv::Platform::StartFrame> read() const;
    // Keeps the frame (the file is written only when the frame changed).
    void write(const Mv::Platform::StartFrame &frame) const;

private:
    QString m_file;
    QString m_group;
};
