// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPlainTextEdit>

// A plain-text editor with the line numbers in a margin on its left, for target and content lists.
class LineNumberEdit : public QPlainTextEdit
{
public:
    explicit LineNumberEdit(QWidget *parent = nullptr);

    int marginWidth() const;
    void paintMargin(QPaintEvent *event);

    // Whether the margin with the line numbers shows (it does at first); without it the editor is
    // a plain one, fold markers included.
    void setLineNumbers(bool on);
    bool lineNumbers() const { return m_lineNumbers; }

    // Fold markers in the margin: a line followed by lines indented deeper can be folded, which
    // hides those lines on screen only; the text itself never changes.
    void setFoldMarkers(bool on);
    bool foldMarkers() const { return m_foldMarkers; }
    bool isFoldable(int line) const;
    bool isFolded(int line) const;
    // Folds or unfolds the region that starts at the line (0-based); other lines are ignored.
    void toggleFold(int line);
    // A press in the margin at this height (viewport coordinates) toggles that line's region.
    void marginPressed(int y);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateMargin(const QRect &rect, int dy);
    void applyFolds();
    int foldEnd(int line) const;

    QWidget *m_margin = nullptr;
    bool m_lineNumbers = true;
    bool m_foldMarkers = false;
};
