// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QLabel>

// One line of text, drawn as plain text and cut with an ellipsis to the room it is given; text()
// keeps the whole text. It asks for `least` pixels of width at the most, a shorter text for its own
// width, so a row gives it up before its buttons.
class OneLineLabel : public QLabel
{
public:
    OneLineLabel(const QString &text, int least, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_least;
};
