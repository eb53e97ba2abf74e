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
// where the row runs short the last actions go onto a second line, right-aligned under the first,
// each with its whole text, when that line holds them and the row is given the height (it asks
// for it through its height for a width, as a column of a screen gives it). Otherwise the actions
// give way on the one line, from the last one (their icons alone, then their texts cut, the whole
// text in the tip); the screen's own widgets that may shrink count at their least, the others at
// their size. Only a row too short for the title beside all that cuts the title, so a narrower
// screen can still hold it.
class TitleRow : public QWidget
{
    Q_OBJECT
public:
    explicit TitleRow(QWidget *parent = nullptr);

    TitleLabel *title() const { return m_title; }
    // The first line: the title, the actions that stand beside it and the screen's own widgets.
    QHBoxLayout *row() const { return m_row; }
    // The actions in the order they were added, on either line.
    const QList<TitleAction *> &actions() const { return m_actions; }

    // A flat action: the text beside the icon (`icon` may be null), placed after the earlier
    // actions and before the trailing widgets.
    TitleAction *addAction(const QIcon &icon, const QString &text = QString());
    // Deletes every action.
    void clearActions();
    void addLeading(QWidget *widget);
    // A widget after the actions; `stretch` as in a box layout.
    void addTrailing(QWidget *widget, int stretch = 0);

    // The actions from this index on stand on the second line (actions().size(): none does).
    qsizetype wrappedFrom() const { return m_wrappedFrom; }

    // The width and height of the whole row on one line, as if no action stood on a second line.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    // Two lines where the actions go onto a second line at `width`, else one.
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // How the row stands at a width.
    struct Plan
    {
        qsizetype wrapFrom = 0; // the first action of the second line; the count of actions: none
        int twoLines = 0;       // the height the row needs with the second line
        QList<bool> folds;      // one line: which actions show their icons alone
        int titleRoom = 0;      // one line: the title's room beside the others at their least
        int wrappedRoom = 0;    // two lines: the title's room
        int least = 0;          // the width of the row with everything at its least
    };
    Plan planAt(int width) const;
    // Puts the actions from `first` on onto the second line and the others back on the first.
    void wrapFrom(qsizetype first);
    // Wraps the last actions where the row is short of the title's width and has the height for a
    // second line, else folds them from the last one; gives the title the room left beside the
    // other controls at their least.
    void fit();

    QHBoxLayout *m_row;
    QHBoxLayout *m_more;
    TitleLabel *m_title;
    QList<TitleAction *> m_actions;
    int m_trailingAt = 0;
    qsizetype m_wrappedFrom = 0;
};
