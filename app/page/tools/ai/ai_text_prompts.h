// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>

// The fixed prompts of the AI text tools, in Chinese whatever the interface language; the
// operator's entries are inserted as typed (no trimming).
namespace AiTextPrompts {

struct ProductSheet
{
    QString name;
    QString function;
    QString advantages;
    QString portrait;
    QString problem;
    QStringList contents; // in the order ticked
    QString wordCount;
    QString requirement;
};
QString productDesc(const ProductSheet &sheet);
QString productSale(const QString &introduction, const QString &wordCount, const QString &requirement);
// mode 0 rewrites, 1 creates.
QString textChange(int mode, const QString &content, const QString &style, const QString &wordCount,
                   const QString &requirement);

QString productDescSystem();
QString productSaleSystem();
QString textChangeSystem(int mode);

// The 19 contents an introduction may cover and the 9 styles, in their order.
QStringList contents();
QStringList styles();

// A "Generate number" text as a count: 1 when it is not a whole number.
int requestCount(const QString &text);

} // namespace AiTextPrompts
