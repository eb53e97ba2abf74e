// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "icon_fonts.h"

#include "util/log/logger.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>

namespace Icons {
namespace {

// Installed by fonts-font-awesome and fonts-material-design-icons-iconfont (scripts/install-deps).
const char *const FontAwesomeFile = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
const char *const MaterialFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// The family the font file registers; the family name alone when the file is missing, so a font
// that fontconfig knows from elsewhere still works. Registering a file makes Qt drop its font
// database and every font engine made so far (the interface's text is set up again at the next
// paint), so a family that fontconfig already knows from quick files is used as it is
// (`installed`). Material Icons is installed as TrueType and as WOFF2 too, and Qt may take the
// WOFF2 file, which is slow to unpack: its TrueType file is registered.
QString loadFamily(const char *file, const char *family, bool installed)
{
    const QString name = QString::fromLatin1(family);
    if (installed && QFontDatabase::hasFamily(name))
        return name;
    const QString path = QString::fromLatin1(file);
    if (QFile::exists(path)) {
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    logger().error(QStringLiteral("icon font missing or unreadable: %1").arg(path));
    return name;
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
    static const QString family = loadFamily(FontAwesomeFile, "FontAwesome", true);
    return iconFont(family, pixelSize);
}

QFont material(int pixelSize)
{
    static const QString family = loadFamily(MaterialFile, "Material Icons", false);
    return iconFont(family, pixelSize);
}

void setUpFamilies()
{
    fontAwesome(16);
    material(16);
}

QPixmap glyphPixmap(const QFont &font, char32_t glyph, int size, const QColor &color, qreal ratio)
{
    // Menus and rows draw the same few glyphs on every paint: each is rasterised once.
    const QString key = QStringLiteral("mv-glyph/%1/%2/%3/%4/%5")
                            .arg(font.key())
                            .arg(quint32(glyph))
                            .arg(size)
                            .arg(color.rgba())
                            .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
    }
    QPixmapCache::insert(key, pixmap);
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
