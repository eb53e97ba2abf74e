// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The cookie converter: a pasted cookie header text becomes the cookie list of a browser profile,
// as Facebook or TikTok cookies. Nothing is stored.
class CookieChangePage : public QWidget
{
    Q_OBJECT
public:
    explicit CookieChangePage(QWidget *parent = nullptr);

    QPlainTextEdit *cookie = nullptr;
    QPlainTextEdit *output = nullptr;
    QPushButton *tiktok = nullptr;
    QPushButton *facebook = nullptr;
    QToolButton *paste = nullptr;
    QToolButton *copy = nullptr;
};
