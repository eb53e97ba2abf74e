// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "icon_fonts.h"

#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "util/log/logger.h"

#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QRawFont>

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
QString findFamily(const char *file, const char *family, bool installed)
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

// The families set up so far.
QStringList &iconFamilies()
{
    static QStringList families;
    return families;
}

QString loadFamily(const char *file, const char *family, bool installed)
{
    const QString name = findFamily(file, family, installed);
    iconFamilies().append(name);
    return name;
}

QFont iconFont(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging); // a missing glyph stays empty, not a random letter
    return font;
}

// The raw fonts glyphs are drawn from: for each face, the one Qt resolves the font to at its first
// size, and a copy of it at every other size. Qt makes a font engine for each size of a font,
// matching it through fontconfig each time, and shapes the one glyph through HarfBuzz; a raw
// font's copy at another size shares its face and settings, and is drawn from without shaping.
struct RawFonts
{
    QHash<QString, QRawFont> faces; // keyed on the font at size 1
    QHash<QString, QRawFont> sized; // keyed on the font
};

RawFonts &rawFonts()
{
    static RawFonts *fonts = [] {
        // Font engines go with the application, before the font library they come from.
        qAddPostRoutine([] {
            rawFonts().faces.clear();
            rawFonts().sized.clear();
        });
        return new RawFonts;
    }();
    return *fonts;
}

// Only the icon fonts as this file makes them (one face, no fallback to other fonts, a size in
// pixels); nothing for others. (A text font's glyph at a device ratio above 1 is placed otherwise
// as text.)
QRawFont rawFontOf(const QFont &font)
{
    if (!(font.styleStrategy() & QFont::NoFontMerging) || font.pixelSize() <= 0 || !qApp
        || !iconFamilies().contains(font.family()))
        return {};
    RawFonts &fonts = rawFonts();
    const QString key = font.key();
    if (const auto found = fonts.sized.constFind(key); found != fonts.sized.cend())
        return *found;
    QFont sizeOne(font);
    sizeOne.setPixelSize(1);
    const QString faceKey = sizeOne.key();
    QRawFont raw;
    if (const auto face = fonts.faces.constFind(faceKey); face != fonts.faces.cend()) {
        raw = *face;
        raw.setPixelSize(font.pixelSize());
    } else {
        raw = QRawFont::fromFont(font);
        if (raw.isValid())
            fonts.faces.insert(faceKey, raw);
    }
    if (raw.isValid())
        fonts.sized.insert(key, raw);
    return raw;
}

// Draws the glyph centred in the square as QPainter::drawText with Qt::AlignCenter places it: the
// line's leading (whole pixels) above its ascent and descent, the line centred in the height and
// its advance in the width. False when the font has no raw font.
bool drawRawGlyph(QPainter &painter, const QFont &font, char32_t glyph, int size)
{
    const QRawFont raw = rawFontOf(font);
    if (!raw.isValid())
        return false;
    const QList<quint32> indexes = raw.glyphIndexesForString(QString::fromUcs4(&glyph, 1));
    if (indexes.size() != 1)
        return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
    const qreal leading = qRound(raw.leading());
    const qreal height = leading + raw.ascent() + raw.descent();
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions({QPointF(0, 0)});
    painter.drawGlyphRun(QPointF((size - advances.at(0).x()) / 2, (size - height) / 2 + leading + raw.ascent()), run);
    return true;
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

FaceGlyph drawnGlyph(const QFont &font, char32_t glyph)
{
    struct StandIn
    {
        char32_t fontAwesome;
        char32_t material;
    };
    static constexpr StandIn standIns[] = {
        {Fa::VolumeXmark, Md::VolumeOff},   {Fa::UpRightFromSquare, Md::OpenInNew}, {Fa::BoxOpen, Md::Inventory2},
        {Fa::UserGear, Md::ManageAccounts}, {Fa::LayerGroup, Md::Layers},
    };
    for (const StandIn &standIn : standIns)
        if (glyph == standIn.fontAwesome && font.family() == fontAwesome(16).family())
            return {material(font.pixelSize()), standIn.material};
    return {font, glyph};
}

QPixmap glyphPixmap(const QFont &asked, char32_t askedGlyph, int size, const QColor &color, qreal ratio)
{
    const auto [font, glyph] = drawnGlyph(asked, askedGlyph);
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
    pixmap = PaintedMarks::clear(QSize(size, size), ratio);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(color);
        if (!drawRawGlyph(painter, font, glyph, size)) {
            painter.setFont(font);
            painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
        }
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

void personMark(QPainter *painter, const QRect &circle, qreal ratio)
{
    const int mark = circle.width() / 2;
    painter->drawPixmap(circle.left() + (circle.width() - mark) / 2, circle.top() + (circle.height() - mark) / 2,
                        glyphPixmap(fontAwesome(mark), Fa::User, mark, Theme::Primary, ratio));
}

} // namespace Icons
