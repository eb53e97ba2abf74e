// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QLabel;
class SysTipPopup;

// A tip over an element: while the pointer rests on it, the message shows below it (above when
// there is no room below; or above it first, below when there is no room above), `verticalOffset`
// away, in black on a white box with rounded corners and a soft shadow. The element is taken into
// the wrapper.
class SysTip : public QWidget
{
    Q_OBJECT
public:
    enum class Side {
        Below,
        Above
    };
    struct Options
    {
        qreal verticalOffset = 20;
        std::optional<std::chrono::milliseconds> waitDuration{}; // the toolkit's own delay when absent
        Side side = Side::Below;                                 // where the tip goes when there is room
    };
    SysTip(QWidget *child, const QString &message, Options options, QWidget *parent = nullptr);
    SysTip(QWidget *child, const QString &message, QWidget *parent = nullptr)
        : SysTip(child, message, Options{}, parent)
    {
    }

    void setMessage(const QString &message);
    // The message made by `make`, now and again after every language switch while the tip lives
    // (a later binding replaces it).
    void bindMessage(std::function<QString()> make);
    // The tip's window while it shows, else null.
    QWidget *tip() const;

    // Where the tip's top-left corner goes for an element at `anchor` (global), the screen's
    // free area and the tip's size.
    static QPoint place(const QRect &anchor, const QSize &tip, const QRect &screen, qreal offset,
                        Side side = Side::Below);

protected:
    bool event(QEvent *event) override;

private:
    QWidget *m_child;
    QString m_message;
    SysTipPopup *m_popup = nullptr;
};

// The tip's box by itself, for an element that is no widget of its own (a part of a painted
// row): once the pointer has rested on an area of the owner for the wait, the message shows by
// that area as SysTip shows it by its element. The box is the owner's and goes with it.
class SysTipPopup : public QObject
{
    Q_OBJECT
public:
    // The area the tip stands by, in global coordinates, asked when the tip shows.
    using Anchor = std::function<QRect()>;

    explicit SysTipPopup(QWidget *owner, SysTip::Options options = {});

    // The pointer came to rest on an area: the wait starts over, and the tip shows then (an empty
    // message shows none). A tip shown by another area goes at once.
    void rest(Anchor anchor, const QString &message);
    // Shows the message by the area now.
    void showAt(const QRect &anchor, const QString &message);
    // The pointer left: the wait stops and the tip goes.
    void leave();
    // What an event of an element that stands for its whole area means for the tip: the pointer
    // coming onto it rests there, leaving, hiding or pressing it puts the tip away.
    void track(const QEvent *event, QWidget *element, const QString &message);
    void setMessage(const QString &message);
    // The tip's window while it shows, else null.
    QWidget *tip() const;

private:
    QWidget *m_owner;
    SysTip::Options m_options;
    QTimer m_wait;
    Anchor m_anchor;
    QString m_message;
    QPointer<QWidget> m_tip;
};
