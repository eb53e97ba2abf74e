// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "ai_text_work.h"
#include "kit/theme/tr.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

class AiTextResultList;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace AiWidgets {
class Segments;
}

// The output column of the AI tools that write texts: "Output" with "Copy" and the select-all
// box over the work's result cards, painted; a click on a card's text copies it.
class AiTextOutput : public QWidget
{
    Q_OBJECT
public:
    using Result = AiTextWork::Result;
    explicit AiTextOutput(AiTextWork *work, QWidget *parent = nullptr);
    const QList<Result> &results() const { return m_work->results(); }
    void setTicked(int index, bool ticked);
    void tickAll(bool ticked);
    // The ticked texts joined by the separator of alternative texts, onto the clipboard.
    void copyTicked();
    // One result's text onto the clipboard.
    void copyResult(int index);
    QPushButton *copyButton() const { return m_copy; }
    QCheckBox *allBox() const { return m_all; }
    AiTextResultList *resultList() const { return m_list; }

private:
    void redraw();

    AiTextWork *m_work;
    AiTextResultList *m_list = nullptr;
    QPushButton *m_copy = nullptr;
    QCheckBox *m_all = nullptr;
};

// One AI text tool: a form column headed "Start creating" and closed by "Generate immediately",
// the output beside it. The work runs the form's prompt; the screen draws the form and the
// results and says what the work tells.
class AiTextToolPage : public QWidget
{
    Q_OBJECT
public:
    using Kind = AiTextWork::Kind;
    explicit AiTextToolPage(Kind kind, QWidget *parent = nullptr);
    ~AiTextToolPage() override;

    Kind kind() const { return m_work.kind(); }
    QCoro::Task<> genWord();
    // The system text and the prompt the form gives now.
    QString systemText() const { return m_work.systemText(); }
    QString prompt() const { return m_work.prompt(fields()); }

    // Form access (tests, and the screens' own controls).
    QLineEdit *nameField() const { return m_name; }
    QPlainTextEdit *field(const QString &key) const;
    QLineEdit *wordCountField() const { return m_wordCount; }
    QLineEdit *countField() const { return m_count; }
    QPlainTextEdit *requirementField() const { return m_requirement; }
    void setContents(const QStringList &contents);
    void setStyle(const QString &style);
    void setMode(int mode);
    QPushButton *startButton() const { return m_start; }
    AiTextOutput *output() const { return m_output; }

private:
    QWidget *formColumn();
    // The form's fields, into the column of the form column.
    void fillForm(QVBoxLayout *column, QWidget *inner);
    QPlainTextEdit *addText(QVBoxLayout *column, const QString &key, Tr::Make label, int lines);
    QCoro::Task<> pickContents();
    void redrawContents();
    AiTextWork::Fields fields() const;

    AiTextWork m_work;
    QLineEdit *m_name = nullptr;
    QHash<QString, QPlainTextEdit *> m_texts;
    QLineEdit *m_wordCount = nullptr;
    QLineEdit *m_count = nullptr;
    QPlainTextEdit *m_requirement = nullptr;
    QWidget *m_chips = nullptr;
    QToolButton *m_styleButton = nullptr;
    AiWidgets::Segments *m_mode = nullptr;
    QPushButton *m_start = nullptr;
    AiTextOutput *m_output = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
