// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QTextDocument>

namespace MvTest {

// The text a tool tip (or a label left to guess) draws for `tip`: rich text when it looks like
// rich text, as Qt decides, otherwise the text itself. Break marks are left out.
inline QString tipText(const QString &tip)
{
    QString shown = tip;
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        shown = document.toPlainText();
    }
    return shown.remove(QChar(0x200B));
}

} // namespace MvTest
