// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The body of a Business API message: what the composer and the template sender post, and what
// every stored WaMessage carries as JSON text in its `content`. Exactly one part is set by this
// program's writers; readers go by the part present, not by `type`.

struct WaMarktingParamResource
{
    std::optional<QString> id;
    std::optional<QString> link; // where the medium is fetched from
    std::optional<QString> caption;
    std::optional<QString> filename;

    MV_RECORD(WaMarktingParamResource, 0,
              MV_FIELD(id, "id", -1, Record::Strict),
              MV_FIELD(link, "link", -1, Record::Strict),
              MV_FIELD(caption, "caption", -1, Record::Strict),
              MV_FIELD(filename, "filename", -1, Record::Strict))
};

struct WaMarktingParams
{
    QString type; // text, image, video or document
    std::optional<QString> text;
    std::optional<WaMarktingParamResource> image;
    std::optional<WaMarktingParamResource> video;
    std::optional<WaMarktingParamResource> document;

    MV_RECORD(WaMarktingParams, 0,
              MV_FIELD(type, "type", -1, Record::Required | Record::Strict),
              MV_FIELD(text, "text", -1, Record::Strict),
              MV_FIELD(image, "image", -1, Record::Strict),
              MV_FIELD(video, "video", -1, Record::Strict),
              MV_FIELD(document, "document", -1, Record::Strict))
};

// One filled-in component of a template message: header, body or button.
struct WaMessageSendComponent
{
    QString type;
    QList<WaMarktingParams> parameters;

    MV_RECORD(WaMessageSendComponent, 0,
              MV_FIELD(type, "type", -1, Record::Required | Record::Strict),
              MV_FIELD(parameters, "parameters", -1, Record::Required | Record::Strict))
};

// The template sender's name for the component it builds; the same record and JSON.
using WaMarktingVal = WaMessageSendComponent;

struct WaMessageSendTemplate
{
    QString name;
    QString language;
    QList<WaMessageSendComponent> components;

    MV_RECORD(WaMessageSendTemplate, 0,
              MV_FIELD(name, "name", -1, Record::Required | Record::Strict),
              MV_FIELD(language, "language", -1, Record::Required | Record::Strict),
              MV_FIELD(components, "components", -1, Record::Required | Record::Strict))
};

struct WaMessageSendText
{
    QString body;

    MV_RECORD(WaMessageSendText, 0, MV_FIELD(body, "body", -1, Record::Required | Record::Strict))
};

struct WaMessageSend
{
    QString type; // text, image, video, document, audio or template
    std::optional<WaMessageSendTemplate> templ;
    std::optional<WaMessageSendText> text;
    std::optional<WaMarktingParamResource> image;
    std::optional<WaMarktingParamResource> video;
    std::optional<WaMarktingParamResource> document;
    std::optional<WaMarktingParamResource> audio;
    std::optional<WaMarktingParamResource> sticker; // only ever received

    MV_RECORD(WaMessageSend, 0,
              MV_FIELD(type, "type", -1, Record::Required | Record::Strict),
              MV_FIELD(templ, "template", -1, Record::Strict),
              MV_FIELD(text, "text", -1, Record::Strict),
              MV_FIELD(image, "image", -1, Record::Strict),
              MV_FIELD(video, "video", -1, Record::Strict),
              MV_FIELD(document, "document", -1, Record::Strict),
              MV_FIELD(audio, "audio", -1, Record::Strict),
              MV_FIELD(sticker, "sticker", -1, Record::Strict))

    static WaMessageSend ofText(const QString &body);
    // image: link and caption; video and document: link and an empty caption; audio: link alone.
    static WaMessageSend ofMedia(const QString &kind, const QString &link, const QString &caption = {});
    // Reads a stored message's `content`; none when it is not a readable body.
    static std::optional<WaMessageSend> readContent(const QString &content);
};

// The request both senders post to "/bus/wa_api/send/<account id>": the sender number's digits,
// the recipients' digits (no "+") and the body, in that key order.
struct WaSendRequest
{
    QString from;
    QStringList to;
    WaMessageSend body;

    MV_RECORD(WaSendRequest, 0,
              MV_FIELD(from, "from", -1, Record::Required | Record::Strict),
              MV_FIELD(to, "to", -1, Record::Required | Record::Strict),
              MV_FIELD(body, "body", -1, Record::Required | Record::Strict))
};

WaSendRequest waSendRequest(const QString &fromNumber, const QStringList &to, const WaMessageSend &body);
