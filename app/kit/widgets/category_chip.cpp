// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "category_chip.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "util/text/tools_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

// The chip is built hidden and appears when showCategory() is given a category, which fills the
// mark and the name. A press on the close button just emits closed(): the chip stays as it is
// until its owner answers by calling showCategory() with none.
CategoryChip::CategoryChip(Mark mark, QWidget *parent)
    : QFrame(parent)
    , m_markKind(mark)
    , m_mark(new QLabel(this))
    , m_name(new QLabel(this))
    , m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("LabelChip"));
    Theme::setLook(this, Theme::Look::LabelChip);
    auto *row = BoxLayout::row(this, {10, 2, 4, 2}, 6);
    row->addWidget(m_mark);
    // Category names are data, so a name holding markup is shown as typed rather than rendered as
    // rich text.
    m_name->setTextFormat(Qt::PlainText);
    row->addWidget(m_name);
    m_close->setAutoRaise(true);
    m_close->setIcon(Icons::faIcon(Icons::Fa::Xmark, 12, Theme::Icon));
    m_close->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_close);
    // Maximum stops a layout from stretching the chip wider than its contents need.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(m_close, &QToolButton::clicked, this, &CategoryChip::closed);
    hide();
}

void CategoryChip::showCategory(const std::optional<ContactGroupModel> &category)
{
    if (!category) {
        hide();
        return;
    }
    const QColor color = QColor::fromRgba(Tools::hexStringToHexInt(category->color));
    // The mark is drawn for the ratio of the screen the chip is on now; it is drawn again at the
    // next showCategory().
    const qreal ratio = devicePixelRatioF();
    m_mark->setPixmap(m_markKind == Mark::Circle
                          ? Icons::glyphPixmap(Icons::fontAwesome(10), Icons::Fa::Circle, 10, color, ratio)
                          : Icons::glyphPixmap(Icons::fontAwesome(12), Icons::Fa::Tag, 14, color, ratio));
    m_name->setText(category->name);
    show();
}

QPixmap CategoryChip::markPixmap() const
{
    return m_mark->pixmap();
}

QString CategoryChip::name() const
{
    return m_name->text();
}
