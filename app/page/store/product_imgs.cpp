// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_imgs.h"

#include "kit/chat/media_views.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"

#include <QLabel>
#include <QTimer>
#include <QVariantAnimation>

namespace {

constexpr int PictureWidth = 100;
constexpr auto Pause = std::chrono::seconds(3);
constexpr int SlideMs = 300;

} // namespace

ProductImgs::ProductImgs(const QString &digests, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ProductImgs"));
    setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(this, Theme::Look::ProductImgs);
    for (const QString &md5 : digests.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        ChatMedia::Source source;
        source.folder = QStringLiteral("static");
        source.key = md5.trimmed();
        auto *view = new ImageView(source, PictureWidth, this);
        view->setObjectName(QStringLiteral("productImg"));
        m_pages << view;
    }
    if (m_pages.isEmpty()) {
        auto *empty = new QLabel(QStringLiteral("—"), this);
        empty->setObjectName(QStringLiteral("productImgEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        m_pages << empty;
    }
    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(SlideMs);
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { place(v.toReal()); });
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        m_current = m_next;
        place(0);
        Q_EMIT moved(m_current);
    });
    m_timer = new QTimer(this);
    m_timer->setInterval(Pause);
    connect(m_timer, &QTimer::timeout, this, &ProductImgs::advance);
    if (m_pages.size() > 1)
        m_timer->start();
    place(0);
}

void ProductImgs::advance()
{
    if (m_pages.size() < 2 || m_slide->state() == QAbstractAnimation::Running)
        return;
    m_next = (m_current + 1) % int(m_pages.size());
    m_slide->start();
}

void ProductImgs::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place(m_slide->state() == QAbstractAnimation::Running ? m_slide->currentValue().toReal() : 0);
}

void ProductImgs::place(qreal progress)
{
    const int w = width();
    const int shift = int(progress * w);
    for (int i = 0; i < m_pages.size(); ++i) {
        QWidget *page = m_pages.at(i);
        // Each photo sits in the middle of the card.
        const QSize want = page->sizeHint().isValid() ? page->sizeHint().boundedTo(size()) : size();
        page->resize(qobject_cast<QLabel *>(page) ? size() : want);
        const QPoint middle((w - page->width()) / 2, (height() - page->height()) / 2);
        const bool leaving = i == m_current;
        const bool coming = progress > 0 && i == m_next && m_next != m_current;
        page->setVisible(leaving || coming);
        if (leaving)
            page->move(middle.x() - shift, middle.y());
        else if (coming)
            page->move(middle.x() + w - shift, middle.y());
    }
}
