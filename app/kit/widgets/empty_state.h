// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// What an empty table shows, centred: the leaf picture and "No content yet".
class EmptyState : public QWidget
{
    Q_OBJECT
public:
    explicit EmptyState(QWidget *parent = nullptr);
    QString text() const;

private:
    QLabel *m_text;
};

// What a list of accounts shows when it has none, centred: the light picture (200 wide) and under it
// a flat button with the refresh mark and "Currently no account available :)" that calls `refresh`.
class NoAccountState : public QWidget
{
    Q_OBJECT
public:
    NoAccountState(std::function<void()> refresh, QWidget *parent = nullptr);
    QPushButton *button() const { return m_button; }

private:
    QPushButton *m_button;
};
