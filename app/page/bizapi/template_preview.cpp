// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "template_preview.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "waapi_manage_looks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int PvBubbleTop = 90;
constexpr int PvBubbleLeft = 10;
constexpr int PvBubbleWidth = 250;
constexpr int PvButtonsWidth = 270;
constexpr int PvGap = 10;

QLabel *pvTextLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// One button under the bubble: its label, with the mark of an address or a call.
QWidget *pvButtonBox(const WaMarktingButton &button, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QStringLiteral("WaPreviewButton"));
    Theme::setLook(box, Theme::Look::PreviewButton);
    auto *row = BoxLayout::row(box, {6, 7, 6, 7}, 6);
    row->addStretch();
    char32_t glyph = 0;
    if (button.type == QLatin1String("URL"))
        glyph = Icons::Fa::ArrowUpRightFromSquare; // open in a new window
    else if (button.type != QLatin1String("QUICK_REPLY"))
        glyph = Icons::Fa::Phone;
    if (glyph) {
        auto *mark = new QLabel(box);
        mark->setPixmap(Icons::faIcon(glyph, 12, Theme::Primary).pixmap(12, 12));
        row->addWidget(mark);
    }
    auto *label = new QLabel(button.text, box);
    label->setTextFormat(Qt::PlainText);
    Theme::setLook(label, Theme::Look::PrimaryText);
    row->addWidget(label);
    row->addStretch();
    return box;
}

} // namespace

WaTemplatePreview::WaTemplatePreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WaTemplatePreview"));
    setFixedSize(PhoneWidth, PhoneHeight);
    auto *column = BoxLayout::column(this, {PvBubbleLeft, PvBubbleTop, PhoneWidth - PvBubbleLeft - PvButtonsWidth, 20}, PvGap);
    column->setSizeConstraint(QLayout::SetNoConstraint);

    m_bubble = new QFrame(this);
    m_bubble->setObjectName(QStringLiteral("WaPreviewBubble"));
    m_bubble->setFixedWidth(PvBubbleWidth);
    Theme::setLook(m_bubble, Theme::Look::PreviewBubble);
    auto *inside = BoxLayout::column(m_bubble, {0, 0, 0, 8}, 6);
    m_media = new QLabel(m_bubble);
    m_media->setObjectName(QStringLiteral("WaPreviewMedia"));
    m_media->setFixedSize(PvBubbleWidth, 120);
    m_media->setAlignment(Qt::AlignCenter);
    Theme::setLook(m_media, Theme::Look::PreviewMedia);
    inside->addWidget(m_media);
    m_header = pvTextLabel(m_bubble);
    m_header->setObjectName(QStringLiteral("WaPreviewHeader"));
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    m_body = pvTextLabel(m_bubble);
    m_body->setObjectName(QStringLiteral("WaPreviewBody"));
    m_footer = pvTextLabel(m_bubble);
    m_footer->setObjectName(QStringLiteral("WaPreviewFooter"));
    Theme::setLook(m_footer, Theme::Look::PreviewFooter);
    for (QLabel *label : {m_header, m_body, m_footer}) {
        label->setContentsMargins(10, 0, 10, 0);
        inside->addWidget(label);
    }
    inside->insertSpacing(1, 2);
    column->addWidget(m_bubble, 0, Qt::AlignLeft);

    m_buttons = new QWidget(this);
    m_buttons->setObjectName(QStringLiteral("WaPreviewButtons"));
    m_buttons->setFixedWidth(PvButtonsWidth);
    new QVBoxLayout(m_buttons);
    m_buttons->layout()->setContentsMargins(0, 0, 0, 0);
    m_buttons->layout()->setSpacing(PvGap);
    column->addWidget(m_buttons, 0, Qt::AlignLeft);

    column->addStretch();
    setComponents(WaTemplateComponents{});
}

void WaTemplatePreview::setComponents(const WaTemplateComponents &c)
{
    m_mediaKind.clear();
    m_buttonTexts.clear();
    QLayout *rows = m_buttons->layout();
    while (QLayoutItem *item = rows->takeAt(0)) {
        if (QLayout *inner = item->layout())
            while (QLayoutItem *cell = inner->takeAt(0)) {
                delete cell->widget();
                delete cell;
            }
        delete item->widget();
        delete item;
    }
    m_buttons->hide();
    const bool textHeader = c.header && WaMarktingHeadExt::isFormat(*c.header, QStringLiteral("text"));
    m_header->setVisible(textHeader);
    m_header->setText(textHeader ? WaMarktingHeadExt::getFontExampleContent(*c.header) : QString());
    for (const char *kind : {"image", "video", "document", "location"})
        if (c.header && WaMarktingHeadExt::isFormat(*c.header, QLatin1String(kind)))
            m_mediaKind = QLatin1String(kind);
    m_media->setVisible(!m_mediaKind.isEmpty());
    if (!m_mediaKind.isEmpty())
        m_media->setPixmap(WaapiManage::mediaPicture(m_mediaKind, 44, devicePixelRatioF()));
    // Without a picture on top the text keeps clear of the bubble's edge.
    m_bubble->layout()->setContentsMargins(0, m_mediaKind.isEmpty() ? 8 : 0, 0, 8);
    m_body->setText(WaMarktingBodyExt::getExampleContent(c.body));
    m_footer->setVisible(c.footer.has_value());
    m_footer->setText(c.footer ? c.footer->text : QString());
    if (!c.buttons)
        return;
    const QList<WaMarktingButton> shown = WaMarktingButtonsExt::shownButtons(*c.buttons);
    for (const WaMarktingButton &b : shown)
        m_buttonTexts << b.text;
    auto *column = static_cast<QVBoxLayout *>(rows);
    const auto pair = [&](const WaMarktingButton &a, const WaMarktingButton &b) {
        auto *row = new QHBoxLayout;
        row->setSpacing(PvGap);
        row->addWidget(pvButtonBox(a, m_buttons), 1);
        row->addWidget(pvButtonBox(b, m_buttons), 1);
        column->addLayout(row);
    };
    if (shown.size() == 1) {
        column->addWidget(pvButtonBox(shown.at(0), m_buttons));
    } else if (shown.size() == 2) {
        pair(shown.at(0), shown.at(1));
    } else if (shown.size() >= 3) {
        column->addWidget(pvButtonBox(shown.at(0), m_buttons));
        pair(shown.at(1), shown.at(2));
    }
    m_buttons->setVisible(!shown.isEmpty());
}

QString WaTemplatePreview::headerText() const
{
    return m_header->isVisibleTo(this) ? m_header->text() : QString();
}

QString WaTemplatePreview::mediaKind() const
{
    return m_mediaKind;
}

QString WaTemplatePreview::bodyText() const
{
    return m_bubble->isVisibleTo(this) ? m_body->text() : QString();
}

QString WaTemplatePreview::footerText() const
{
    return m_footer->isVisibleTo(this) ? m_footer->text() : QString();
}

QStringList WaTemplatePreview::buttonTexts() const
{
    return m_buttonTexts;
}

void WaTemplatePreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::PhoneBezel);
    p.drawRoundedRect(outer, 36, 36);
    const QRectF screen = outer.adjusted(4, 4, -4, -4);
    QPainterPath glass;
    glass.addRoundedRect(screen, 32, 32);
    p.setClipPath(glass);
    p.fillRect(screen, Theme::WaChatGround);
    p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), 70), Theme::WaTopBar);
    // The chat's head: a round picture and two bars for the name and the state.
    p.setBrush(Theme::WaAvatarDisc);
    p.drawEllipse(QRectF(screen.left() + 22, screen.top() + 28, 30, 30));
    p.setBrush(Theme::WaNameBar);
    p.drawRoundedRect(QRectF(screen.left() + 62, screen.top() + 32, 90, 9), 4, 4);
    p.setBrush(Theme::WaStateBar);
    p.drawRoundedRect(QRectF(screen.left() + 62, screen.top() + 47, 56, 7), 3, 3);
    p.setClipping(false);
    // The bubble's nip at its top left.
    if (m_bubble->isVisible()) {
        const QPointF corner = m_bubble->geometry().topLeft();
        QPainterPath nip;
        nip.moveTo(corner);
        nip.lineTo(corner + QPointF(-6, 0));
        nip.lineTo(corner + QPointF(0, 10));
        nip.closeSubpath();
        p.setBrush(Theme::Surface);
        p.drawPath(nip);
    }
}
