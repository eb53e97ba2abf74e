// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "country_icon.h"

#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "model/country_model.h"
#include "util/store/boxes.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace Tools {
namespace {

// Public-domain flag pictures of the Debian package famfamfam-flag-png (scripts/install-deps).
const char *const FlagFolder = "/usr/share/flags/countries/16x11/";

} // namespace

// Draws a country's flag from a picture file and wraps it in a widget for a phone number. The
// number is matched to a country code, countryFlag() turns the code into a pixmap, and a null
// pixmap at any failed step ends as a widget of size 0.
QPixmap countryFlag(const QString &codeEn, int height, qreal ratio)
{
    const auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    // The code becomes part of a file name, so just two ASCII letters pass; this also keeps path
    // characters such as '/' and '.' out of it.
    if (height <= 0 || codeEn.size() != 2 || !letter(codeEn.at(0)) || !letter(codeEn.at(1)))
        return {};
    // Read as the PNG it is: asked to guess, the reader would first load every image-format
    // plug-in to ask each whether it knows the file.
    QImageReader reader(QString::fromLatin1(FlagFolder) + codeEn.toLower() + QStringLiteral(".png"), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage flag = reader.read();
    // A code without a picture file, or a file that cannot be read, ends here.
    if (flag.isNull())
        return {};
    const QSizeF size(height * 1.35, height);
    QPixmap pixmap = PaintedMarks::clear(size, ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size);
    painter.drawImage(area, flag);
    painter.setPen(QPen(Theme::FlagOutline, 0.2));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its line, so half of its 0.2 width falls outside the rectangle. The
    // inset of 0.1 keeps the whole stroke inside the picture.
    painter.drawRect(area.adjusted(0.1, 0.1, -0.1, -0.1));
    return pixmap;
}

QWidget *getCountryIcon(const QString &number, const QList<CountryCode> &countries, int height, QWidget *parent)
{
    // The label does not exist yet, so the pixel ratio comes from its parent, or is 1.0 without
    // one.
    const qreal ratio = parent ? parent->devicePixelRatioF() : 1.0;
    const QPixmap flag = countryFlag(countryForNumber(number, countries), height, ratio);
    if (flag.isNull()) {
        // Callers get a widget in this case too and can add it to a layout without a null test.
        auto *empty = new QWidget(parent);
        empty->setFixedSize(0, 0);
        return empty;
    }
    auto *view = new QLabel(parent);
    view->setPixmap(flag);
    view->setFixedSize(flag.deviceIndependentSize().toSize());
    return view;
}

QWidget *getCountryIcon(const QString &number, int height, QWidget *parent)
{
    return getCountryIcon(number, countryCodes(Boxes::countries().all()), height, parent);
}

} // namespace Tools
