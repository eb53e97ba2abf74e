// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_texts.h"

#include "generated/l10n.h"

namespace ChatTexts {
namespace {

// Picks between a Chinese and an English wording each time a text is asked for, by whether the
// current locale name begins with "zh", so zh_CN and zh_TW both read Chinese and other locales
// read English.
bool chinese()
{
    return S::currentLocaleName().startsWith(QLatin1String("zh"));
}

} // namespace

QString runWarningTitle()
{
    return chinese() ? QStringLiteral("可执行文件") : QStringLiteral("A program file");
}

QString runWarning(const QString &fileName)
{
    return chinese()
               ? QStringLiteral("“%1”打开后会在本机运行程序。仍要打开吗？").arg(fileName)
               : QStringLiteral("“%1” runs a program on this computer when opened. Open it anyway?").arg(fileName);
}

QString reply()
{
    return chinese() ? QStringLiteral("回复") : QStringLiteral("Reply");
}

} // namespace ChatTexts
