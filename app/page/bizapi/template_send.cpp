// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "template_send.h"

#include <QRegularExpression>

WaRecipients parseWaRecipients(const QString &text)
{
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("||")).replace(QLatin1Char('\n'), QStringLiteral("||"));
    WaRecipients out;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (const QString &piece : joined.split(QStringLiteral("||"))) {
        if (piece.trimmed().isEmpty())
            continue;
        QString number = piece;
        number.remove(QLatin1Char('+'));
        number.remove(QRegularExpression(QStringLiteral("\\s")));
        if (!digits.match(number).hasMatch()) {
            if (!out.refused.contains(piece.trimmed()))
                out.refused << piece.trimmed();
            continue;
        }
        if (!out.numbers.contains(number))
            out.numbers << number;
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
