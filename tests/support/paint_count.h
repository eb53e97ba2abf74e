// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace MvTest {

// The paint events a widget (a painted list's viewport) receives while this lives.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintCount() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }

    int seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_seen += event->type() == QEvent::Paint;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    int m_seen = 0;
};

} // namespace MvTest
