// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "list_bar.h"

#include "generated/language_notifier.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QHBoxLayout>

ListBar::ListBar(QWidget *parent)
    : TitleRow(parent)
{
    setObjectName(QStringLiteral("ListBar"));
    title()->hide();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &ListBar::retranslate);
}

void ListBar::setTitle(MessageText title)
{
    m_titleText = title;
    this->title()->setVisible(title != nullptr);
    retranslate();
}

void ListBar::setTitleText(const QString &text)
{
    m_titleText = nullptr;
    title()->setTextFormat(Qt::PlainText);
    title()->setText(text);
    title()->show();
    title()->updateTip();
}

void ListBar::setActions(const QList<ListAction> &actions)
{
    clearActions();
    m_actionButtons.clear();
    m_actions = actions;
    for (const ListAction &action : actions) {
        TitleAction *button = addAction(action.glyph ? Icons::faIcon(action.glyph, 13, Theme::Primary) : QIcon());
        button->setObjectName(QStringLiteral("Link"));
        connect(button, &QToolButton::clicked, this, [run = action.run] {
            if (run)
                run();
        });
        m_actionButtons << button;
    }
    retranslate();
}

void ListBar::retranslate()
{
    if (m_titleText)
        title()->setText(m_titleText());
    title()->updateTip();
    for (int i = 0; i < m_actionButtons.size(); ++i)
        m_actionButtons.at(i)->setText(m_actions.at(i).label ? m_actions.at(i).label() : QString());
    for (TitleAction *action : actions())
        action->updateTip();
}
