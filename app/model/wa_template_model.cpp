// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_template_model.h"

#include "record_json_text.h"

#include <QJsonDocument>
#include <QJsonObject>

WaTemplateComponents WaTemplateComponents::read(const QString &componentsText)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(componentsText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw Record::RecordError(QStringLiteral("template components: not a JSON list"));
    WaTemplateComponents out;
    for (const QJsonValue &element : doc.array()) {
        if (!element.isObject())
            throw Record::RecordError(QStringLiteral("template components: an element is not an object"));
        const QJsonObject object = element.toObject();
        const QJsonValue type = object.value(QStringLiteral("type"));
        if (!type.isString())
            throw Record::RecordError(QStringLiteral("template components: an element has no type"));
        const QString kind = type.toString();
        if (kind == QLatin1String("HEADER"))
            out.header = Record::fromJson<WaMarktingHead>(object);
        else if (kind == QLatin1String("BODY"))
            out.body = Record::fromJson<WaMarktingBody>(object);
        else if (kind == QLatin1String("FOOTER"))
            out.footer = Record::fromJson<WaMarktingFooter>(object);
        else if (kind == QLatin1String("BUTTONS"))
            out.buttons = Record::fromJson<WaMarktingButtons>(object);
    }
    return out;
}

QByteArray WaTemplateComponents::writeText() const
{
    QByteArray out = "[";
    const auto add = [&out](const QByteArray &element) {
        if (out.size() > 1)
            out += ',';
        out += element;
    };
    if (header)
        add(Record::toJsonText(*header));
    add(Record::toJsonText(body));
    if (footer)
        add(Record::toJsonText(*footer));
    if (buttons)
        add(Record::toJsonText(*buttons));
    return out + ']';
}

QJsonArray WaTemplateComponents::write() const
{
    return QJsonDocument::fromJson(writeText()).array();
}

namespace WaMarktingBodyExt {

QString getExampleContent(const WaMarktingBody &body)
{
    QString text = body.text;
    if (!body.example || !body.example->bodyText || body.example->bodyText->isEmpty())
        return text;
    const QStringList &row = body.example->bodyText->first();
    for (int i = 0; i < row.size(); ++i)
        text.replace(QStringLiteral("{{%1}}").arg(i + 1), row.at(i));
    return text;
}

} // namespace WaMarktingBodyExt

namespace WaMarktingHeadExt {

QString getFontExampleContent(const WaMarktingHead &head)
{
    QString value;
    if (head.example && head.example->headerText && !head.example->headerText->isEmpty())
        value = head.example->headerText->first();
    return head.text.value_or(QString()).replace(QStringLiteral("{{1}}"), value);
}

bool isFormat(const WaMarktingHead &head, const QString &kind)
{
    return head.format.compare(kind, Qt::CaseInsensitive) == 0;
}

} // namespace WaMarktingHeadExt

namespace WaMarktingButtonsExt {

QList<WaMarktingButton> shownButtons(const WaMarktingButtons &buttons)
{
    return buttons.buttons.mid(0, 3);
}

} // namespace WaMarktingButtonsExt
