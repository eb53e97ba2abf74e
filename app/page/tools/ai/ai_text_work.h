// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "ai_run_results.h"
#include "tool_notice.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

// What an AI text tool knows and does, without a window: its kind (a product introduction,
// selling points, a rewrite or a new text), the choices its form makes beside the typed fields
// (the contents an introduction covers, the style and the mode of a rewrite), the prompt they
// give, the results (the answers' texts) with their ticks and a run that sends the prompt as many
// times as asked, one request after the other. Every call that waits finds the object gone when it
// was deleted meanwhile and does nothing more.
class AiTextWork : public AiRunResults
{
    Q_OBJECT
public:
    enum class Kind { ProductDesc, ProductSale, TextChange };
    // What the form's typed fields say, as typed.
    struct Fields
    {
        QString name;                  // the product's name
        QHash<QString, QString> texts; // the text fields by their key ("productFun", "aiContent", ...)
        QString wordCount;
        QString count; // "Generate number"
        QString requirement;
    };

    explicit AiTextWork(Kind kind, QObject *parent = nullptr);
    ~AiTextWork() override;

    Kind kind() const { return m_kind; }

    // The contents an introduction covers, in the order ticked.
    const QStringList &contents() const { return m_contents; }
    void setContents(const QStringList &contents) { m_contents = contents; }
    QString style() const { return m_style; }
    void setStyle(const QString &style) { m_style = style; }
    // 0 rewrites, 1 creates.
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

    // The system text and the prompt the form gives.
    QString systemText() const;
    QString prompt(const Fields &fields) const;
    // Why a run cannot start: an introduction needs the product's name and at least one content.
    std::optional<ToolNotice> refusal(const Fields &fields) const;

    // The ticked texts joined by the separator of alternative texts.
    QString tickedText() const;

    // Starts afresh with no results and sends the prompt "Generate number" times, adding each
    // answer as it arrives (ticked). What to tell the operator: the refusal, or the failure that
    // ends the run; none when it ran through, when a run already goes on (nothing sent) or when
    // the object was deleted meanwhile.
    QCoro::Task<std::optional<ToolNotice>> run(Fields fields);

private:
    Kind m_kind;
    QStringList m_contents;
    QString m_style;
    int m_mode = 0;
};
