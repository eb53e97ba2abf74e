// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_template_content.h"

#include "generated/l10n.h"
#include "model/login_model.h"
#include "model/wa_message_ext.h"
#include "util/store/settings_records.h"
#include "util/text/vcard.h"

#include <QMimeDatabase>

namespace WsTemplateContent {

const QList<Kind> &kinds()
{
    static const QList<Kind> table = {
        {0, &S::d15, "WsMessageConversationPage"}, {1, &S::d16, "WsMessageImgPage"},
        {2, &S::d17, "WsMessageContactsPage"},     {5, &S::d18, "WsMessageDocPage"},
        {Advanced, nullptr, "WsMessageAdvPage"},
    };
    return table;
}

const Kind *kindOf(qint64 code)
{
    for (const Kind &kind : kinds())
        if (kind.code == code)
            return &kind;
    return nullptr;
}

WsMessage newMessage()
{
    WsMessage message = WsMessageExt::make(WsKind::Text);
    message.time.reset();
    return message;
}

QString contentText(const WsMessage &message)
{
    return WsMessageExt::toJsonText(message);
}

std::optional<WsMessage> readMessage(const QString &text)
{
    return WsMessageExt::parse(text);
}

WsMessage openContent(const QString &content)
{
    return readMessage(content).value_or(newMessage());
}

void setText(WsMessage &message, const QString &text)
{
    message.mtype = WsKind::Text;
    message.conversation = WsMessageConversation{text};
}

void setImage(WsMessage &message, const WsMessageImage &image)
{
    message.mtype = WsKind::Image;
    message.image = image;
}

void setDocument(WsMessage &message, const WsMessageDocument &document)
{
    message.mtype = WsKind::Document;
    message.document = document;
}

void setContact(WsMessage &message, const WsMessageContactItem &contact)
{
    message.mtype = WsKind::Contact;
    message.contact = WsMessageContact{contact};
}

WsMessageImage imageOf(const WsMessage &message)
{
    if (message.image)
        return *message.image;
    WsMessageImage image;
    image.caption = QString();
    return image;
}

WsMessageDocument documentOf(const WsMessage &message)
{
    if (message.document)
        return *message.document;
    WsMessageDocument document;
    document.fileName = QString();
    document.caption = QString();
    return document;
}

WsMessageContactItem contactOf(const WsMessage &message)
{
    return message.contact ? message.contact->contacts : WsMessageContactItem{};
}

namespace {

bool digitsOnly(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return !text.isEmpty();
}

void append(WsMessageContactItem &part, const QString &displayName, const Tools::ContactCard &card)
{
    part.contacts.append(WsMessageContactDetail{Tools::genVcard(card), displayName});
    part.displayName = part.contacts.first().displayName;
}

} // namespace

AddResult addContact(WsMessageContactItem &part, const ContactInput &input)
{
    if (input.nickname.trimmed().isEmpty() || input.company.trimmed().isEmpty() || input.number.trimmed().isEmpty())
        return AddResult::Missing;
    // The card writer groups the number's digits: letters or too few digits make no card.
    const QString number = input.number.trimmed();
    if (!digitsOnly(number) || number.size() < ShortestNumber)
        return AddResult::BadNumber;
    append(part, input.nickname,
           {input.nickname, input.company, number, input.lastName, input.firstName});
    return AddResult::Added;
}

QStringList importCards(WsMessageContactItem &part, const QList<WhatsappCardModel> &cards)
{
    QStringList skipped;
    for (const WhatsappCardModel &card : cards) {
        const QString number = QString::number(card.number);
        if (card.number <= 0 || number.size() < ShortestNumber) {
            skipped << card.nickname;
            continue;
        }
        append(part, card.nickname, {card.nickname, card.org, number, QString(), QString()});
    }
    return skipped;
}

void removeContact(WsMessageContactItem &part, const QString &vcard)
{
    part.contacts.removeIf([&vcard](const WsMessageContactDetail &entry) { return entry.vcard == vcard; });
}

std::optional<ContactRow> contactRow(const WsMessageContactDetail &entry)
{
    const std::optional<Tools::ContactCard> card = Tools::parseVcard(entry.vcard);
    if (!card)
        return std::nullopt;
    // The family and given names with the full name behind them, blanks and all: a card with
    // neither name still shows the blank between them before the bracket.
    const QString title = card->familyName + QLatin1Char(' ') + card->givenName + QStringLiteral(" (") + card->fullName
                          + QLatin1Char(')');
    return ContactRow{title, S::a18(card->organisation, card->phone)};
}

QString uploadUrl(const QString &path)
{
    const QString base = Settings::user.find().value_or(LoginModel{}).staticUrl;
    return base + QStringLiteral("/upload/") + path;
}

QString mimeTypeOf(const QString &path)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == name.size() - 1)
        return {};
    static const QMimeDatabase mimes;
    const QMimeType type =
        mimes.mimeTypeForFile(QStringLiteral("file.") + name.mid(dot + 1).toLower(), QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

QString digestOf(const QString &url, bool cutAtDot)
{
    QString key = url.section(QLatin1Char('/'), -1).section(QLatin1Char('_'), 0, 0);
    if (cutAtDot)
        key = key.section(QLatin1Char('.'), 0, 0);
    return key;
}

} // namespace WsTemplateContent
