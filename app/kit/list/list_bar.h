// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/title_row.h"
#include "util/tables/table_sheet.h"

#include <QList>
#include <QWidget>

#include <functional>

class QToolButton;

// A button of a list screen's tool bar: its text, an optional Font Awesome glyph, and what it does.
struct ListAction
{
    MessageText label = nullptr;
    char32_t glyph = 0;
    std::function<void()> run;
};

// The tool bar of a list screen: the title, the screen's own widgets before it (a way back) and
// after the actions, and the actions as link buttons, their texts set again after a change of
// language. ListPage and the card-list screens share it. It is a title row: where the bar runs
// short its last actions go onto a second line whole, or, without the height for one, give way
// (their icons alone, then cut with an ellipsis, the whole text in the tip); the title reads whole,
// and only then is it cut.
class ListBar : public TitleRow
{
    Q_OBJECT
public:
    explicit ListBar(QWidget *parent = nullptr);

    // The buttons in the order of the actions.
    const QList<QToolButton *> &actionButtons() const { return m_actionButtons; }

    void setTitle(MessageText title);
    // A title composed by the screen (a device's name before a translated word), shown as plain
    // text; the screen sets it again after a change of language or of the name.
    void setTitleText(const QString &text);
    void setActions(const QList<ListAction> &actions);

    // Sets the texts again in the current language.
    void retranslate();

private:
    MessageText m_titleText = nullptr;
    QList<ListAction> m_actions;
    QList<QToolButton *> m_actionButtons;
};
