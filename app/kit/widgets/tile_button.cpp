// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tile_button.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/one_line_label.h"
#include "kit/widgets/platform_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace PlatformWidgets;

// Builds a clickable card from a push button that holds child widgets, and paints the card in
// place of the button's own look. The constructor lays out a badge, a title above a description
// and, for three kinds of tile, a chip. The texts come from callbacks handed to Tr rather than
// from fixed strings. The children let the mouse through, so hover and clicks reach the button,
// and paintEvent picks the fill by whether the pointer is over it.
TileButton::TileButton(const PlatformTile &tile, QWidget *parent, std::function<QString()> title)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(64);
    const char *titleKey = tile.title;
    // The fallback captures the key's pointer, not the tile: the tile may go away, but the
    // characters it points to must outlive the button.
    const Tr::Make makeTitle = title ? std::move(title) : Tr::Make([titleKey] { return S::text(QString::fromLatin1(titleKey)); });
    Tr::bind(this, "accessibleName", [this, makeTitle] { setAccessibleName(makeTitle()); });
    auto *row = BoxLayout::row(this, {10, 6, 10, 6});
    const char32_t glyph = tile.chip == PlatformTile::Batch        ? Icons::Fa::Bolt
                           : tile.chip == PlatformTile::Collection ? Icons::Fa::Search
                           : tile.chip == PlatformTile::Filter     ? Icons::Fa::Filter
                                                                   : Icons::Fa::Book;
    row->addWidget(new Badge(glyph, QString(), Theme::Primary, 36, this));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Titles wrap (two tiles may differ only at their end); descriptions keep one line.
    auto *titleLabel = new QLabel(this);
    Tr::text(titleLabel, makeTitle);
    titleLabel->setObjectName(QStringLiteral("tileTitle"));
    setBoldType(titleLabel, Theme::Px::CardTitle);
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    auto *descriptionLabel = new OneLineLabel(QString(), 60, this);
    descriptionLabel->setObjectName(QStringLiteral("Muted"));
    const char *descriptionKey = tile.description;
    Tr::bind(descriptionLabel, "text", [descriptionLabel, descriptionKey] {
        const QString description = S::text(QString::fromLatin1(descriptionKey));
        descriptionLabel->setText(description);
        descriptionLabel->setToolTip(description);
    });
    // Ignored keeps the description's own width out of the layout's sums, so a long one cannot
    // widen the tile.
    descriptionLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(descriptionLabel);
    row->addLayout(texts, 1);
    const auto chip = [this, row](QString (*make)(), const QColor &foreground, const QColor &background) {
        auto *chip = new Chip(QString(), foreground, background, this);
        Tr::bind(chip, "text", [chip, make] { chip->setText(make()); });
        row->addWidget(chip);
    };
    if (tile.chip == PlatformTile::Batch)
        chip(&S::robots, Theme::OnDark, Theme::DarkFill);
    else if (tile.chip == PlatformTile::Collection)
        chip(&S::fetch, Theme::Primary, Theme::Row);
    else if (tile.chip == PlatformTile::Filter)
        chip(&S::filter, Theme::Online, Theme::Row);
    // This has to follow the creation of the children, since it marks the ones that exist now; a
    // widget added later would not be covered.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Makes Qt repaint the button when the pointer enters or leaves, which the choice of fill by
    // underMouse() relies on.
    setAttribute(Qt::WA_Hover);
}

void TileButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::Line);
    painter.setBrush(underMouse() ? Theme::Row : Theme::Surface);
    // Half a pixel in on each side centres the thin border on pixels: a tile 200 wide is outlined
    // from 0.5 to 199.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
