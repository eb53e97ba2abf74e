// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace Collect {

// The post link in a Facebook embed code: the first quoted value, percent-decoded, after its
// first "href=" and before "&show_text". Nothing when the code has no such value or it is not
// valid percent-encoded UTF-8.
std::optional<QString> embedToLink(const QString &code);

} // namespace Collect

// The embed code to link tool: paste the code, read the post's link, copy it.
class FacebookEmbedToLinkBox : public QWidget
{
    Q_OBJECT
public:
    explicit FacebookEmbedToLinkBox(QWidget *parent = nullptr);

    // The size of the copy button's mark.
    static constexpr int CopyMark = 18;

    QPlainTextEdit *codeField() const { return m_code; }
    QString link() const { return m_link; }
    void copyLink();

private:
    QPlainTextEdit *m_code;
    QLabel *m_shown;
    QString m_link;
};
