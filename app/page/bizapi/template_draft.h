// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_template_model.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A message template being composed: the texts of the builder's form and the components they
// make, rebuilt after every change. Widget-free, so the form's rules are tested on their own.
struct WaTemplateLanguage
{
    const char *code;
    const char *english;
    const char *chinese;
};
// The 71 template languages in the provider's order; row 14 is English.
const QList<WaTemplateLanguage> &waTemplateLanguages();
// "<Chinese>-<English>", as the picker shows a row.
QString waTemplateLanguageLabel(int row);

class WaTemplateDraft
{
public:
    static constexpr int EnglishRow = 14;
    static constexpr int FooterLimit = 60;

    QString name;
    int languageIndex = EnglishRow;
    QString headerKind;                      // empty: none; "font": text; "material": a medium
    QString headerText;
    QString headerExample;
    QString mediaKind = QStringLiteral("image"); // image, video, document or location
    QString mediaExample;
    QString footer;
    QString buttonKind;                      // empty: none; "QUICK_REPLY" or "ACTION"
    QStringList quickReplies{QString()};
    QList<QPair<QString, QString>> phones{{QString(), QString()}}; // (text, number)
    QList<QPair<QString, QString>> urls{{QString(), QString()}};   // (text, address)

    const QString &bodyText() const { return m_body; }
    const QStringList &bodyExamples() const { return m_examples; }
    // The body as typed. A variable whose placeholder is no longer whole goes with the rest of its
    // placeholder and its sample; the others are numbered 1, 2, … again in their order, each keeping
    // its sample, so the numbers never leave a gap. Answers the text the field should show.
    QString setBodyText(const QString &text);
    void setBodyExample(int index, const QString &value);
    // Appends "{{n+1}}" to the body and an empty sample for it.
    void addBodyVariable();

    // The fields that may hold the one variable {{1}}: a "{" typed while no whole {{1}} is there
    // goes, and so does what is left of a {{1}} broken by an erasure.
    static QString singleVariable(const QString &text);

    std::optional<WaMarktingHead> header() const;
    WaMarktingBody body() const;
    std::optional<WaMarktingFooter> footerComponent() const;
    // None without a kind, and none when no row is complete.
    std::optional<WaMarktingButtons> buttons() const;
    WaTemplateComponents components() const;

    // The code of the chosen language, as the submission names it ("en").
    QString languageCode() const;
    // Whether the submission may go: a name and a body text.
    bool complete() const { return !name.isEmpty() && !m_body.isEmpty(); }
    // The submission's body: name, language, category and the components.
    QJsonObject request(const QString &category) const;

private:
    QString m_body;
    QStringList m_examples;
};
