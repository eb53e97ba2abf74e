// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_form.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ContactForm {

Head addHead(QWidget *page, MessageText title, std::function<void()> submit, const QList<QWidget *> &buttons)
{
    Head head;
    head.column = BoxLayout::column(page, {16, 12, 16, 12});
    auto *bar = new QHBoxLayout;
    auto *label = new QLabel(page);
    Tr::text(label, title);
    label->setObjectName(QStringLiteral("PageTitle"));
    head.submit = new QPushButton(Icons::faIcon(Icons::Fa::Check, 14, Theme::OnDark), QString(), page);
    Tr::text(head.submit, &S::submit);
    head.submit->setObjectName(QStringLiteral("Primary"));
    QObject::connect(head.submit, &QPushButton::clicked, page, std::move(submit));
    bar->addWidget(label);
    bar->addStretch();
    for (QWidget *button : buttons)
        bar->addWidget(button);
    bar->addWidget(head.submit);
    head.column->addLayout(bar);
    return head;
}

void addCentred(QVBoxLayout *column, QWidget *body, int stretch)
{
    column->addLayout(BoxLayout::centred(body, stretch, Qt::AlignTop), 1);
}

Fields addNameAndNumber(QWidget *page, QVBoxLayout *column)
{
    auto *body = new QWidget(page);
    body->setMaximumWidth(400);
    auto *fields = BoxLayout::column(body, {0, 16, 0, 0});
    const auto field = [body, fields](char32_t glyph, MessageText suffix, const char *name) {
        auto *line = new QHBoxLayout;
        auto *icon = new QLabel(body);
        icon->setPixmap(Icons::faIcon(glyph, 16, Theme::FieldGlyph).pixmap(16, 16));
        auto *edit = new QLineEdit(body);
        edit->setObjectName(QString::fromLatin1(name));
        line->addWidget(icon);
        line->addWidget(edit, 1);
        auto *caption = new QLabel(body);
        Tr::text(caption, suffix);
        line->addWidget(caption);
        fields->addLayout(line);
        return edit;
    };
    Fields made;
    made.name = field(Icons::Fa::IdCard, &S::nickname, "nickname");
    made.number = field(Icons::Fa::Phone, &S::phone, "phone");
    fields->addStretch();
    addCentred(column, body);
    return made;
}

} // namespace ContactForm
