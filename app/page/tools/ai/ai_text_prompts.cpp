// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_text_prompts.h"

namespace AiTextPrompts {
namespace {

// Every "\r\n", then every remaining line feed, as the separator.
QString joinLines(QString text, const QString &separator)
{
    // The pairs go first, so "a\r\nb" becomes "a，b"; taking '\n' first would leave the '\r' behind
    // in the text. A blank line gives two separators in a row.
    text.replace(QStringLiteral("\r\n"), separator);
    text.replace(QLatin1Char('\n'), separator);
    return text;
}

// The heading brings its own line breaks because the texts before it end differently:
// productDesc's without one, the other two with one. With a requirement the closing sentence
// becomes item 2; without one it stands alone and unnumbered.
QString requirements(const QString &requirement, const QString &heading)
{
    if (!requirement.isEmpty())
        return heading + QStringLiteral("1.") + requirement + QStringLiteral("\n2.请直接给出结果。");
    return heading + QStringLiteral("请直接给出结果。");
}

} // namespace

QString productDesc(const ProductSheet &sheet)
{
    QString prompt = QStringLiteral("麻烦您根据以下产品各项说明以及编写要求编写出");
    if (!sheet.wordCount.isEmpty())
        prompt += sheet.wordCount + QStringLiteral("字以内,");
    prompt += QStringLiteral("包含产品 ") + sheet.contents.join(QStringLiteral("，")) +
              QStringLiteral(" 相关内容的产品介绍。\n\n产品各项说明:");
    prompt += QStringLiteral("\n1.产品名称:") + sheet.name;
    // The name is item 1 even when it is empty, so the optional entries count from 2.
    int item = 2;
    const auto add = [&](const QString &label, const QString &value) {
        if (value.isEmpty())
            return;
        // An empty entry uses up no number: with just the advantages and the problem filled in,
        // they become 2 and 3. The number is put in before the value is appended, so a "%1" typed
        // by the operator stays as typed.
        prompt += QStringLiteral("\n%1").arg(item++) + label + value;
    };
    add(QStringLiteral(".产品功能:"), joinLines(sheet.function, QStringLiteral(",")));
    add(QStringLiteral(".产品优势:"), joinLines(sheet.advantages, QStringLiteral("，")));
    add(QStringLiteral(".客户画像:"), joinLines(sheet.portrait, QStringLiteral("，")));
    add(QStringLiteral(".产品解决的问题:"), joinLines(sheet.problem, QStringLiteral("，")));
    return prompt + requirements(sheet.requirement, QStringLiteral("\n\n编写要求如下:\n"));
}

QString productSale(const QString &introduction, const QString &wordCount, const QString &requirement)
{
    QString prompt = QStringLiteral("您好，麻烦您根据以下产品介绍和要求创作出");
    if (!wordCount.isEmpty())
        prompt += wordCount + QStringLiteral("字以内的");
    prompt += QStringLiteral("商品卖点文案\n产品介绍如下:\n") + joinLines(introduction, QStringLiteral("，")) +
              QStringLiteral("\n");
    return prompt + requirements(requirement, QStringLiteral("要求如下:\n"));
}

// The content keeps its line breaks here, unlike the entries of the two product prompts, which go
// through joinLines.
QString textChange(int mode, const QString &content, const QString &style, const QString &wordCount,
                   const QString &requirement)
{
    QString prompt = QStringLiteral("您好，");
    prompt += mode == 1 ? QStringLiteral("麻烦您根据以下内容和要求创作出") : QStringLiteral("麻烦您根据以下内容和要求改写出");
    if (!wordCount.isEmpty())
        prompt += wordCount + QStringLiteral("字以内,");
    prompt += style + QStringLiteral("风格的文案\n内容如下:\n") + content + QStringLiteral("\n");
    return prompt + requirements(requirement, QStringLiteral("要求如下:\n"));
}

QString productDescSystem()
{
    return QStringLiteral("你是一个产品介绍编写高手");
}

QString productSaleSystem()
{
    return QStringLiteral("你是一个商品卖点文案创作助手");
}

// The same test as in textChange: a mode other than 1 means rewriting in both, so system text and
// prompt agree as long as they get the same mode.
QString textChangeSystem(int mode)
{
    return mode == 1 ? QStringLiteral("你是一个文案创作助手") : QStringLiteral("你是一个文案改写助手");
}

QStringList contents()
{
    return {QStringLiteral("简介"),     QStringLiteral("功能"),     QStringLiteral("适用对象"),   QStringLiteral("适用人群"),
            QStringLiteral("解决的痛点"), QStringLiteral("优势"),     QStringLiteral("特点"),       QStringLiteral("客户案例"),
            QStringLiteral("客户口碑"),   QStringLiteral("工艺"),     QStringLiteral("材料"),       QStringLiteral("产地"),
            QStringLiteral("面料"),      QStringLiteral("用户体验"), QStringLiteral("效果"),       QStringLiteral("功效"),
            QStringLiteral("解决的问题"), QStringLiteral("口感"),     QStringLiteral("试用感受")};
}

// The first style is the one AiTextWork starts with, so the list must not be empty and its order
// decides the default.
QStringList styles()
{
    return {QStringLiteral("正常"), QStringLiteral("活泼"), QStringLiteral("幽默"), QStringLiteral("热情"), QStringLiteral("可爱"),
            QStringLiteral("严肃"), QStringLiteral("崇敬"), QStringLiteral("愤怒"), QStringLiteral("讽刺")};
}

int requestCount(const QString &text)
{
    bool ok = false;
    // toInt gives 0 for text it cannot read, so ok is what tells "0" from "abc". "3" gives 3, ""
    // and "2.5" give 1, while "0" and "-2" come back as they are.
    const int count = text.toInt(&ok);
    return ok ? count : 1;
}

} // namespace AiTextPrompts
