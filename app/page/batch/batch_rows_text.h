// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/line_number_edit.h"

#include <QPlainTextEdit>
#include <QString>

#include <memory>

class QProgressBar;
class QTimer;

// The editor of a long list (a hundred thousand recipients pasted at once), for the batch rows
// that hold one.
namespace BatchRows {

// Where the next piece of a long text ends when it is taken in piece by piece: after the last
// line end within `most` characters of `from`; a line longer than that is cut at `most`, never
// inside a surrogate pair. The end of the text when less than `most` is left.
qsizetype nextCut(QStringView text, qsizetype from, qsizetype most);

// A text as a plain-text editor's document gives it back (`toPlainText`) once it holds it: a
// "\r\n" or a lone "\r" becomes one line end, as do the paragraph and line separators, and a
// no-break space reads as a space.
QString plainTextOf(const QString &text);

// A plain-text editor with line numbers whose text may be very long. Building a document's lines costs the editor
// about ten microseconds a line, so a text of more than `IntakeChars` characters (a paste, or a
// text shown from elsewhere) is taken in over several turns of the event loop, a piece of whole
// lines at a time and about `TurnMs` of work a turn; meanwhile the editor is read-only, shows its
// progress under the text and refuses another paste. A paste stays one step of the undo history.
//
// `edited` reports the whole text. A text of at most `IntakeChars` characters is reported at
// each change; a longer one once the typing rests (`RestMs`), when the editor loses the focus or
// is hidden, and at `settle()`, so that a key never reads the whole list. A paste is reported at
// once with the text it will make, before its intake ends: what reads the value meanwhile has
// all of it.
class ListTextEdit : public LineNumberEdit
{
    Q_OBJECT
public:
    static constexpr qsizetype IntakeChars = 64 * 1024;
    static constexpr qsizetype PieceChars = 16 * 1024;
    static constexpr int TurnMs = 20;
    static constexpr int RestMs = 300;

    explicit ListTextEdit(QWidget *parent = nullptr);
    ~ListTextEdit() override;

    // Replaces the whole text with one from elsewhere, as setPlainText does (the undo history
    // starts again); nothing is reported.
    void showText(const QString &text);
    // Reports now a change whose typing has not rested yet.
    void settle();
    bool takingIn() const { return m_intake != nullptr; }

Q_SIGNALS:
    void edited(const QString &text);
    // An intake has taken in all of its text.
    void takenIn();

protected:
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Intake;
    void startIntake(qsizetype from, qsizetype to, const QString &text, bool undoable);
    void takeSome();
    void changed();
    void report(const QString &text);
    QString currentText() const;
    void placeProgress();

    std::unique_ptr<Intake> m_intake;
    QString m_known;        // the text as last reported or shown (the editor's, while nothing waits)
    bool m_waiting = false; // a change not reported yet
    bool m_quiet = false;   // the editor's own changes, not the operator's
    QTimer *m_rest = nullptr;
    QTimer *m_turn = nullptr;
    QProgressBar *m_progress = nullptr;
};

} // namespace BatchRows
