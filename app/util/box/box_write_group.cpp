// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_write_group.h"

#include "util/log/logger.h"

#include <QCoreApplication>

namespace {

// A depth and not a flag, so that Collects can nest: with two alive it is 2, and the end of the
// inner one leaves 1, still collecting.
thread_local int collectDepth = 0;

} // namespace

BoxWriteGroup::Collect::Collect()
{
    ++collectDepth;
}

BoxWriteGroup::Collect::~Collect()
{
    --collectDepth;
}

bool BoxWriteGroup::collecting()
{
    return collectDepth > 0;
}

BoxWriteGroup &BoxWriteGroup::instance()
{
    // Lives as long as the process: boxes closed late in the exit still find it.
    static BoxWriteGroup *group = new BoxWriteGroup;
    return *group;
}

BoxWriteGroup::BoxWriteGroup()
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { flushLater(); });
}

void BoxWriteGroup::setWindow(int milliseconds)
{
    m_timer.setInterval(std::max(0, milliseconds));
}

bool BoxWriteGroup::pending() const
{
    // The liveness test must come first: box is a plain pointer and dangles once its object is
    // destroyed. A listed box may also have nothing left to write.
    for (const Held &held : m_boxes)
        if (held.alive && held.box->hasCollected())
            return true;
    return false;
}

void BoxWriteGroup::enlist(Member *box, QObject *lifetime)
{
    // Hooked once, at the first enlist that finds an application object; earlier calls leave it to
    // a later one. Quitting uses flush() because no further turn may come to deliver a posted
    // call.
    static bool quitHooked = false;
    if (!quitHooked && QCoreApplication::instance()) {
        quitHooked = true;
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { flush(); });
    }
    keep(box, lifetime);
    if (m_timer.interval() > 0) {
        // A running timer is not restarted, so the window counts from the first write: with 50 ms,
        // writes every 10 ms still leave after 50.
        if (!m_timer.isActive())
            m_timer.start();
        return;
    }
    // Posted events are delivered at the start of the next turn, before its socket reads and its
    // timers.
    if (!m_flushPosted) {
        m_flushPosted = true;
        QMetaObject::invokeMethod(this, [this] { flushLater(); }, Qt::QueuedConnection);
    }
}

void BoxWriteGroup::keep(Member *box, QObject *lifetime)
{
    // A dead entry does not count as a match, since a new box may have been given the address of a
    // destroyed one and needs an entry of its own.
    for (const Held &held : std::as_const(m_boxes))
        if (held.box == box && held.alive)
            return;
    m_boxes.append({box, lifetime});
}

void BoxWriteGroup::flushLater()
{
    m_timer.stop();
    m_flushPosted = false;
    // The list is taken before any box is called, so a box that enlists again meanwhile joins a
    // fresh list and does not change the one being walked.
    const QList<Held> boxes = std::exchange(m_boxes, {});
    for (const Held &held : boxes)
        if (held.alive)
            held.box->writeCollectedLater();
}

bool BoxWriteGroup::flush()
{
    m_timer.stop();
    // A call already posted stays in the event queue; when it arrives it hands over whatever has
    // gathered since, possibly nothing.
    m_flushPosted = false;
    const QList<Held> boxes = std::exchange(m_boxes, {});
    bool ok = true;
    for (const Held &held : boxes) {
        // Destroyed and written boxes drop out here; one failure does not keep the remaining boxes
        // from being written.
        if (!held.alive || held.box->writeCollected())
            continue;
        ok = false;
        m_boxes.append(held); // kept for the next flush
    }
    return ok;
}

void BoxWriteGroup::report(const QString &box, const QString &error)
{
    logger().error(QStringLiteral("box %1: grouped writes not stored: %2").arg(box, error));
    Q_EMIT failed(box, error);
}
