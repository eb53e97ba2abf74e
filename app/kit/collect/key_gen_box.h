// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class PickerField;

// The search-query builder of the web searches: a query of a site, a country's dial code, words
// the results must contain and words they must not, composed as the inputs change.
namespace KeyGen {

// The platforms' sites, in the order of their logos: Facebook, TikTok, Reddit, X, YouTube,
// Instagram, Pinterest, Snapchat, LinkedIn, Threads, VK.
const QList<QString> &sitePresets();
inline const QString ShortLinkHost = QStringLiteral("wa.me");
inline const QString GroupLinkHost = QStringLiteral("chat.whatsapp.com");

// The query: "site:<site> ", then "intext:<include> " (with the dial code worked in), then
// "-<piece> " for each excluded piece, trimmed at both ends. No text is trimmed before.
QString countKey(const QString &site, const QString &include, const QString &exclude, std::optional<qint64> dialCode);
// The include text after a WhatsApp button with the host; none when the host is already there.
std::optional<QString> withHost(const QString &include, const QString &host);

// The parts the keyword builders share. The country field, its texts following the language;
// `chosen` gets the chosen country's dial code (none once the country is removed).
PickerField *countryField(QWidget *holder, std::function<void(std::optional<qint64>)> chosen);
// A labelled line added to column: its field (its text centred when asked) and a button that
// empties it; `changed` runs after each edit by hand and after the clearing.
QLineEdit *clearableLine(QWidget *holder, QBoxLayout *column, QString (*label)(), bool centred,
                         std::function<void()> changed);
// The two WhatsApp link buttons, "Wa Group Link" and "Wa Link", on a line added to column at its
// right; a press hands `chosen` the button's host.
struct HostButtons
{
    QToolButton *groupLink = nullptr;
    QToolButton *shortLink = nullptr;
};
HostButtons hostButtons(QWidget *holder, QBoxLayout *column, std::function<void(const QString &host)> chosen);
// The card that shows a builder's keyword, added to column with the copy button under it that
// runs `copy`.
struct KeywordCard
{
    QLabel *shown = nullptr;
    QToolButton *copy = nullptr;
};
KeywordCard keywordCard(QWidget *holder, QBoxLayout *column, std::function<void()> copy);
// Copies the builder's keyword: "copy success" at once, then "Success" once the clipboard has it
// while the builder is still shown. An empty keyword never replaces what the clipboard holds.
void copyKeyword(QWidget *builder, const QString &keyword);

} // namespace KeyGen

class KeyGenBox : public QWidget
{
public:
    explicit KeyGenBox(QWidget *parent = nullptr);

    QString query() const { return m_query; }
    QLineEdit *siteField() const { return m_site; }
    QLineEdit *includeField() const { return m_include; }
    QLineEdit *excludeField() const { return m_exclude; }
    QLabel *queryLabel() const { return m_queryLabel; }
    QToolButton *copyButton() const { return m_copy; }
    QList<QToolButton *> siteButtons() const { return m_sites; }
    QToolButton *shortLinkButton() const { return m_shortLink; }
    QToolButton *groupLinkButton() const { return m_groupLink; }
    PickerField *countryField() const { return m_country; }
    // The chosen country's dial code (none: no country), as the country field sets it.
    void setDialCode(std::optional<qint64> code);

    void compose();
    void copy();

private:
    void addHost(const QString &host);

    QLineEdit *m_site = nullptr;
    QLineEdit *m_include = nullptr;
    QLineEdit *m_exclude = nullptr;
    QLabel *m_queryLabel = nullptr;
    QToolButton *m_copy = nullptr;
    QToolButton *m_shortLink = nullptr;
    QToolButton *m_groupLink = nullptr;
    QList<QToolButton *> m_sites;
    PickerField *m_country = nullptr;
    std::optional<qint64> m_dialCode;
    QString m_query;
};
