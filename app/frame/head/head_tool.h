// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

// The form every button tool of the bars shares: a small white icon above a short white caption,
// translucent black while the pointer is over it.
class HeadTool : public QWidget
{
    Q_OBJECT
public:
    // icon draws the 20-pixel icon area (a glyph, a flag, a badge ...).
    HeadTool(QWidget *icon, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const;
    // A tip shown below the tool once the pointer has rested on it for half a second.
    void setTip(const QString &tip);
    QString tip() const { return m_tip; }
    bool isHovered() const { return m_hovered; }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showTip();

    QLabel *m_caption;
    QString m_tip;
    QTimer *m_tipTimer = nullptr;
    bool m_hovered = false;
};
