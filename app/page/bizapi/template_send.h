// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_api_model.h"
#include "model/wa_message_send.h"
#include "model/wa_template_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the template sender makes of the recipient text: one number a line (lines end at a line
// feed, a carriage return or both, and "||" separates too), the "+" of its writing dropped, each
// number once in the order first given. Blanks inside a line group the digits of one number,
// unless every blank-separated part has at least WaRecipientMinDigits digits: then each part is a
// number of its own. A line that is not all digits, and a number of more than
// WaRecipientMaxDigits digits (the most an international number has), is refused and named, never
// sent.
inline constexpr qsizetype WaRecipientMinDigits = 7;
inline constexpr qsizetype WaRecipientMaxDigits = 15;
struct WaRecipients
{
    QStringList numbers;
    QStringList refused; // the lines as typed, trimmed (for a line of several numbers, the number)
};
WaRecipients parseWaRecipients(const QString &text);

// The send-time values of a chosen template: the components read from its definition and the
// values the operator fills in for them.
struct WaTemplateFill
{
    WaTemplateComponents components;
    std::optional<WaMarktingVal> header; // a text header with a sample, or a medium header
    std::optional<WaMarktingVal> body;   // one text per body variable
    std::optional<WaMarktingVal> button; // a URL button with {{1}}

    // Reads the template's components (Record::RecordError when they cannot be read).
    static WaTemplateFill of(const WaTemplate &templ);
    int bodyVariables() const { return body ? int(body->parameters.size()) : 0; }
    bool headerIsMedium() const;
    void setHeader(const QString &text);
    // An emptied caption takes the caption away.
    void setCaption(const QString &text);
    void setBodyVariable(int index, const QString &text);
    void setButton(const QString &text);
    // Names the 1-based body variables still empty.
    QList<int> emptyBodyVariables() const;

    WaMessageSend message(const WaTemplate &templ) const;
};
