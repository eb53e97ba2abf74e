// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The small prompts of the workspace and the task screens, one template: a title, one or two
// fields, "Cancel" and "Submit". Each prompt is a row of a table (prompt_dialog.cpp).
struct PromptField
{
    // label: the field's hint, made again in the language after a switch.
    // maxLength: the most characters a one-line field takes (0: no bound); hint: what to enter in
    // a field of several lines, shown under the label while it is empty.
    PromptField(std::function<QString()> label, char32_t icon, bool number = false, bool multiline = false,
                QString initial = {}, int maxLength = 0, std::function<QString()> hint = {})
        : label(std::move(label))
        , icon(icon)
        , number(number)
        , multiline(multiline)
        , initial(std::move(initial))
        , maxLength(maxLength)
        , hint(std::move(hint))
    {
    }
    std::function<QString()> label;
    char32_t icon;
    bool number = false;
    bool multiline = false;
    QString initial;
    int maxLength = 0;
    std::function<QString()> hint;
};

class PromptDialog : public QWidget
{
    Q_OBJECT
public:
    // What Submit does with the fields' texts: answers whether the dialog closes, and the value it
    // closes with (nothing for the prompts that act on their own).
    struct Outcome
    {
        bool close = true;
        std::optional<QString> value;
    };
    using Submit = std::function<QCoro::Task<Outcome>(QStringList texts, PromptDialog *dialog)>;

    // title: made again in the language after a switch, as the fields' hints are.
    PromptDialog(std::function<QString()> title, const QList<PromptField> &fields, int width, Submit submit);

    // Opens the dialog over the window of context; completes with its value when it closes.
    static QCoro::Task<std::optional<QString>> ask(QWidget *context, PromptDialog *dialog);

    QStringList texts() const;
    QList<QWidget *> fields() const { return m_fields; }
    QPushButton *submitButton() const { return m_submit; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QHBoxLayout *> m_rows;
    QList<QWidget *> m_fields;
    QPushButton *m_cancel;
    QPushButton *m_submit;
    Submit m_onSubmit;
    std::optional<QString> m_value;
    bool m_busy = false;
};

namespace Prompts {

// One text; closes with it as entered.
PromptDialog *rpaTextInput(const QString &title, char32_t icon, bool number, const QString &initial = {});
// The same with a catalogue title (&S::key), which follows a language switch while it is open.
PromptDialog *rpaTextInput(std::function<QString()> title, char32_t icon, bool number, const QString &initial = {});
// A text and a number (starting at 3); closes with "<text>:<number>".
PromptDialog *rpaTextTimeInput(const QString &title);
PromptDialog *rpaTextTimeInput(std::function<QString()> title);
PromptDialog *websiteTagChange();
PromptDialog *aiAddModel();
// Queues a group-join task on the device for each link; closes with nothing.
PromptDialog *groupLinkInput(qint64 browserId);
// Saves the device's reading interval on the back-end; closes with nothing.
PromptDialog *browserMsgDuringInput(qint64 browserId);

// The links of a text: split at line breaks, blanks and before each "https"; only pieces that
// begin with "http" remain.
QStringList groupLinks(const QString &text);

} // namespace Prompts
