// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_contact_ext.h"

#include "api/contact_calls.h"
#include "chat_icons.h"
#include "chat_pins.h"
#include "generated/l10n.h"
#include "kit/pick/contact_category_select.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/plain_tip.h"
#include "model/contact_group_model.h"
#include "model/country_model.h"
#include "model/topic.h"
#include "model/wa_message.h"
#include "util/net/media_address.h"
#include "util/store/boxes.h"
#include "util/store/settings_key.h"
#include "util/text/country_match.h"
#include "util/text/time_format.h"
#include "util/text/tools_text.h"
#include "websocket/ws_chat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <optional>

namespace AndroidContactExt {
namespace {

std::optional<ContactGroupModel> categoryOf(const ContactModel &contact)
{
    return Boxes::contactCategories().find(contact.groupId);
}

QWidget *emptyContactView(QWidget *parent)
{
    auto *view = new QWidget(parent);
    view->setFixedSize(0, 0);
    return view;
}

} // namespace

QString chatKey(const ContactModel &contact, qint64 device)
{
    return QString::number(device) + QLatin1Char(':') + QString::number(contact.number);
}

QString wsAvatarUrl(const ContactModel &contact)
{
    return Tools::wsNumberAvatarUrl(QString::number(contact.number));
}

QString countryCode(const ContactModel &contact)
{
    return Tools::countryForNumber(QString::number(contact.number), Tools::countryCodes(Boxes::countries().all()));
}

QPixmap countryFlag(const ContactModel &contact, int height, qreal ratio)
{
    const QString code = countryCode(contact);
    return code.isEmpty() ? QPixmap() : Tools::countryFlag(code, height, ratio);
}

QWidget *getCountryIcon(const ContactModel &contact, int height, QWidget *parent)
{
    return Tools::getCountryIcon(QString::number(contact.number), height, parent);
}

QString getCountryText(const ContactModel &contact)
{
    const QString code = countryCode(contact);
    if (code.isEmpty())
        return {};
    for (const CountryModel &c : Boxes::countries().all())
        if (c.codeEn.compare(code, Qt::CaseInsensitive) == 0)
            return c.nameEn + QLatin1Char('/') + c.nameCn;
    return {};
}

QString lastMsgTime(const ContactModel &contact, qint64 device, const Tools::Clock &clock)
{
    const Settings::Key<QStringList> list{Topic::conversation(chatKey(contact, device)), QStringList()};
    const QStringList entries = list.get();
    const auto newest = std::find_if(entries.begin(), entries.end(),
                                     [](const QString &e) { return !e.startsWith(WsChat::DatePrefix); });
    if (newest == entries.end())
        return {};
    QString key = *newest;
    key.remove(WsChat::DatePrefix);
    const std::optional<WsMessage> message = Boxes::messages().find(key);
    const qint64 time = message ? message->time.value_or(0) : 0;
    if (time == 0)
        return {};
    Tools::TimeText form;
    form.msgTime = true;
    return Tools::timestampToStr(time, form, clock);
}

QString statueDesc(const ContactModel &contact)
{
    // Read at each call, so a language switch shows at once.
    const QStringList table{S::c65(), S::c66(), S::c67()};
    if (contact.statue >= 0 && contact.statue < table.size())
        return table.at(contact.statue);
    return QStringLiteral("unknown:%1").arg(contact.statue);
}

QWidget *getMuteWidget(const ContactModel &contact, qint64 device, QWidget *parent)
{
    if (!WsChat::chatMute.get().contains(chatKey(contact, device)))
        return emptyContactView(parent);
    auto *view = new QWidget(parent);
    view->setObjectName(QStringLiteral("MuteMark"));
    auto *row = BoxLayout::row(view, {0, 0, 5, 0}, 0);
    row->addWidget(ChatIcons::label(Icons::Fa::VolumeXmark, 14, Theme::Muted, view));
    return view;
}

QString categoryName(const ContactModel &contact)
{
    const std::optional<ContactGroupModel> category = categoryOf(contact);
    return category ? category->name : QString();
}

QColor categoryColour(const ContactModel &contact)
{
    const std::optional<ContactGroupModel> category = categoryOf(contact);
    return QColor::fromRgba(Tools::hexStringToHexInt(category ? category->color : QString()));
}

QPixmap categoryIcon(const ContactModel &contact, int size, qreal ratio)
{
    const std::optional<ContactGroupModel> category = categoryOf(contact);
    if (!category)
        return {};
    return Icons::glyphPixmap(Icons::fontAwesome(size), Icons::Fa::Tag, size,
                              QColor::fromRgba(Tools::hexStringToHexInt(category->color)), ratio);
}

QWidget *getCategoryWidget(const ContactModel &contact, QWidget *parent)
{
    const std::optional<ContactGroupModel> category = categoryOf(contact);
    if (!category)
        return emptyContactView(parent);
    auto *mark = new QLabel(parent);
    mark->setObjectName(QStringLiteral("CategoryMark"));
    mark->setPixmap(categoryIcon(contact, 18, mark->devicePixelRatioF()));
    mark->setToolTip(PlainTip::of(category->name));
    return mark;
}

QWidget *getCategoryBigWidget(const ContactModel &contact, QWidget *parent)
{
    const std::optional<ContactGroupModel> category = categoryOf(contact);
    if (!category)
        return emptyContactView(parent);
    auto *chip = new QWidget(parent);
    chip->setObjectName(QStringLiteral("CategoryChip"));
    auto *row = BoxLayout::row(chip, {6, 2, 10, 2}, 6);
    auto *mark = new QLabel(chip);
    mark->setPixmap(categoryIcon(contact, 18, chip->devicePixelRatioF()));
    auto *name = new QLabel(chip);
    name->setObjectName(QStringLiteral("CategoryName")); // the style sheet sizes it; it is cut in that size
    name->ensurePolished();
    name->setTextFormat(Qt::PlainText);
    name->setToolTip(PlainTip::of(category->name));
    name->setText(name->fontMetrics().elidedText(category->name, Qt::ElideRight, 180));
    row->addWidget(mark);
    row->addWidget(name, 1);
    return chip;
}

void toggleMute(const ContactModel &contact, qint64 device)
{
    const QString key = chatKey(contact, device);
    QStringList muted = WsChat::chatMute.get();
    if (muted.contains(key))
        muted.removeAll(key);
    else
        muted.append(key);
    WsChat::chatMute.set(muted);
    WsChat::noticeContactChange(key);
}

void togglePin(const ContactModel &contact, qint64 device)
{
    ChatPins::togglePin(chatKey(contact, device));
}

QWidget *getPinDecoration(const ContactModel &contact, qint64 device, QWidget *card)
{
    return new ChatPins::PinRibbon(chatKey(contact, device), card);
}

QCoro::Task<> changeCategory(ContactModel contact, qint64 device, QWidget *context)
{
    const QPointer<QWidget> where(context);
    const std::optional<qint64> chosen = co_await ContactCategorySelectPage::ask(context, contact.groupId);
    if (!chosen)
        co_return;
    const qint64 category = *chosen;
    const QList<qint64> ids{contact.id};
    const QString key = chatKey(contact, device);
    const auto move = [category, ids, key]() -> QCoro::Task<ApiResult> {
        const ApiResult result = co_await ContactGroupApi::apiContactUpdateGroup(category, ids);
        if (result.ok && co_await Boxes::contacts().whenOpen()) {
            if (std::optional<ContactModel> stored = Boxes::contacts().find(key)) {
                stored->groupId = category;
                Boxes::contacts().put(key, *stored);
            }
        }
        co_return result;
    };
    CallToast::Options options;
    options.overlay = false;
    co_await CallToast::run(where.data(), move, options);
}

} // namespace AndroidContactExt
