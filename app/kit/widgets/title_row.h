// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QLabel>
#include <QList>
#include <QToolButton>
#include <QWidget>

class QHBoxLayout;

// A screen's page title. It reads whole while its row has room for it beside the other controls
// at their least (the actions down to their icons); only a row too short for that draws it cut
// with an ellipsis, the whole text (text() keeps it) then in a plain tool tip.
class TitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TitleLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The least width of all: a few letters.
    int leastWidth() const;
    // The width the row can give the title with every other control at its least.
    void setRoom(int room);
    // The text as drawn at the label's width.
    QString shownText() const;
    void updateTip();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int m_room = QWIDGETSIZE_MAX;
};

// An action of a title row. Where the row runs short (the smallest window, a long language) the
// actions give way from the last one: each shows its icon alone (folded), and a text that still
// does not fit is drawn cut with an ellipsis; the whole text is then in a plain tool tip, and
// text() always keeps it. An action without an icon keeps a few letters.
class TitleAction : public QToolButton
{
    Q_OBJECT
public:
    explicit TitleAction(QWidget *parent = nullptr);

    // The width with the whole text.
    int fullWidth() const;
    // The width with the icon alone (a few letters without an icon).
    int leastWidth() const;
    bool canFold() const { return !icon().isNull(); }
    void setFolded(bool folded);
    // Whether the action may give way at all (its size policy lets it shrink).
    bool givesWay() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The text as drawn at the action's width.
    QString shownText() const;
    void updateTip();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_folded = false;
};

// The title row of a screen: widgets before the title (a way back), the title, the actions, and
// the screen's own widgets after them. The rule of every title row: the title reads whole, and
// where the row runs short the actions give way first, from the last one (their icons alone, then
// their texts cut, the whole text in the tip); the screen's own widgets that may shrink count at
// their least, the others at their size. Only a row too short for the title beside all that cuts
// the title, so a narrower screen can still hold it.
class TitleRow : public QWidget
{
    Q_OBJECT
public:
    explicit TitleRow(QWidget *parent = nullptr);

    TitleLabel *title() const { return m_title; }
    QHBoxLayout *row() const { return m_row; }
    // The actions in the order they were added.
    const QList<TitleAction *> &actions() const { return m_actions; }

    // A flat action: the text beside the icon (`icon` may be null), placed after the earlier
    // actions and before the trailing widgets.
    TitleAction *addAction(const QIcon &icon, const QString &text = QString());
    // Deletes every action.
    void clearActions();
    void addLeading(QWidget *widget);
    // A widget after the actions; `stretch` as in a box layout.
    void addTrailing(QWidget *widget, int stretch = 0);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Folds the actions from the last one while the row is short of the title's width, and gives
    // the title the room left beside the other controls at their least.
    void fit();

    QHBoxLayout *m_row;
    TitleLabel *m_title;
    QList<TitleAction *> m_actions;
    int m_trailingAt = 0;
};
