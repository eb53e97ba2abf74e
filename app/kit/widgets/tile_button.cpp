// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tile_button.h"

#include "generated/l10n.h"
#include "kit/theme/theme.h"
#include "kit/widgets/one_line_label.h"
#include "kit/widgets/platform_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace PlatformWidgets;

TileButton::TileButton(const PlatformTile &tile, QWidget *parent, const QString &title)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(64);
    const QString titleText = title.isEmpty() ? S::text(QString::fromLatin1(tile.title)) : title;
    setAccessibleName(titleText);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    const char32_t glyph = tile.chip == PlatformTile::Batch        ? Glyph::Robot
                           : tile.chip == PlatformTile::Collection ? Glyph::Search
                           : tile.chip == PlatformTile::Filter     ? Glyph::Filter
                                                                   : Glyph::Book;
    row->addWidget(new Badge(glyph, QString(), Theme::Primary, 36, this));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Titles wrap (two tiles may differ only at their end); descriptions keep one line.
    auto *titleLabel = new QLabel(titleText, this);
    titleLabel->setObjectName(QStringLiteral("tileTitle"));
    QFont f = titleLabel->font();
    f.setPixelSize(14);
    f.setBold(true);
    titleLabel->setFont(f);
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    const QString description = S::text(QString::fromLatin1(tile.description));
    auto *descriptionLabel = new OneLineLabel(description, 60, this);
    descriptionLabel->setObjectName(QStringLiteral("Muted"));
    descriptionLabel->setToolTip(description);
    descriptionLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(descriptionLabel);
    row->addLayout(texts, 1);
    if (tile.chip == PlatformTile::Batch)
        row->addWidget(new Chip(S::robots(), Qt::white, Qt::black, this));
    else if (tile.chip == PlatformTile::Collection)
        row->addWidget(new Chip(S::fetch(), Theme::Primary, Theme::Row, this));
    else if (tile.chip == PlatformTile::Filter)
        row->addWidget(new Chip(S::filter(), Theme::Online, Theme::Row, this));
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_Hover);
}

void TileButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::Line);
    painter.setBrush(underMouse() ? Theme::Row : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
