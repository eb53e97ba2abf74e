// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_message_send.h"

#include "record_json_text.h"

#include <QJsonArray>
#include <QJsonObject>

WaMessageSend WaMessageSend::ofText(const QString &body)
{
    WaMessageSend m;
    m.type = QStringLiteral("text");
    m.text = WaMessageSendText{body};
    return m;
}

WaMessageSend WaMessageSend::ofMedia(const QString &kind, const QString &link, const QString &caption)
{
    WaMessageSend m;
    m.type = kind;
    WaMarktingParamResource resource;
    resource.link = link;
    if (kind == QLatin1String("image"))
        resource.caption = caption;
    else if (kind != QLatin1String("audio"))
        resource.caption = QString();
    if (kind == QLatin1String("image"))
        m.image = resource;
    else if (kind == QLatin1String("video"))
        m.video = resource;
    else if (kind == QLatin1String("document"))
        m.document = resource;
    else
        m.audio = resource;
    return m;
}

std::optional<WaMessageSend> WaMessageSend::readContent(const QString &content)
{
    return Record::fromJsonText<WaMessageSend>(content);
}

WaSendRequest waSendRequest(const QString &fromNumber, const QStringList &to, const WaMessageSend &body)
{
    return {fromNumber, to, body};
}
