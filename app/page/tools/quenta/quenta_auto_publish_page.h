// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QVBoxLayout;

// The auto-publish rules of one mode ("user": the accounts' own posts, "group": posts into
// Facebook groups): each switched on or off, deleted, or a new one added through its form.
class QuentaAutoPublishPage : public QWidget
{
    Q_OBJECT
public:
    // cmd: the task code "Add" hands to the account form (the group list has none).
    QuentaAutoPublishPage(QString mode, QString cmd, QWidget *parent = nullptr);

    // The keys of the rules shown, in the box's key order.
    QStringList shownKeys() const { return m_keys; }
    void setRun(const QString &key, bool run);

private:
    void redraw();

    QString m_mode;
    QString m_cmd;
    QVBoxLayout *m_list = nullptr;
    QStringList m_keys;
};

// The group list is the same screen in mode "group".
class QuentaAutoPublishGroupPage : public QuentaAutoPublishPage
{
    Q_OBJECT
public:
    explicit QuentaAutoPublishGroupPage(QWidget *parent = nullptr)
        : QuentaAutoPublishPage(QStringLiteral("group"), QString(), parent)
    {
    }
};
