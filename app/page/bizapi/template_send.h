// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_api_model.h"
#include "model/wa_message_send.h"
#include "model/wa_template_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the template sender makes of the recipient text: one number a line (also "||"), the "+"
// and the blanks of its writing dropped, each number once in the order first given. A line that
// is then not all digits is no number: it is refused and named, never sent.
struct WaRecipients
{
    QStringList numbers;
    QStringList refused; // the lines as typed, trimmed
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
