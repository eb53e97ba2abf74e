// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "scale_in.h"

#include "kit/theme/theme.h"

#include <QPainter>
#include <QVariantAnimation>

ScaleIn::ScaleIn(QWidget *target)
    : QWidget(target->parentWidget())
    , m_picture(target->grab())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(target->geometry());
    auto *grow = new QVariantAnimation(this);
    grow->setDuration(300);
    grow->setStartValue(0.0);
    grow->setEndValue(1.0);
    grow->setEasingCurve(QEasingCurve::OutCubic);
    connect(grow, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_scale = value.toReal();
        update();
    });
    connect(grow, &QVariantAnimation::finished, this, &QObject::deleteLater);
    raise();
    show();
    grow->start();
}

void ScaleIn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Surface);
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(m_scale, m_scale);
    p.translate(-width() / 2.0, -height() / 2.0);
    p.drawPixmap(0, 0, m_picture);
}
