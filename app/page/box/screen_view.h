// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPixmap>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <optional>

// The picture of a container's screen: fitted whole in a rounded black frame, waiting dots while
// there is none. A tap and a vertical drag on the picture are reported as fractions of its size
// (0.0 to 1.0); presses on the frame beside the picture report nothing.
class ScreenView : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenView(QWidget *parent = nullptr);

    // Shows the encoded picture (any format the image reader knows); false when it does not decode.
    bool setPicture(const QByteArray &bytes);
    bool hasPicture() const { return !m_picture.isNull(); }
    // The waiting dots run while there is no picture.
    bool waiting() const { return m_dots.isActive(); }
    // Where the picture lies inside the view.
    QRectF pictureRect() const;
    QSize sizeHint() const override { return {313, 540}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 540 / 313; }

Q_SIGNALS:
    void tapped(double x, double y);
    void swiped(double x1, double y1, double x2, double y2);
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<QPointF> fraction(QPointF at) const;

    QPixmap m_picture;
    std::optional<QPointF> m_press;
    std::optional<QPointF> m_latest;
    bool m_dragging = false;
    QTimer m_dots;
    int m_phase = 0;
};

// The texts of the remote screen's commands: "|"-joined parts, coordinates in the shortest form
// that reads back to the same double, always with a fractional part.
namespace RemoteInput {
QString coordinate(double value);
QString tap(qint64 phoneId, double x, double y);
QString swipe(qint64 phoneId, double x1, double y1, double x2, double y2);
} // namespace RemoteInput
