// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "start_frame_note.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The largest window a note may ask for; anything larger is not a window this program makes.
constexpr int LargestSide = 16384;
// Also turns away the 0 that a missing or unreadable number is read as.
constexpr int SmallestSide = 100;

} // namespace

// The group is the first 32 hex digits of the SHA-256 of the cleaned folder path, so one file
// keeps a separate frame for each documents folder, and the slashes of a path do not split the
// group name. "/data/docs/" and "/data/docs" share a group, while a relative spelling of the same
// folder gets another.
StartFrameNote::StartFrameNote(QString file, const QString &documentsFolder)
    : m_file(std::move(file))
    , m_group(QString::fromLatin1(
          QCryptographicHash::hash(QDir::cleanPath(documentsFolder).toUtf8(), QCryptographicHash::Sha256).toHex().left(32)))
{
}

StartFrameNote StartFrameNote::forDocuments(const QString &documentsFolder)
{
    // This location depends on the application's names, so they must be set before the call and
    // stay the same between starts.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return StartFrameNote(folder + QStringLiteral("/start-frame.ini"), documentsFolder);
}

std::optional<Mv::Platform::StartFrame> StartFrameNote::read() const
{
    // An empty file name switches the note off: nothing is read here and write() returns at once.
    if (m_file.isEmpty() || !QFile::exists(m_file))
        return std::nullopt;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.beginGroup(m_group);
    Mv::Platform::StartFrame frame;
    frame.size = QSize(settings.value(QStringLiteral("width")).toInt(), settings.value(QStringLiteral("height")).toInt());
    frame.background = QColor::fromString(settings.value(QStringLiteral("background")).toString());
    frame.band = QColor::fromString(settings.value(QStringLiteral("band")).toString());
    frame.bandHeight = settings.value(QStringLiteral("band_height")).toInt();
    const auto fits = [](int side) { return side >= SmallestSide && side <= LargestSide; };
    // With a 750x436 window, a band of 40 passes and one of 500 is refused as taller than the
    // window. A folder without a note reads as size 0x0 and is refused too.
    if (!fits(frame.size.width()) || !fits(frame.size.height()) || !frame.background.isValid() || !frame.band.isValid()
        || frame.bandHeight < 0 || frame.bandHeight > frame.size.height())
        return std::nullopt;
    return frame;
}

void StartFrameNote::write(const Mv::Platform::StartFrame &frame) const
{
    // An unchanged frame is not written again; a missing or refused note never equals a frame, so
    // it is replaced.
    if (m_file.isEmpty() || read() == frame)
        return;
    QDir().mkpath(QFileInfo(m_file).path());
    QSettings settings(m_file, QSettings::IniFormat);
    settings.beginGroup(m_group);
    settings.setValue(QStringLiteral("width"), frame.size.width());
    settings.setValue(QStringLiteral("height"), frame.size.height());
    // Stored as #rrggbb without alpha, so read() gives back an opaque colour.
    settings.setValue(QStringLiteral("background"), frame.background.name(QColor::HexRgb));
    settings.setValue(QStringLiteral("band"), frame.band.name(QColor::HexRgb));
    settings.setValue(QStringLiteral("band_height"), frame.bandHeight);
    settings.endGroup();
    settings.sync();
}
