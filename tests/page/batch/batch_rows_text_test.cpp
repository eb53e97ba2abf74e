// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The editor of a long list: where a long text is cut, a paste and a shown text taken in over
// several turns of the event loop with exactly their text, the paste one step of the undo
// history and reported at once, and a long text reported once the typing rests.
#include "page/batch/batch_rows_text.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

using BatchRows::ListTextEdit;

namespace {

QString lines(int from, int to)
{
    QString out;
    for (int i = from; i < to; ++i)
        out += QStringLiteral("buyer%1@shop.example\n").arg(i);
    return out;
}

// Runs the event loop until the editor has taken its text in.
bool takenIn(ListTextEdit &editor)
{
    if (!editor.takingIn())
        return true;
    QSignalSpy done(&editor, &ListTextEdit::takenIn);
    return done.wait(30000);
}

TEST(ListText, CutsAfterLineEndsAndNeverInsideAPair)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two QChars
    struct Case
    {
        const char *name;
        QString text;
        qsizetype from;
        qsizetype most;
        qsizetype cut;
    } cases[] = {
        {"what is left fits", QStringLiteral("ab\ncd"), 0, 5, 5},
        {"after the last line end within reach", QStringLiteral("ab\ncd\nef\ngh"), 0, 7, 6},
        {"a line end at the edge of reach", QStringLiteral("abc\ndef"), 0, 4, 4},
        {"from the middle", QStringLiteral("ab\ncd\nef\ngh"), 3, 4, 6},
        {"a line longer than the reach", QStringLiteral("abcdefgh\n"), 0, 4, 4},
        {"a pair at the edge stays whole", QStringLiteral("abc") + smile + QStringLiteral("def"), 0, 4, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BatchRows::nextCut(c.text, c.from, c.most), c.cut);
    }

    // Cut after cut, the pieces make the text again, none longer than the reach.
    const QString text = lines(0, 500) + QString(300, u'x') + smile + lines(500, 520);
    QString again;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype cut = BatchRows::nextCut(text, from, 64);
        ASSERT_GT(cut, from);
        ASSERT_LE(cut - from, 64);
        again += text.mid(from, cut - from);
        from = cut;
    }
    EXPECT_EQ(again, text);
}

// The editor's reading of a text is the document's own.
TEST(ListText, PlainTextIsWhatTheDocumentGivesBack)
{
    for (const QString &text : {QStringLiteral("a\r\nb\rc\nd"), QString::fromUtf8("a\u2029b\u2028c\u00a0d\te"),
                                QStringLiteral("\n\nend\n"), QString()}) {
        QPlainTextEdit plain;
        plain.setPlainText(text);
        EXPECT_EQ(BatchRows::plainTextOf(text), plain.toPlainText()) << text.toStdString();
    }
}

// A long paste over a selection: reported at once with the whole text it makes, taken in over
// several turns while the editor is read-only and shows its progress, exactly that text in the
// end, and one step of the undo history.
TEST(ListText, ALongPasteComesInPieceByPieceAndUndoesAsOne)
{
    ListTextEdit editor;
    editor.resize(300, 120);
    editor.show();
    const QString before = QStringLiteral("first@shop.example\nsecond@shop.example\nthird@shop.example");
    editor.setPlainText(before);
    QTextCursor selection = editor.textCursor();
    selection.setPosition(int(before.indexOf(u'\n')) + 1);
    selection.setPosition(int(before.lastIndexOf(u'\n')), QTextCursor::KeepAnchor); // "second@…"
    editor.setTextCursor(selection);
    QSignalSpy edited(&editor, &ListTextEdit::edited);

    const QString pasted = lines(0, 20000) + QStringLiteral("\r\nlast@shop.example");
    ASSERT_GT(pasted.size(), ListTextEdit::IntakeChars * 4);
    QApplication::clipboard()->setText(pasted);
    editor.paste();
    const QString expected = QStringLiteral("first@shop.example\n") + lines(0, 20000)
                             + QStringLiteral("\nlast@shop.example\nthird@shop.example");

    ASSERT_EQ(edited.size(), 1) << "reported at once";
    EXPECT_EQ(edited.at(0).at(0).toString(), expected);
    EXPECT_TRUE(editor.takingIn());
    EXPECT_TRUE(editor.isReadOnly());
    EXPECT_TRUE(editor.findChild<QProgressBar *>(QStringLiteral("intakeProgress"))->isVisible());
    EXPECT_LT(editor.blockCount(), 20000) << "not all in one turn";
    editor.paste();
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(editor.takingIn()) << "neither a second paste nor an undo while one comes in";

    ASSERT_TRUE(takenIn(editor));
    EXPECT_EQ(editor.toPlainText(), expected);
    EXPECT_EQ(edited.size(), 1) << "no report per piece";
    EXPECT_FALSE(editor.isReadOnly());
    EXPECT_FALSE(editor.findChild<QProgressBar *>(QStringLiteral("intakeProgress"))->isVisible());
    EXPECT_EQ(editor.textCursor().block().text(), QStringLiteral("last@shop.example")) << "after the pasted text";

    editor.undo();
    EXPECT_EQ(editor.toPlainText(), before) << "one step";
    EXPECT_FALSE(editor.document()->isUndoAvailable());
}

// A long list selected whole (Ctrl+A) and copied gives its plain text, one address a line, and
// nothing the editor would make of the document's formats; a paste over that selection replaces
// the whole list, the selection gone while it comes in. A short selection copies as before.
TEST(ListText, ALongSelectionCopiesAsTextAndAPasteReplacesIt)
{
    ListTextEdit editor;
    editor.resize(300, 120);
    editor.show();
    const QString list = lines(0, 10000);
    ASSERT_GT(list.size(), ListTextEdit::IntakeChars);
    editor.showText(list);
    ASSERT_TRUE(takenIn(editor));
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(editor.textCursor().hasSelection());
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), list);
    EXPECT_EQ(copied->formats(), QStringList{QStringLiteral("text/plain")});

    const QString next = lines(20000, 26000);
    QApplication::clipboard()->setText(next);
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(editor.takingIn());
    EXPECT_FALSE(editor.textCursor().hasSelection()) << "the replaced selection is not followed through the intake";
    ASSERT_TRUE(takenIn(editor));
    EXPECT_EQ(editor.toPlainText(), next);

    QTextCursor few = editor.textCursor();
    few.setPosition(0);
    few.setPosition(5, QTextCursor::KeepAnchor);
    editor.setTextCursor(few);
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    ASSERT_NE(QApplication::clipboard()->mimeData(), nullptr);
    EXPECT_EQ(QApplication::clipboard()->mimeData()->text(), next.left(5));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml()) << "a short selection copies as the editor does";
}

// A long text from elsewhere (a kept list at opening, the paste button) is not reported and
// leaves no undo step; a second one while the first comes in replaces it.
TEST(ListText, ALongShownTextComesInAndTheLatestWins)
{
    ListTextEdit editor;
    QSignalSpy edited(&editor, &ListTextEdit::edited);
    editor.showText(lines(0, 10000));
    EXPECT_TRUE(editor.takingIn());
    editor.showText(lines(5000, 15000));
    ASSERT_TRUE(takenIn(editor));
    EXPECT_EQ(editor.toPlainText(), lines(5000, 15000));
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    editor.showText(lines(5000, 15000));
    EXPECT_FALSE(editor.takingIn()) << "the same text again changes nothing";

    // Replaced by a long text, then by a short one.
    editor.showText(lines(0, 4000));
    editor.showText(QStringLiteral("one@shop.example"));
    ASSERT_TRUE(takenIn(editor));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("one@shop.example"));
    EXPECT_TRUE(edited.isEmpty());
}

// A short text is reported at every key; a long one once the typing rests, or at once when
// asked (a Submit); the form showing its value again meanwhile keeps what was typed.
TEST(ListText, ALongTextIsReportedOnceTheTypingRests)
{
    ListTextEdit editor;
    editor.show();
    QSignalSpy edited(&editor, &ListTextEdit::edited);
    QTest::keyClicks(&editor, QStringLiteral("ab"));
    ASSERT_EQ(edited.size(), 2);
    EXPECT_EQ(edited.last().at(0).toString(), QStringLiteral("ab"));

    editor.showText(lines(0, 10000));
    ASSERT_TRUE(takenIn(editor));
    editor.moveCursor(QTextCursor::End);
    edited.clear();
    QTest::keyClicks(&editor, QStringLiteral("zed"));
    EXPECT_TRUE(edited.isEmpty()) << "no report per key";
    editor.showText(lines(0, 10000));
    EXPECT_EQ(editor.toPlainText(), lines(0, 10000) + QStringLiteral("zed")) << "the form's own value again keeps the keys";
    editor.settle();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.last().at(0).toString(), lines(0, 10000) + QStringLiteral("zed"));
    editor.settle();
    EXPECT_EQ(edited.size(), 1) << "nothing waits";

    QTest::keyClick(&editor, Qt::Key_Backspace);
    ASSERT_TRUE(edited.wait(30000)) << "once the typing rests";
    EXPECT_EQ(edited.last().at(0).toString(), lines(0, 10000) + QStringLiteral("ze"));
}

} // namespace
