// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "flag_view.h"

#include "kit/theme/theme.h"
#include "kit/widgets/country_icon.h"

#include <QPainter>
#include <QPainterPath>

FlagView::FlagView(const QSize &size, int frameWidth, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
    , m_frame(frameWidth)
{
    setFixedSize(size);
}

void FlagView::setCountry(const QString &code)
{
    const QString country = code.toUpper();
    if (country == m_country)
        return;
    m_country = country;
    m_picture = QPixmap();
    update();
}

QPixmap FlagView::flag(const QString &code, const QSize &size)
{
    const QPixmap picture = Tools::countryFlag(code, size.height(), 2.0);
    if (!picture.isNull())
        return picture;
    // No flag for the code: its letters on a grey ground.
    QPixmap pixmap(size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Theme::FlagGround);
    QPainter painter(&pixmap);
    QFont font;
    font.setPixelSize(qMax(Theme::Px::LeastFlagCode, size.height() / 2));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Theme::FlagInk);
    painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, code.toUpper().left(2));
    return pixmap;
}

void FlagView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 2, 2);
    painter.fillPath(frame, Theme::Surface);
    const QRect inner = rect().adjusted(m_frame, m_frame, -m_frame, -m_frame);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(inner), 1.5, 1.5);
    painter.setClipPath(clip);
    if (m_picture.isNull() || m_pictureSize != inner.size()) {
        m_picture = flag(m_country, inner.size());
        m_pictureSize = inner.size();
    }
    painter.drawPixmap(inner, m_picture);
}
