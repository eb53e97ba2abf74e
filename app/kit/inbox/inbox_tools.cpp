// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_tools.h"

#include "kit/chat/chat_icons.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/plain_tip.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace InboxTools {

QPushButton *button(const InboxButton &spec, const InboxConversation &conversation, QWidget *over, QWidget *parent)
{
    auto *button = ChatIcons::button(spec.glyph, parent);
    button->setObjectName(spec.name);
    if (spec.tip)
        button->setToolTip(PlainTip::of(spec.tip()));
    QPointer<QWidget> guard(over);
    const auto run = spec.run;
    QObject::connect(button, &QPushButton::clicked, parent, [guard, run, conversation] {
        if (guard && run)
            run(conversation, guard);
    });
    return button;
}

LanguagePicker *languagePicker(const InboxLanguagePick &pick, const InboxConversation &conversation, QWidget *parent)
{
    auto *language = new LanguagePicker(pick.kind, QString::number(conversation.key.conversationId()), parent);
    language->setObjectName(pick.name);
    return language;
}

QWidget *mark(const InboxMark &mark, QWidget *parent)
{
    QWidget *shown = mark.glyph ? ChatIcons::label(mark.glyph, mark.size, mark.color, parent)
                                : Tools::getCountryIcon(mark.number, mark.size, parent);
    shown->setObjectName(mark.name);
    if (!mark.tip.isEmpty())
        shown->setToolTip(PlainTip::of(mark.tip));
    return shown;
}

} // namespace InboxTools
