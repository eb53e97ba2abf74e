// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "start_frame_note.h"

#include <QWidget>

#include <optional>

// The one window of the application: frameless, hosting the library's view. It stays hidden until
// the library shows it, unless a start frame was noted: then it is shown at once in that frame
// and the library fills it.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    QWidget *hostView() const { return m_hostView; }

    // Where the frame of the next start is kept.
    void setStartFrameNote(const StartFrameNote &note) { m_note = note; }
    void noteStartFrame(const Mv::Platform::StartFrame &frame) const { m_note.write(frame); }
    // Takes the frame's size and paints its background and band until the library's view covers
    // them.
    void setStartFrame(const Mv::Platform::StartFrame &frame);
    // True once the window has been painted.
    bool painted() const { return m_painted; }

Q_SIGNALS:
    void closeRequested();
    void focusChanged(bool focused);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_hostView = nullptr;
    StartFrameNote m_note;
    std::optional<Mv::Platform::StartFrame> m_frame;
    bool m_painted = false;
};
