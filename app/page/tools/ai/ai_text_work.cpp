// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_text_work.h"

#include "ai_text_prompts.h"
#include "api/ai_service.h"
#include "util/log/logger.h"

#include <generated/l10n.h>

// Starting with the first style gives textChange a style even when the form never sets one.
AiTextWork::AiTextWork(Kind kind, QObject *parent)
    : AiRunResults(parent)
    , m_kind(kind)
    , m_style(AiTextPrompts::styles().first())
{
}

AiTextWork::~AiTextWork() = default;

QString AiTextWork::systemText() const
{
    // There is no default label, so a compiler can warn about a new kind without a case; such a
    // kind would get the texts of TextChange.
    switch (m_kind) {
    case Kind::ProductDesc:
        return AiTextPrompts::productDescSystem();
    case Kind::ProductSale:
        return AiTextPrompts::productSaleSystem();
    case Kind::TextChange:
        break;
    }
    return AiTextPrompts::textChangeSystem(m_mode);
}

QString AiTextWork::prompt(const Fields &fields) const
{
    // A key that the form did not fill gives an empty string and no error, so the keys here must
    // match the form's exactly.
    const auto text = [&](const char *key) { return fields.texts.value(QLatin1String(key)); };
    switch (m_kind) {
    case Kind::ProductDesc:
        // The values fill ProductSheet by position. Nearly all are strings, so the compiler would
        // not notice two of them swapped.
        return AiTextPrompts::productDesc({fields.name, text("productFun"), text("productGoodAt"), text("customeFace"),
                                           text("productProblem"), m_contents, fields.wordCount, fields.requirement});
    case Kind::ProductSale:
        return AiTextPrompts::productSale(text("productIntroGood"), fields.wordCount, fields.requirement);
    case Kind::TextChange:
        break;
    }
    return AiTextPrompts::textChange(m_mode, text("aiContent"), m_style, fields.wordCount, fields.requirement);
}

std::optional<ToolNotice> AiTextWork::refusal(const Fields &fields) const
{
    if (m_kind == Kind::ProductDesc && (fields.name.isEmpty() || m_contents.isEmpty()))
        return ToolNotice{ToolNotice::Warn, S::pifm()};
    return std::nullopt;
}

QString AiTextWork::tickedText() const
{
    return tickedValues().join(QStringLiteral("\n==sep==\n"));
}

QCoro::Task<std::optional<ToolNotice>> AiTextWork::run(Fields fields)
{
    // Checked before begin(), so a refused press leaves the results alone.
    if (std::optional<ToolNotice> refused = refusal(fields))
        co_return refused;
    // One run at a time: a second press while answers are awaited starts nothing.
    if (!begin())
        co_return std::nullopt;
    const std::weak_ptr<int> alive = m_alive;
    // The prompt is fixed before the first wait: what is typed or chosen during the run does not
    // change its later requests.
    const QString prompt = this->prompt(fields);
    if (m_kind != Kind::ProductDesc)
        logger().info(QStringLiteral("AI text prompt: ") + prompt);
    const QByteArray body = AiService::completionBody(systemText(), prompt);
    const int count = AiTextPrompts::requestCount(fields.count);
    for (int i = 0; i < count; ++i) {
        const ApiValue<QString> answer = co_await AiService::completions(body);
        // This must come before any use of a member, since the object may have been deleted during
        // the wait.
        if (alive.expired())
            co_return std::nullopt;
        if (!answer.ok) {
            // The answers that came before the failure stay. Without end() the run would still
            // count as going on and the next press would start nothing.
            end();
            co_return ToolNotice{ToolNotice::Fail, answer.msg};
        }
        add({answer.value});
    }
    end();
    co_return std::nullopt;
}
