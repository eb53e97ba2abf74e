// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// The media server stand-in's streams: each play exchange gets a WebRTC peer of its own that
// sends a moving test card (VP8 over the browser's own transport), painted here frame by frame
// with the stream's name and the time. Needs the GStreamer WebRTC elements at run time.
class TestCardStreams : public QObject
{
public:
    // At most this many viewers at once; a new one replaces the oldest.
    static constexpr int MaxViewers = 4;
    static constexpr int Width = 640;
    static constexpr int Height = 360;
    static constexpr int FramesPerSecond = 15;

    struct Answer
    {
        QString sdp;   // set on success
        QString error; // set on failure
    };

    explicit TestCardStreams(QObject *parent = nullptr);
    ~TestCardStreams() override;

    // Answers a browser's offer (receive-only audio and video) for the named stream: the answer
    // carries this side's candidates, so no further exchange is needed. Waits for the answer and the
    // candidates (a few seconds at most).
    Answer play(const QString &stream, const QString &offerSdp);

    int viewers() const { return int(m_viewers.size()); }

    // One frame of the card (for the stream's name, at the frame number).
    static QImage paint(const QString &stream, qint64 frame);

private:
    struct Viewer;
    void tick();
    void drop(Viewer *viewer);

    QList<Viewer *> m_viewers;
    QTimer m_frames;
    qint64 m_frame = 0;
};
