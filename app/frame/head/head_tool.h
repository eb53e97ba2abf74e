// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <functional>

class QLabel;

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
    bool isHovered() const { return m_hovered; }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_caption;
    bool m_hovered = false;
};
