// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_watting.h"

#include "generated/l10n.h"
#include "util/store/settings.h"
#include "util/view/icon_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr char32_t CommentsGlyph = 0xF086; // Font Awesome "comments"
}

ChatWatting::ChatWatting(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_count(new QLabel(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *icon = new QLabel(this);
    icon->setFixedSize(24, 24);
    icon->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(22), CommentsGlyph, 24, Qt::white, devicePixelRatioF()));
    m_title->setStyleSheet(QStringLiteral("color: white; font-size: 12px;"));
    m_count->setStyleSheet(QStringLiteral("color: #FFC107; font-size: 13px; font-weight: bold;"));
    m_count->setObjectName(QStringLiteral("count"));

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(1);
    texts->addStretch();
    texts->addWidget(m_title);
    texts->addWidget(m_count);
    texts->addStretch();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addLayout(texts);
    row->addStretch(1);

    Settings::wattingChat.listen(this, [this] { refresh(); });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, [this] { refresh(); });
    refresh();
}

QString ChatWatting::countText() const
{
    return m_count->text();
}

void ChatWatting::refresh()
{
    m_title->setText(S::c48());
    m_count->setText(QStringLiteral("+") + QString::number(Settings::wattingChat.get().size()));
}
