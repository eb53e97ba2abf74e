// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "attachment_dialog.h"

#include "chat_icons.h"
#include "emoji_box.h"

#include "generated/l10n.h"
#include "util/net/media_address.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AttachmentDialog::AttachmentDialog(Kind kind, const QString &path, QWidget *parent)
    : QDialog(parent)
    , m_caption(new QLineEdit(this))
    , m_send(new QPushButton(S::send(), this))
{
    setWindowTitle(kind == Kind::Image ? S::selectImg() : S::selectFile());
    auto *column = new QVBoxLayout(this);
    auto *preview = new QLabel(this);
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumSize(360, 120);
    const QFileInfo info(path);
    if (kind == Kind::Image) {
        const QPixmap picture(path);
        if (!picture.isNull())
            preview->setPixmap(picture.scaled(360, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        preview->setTextFormat(Qt::PlainText);
        preview->setText(QStringLiteral("%1\n%2").arg(info.fileName(), Tools::getPrintSize(info.size())));
    }
    column->addWidget(preview, 1);
    auto *emoji = new EmojiBox([this](const QString &e) { m_caption->setText(m_caption->text() + e); }, this);
    emoji->setFixedHeight(220);
    emoji->hide();
    column->addWidget(emoji);
    auto *row = new QHBoxLayout;
    auto *emojiButton = ChatIcons::button(ChatIcons::Smile, this);
    connect(emojiButton, &QPushButton::clicked, this, [emoji] { emoji->setVisible(!emoji->isVisible()); });
    m_caption->setVisible(kind == Kind::Image);
    emojiButton->setVisible(kind == Kind::Image);
    row->addWidget(emojiButton);
    row->addWidget(m_caption, 1);
    m_send->setObjectName(QStringLiteral("Primary"));
    row->addWidget(m_send);
    column->addLayout(row);
    connect(m_send, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_caption, &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString AttachmentDialog::caption() const
{
    return m_caption->text().trimmed();
}
