// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_tools.h"

#include "kit/chat/chat_icons.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/looks.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/plain_tip.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace InboxTools {

QPushButton *button(const InboxButton &spec, const InboxConversation &conversation, QWidget *over, QWidget *parent)
{
    QPushButton *button = nullptr;
    if (spec.text) {
        button = new QPushButton(spec.text(), parent);
        button->setCursor(Qt::PointingHandCursor);
    } else {
        button = ChatIcons::button(spec.glyph, parent);
    }
    button->setObjectName(spec.name);
    if (spec.tip)
        button->setToolTip(PlainTip::of(spec.tip()));
    else if (!spec.recordTip.isEmpty())
        button->setToolTip(PlainTip::of(spec.recordTip));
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

QWidget *label(const InboxLabel &label, QWidget *parent)
{
    auto *shown = new QLabel(label.text, parent);
    shown->setTextFormat(Qt::PlainText);
    shown->setObjectName(label.name);
    if (label.badge.isValid())
        Theme::setLook(shown, Theme::Look::LabelBadge, label.badge);
    return shown;
}

QWidget *make(const InboxTool &tool, const InboxConversation &conversation, QWidget *over, QWidget *parent)
{
    if (const auto *button = std::get_if<InboxButton>(&tool))
        return InboxTools::button(*button, conversation, over, parent);
    if (const auto *pick = std::get_if<InboxLanguagePick>(&tool))
        return languagePicker(*pick, conversation, parent);
    return InboxTools::label(std::get<InboxLabel>(tool), parent);
}

} // namespace InboxTools
