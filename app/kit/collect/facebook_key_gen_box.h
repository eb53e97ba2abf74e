// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
class PickerField;

namespace Collect {

// The keyword of the post search: the content, then " +" and the country's dial code when a
// country is chosen, trimmed of white space at both ends (white space inside stays).
QString postKeyword(const QString &content, std::optional<qint64> dialCode);

} // namespace Collect

// The post search's keyword builder: a country, the content the posts should contain (or a
// WhatsApp link host put in with a button), and the keyword they make, copied with a button.
class FacebookKeyGenBox : public QWidget
{
public:
    explicit FacebookKeyGenBox(QWidget *parent = nullptr);

    PickerField *countryField() const { return m_country; }
    QLineEdit *contentField() const { return m_content; }
    QToolButton *groupLinkButton() const { return m_groupLink; }
    QToolButton *shortLinkButton() const { return m_shortLink; }
    QLabel *keywordLabel() const { return m_shown; }
    QString keyword() const { return m_keyword; }
    // The chosen country's dial code (none: no country), as the country field sets it.
    void setDialCode(std::optional<qint64> code);
    void copy();

private:
    void compose();

    PickerField *m_country = nullptr;
    QLineEdit *m_content = nullptr;
    QToolButton *m_groupLink = nullptr;
    QToolButton *m_shortLink = nullptr;
    QLabel *m_shown = nullptr;
    std::optional<qint64> m_dialCode;
    QString m_keyword;
};
