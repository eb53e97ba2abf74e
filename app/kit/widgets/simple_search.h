// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QLineEdit>

#include <functional>
#include <utility>

// The one-line search field of the workspace and the device lists: a search mark in front, the
// hint in small grey type, an optional element at its end; line breaks typed or pasted are left
// out. Enter hands the text to onSubmit; a press elsewhere in the window while the field has the
// focus calls onTapOutside (callers take the focus away there).
class SimpleSearch : public QLineEdit
{
    Q_OBJECT
public:
    struct Options
    {
        QString hint{};
        std::function<void(const QString &)> onSubmit{};
        std::function<void()> onTapOutside{};
        QWidget *suffix = nullptr; // taken over by the field
    };
    explicit SimpleSearch(Options options, QWidget *parent = nullptr);

    // The text without its line breaks.
    static QString oneLine(const QString &text);
    // Keeps a one-line field free of line breaks: those typed or pasted are taken out at once.
    static void keepOneLine(QLineEdit *field);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void pasteOneLine();
    // Sets the element at the right end and keeps the text clear of it, at its current size; a
    // hidden element leaves the text the whole field.
    void placeSuffix();
    QSize suffixSize() const;

    Options m_options;
    std::pair<quint64, QPoint> m_lastPress{};
    bool m_tapped = false; // the last press outside was told already
};
