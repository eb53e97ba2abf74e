// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QTabBar;
class QScrollArea;

// One emoji of the picker: the emoji at size 20 in a 26 x 26 cell; a click hands its whole text
// to onSelect. It never takes the keyboard focus from the field being written.
class EmojiButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int Cell = 26;
    EmojiButton(std::function<void(const QString &)> onSelect, const QString &emoji, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {Cell, Cell}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The tabbed emoji picker: a row of eight tabs over the emoji of the chosen tab, which flow from
// left to right and wrap into rows. A click on an emoji hands its whole text to the owner;
// switching tabs chooses nothing.
class EmojiBox : public QWidget
{
    Q_OBJECT
public:
    explicit EmojiBox(std::function<void(const QString &)> onSelect, QWidget *parent = nullptr);

    QTabBar *tabs() const { return m_tabs; }
    // Shows the set of the tab: tabs 0 to 6 show sets 1 to 7, any other the flags.
    void showTab(int tab);
    // The buttons of the set shown, in its order.
    QList<EmojiButton *> buttons() const;

private:
    std::function<void(const QString &)> m_onSelect;
    QTabBar *m_tabs;
    QScrollArea *m_scroll;
};
