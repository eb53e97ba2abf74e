// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class FlagView;
class MenuItem;
class QCheckBox;
class QScrollArea;
class QToolButton;

// The left menu of the hall: the branch entries, the tutorial link, the always-on-top switch and
// the language button. Below 550 pixels of height it shows nothing at all.
class LeftSide : public QWidget
{
    Q_OBJECT
public:
    explicit LeftSide(QWidget *parent = nullptr);

    static constexpr int Width = 54;
    static constexpr int MinimumHeight = 550;

    QList<MenuItem *> items() const { return m_items; }
    QCheckBox *topSwitch() const { return m_top; }

Q_SIGNALS:
    // The language button was clicked.
    void languageRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    void showTop();

    QWidget *m_content;
    QList<MenuItem *> m_items;
    QToolButton *m_tutorial;
    QCheckBox *m_top;
    QToolButton *m_language;
    FlagView *m_flag;
};
