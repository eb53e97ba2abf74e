// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPointer>
#include <QWidget>

// What an overlay puts over the window: a see-through layer that takes every mouse, wheel and key
// event so the window beneath cannot be used, with the overlay's box at its centre. The focus goes
// back where it was when the layer goes.
class OverlayBarrier : public QWidget
{
    Q_OBJECT
public:
    explicit OverlayBarrier(QWidget *box, QWidget *parent = nullptr);

    QWidget *box() const { return m_box; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *m_box;
    QPointer<QWidget> m_previousFocus;
};

// The rounded dark box of both overlays.
class OverlayBox : public QWidget
{
    Q_OBJECT
public:
    explicit OverlayBox(int side, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
