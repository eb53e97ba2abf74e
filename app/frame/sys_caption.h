// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class CaptionLine;
class QToolButton;

// The window's caption: the window has no system title bar, so this bar names the application,
// its version and the network route, moves the window when dragged and carries the window
// buttons.
class SysCaption : public QWidget
{
    Q_OBJECT
public:
    explicit SysCaption(QWidget *parent = nullptr);

    static constexpr int Height = 28;
    // The caption's text, as plain text.
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    CaptionLine *m_label;
    QList<QToolButton *> m_buttons;
    QWidget *m_watched = nullptr;
};
