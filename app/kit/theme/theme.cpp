// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "theme.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>

// The style sheet is compiled into a static library; this makes sure it is linked in.
static void initThemeResource()
{
    // The macro has to be used outside any namespace, which is why this function stands before
    // Theme.
    Q_INIT_RESOURCE(theme);
}

namespace Theme {

// The alpha is dropped: OnDarkSoft, white at alpha 220, comes out as "#ffffff".
QString css(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

QString styleSheet()
{
    // Has to come before the file is opened, as the path exists only once the resource is
    // registered. Calling it again does no harm.
    initThemeResource();
    QFile file(QStringLiteral(":/theme/theme.qss"));
    // On failure the caller gets an empty string and no error; apply() then sets an empty sheet.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void setTextStyle(QWidget *widget, TextStyle style)
{
    // A value outside the enum keeps this name.
    const char *name = "muted";
    switch (style) {
    case TextStyle::Muted:
        name = "muted";
        break;
    case TextStyle::Danger:
        name = "danger";
        break;
    case TextStyle::Heading:
        name = "heading";
        break;
    case TextStyle::Title:
        name = "title";
        break;
    case TextStyle::Success:
        name = "success";
        break;
    case TextStyle::Overlay:
        name = "overlay";
        break;
    case TextStyle::OverlayTitle:
        name = "overlayTitle";
        break;
    }
    // The property is set before the polishing below, which matches the sheet's rules against it.
    widget->setProperty("textStyle", QString::fromLatin1(name));
    // A widget already drawn takes the new style only when polished again.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

void apply(QApplication &app)
{
    app.setStyleSheet(styleSheet());
}

// Setting a pixel size leaves the font without a point size, so scaled() returns such a font
// unchanged.
QFont pixelFont(int pixels, bool bold)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont scaled(QFont font, qreal factor)
{
    // The point size is -1 for a font sized in pixels. A 12 point font at factor 0.85 becomes 10.2
    // points.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QFont smaller(QFont font)
{
    return scaled(std::move(font), Scale::Smaller);
}

QFont smaller(QFont font, int leastPixels)
{
    if (font.pointSizeF() > 0)
        return scaled(std::move(font), Scale::Smaller);
    // The product is cut to a whole number before the least applies: 13 pixels give 11.05, so 11;
    // 10 pixels with a least of 9 give 8, so 9. A font already under the least grows to it.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(leastPixels, int(font.pixelSize() * Scale::Smaller)));
    return font;
}

} // namespace Theme
