// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "quenta_rule_cards.h"

#include <QWidget>

namespace QuentaRules {
// The rules of the mode ("user" or "group") in the box, in its key order, each with the buttons
// of its second line: a device's name per device of the box (an account rule), or per pair whose
// device is in the box the device's name and the group (a group rule).
QList<QuentaRuleRow> rows(const QString &mode);
} // namespace QuentaRules

// The auto-publish rules of one mode ("user": the accounts' own posts, "group": posts into
// Facebook groups): each switched on or off, deleted, or a new one added through its form.
class QuentaAutoPublishPage : public QWidget
{
    Q_OBJECT
public:
    // cmd: the task code "Add" hands to the account form (the group list has none).
    QuentaAutoPublishPage(QString mode, QString cmd, QWidget *parent = nullptr);

    // The keys of the rules shown, in the box's key order.
    QStringList shownKeys() const;
    void setRun(const QString &key, bool run);
    // The rules as painted cards, keyed by their box key.
    CardList<QuentaRuleRow> *cards() const { return m_cards; }
    RuleCardDelegate *cardDelegate() const { return m_delegate; }

private:
    void redraw();
    // A click on a card: its run button, its delete icon or a button of its second line.
    void tap(const QModelIndex &index, const QPoint &pos);

    QString m_mode;
    QString m_cmd;
    RuleCardDelegate *m_delegate = nullptr;
    CardList<QuentaRuleRow> *m_cards = nullptr;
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
