// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

class QPropertyAnimation;

// The one display slot over the window that toasts and overlays share. Showing something first
// empties the slot, so a new entry replaces the visible one at once and nothing ever waits.
class ToastSlot : public QObject
{
    Q_OBJECT
public:
    enum class Placement {
        Bottom, // 50 above the window's bottom edge, 24 clear of each side
        Top,    // 100 below the top edge
        Center,
        Cover, // the entry covers the whole window (overlays that block the window beneath)
    };

    static ToastSlot &instance();

    // Cancels the timers and removes the visible entry at once.
    void clear();
    // Empties the slot, then shows the entry (the slot takes it over) in the window for the duration.
    // An entry with an owner belongs to the owner's screen (the page of the nearest stack of
    // screens that holds it, or the dialog it sits in): it goes as soon as that screen is hidden
    // or destroyed, so that it never stands over the screen shown next.
    void show(QWidget *entry, QWidget *window, Placement placement, std::chrono::milliseconds duration,
              QWidget *owner = nullptr);

    // The screen a widget belongs to, as entries with an owner follow it.
    static QWidget *screenOf(QWidget *widget);

    QWidget *current() const { return m_entry; }
    // The full duration of the visible entry (before the time scale).
    std::chrono::milliseconds currentDuration() const { return m_duration; }

    // Overlays set this; once set it stays set for the life of the process.
    bool overlayShown() const { return m_overlayShown; }
    void markOverlayShown() { m_overlayShown = true; }

    // Tests run the durations and fades faster, and start from a process that showed no overlay.
    static void setTimeScale(double scale);
    void resetForTest()
    {
        clear();
        m_overlayShown = false;
    }
    static std::chrono::milliseconds scaled(std::chrono::milliseconds duration);
    static inline constexpr std::chrono::milliseconds Fade{350};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ToastSlot();
    void place();
    void fadeOutAndRemove();
    void removeEntry();

    void watchScreen(QWidget *owner);
    void unwatchScreen();

    QPointer<QWidget> m_entry;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_screen; // the screen the entry belongs to, when it has an owner
    QMetaObject::Connection m_screenGone;
    Placement m_placement = Placement::Bottom;
    std::chrono::milliseconds m_duration{0};
    QTimer m_endTimer;
    QPointer<QPropertyAnimation> m_fade;
    bool m_overlayShown = false;
};
