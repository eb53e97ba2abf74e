// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_texts.h"

#include "util/store/boxes.h"
#include "model/country_model.h"
#include "util/text/country_match.h"
#include "util/text/tools_text.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/country_icon.h"
#include "generated/l10n.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr char32_t ContactWhatsAppGlyph = 0xF232;

// The flag of the number's country and, for a number on WhatsApp, the green mark after it.
QPixmap contactPhoneMarks(const ContactModel &c)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString digits = QString::number(c.number);
    const QString code = Tools::countryForNumber(digits, Tools::countryCodes(Boxes::countries().all()));
    const QPixmap flag = code.isEmpty() ? QPixmap() : Tools::countryFlag(code, 10, ratio);
    const QPixmap mark = c.wsReg ? Icons::glyphPixmap(Icons::fontAwesome(18, Icons::FaStyle::Brands),
                                                      ContactWhatsAppGlyph, 18, Theme::WhatsApp, ratio)
                                 : QPixmap();
    if (flag.isNull() && mark.isNull())
        return {};
    const QSizeF flagSize = flag.isNull() ? QSizeF() : flag.deviceIndependentSize();
    const QSizeF markSize = mark.isNull() ? QSizeF() : mark.deviceIndependentSize();
    const qreal gap = (!flag.isNull() && !mark.isNull()) ? 6 : 0;
    const QSizeF size(flagSize.width() + gap + markSize.width(), qMax(flagSize.height(), markSize.height()));
    QPixmap out((size * ratio).toSize());
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (!flag.isNull())
        p.drawPixmap(QPointF(0, (size.height() - flagSize.height()) / 2), flag);
    if (!mark.isNull())
        p.drawPixmap(QPointF(flagSize.width() + gap, (size.height() - markSize.height()) / 2), mark);
    return out;
}

} // namespace

namespace ContactTexts {

QString statueDesc(qint64 statue)
{
    switch (statue) {
    case 0:
        return S::c65();
    case 1:
        return S::c66();
    case 2:
        return S::c67();
    default:
        return QStringLiteral("unknown:%1").arg(statue);
    }
}

QString sourceText(qint64 source)
{
    switch (source) {
    case 0:
        return S::b20();
    case 1:
        return S::b21();
    case 2:
        return S::b22();
    default:
        return QString::number(source);
    }
}

QString categoryName(qint64 groupId)
{
    if (groupId <= 0)
        return {};
    const std::optional<ContactGroupModel> category = Boxes::contactCategories().find(groupId);
    return category ? category->name : QString();
}

QColor categoryColour(const QString &text)
{
    return QColor::fromRgba(Tools::hexStringToHexInt(text));
}

QString colourText(const QColor &colour)
{
    return QStringLiteral("%1").arg(colour.rgba(), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

Column<ContactModel> phoneColumn(int width)
{
    Column<ContactModel> column;
    column.label = &S::phone;
    column.value = [](const ContactModel &c) { return QVariant(QStringLiteral("+%1").arg(c.number)); };
    column.width = ColumnWidth::fixedAt(width);
    column.look = [](const ContactModel &c, int role) -> QVariant {
        if (role != Qt::DecorationRole)
            return {};
        const QPixmap marks = contactPhoneMarks(c);
        return marks.isNull() ? QVariant() : QVariant(marks);
    };
    return column;
}

Column<ContactModel> categoryColumn(int width)
{
    return Cols::text<ContactModel>(&S::cate, [](const ContactModel &c) { return categoryName(c.groupId); }, width);
}

} // namespace ContactTexts
