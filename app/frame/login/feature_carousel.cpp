// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "feature_carousel.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {

struct Slide
{
    char32_t glyph;
    QString (*title)();
    QString (*text)();
};

const Slide slides[] = {
    {Icons::Fa::Users, &S::manage, &S::manageDesc},
    {Icons::Fa::Shield, &S::riskControl, &S::riskControlDesc},
    {Icons::Fa::WandMagic, &S::automation, &S::automationDesc},
    {Icons::Fa::TableCellsLarge, &S::moreFun, &S::moreFunDesc},
    {Icons::Fa::PuzzlePiece, &S::plugIn, &S::plugInDesc},
};
constexpr int SlideCount = int(std::size(slides));

// The picture of a slide: its glyph in a soft indigo disc, 160 high.
QPixmap picture(char32_t glyph)
{
    QPixmap pixmap = PaintedMarks::clear(QSize(160, 160), 2);
    QPainter painter(&pixmap);
    QLinearGradient fill(0, 0, 160, 160);
    fill.setColorAt(0, Theme::CarouselFrom);
    fill.setColorAt(1, Theme::CarouselTo);
    PaintedMarks::disc(&painter, QRectF(8, 8, 144, 144), fill);
    painter.drawPixmap(QRect(45, 45, 70, 70),
                       Icons::glyphPixmap(Icons::fontAwesome(70), glyph, 70, Theme::Primary, 2.0));
    return pixmap;
}

} // namespace

FeatureCarousel::FeatureCarousel(QWidget *parent)
    : QWidget(parent)
    , m_picture(new QLabel(this))
    , m_title(new QLabel(this))
    , m_text(new QLabel(this))
{
    m_picture->setFixedHeight(160);
    m_picture->setAlignment(Qt::AlignCenter);
    m_title->setAlignment(Qt::AlignCenter);
    Theme::setLook(m_title, Theme::Look::CarouselTitle);
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_text->setWordWrap(true);
    Theme::setLook(m_text, Theme::Look::CarouselText);
    m_text->setMinimumHeight(80);

    auto *layout = BoxLayout::column(this, {24, 10, 24, 22}, 10);
    layout->addStretch();
    layout->addWidget(m_picture);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addStretch();

    m_timer.setInterval(3000);
    connect(&m_timer, &QTimer::timeout, this, [this] { show((m_current + 1) % SlideCount); });
    m_timer.start();
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &FeatureCarousel::retranslate);
    show(0);
}

void FeatureCarousel::show(int slide)
{
    m_current = (slide % SlideCount + SlideCount) % SlideCount;
    m_picture->setPixmap(picture(slides[m_current].glyph));
    retranslate();
    // A short fade stands for the slide's transition.
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(300);
    fade->setStartValue(0.35);
    fade->setEndValue(1.0);
    connect(fade, &QPropertyAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    update();
}

void FeatureCarousel::retranslate()
{
    m_title->setText(slides[m_current].title());
    m_text->setText(slides[m_current].text());
}

void FeatureCarousel::mousePressEvent(QMouseEvent *event)
{
    m_pressX = int(event->position().x());
    QWidget::mousePressEvent(event);
}

void FeatureCarousel::mouseReleaseEvent(QMouseEvent *event)
{
    const int moved = int(event->position().x()) - m_pressX;
    if (m_pressX >= 0 && std::abs(moved) > 30) {
        m_timer.stop();
        show(m_current + (moved < 0 ? 1 : -1));
    }
    m_pressX = -1;
    QWidget::mouseReleaseEvent(event);
}

void FeatureCarousel::paintEvent(QPaintEvent *)
{
    // The slide dots.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int gap = 14;
    const int x0 = width() / 2 - (SlideCount - 1) * gap / 2;
    for (int i = 0; i < SlideCount; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(i == m_current ? Theme::Primary : Theme::CarouselDot);
        painter.drawEllipse(QPointF(x0 + i * gap, height() - 10), 3.5, 3.5);
    }
}
