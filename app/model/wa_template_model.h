// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

// The components of a Business API message template, as the provider's template format writes
// them: a header, a body, a footer and the buttons. They live only in memory: a template keeps
// them as the JSON text of its `components`. Texts take only texts, lists only lists.

struct WaMarktingHeadExample
{
    std::optional<QStringList> headerHandle; // a media header's sample file
    std::optional<QStringList> headerText;   // a text header's sample value of {{1}}
    std::optional<QStringList> headerUrl;

    MV_RECORD(WaMarktingHeadExample, 0,
              MV_FIELD(headerHandle, "header_handle", -1, Record::Strict),
              MV_FIELD(headerText, "header_text", -1, Record::Strict),
              MV_FIELD(headerUrl, "header_url", -1, Record::Strict))
};

struct WaMarktingHead
{
    QString type = QStringLiteral("HEADER");
    QString format; // text, image, video, document or location (the provider writes them in capitals)
    std::optional<QString> text;
    std::optional<WaMarktingHeadExample> example;

    MV_RECORD(WaMarktingHead, 0,
              MV_FIELD(type, "type", -1, Record::Required | Record::Strict),
              MV_FIELD(format, "format", -1, Record::Required | Record::Strict),
              MV_FIELD(text, "text", -1, Record::Strict),
              MV_FIELD(example, "example", -1, Record::Strict))
};

// Only the first row is used: its i-th value is the sample of {{i}}.
struct WaMarktingBodyExample
{
    std::optional<QList<QStringList>> bodyText;

    MV_RECORD(WaMarktingBodyExample, 0, MV_FIELD(bodyText, "body_text", -1, Record::Strict))
};

struct WaMarktingBody
{
    QString type = QStringLiteral("BODY");
    QString text;
    std::optional<WaMarktingBodyExample> example;

    MV_RECORD(WaMarktingBody, 0,
              MV_FIELD(type, "type", -1, Record::Required | Record::Strict),
              MV_FIELD(text, "text", -1, Record::Required | Record::Strict),
              MV_FIELD(example, "example", -1, Record::Strict))
};

struct WaMarktingFooter
{
    QString type = QStringLiteral("FOOTER");
    QString text;

    MV_RECORD(WaMarktingFooter, 0,
              MV_FIELD(type, "type", -1, Record::Required | Record::Strict),
              MV_FIELD(text, "text", -1, Record::Required | Record::Strict))
};

struct WaMarktingButton
{
    QString type; // QUICK_REPLY, URL or PHONE_NUMBER
    QString text;
    std::optional<QString> url;
    std::optional<QString> phoneNumber;
    std::optional<QStringList> example;

    MV_RECORD(WaMarktingButton, 0,
              MV_FIELD(type, "type", -1, Record::Required | Record::Strict),
              MV_FIELD(text, "text", -1, Record::Required | Record::Strict),
              MV_FIELD(url, "url", -1, Record::Strict),
              MV_FIELD(phoneNumber, "phone_number", -1, Record::Strict),
              MV_FIELD(example, "example", -1, Record::Strict))
};

struct WaMarktingButtons
{
    QString type = QStringLiteral("BUTTONS");
    QList<WaMarktingButton> buttons;

    MV_RECORD(WaMarktingButtons, 0,
              MV_FIELD(type, "type", -1, Record::Required | Record::Strict),
              MV_FIELD(buttons, "buttons", -1, Record::Required | Record::Strict))
};

// A template's components read from its `components` text.
struct WaTemplateComponents
{
    std::optional<WaMarktingHead> header;
    WaMarktingBody body;
    std::optional<WaMarktingFooter> footer;
    std::optional<WaMarktingButtons> buttons;

    // Each element goes by its exact upper-case `type`; others are skipped, a later one of a type
    // replaces an earlier one. Throws Record::RecordError on text that is not a JSON list or on an
    // element that cannot be read.
    static WaTemplateComponents read(const QString &componentsText);
    // Header (when present), body, footer (when present), buttons (when present), in that order.
    QByteArray writeText() const;
    QJsonArray write() const;
};

namespace WaMarktingBodyExt {
// The text with {{1}}, {{2}}, … replaced by the first example row's values, in rising order.
QString getExampleContent(const WaMarktingBody &body);
} // namespace WaMarktingBodyExt

namespace WaMarktingHeadExt {
// The text with every {{1}} replaced by the first sample value (nothing when there is none).
QString getFontExampleContent(const WaMarktingHead &head);
// Whether the header's format is the kind named, in any letter case.
bool isFormat(const WaMarktingHead &head, const QString &kind);
} // namespace WaMarktingHeadExt

namespace WaMarktingButtonsExt {
// The buttons a preview shows: at most the first three.
QList<WaMarktingButton> shownButtons(const WaMarktingButtons &buttons);
} // namespace WaMarktingButtonsExt
