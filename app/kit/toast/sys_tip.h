// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

class QLabel;

// A tip over an element: while the pointer rests on it, the message shows below it (above when
// there is no room below), `verticalOffset` away, in black on a white box with rounded corners
// and a soft shadow. The element is taken into the wrapper.
class SysTip : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        qreal verticalOffset = 20;
        std::optional<std::chrono::milliseconds> waitDuration{}; // the toolkit's own delay when absent
    };
    SysTip(QWidget *child, const QString &message, Options options, QWidget *parent = nullptr);
    SysTip(QWidget *child, const QString &message, QWidget *parent = nullptr)
        : SysTip(child, message, Options{}, parent)
    {
    }

    void setMessage(const QString &message);
    // The tip's window while it shows, else null.
    QWidget *tip() const;

    // Where the tip's top-left corner goes for an element at `anchor` (global), the screen's
    // free area and the tip's size.
    static QPoint place(const QRect &anchor, const QSize &tip, const QRect &screen, qreal offset);

protected:
    bool event(QEvent *event) override;

private:
    void showTip();
    void hideTip();

    QWidget *m_child;
    QString m_message;
    Options m_options;
    QTimer m_wait;
    QPointer<QWidget> m_tip;
};
