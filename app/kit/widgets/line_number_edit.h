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

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateMargin(const QRect &rect, int dy);

    QWidget *m_margin = nullptr;
};
