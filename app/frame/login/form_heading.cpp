// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "form_heading.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "page/routes/navigation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FormHeading formHeading(QWidget *form, char32_t glyph, char32_t linkGlyph, int linkSize, const QString &linkRoute)
{
    auto *icon = new QLabel(form);
    icon->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(16), glyph, 16, Theme::Primary, 2.0));
    auto *title = new QLabel(form);
    Theme::setTextStyle(title, Theme::TextStyle::Heading);
    auto *link = new QPushButton(form);
    link->setObjectName(QStringLiteral("Link"));
    link->setCursor(Qt::PointingHandCursor);
    link->setIcon(Icons::faIcon(linkGlyph, linkSize, Theme::Primary));
    QObject::connect(link, &QPushButton::clicked, form, [linkRoute] { Navigation::go(linkRoute); });
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(icon);
    row->addWidget(title);
    row->addStretch();
    row->addWidget(link);
    return {title, link, row};
}
