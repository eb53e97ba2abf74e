// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "icon_fonts.h"

#include "util/log/logger.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

namespace Icons {
namespace {

// Installed by fonts-font-awesome and fonts-material-design-icons-iconfont (scripts/install-deps).
const char *const FontAwesomeFile = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
const char *const MaterialFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// The family the font file registers; the family name alone when the file is missing, so a font
// that fontconfig knows from elsewhere still works.
QString loadFamily(const char *file, const char *fallbackFamily)
{
    const QString path = QString::fromLatin1(file);
    if (QFile::exists(path)) {
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    logger().error(QStringLiteral("icon font missing or unreadable: %1").arg(path));
    return QString::fromLatin1(fallbackFamily);
}

QFont iconFont(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging); // a missing glyph stays empty, not a random letter
    return font;
}

} // namespace

QFont fontAwesome(int pixelSize, FaStyle)
{
    // The packaged Font Awesome has one face holding the solid, regular and brand glyphs.
    static const QString family = loadFamily(FontAwesomeFile, "FontAwesome");
    return iconFont(family, pixelSize);
}

QFont material(int pixelSize)
{
    static const QString family = loadFamily(MaterialFile, "Material Icons");
    return iconFont(family, pixelSize);
}

QPixmap glyphPixmap(const QFont &font, char32_t glyph, int size, const QColor &color, qreal ratio)
{
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
    return pixmap;
}

QIcon faIcon(char32_t glyph, int size, const QColor &color, FaStyle style)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    return QIcon(glyphPixmap(fontAwesome(size, style), glyph, size, color, ratio));
}

QIcon materialIcon(char32_t glyph, int size, const QColor &color)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    return QIcon(glyphPixmap(material(size), glyph, size, color, ratio));
}

} // namespace Icons
