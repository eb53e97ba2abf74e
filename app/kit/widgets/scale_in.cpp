// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "scale_in.h"

#include "kit/theme/theme.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

ScaleIn::ScaleIn(QWidget *leaving)
    : QWidget(leaving->parentWidget())
    , m_leaving(leaving->grab())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ScaleIn::start(QWidget *coming)
{
    m_coming = coming->grab();
    setGeometry(coming->geometry());
    auto *run = new QVariantAnimation(this);
    run->setDuration(300);
    run->setStartValue(0.0);
    run->setEndValue(1.0);
    connect(run, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toReal();
        update();
    });
    connect(run, &QVariantAnimation::finished, this, &QObject::deleteLater);
    raise();
    show();
    run->start();
}

void ScaleIn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Surface);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    const auto draw = [&](const QPixmap &picture, qreal scale) {
        if (scale <= 0)
            return;
        const QSizeF size = picture.deviceIndependentSize();
        p.save();
        p.translate(centre);
        p.scale(scale, scale);
        p.drawPixmap(QPointF(-size.width() / 2, -size.height() / 2), picture);
        p.restore();
    };
    // The shrinking runs the growing backwards, so both are at one size half way.
    const QEasingCurve curve(QEasingCurve::OutCubic);
    draw(m_leaving, curve.valueForProgress(1 - m_progress));
    draw(m_coming, curve.valueForProgress(m_progress));
}
