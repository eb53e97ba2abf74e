// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cookie_change_page.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/media/cookie_convert.h"

#include <generated/l10n.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit *field(Tr::Make label, const char *name, QToolButton **action, char32_t glyph, Tr::Make tip,
                      QWidget *owner, QVBoxLayout *column)
{
    auto *head = new QHBoxLayout;
    head->addWidget(AiWidgets::fieldLabel(std::move(label), owner));
    head->addStretch();
    *action = new QToolButton(owner);
    (*action)->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
    (*action)->setIcon(Icons::faIcon(glyph, 14, Theme::Primary));
    (*action)->setAutoRaise(true);
    Tr::toolTip(*action, std::move(tip));
    head->addWidget(*action);
    column->addLayout(head);
    auto *edit = new QPlainTextEdit(owner);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(500);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 5 + 16);
    column->addWidget(edit);
    auto *hint = new QLabel(owner);
    Tr::text(hint, &S::cookieHit);
    hint->setWordWrap(true);
    hint->setFixedWidth(500);
    Theme::setLook(hint, Theme::Look::Note);
    column->addWidget(hint);
    return edit;
}

} // namespace

CookieChangePage::CookieChangePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CookieChangePage"));
    auto *outer = BoxLayout::column(this, {});
    outer->addWidget(AiWidgets::headingBar(&S::cookieChange, this));
    auto *body = new QWidget(this);
    auto *column = BoxLayout::column(body, {24, 16, 24, 16}, 8);
    cookie =
        field([] { return QStringLiteral("Cookie"); }, "cookie", &paste, Icons::Fa::Paste, &S::paste, body, column);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch();
    tiktok = new QPushButton(QStringLiteral("TikTok Cookie"), body);
    tiktok->setObjectName(QStringLiteral("tiktokCookie"));
    facebook = new QPushButton(QStringLiteral("Facebook Cookie"), body);
    facebook->setObjectName(QStringLiteral("facebookCookie"));
    for (QPushButton *button : {tiktok, facebook}) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        Theme::setLook(button, Theme::Look::PrimaryBold);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    column->addLayout(buttons);
    output = field(&S::output, "output", &copy, Icons::Fa::Copy, &S::copy, body, column);
    column->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(body);
    row->addStretch();
    outer->addLayout(row, 1);

    connect(paste, &QToolButton::clicked, this, [this] { cookie->setPlainText(QGuiApplication::clipboard()->text()); });
    connect(tiktok, &QPushButton::clicked, this, [this] {
        output->setPlainText(QString::fromUtf8(CookieConvert::convert(cookie->toPlainText(), CookieConvert::Variant::TikTok)));
    });
    connect(facebook, &QPushButton::clicked, this, [this] {
        output->setPlainText(QString::fromUtf8(CookieConvert::convert(cookie->toPlainText(), CookieConvert::Variant::Facebook)));
    });
    connect(copy, &QToolButton::clicked, this, [this] {
        const QString text = output->toPlainText();
        if (text.isEmpty())
            return;
        QGuiApplication::clipboard()->setText(text);
        Tools::showOkToast(S::copySuccess(), {this});
    });
}
