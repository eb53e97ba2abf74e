// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "line_number_edit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>

namespace {

// The folded state rides on the block, so it follows the line when lines above it change.
constexpr int lineNumberFoldedState = 1;

int lineNumberIndent(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return n;
}

class LineNumberMargin : public QWidget
{
public:
    explicit LineNumberMargin(LineNumberEdit *editor)
        : QWidget(editor)
        , m_editor(editor)
    {
    }
    QSize sizeHint() const override { return {m_editor->marginWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { m_editor->paintMargin(event); }
    void mousePressEvent(QMouseEvent *event) override { m_editor->marginPressed(event->position().toPoint().y()); }

private:
    LineNumberEdit *m_editor;
};

} // namespace

LineNumberEdit::LineNumberEdit(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_margin(new LineNumberMargin(this))
{
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { setViewportMargins(marginWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, &LineNumberEdit::updateMargin);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (m_foldMarkers)
            applyFolds();
    });
    setViewportMargins(marginWidth(), 0, 0, 0);
}

int LineNumberEdit::marginWidth() const
{
    if (!m_lineNumbers)
        return 0;
    int digits = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10)
        ++digits;
    return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(2, digits) + (m_foldMarkers ? 14 : 0);
}

void LineNumberEdit::setLineNumbers(bool on)
{
    if (m_lineNumbers == on)
        return;
    m_lineNumbers = on;
    m_margin->setVisible(on);
    setViewportMargins(marginWidth(), 0, 0, 0);
    resizeEvent(nullptr);
}

void LineNumberEdit::setFoldMarkers(bool on)
{
    if (m_foldMarkers == on)
        return;
    m_foldMarkers = on;
    if (!on)
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            block.setUserState(-1);
    applyFolds();
    setViewportMargins(marginWidth(), 0, 0, 0);
    resizeEvent(nullptr);
}

// The last line of the region that starts at the line, or the line itself when nothing follows
// it indented deeper. Blank lines at the end of a region stay outside it.
int LineNumberEdit::foldEnd(int line) const
{
    const QTextBlock head = document()->findBlockByNumber(line);
    if (!head.isValid() || head.text().trimmed().isEmpty())
        return line;
    const int indent = lineNumberIndent(head.text());
    int end = line;
    for (QTextBlock block = head.next(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.trimmed().isEmpty())
            continue;
        if (lineNumberIndent(text) <= indent)
            break;
        end = block.blockNumber();
    }
    return end;
}

bool LineNumberEdit::isFoldable(int line) const
{
    return m_foldMarkers && foldEnd(line) > line;
}

bool LineNumberEdit::isFolded(int line) const
{
    return isFoldable(line) && document()->findBlockByNumber(line).userState() == lineNumberFoldedState;
}

void LineNumberEdit::toggleFold(int line)
{
    if (!isFoldable(line))
        return;
    QTextBlock head = document()->findBlockByNumber(line);
    head.setUserState(head.userState() == lineNumberFoldedState ? -1 : lineNumberFoldedState);
    applyFolds();
}

void LineNumberEdit::marginPressed(int y)
{
    if (!m_foldMarkers)
        return;
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && y >= top && y < top + height) {
            toggleFold(block.blockNumber());
            return;
        }
        block = block.next();
        top += height;
    }
}

// Shows every line except those inside a folded region, and keeps the cursor on a shown line.
void LineNumberEdit::applyFolds()
{
    int hiddenUntil = -1;
    bool changed = false;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int n = block.blockNumber();
        const bool visible = n > hiddenUntil;
        if (block.isVisible() != visible) {
            block.setVisible(visible);
            changed = true;
        }
        if (block.userState() == lineNumberFoldedState) {
            // A line that no longer heads a region (edited, or split at its start) drops its fold.
            const int end = m_foldMarkers ? foldEnd(n) : n;
            if (end <= n)
                block.setUserState(-1);
            else if (visible)
                hiddenUntil = end;
        }
    }
    if (!changed)
        return;
    QTextCursor cursor = textCursor();
    if (!cursor.block().isVisible()) {
        QTextBlock shown = cursor.block();
        while (shown.isValid() && !shown.isVisible())
            shown = shown.previous();
        if (shown.isValid()) {
            cursor.setPosition(shown.position() + shown.length() - 1);
            setTextCursor(cursor);
        }
    }
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
    m_margin->update();
}

void LineNumberEdit::resizeEvent(QResizeEvent *event)
{
    if (event)
        QPlainTextEdit::resizeEvent(event);
    const QRect inside = contentsRect();
    m_margin->setGeometry(QRect(inside.left(), inside.top(), marginWidth(), inside.height()));
}

// A new font (a style sheet's size) changes the numbers' width: the text moves to make room.
void LineNumberEdit::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        setViewportMargins(marginWidth(), 0, 0, 0);
        resizeEvent(nullptr);
    }
}

void LineNumberEdit::updateMargin(const QRect &rect, int dy)
{
    if (dy)
        m_margin->scroll(0, dy);
    else
        m_margin->update(0, rect.y(), m_margin->width(), rect.height());
}

void LineNumberEdit::paintMargin(QPaintEvent *event)
{
    QPainter painter(m_margin);
    painter.setFont(font()); // the numbers in the text's size, as the margin's width is measured
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= event->rect().top()) {
            painter.drawText(0, top, m_margin->width() - 5, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
            if (isFoldable(block.blockNumber()))
                painter.drawText(2, top, 12, fontMetrics().height(), Qt::AlignCenter,
                                 isFolded(block.blockNumber()) ? QStringLiteral("▸") : QStringLiteral("▾"));
        }
        block = block.next();
        top += height;
    }
}
