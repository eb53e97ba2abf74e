// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/quenta_task_model.h"
#include "quenta_cards.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

// An auto-publish rule as its card shows it: its key, the rule and the buttons of its second line.
struct QuentaRuleRow
{
    struct Link
    {
        QString text;
        QString location; // a screen of this program, "/browser/<id>"
        QString url;      // a web page, for a group's button
        bool group = false;
        bool divider = false; // a short vertical line follows it

        bool operator==(const Link &) const = default;
    };

    QString key;
    QuentaTaskModel rule;
    QList<Link> links;

    bool operator==(const QuentaRuleRow &) const = default;
};

// A rule's card: where its parts lie.
struct RuleCardLayout
{
    enum class Part {
        None,
        Run,
        Delete,
        Link
    };
    struct Hit
    {
        Part part = Part::None;
        int index = -1; // the link's place
    };

    static constexpr int RowHeight = 92;

    QRect card;
    QRect run;
    QRect first; // the line of name, position, label and intervals
    QRect remove;
    QRect line;         // the second line, its buttons
    QList<QRect> links; // as scrolled
    int lineWidth = 0;

    static RuleCardLayout of(const QRect &row, const QuentaRuleRow &rule, int offset);
    Hit at(const QPoint &pos) const;
    static QFont font(bool bold = false);
};

// Paints an auto-publish rule's card: the round run button, the rule's line, the delete icon and
// under a rule the devices (and groups) it posts through.
class RuleCardDelegate : public CardDelegate<QuentaRuleRow>, public QuentaCardPointer
{
    Q_OBJECT
public:
    explicit RuleCardDelegate(QObject *parent = nullptr);

    RuleCardLayout layoutOf(const QRect &row, const QuentaRuleRow &rule) const;

    bool clickable(const QModelIndex &index, const QRect &row, const QPoint &pos) const override;
    bool wheel(const QModelIndex &index, const QRect &row, const QPoint &pos, const QPoint &angle,
               bool sideways) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QuentaRuleRow &rule) const override;
};
