// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_texts.h"

#include "generated/l10n.h"
#include "kit/chat/android_contact_ext.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/country_icon.h"
#include "model/contact_group_model.h"
#include "model/country_model.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/country_match.h"
#include "util/text/tools_text.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace {

// The flag of the number's country, drawn before the number.
QPixmap contactFlag(const ContactModel &c)
{
    return AndroidContactExt::countryFlag(c, 10, qApp ? qApp->devicePixelRatio() : 1.0);
}

// For a number on WhatsApp, the green mark drawn right behind the number.
QPixmap contactWhatsAppMark(const ContactModel &c)
{
    if (!c.wsReg)
        return {};
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    return Icons::glyphPixmap(Icons::fontAwesome(18, Icons::FaStyle::Brands), Icons::Brand::WhatsApp, 18,
                              Theme::WhatsApp, ratio);
}

} // namespace

namespace ContactTexts {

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

std::optional<ContactModel> typedContact(const std::optional<ContactModel> &contact, const QString &name,
                                         const QString &number)
{
    const qint64 digits = wholeNumber(number).value_or(0);
    if (name.isEmpty() || digits == 0)
        return std::nullopt;
    // A copy is sent: a failed save leaves the caller's record as it was.
    ContactModel sent = contact.value_or(ContactModel{});
    if (!contact)
        sent.uid = Settings::userId();
    sent.name = name;
    sent.number = digits;
    return sent;
}

Column<ContactModel> phoneColumn(int width)
{
    Column<ContactModel> column;
    column.label = &S::phone;
    column.value = [](const ContactModel &c) { return QVariant(QStringLiteral("+%1").arg(c.number)); };
    column.width = ColumnWidth::fixedAt(width);
    column.look = [](const ContactModel &c, int role) -> QVariant {
        QPixmap picture;
        if (role == Qt::DecorationRole)
            picture = contactFlag(c);
        else if (role == SysTableModel::MarkRole)
            picture = contactWhatsAppMark(c);
        return picture.isNull() ? QVariant() : QVariant(picture);
    };
    return column;
}

Column<ContactModel> categoryColumn(int width)
{
    Column<ContactModel> column =
        Cols::text<ContactModel>(&S::cate, [](const ContactModel &c) { return AndroidContactExt::categoryName(c); }, width);
    column.look = [](const ContactModel &c, int role) -> QVariant {
        if (role == Qt::ToolTipRole) {
            const QString name = AndroidContactExt::categoryName(c);
            return name.isEmpty() ? QVariant() : QVariant(name);
        }
        if (role != Qt::DecorationRole)
            return {};
        const QPixmap mark = AndroidContactExt::categoryIcon(c, 18, qApp ? qApp->devicePixelRatio() : 1.0);
        return mark.isNull() ? QVariant() : QVariant(mark);
    };
    return column;
}

} // namespace ContactTexts
