// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_rows_text.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace BatchRows {

qsizetype nextCut(QStringView text, qsizetype from, qsizetype most)
{
    if (text.size() - from <= most)
        return text.size();
    const qsizetype lineEnd = text.lastIndexOf(u'\n', from + most - 1);
    if (lineEnd >= from)
        return lineEnd + 1;
    qsizetype cut = from + most;
    if (text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return cut;
}

namespace {

bool readsOtherwise(QChar c)
{
    switch (c.unicode()) {
    case u'\r':
    case QChar::ParagraphSeparator:
    case QChar::LineSeparator:
    case 0xfdd0: // the document's frame marks
    case 0xfdd1:
    case QChar::Nbsp:
        return true;
    default:
        return false;
    }
}

} // namespace

QString plainTextOf(const QString &text)
{
    // A list of megabytes is most often read back as it is: no copy then.
    if (std::none_of(text.cbegin(), text.cend(), readsOtherwise))
        return text;
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar &c : out)
        if (readsOtherwise(c))
            c = c == QChar::Nbsp ? QChar(u' ') : QChar(u'\n');
    return out;
}

namespace {

// A text as it is inserted piece by piece: each character takes one place in the document, so a
// "\r\n" cut between two pieces cannot make two lines.
QString lineEndsOf(const QString &text)
{
    if (!text.contains(u'\r'))
        return text;
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

} // namespace

// What an intake still has to do: the characters [removeFrom, removeTo) of the document go (from
// their end, a piece at a time), then `text` goes in at `at`, a piece at a time.
struct ListTextEdit::Intake
{
    qsizetype removeFrom = 0;
    qsizetype removeTo = 0;
    QString text;
    qsizetype at = 0;
    qsizetype taken = 0; // characters of `text` in the document
    qsizetype work = 0;  // characters removed and inserted so far
    qsizetype total = 0;
    bool undoable = false;
    bool begun = false; // the paste's step of the undo history is open
    bool wasReadOnly = false;
    QString expected; // a paste: the text once taken in, as reported
};

ListTextEdit::ListTextEdit(QWidget *parent)
    : LineNumberEdit(parent)
{
    m_rest = new QTimer(this);
    m_rest->setSingleShot(true);
    m_rest->setInterval(RestMs);
    connect(m_rest, &QTimer::timeout, this, &ListTextEdit::settle);
    m_turn = new QTimer(this);
    m_turn->setSingleShot(true);
    m_turn->setInterval(0);
    connect(m_turn, &QTimer::timeout, this, &ListTextEdit::takeSome);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("intakeProgress"));
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(4);
    m_progress->hide();
    connect(this, &QPlainTextEdit::textChanged, this, &ListTextEdit::changed);
}

ListTextEdit::~ListTextEdit() = default;

void ListTextEdit::showText(const QString &text)
{
    // The text last reported or shown is what the form holds of this editor: shown again (the
    // form reloading its other fields) it keeps the keys typed since, whose report waits.
    QString plain = plainTextOf(text);
    if (plain == m_known)
        return;
    m_rest->stop();
    m_waiting = false;
    m_known = std::move(plain);
    if (text.size() <= IntakeChars && !m_intake) {
        m_quiet = true;
        setPlainText(text);
        m_quiet = false;
        return;
    }
    // The undo history starts again, as with setPlainText; it comes back once the text is in.
    document()->setUndoRedoEnabled(false);
    startIntake(0, document()->characterCount() - 1, text, false);
}

void ListTextEdit::settle()
{
    m_rest->stop();
    if (!m_waiting)
        return;
    m_waiting = false;
    report(toPlainText());
}

QString ListTextEdit::currentText() const
{
    return m_waiting ? toPlainText() : m_known;
}

void ListTextEdit::report(const QString &text)
{
    m_known = text;
    Q_EMIT edited(text);
}

void ListTextEdit::changed()
{
    if (m_quiet || m_intake)
        return;
    // characterCount counts the document's last paragraph mark too.
    if (document()->characterCount() - 1 <= IntakeChars) {
        m_rest->stop();
        m_waiting = false;
        report(toPlainText());
        return;
    }
    m_waiting = true;
    m_rest->start();
}

void ListTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (m_intake || isReadOnly())
        return; // the editor is read-only while a paste comes in
    const QString pasted = source && source->hasText() ? source->text() : QString();
    // The source is not read again: on X11 reading another program's clipboard waits for its
    // answer while the display's events run, and the clipboard's data may be replaced (the
    // source deleted) meanwhile.
    if (pasted.size() <= IntakeChars) {
        if (!pasted.isEmpty())
            insertPlainText(pasted);
        ensureCursorVisible();
        return;
    }
    const QTextCursor cursor = textCursor();
    const qsizetype from = cursor.selectionStart();
    const qsizetype to = cursor.selectionEnd();
    const QString before = currentText();
    m_rest->stop();
    m_waiting = false;
    const QString expected = before.left(from) + plainTextOf(pasted) + before.mid(to);
    startIntake(from, to, pasted, true);
    m_intake->expected = expected;
    report(expected);
}

QMimeData *ListTextEdit::createMimeDataFromSelection() const
{
    // The editor's own form of a selection is a copy of that part of the document with its
    // formats (and HTML on request): for a selection of 100,000 lines that copy holds the window
    // for a third of a second, and on X11 every Ctrl+A makes one for the primary selection. A
    // list is plain text: a long selection is given as its text only.
    const QTextCursor cursor = textCursor();
    if (cursor.selectionEnd() - cursor.selectionStart() <= IntakeChars)
        return QPlainTextEdit::createMimeDataFromSelection();
    auto *data = new QMimeData;
    data->setText(plainTextOf(cursor.selectedText()));
    return data;
}

void ListTextEdit::startIntake(qsizetype from, qsizetype to, const QString &text, bool undoable)
{
    // The selection a paste replaces goes with the text: kept, the editor would follow it through
    // every piece taken out.
    if (textCursor().hasSelection()) {
        QTextCursor collapsed = textCursor();
        collapsed.setPosition(int(from));
        setTextCursor(collapsed);
    }
    const bool wasReadOnly = m_intake ? m_intake->wasReadOnly : isReadOnly();
    m_intake = std::make_unique<Intake>();
    m_intake->removeFrom = from;
    m_intake->removeTo = std::max(from, to);
    m_intake->text = lineEndsOf(text);
    m_intake->at = from;
    m_intake->total = (m_intake->removeTo - from) + m_intake->text.size();
    m_intake->undoable = undoable;
    m_intake->wasReadOnly = wasReadOnly;
    setReadOnly(true);
    m_progress->setRange(0, int(std::min<qsizetype>(m_intake->total, INT_MAX)));
    m_progress->setValue(0);
    placeProgress();
    m_progress->show();
    m_progress->raise();
    m_turn->start();
}

void ListTextEdit::takeSome()
{
    if (!m_intake)
        return;
    Intake &in = *m_intake;
    QElapsedTimer clock;
    clock.start();
    QTextCursor cursor(document());
    m_quiet = true;
    while (clock.elapsed() < TurnMs) {
        const bool removing = in.removeTo > in.removeFrom;
        if (!removing && in.taken >= in.text.size())
            break;
        // One step of the undo history for the whole paste: each piece joins the first.
        if (in.undoable && in.begun)
            cursor.joinPreviousEditBlock();
        else
            cursor.beginEditBlock();
        in.begun = true;
        if (removing) {
            qsizetype start = std::max(in.removeFrom, in.removeTo - PieceChars);
            if (start > in.removeFrom && document()->characterAt(int(start)).isLowSurrogate())
                --start; // a pair goes together
            const qsizetype piece = in.removeTo - start;
            cursor.setPosition(int(start));
            cursor.setPosition(int(in.removeTo), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            in.removeTo -= piece;
            in.work += piece;
        } else {
            const qsizetype end = nextCut(in.text, in.taken, PieceChars);
            cursor.setPosition(int(in.at));
            cursor.insertText(in.text.mid(in.taken, end - in.taken));
            in.at = cursor.position();
            in.work += end - in.taken;
            in.taken = end;
        }
        cursor.endEditBlock();
    }
    m_quiet = false;
    m_progress->setValue(int(std::min<qsizetype>(in.work, INT_MAX)));
    if (in.removeTo > in.removeFrom || in.taken < in.text.size()) {
        m_turn->start();
        return;
    }

    // All in: the editor takes typing again, its cursor after what came in, as after a paste.
    const std::unique_ptr<Intake> done = std::move(m_intake);
    m_progress->hide();
    setReadOnly(done->wasReadOnly);
    if (!done->undoable)
        document()->setUndoRedoEnabled(true);
    QTextCursor after = textCursor();
    after.setPosition(int(done->undoable ? done->at : 0));
    setTextCursor(after);
    ensureCursorVisible();
    if (done->undoable) {
        // Reported at the start; what the document holds is the truth should the two differ.
        const QString now = toPlainText();
        if (now != done->expected)
            report(now);
    }
    Q_EMIT takenIn();
}

void ListTextEdit::keyPressEvent(QKeyEvent *event)
{
    // The history cannot step back into a paste that is still coming in.
    if (m_intake && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
        event->accept();
        return;
    }
    LineNumberEdit::keyPressEvent(event);
}

void ListTextEdit::focusOutEvent(QFocusEvent *event)
{
    settle();
    LineNumberEdit::focusOutEvent(event);
}

void ListTextEdit::hideEvent(QHideEvent *event)
{
    settle();
    LineNumberEdit::hideEvent(event);
}

void ListTextEdit::resizeEvent(QResizeEvent *event)
{
    LineNumberEdit::resizeEvent(event);
    placeProgress();
}

void ListTextEdit::placeProgress()
{
    const QRect area = viewport()->geometry();
    m_progress->setGeometry(area.left(), area.bottom() - m_progress->height() + 1, area.width(), m_progress->height());
}

} // namespace BatchRows
