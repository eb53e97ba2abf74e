// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "template_send.h"

#include <QRegularExpression>

#include <algorithm>

WaRecipients parseWaRecipients(const QString &text)
{
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("||"))
        .replace(QLatin1Char('\r'), QStringLiteral("||"))
        .replace(QLatin1Char('\n'), QStringLiteral("||"));
    WaRecipients out;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const auto refuse = [&out](const QString &piece) {
        if (!out.refused.contains(piece))
            out.refused << piece;
    };
    const auto take = [&out](const QString &number) {
        if (!out.numbers.contains(number))
            out.numbers << number;
    };
    for (const QString &piece : joined.split(QStringLiteral("||"))) {
        const QString line = piece.trimmed();
        if (line.isEmpty())
            continue;
        QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
        for (QString &part : parts)
            part.remove(QLatin1Char('+'));
        const bool digitsOnly = std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
            return !part.isEmpty() && std::all_of(part.cbegin(), part.cend(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            });
        });
        if (!digitsOnly) {
            refuse(line);
            continue;
        }
        // Blanks inside a line either group the digits of one number ("+44 7700 900123") or stand
        // between numbers ("15555550180 15555550181"): when every part is long enough to be a
        // number by itself, each is one.
        const bool several = parts.size() > 1 && std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
                                 return part.size() >= WaRecipientMinDigits;
                             });
        const QStringList numbers = several ? parts : QStringList{parts.join(QString())};
        for (const QString &number : numbers) {
            if (number.size() > WaRecipientMaxDigits)
                refuse(several ? number : line);
            else
                take(number);
        }
    }
    return out;
}

namespace {

WaMarktingParams textParam(const QString &text = {})
{
    WaMarktingParams p;
    p.type = QStringLiteral("text");
    p.text = text;
    return p;
}

const QStringList MediaKinds = {QStringLiteral("image"), QStringLiteral("video"), QStringLiteral("document")};

} // namespace

WaTemplateFill WaTemplateFill::of(const WaTemplate &templ)
{
    WaTemplateFill fill;
    fill.components = WaTemplateComponents::read(templ.components);
    const WaTemplateComponents &c = fill.components;
    if (c.header) {
        const QString kind = c.header->format.toLower();
        if (kind == QLatin1String("text") && c.header->example) {
            fill.header = WaMarktingVal{QStringLiteral("header"), {textParam()}};
        } else if (MediaKinds.contains(kind)) {
            WaMarktingParams p;
            p.type = kind;
            WaMarktingParamResource resource;
            resource.link = QString();
            if (kind == QLatin1String("image"))
                p.image = resource;
            else if (kind == QLatin1String("video"))
                p.video = resource;
            else
                p.document = resource;
            fill.header = WaMarktingVal{QStringLiteral("header"), {p}};
        }
    }
    if (c.body.example && c.body.example->bodyText && !c.body.example->bodyText->isEmpty()) {
        WaMarktingVal body{QStringLiteral("body"), {}};
        for (qsizetype i = 0; i < c.body.example->bodyText->first().size(); ++i)
            body.parameters << textParam();
        fill.body = body;
    }
    if (c.buttons)
        for (const WaMarktingButton &b : c.buttons->buttons)
            if (b.url && b.url->contains(QLatin1String("{{1}}"))) {
                fill.button = WaMarktingVal{QStringLiteral("button"), {textParam()}};
                break;
            }
    return fill;
}

bool WaTemplateFill::headerIsMedium() const
{
    return header && MediaKinds.contains(header->parameters.first().type);
}

static std::optional<WaMarktingParamResource> *mediumOf(WaMarktingParams &p)
{
    if (p.type == QLatin1String("image"))
        return &p.image;
    if (p.type == QLatin1String("video"))
        return &p.video;
    if (p.type == QLatin1String("document"))
        return &p.document;
    return nullptr;
}

void WaTemplateFill::setHeader(const QString &text)
{
    if (!header)
        return;
    WaMarktingParams &p = header->parameters.first();
    if (auto *medium = mediumOf(p))
        (*medium)->link = text;
    else
        p.text = text;
}

void WaTemplateFill::setCaption(const QString &text)
{
    if (!header)
        return;
    if (auto *medium = mediumOf(header->parameters.first()))
        (*medium)->caption = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

void WaTemplateFill::setBodyVariable(int index, const QString &text)
{
    if (body && index >= 0 && index < body->parameters.size())
        body->parameters[index].text = text;
}

void WaTemplateFill::setButton(const QString &text)
{
    if (button)
        button->parameters.first().text = text;
}

QList<int> WaTemplateFill::emptyBodyVariables() const
{
    QList<int> empty;
    if (body)
        for (int i = 0; i < body->parameters.size(); ++i)
            if (body->parameters.at(i).text.value_or(QString()).trimmed().isEmpty())
                empty << i + 1;
    return empty;
}

WaMessageSend WaTemplateFill::message(const WaTemplate &templ) const
{
    WaMessageSend m;
    m.type = QStringLiteral("template");
    WaMessageSendTemplate t{templ.name, templ.lang, {}};
    for (const auto &value : {header, body, button})
        if (value)
            t.components << *value;
    m.templ = t;
    return m;
}
