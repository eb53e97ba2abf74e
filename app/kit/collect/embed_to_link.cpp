// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "embed_to_link.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTimer>
#include <QVBoxLayout>

namespace {

int embedHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A URI component decoded: every "%XY" is its byte, a "+" stays a "+"; nothing when an escape is
// broken or the bytes are not UTF-8.
std::optional<QString> embedDecodeComponent(const QString &text)
{
    const QByteArray in = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) != '%') {
            bytes.append(in.at(i));
            continue;
        }
        if (i + 2 >= in.size())
            return std::nullopt;
        const int high = embedHexDigit(in.at(i + 1));
        const int low = embedHexDigit(in.at(i + 2));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString out = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return out;
}

} // namespace

namespace Collect {

std::optional<QString> embedToLink(const QString &code)
{
    const QStringList pieces = code.split(QLatin1Char('"'));
    if (pieces.size() < 3)
        return std::nullopt;
    const std::optional<QString> address = embedDecodeComponent(pieces.at(1));
    if (!address)
        return std::nullopt;
    const QStringList parts = address->split(QStringLiteral("href="));
    if (parts.size() < 2)
        return std::nullopt;
    const QString after = parts.at(1);
    const qsizetype end = after.indexOf(QLatin1String("&show_text"));
    return end < 0 ? after : after.left(end);
}

} // namespace Collect

FacebookEmbedToLinkBox::FacebookEmbedToLinkBox(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_code = new QPlainTextEdit(this);
    m_code->setObjectName(QStringLiteral("embedCode"));
    Tr::placeholder(m_code, &S::embedCodeDesc);
    m_code->setFixedWidth(500);
    m_code->setFixedHeight(m_code->fontMetrics().lineSpacing() * 6 + 16);
    column->addWidget(m_code);
    auto *card = new QFrame(this);
    card->setFrameShape(QFrame::StyledPanel);
    card->setFixedWidth(500);
    auto *cardRow = new QVBoxLayout(card);
    m_shown = new QLabel(card);
    m_shown->setObjectName(QStringLiteral("embedLink"));
    m_shown->setWordWrap(true);
    m_shown->setTextFormat(Qt::PlainText);
    m_shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_shown->setMinimumHeight(24);
    cardRow->addWidget(m_shown);
    column->addWidget(card);
    // The copy mark alone; its tip names it.
    auto *copy = new QPushButton(Icons::faIcon(Icons::Fa::Copy, CopyMark, Theme::Primary), QString(), this);
    copy->setIconSize(QSize(CopyMark, CopyMark));
    Tr::toolTip(copy, &S::copy);
    copy->setObjectName(QStringLiteral("embedCopy"));
    column->addWidget(copy, 0, Qt::AlignHCenter);
    // The code, the link and the copy mark stand together at the top of a tall tab.
    column->addStretch(1);
    connect(m_code, &QPlainTextEdit::textChanged, this, [this] {
        // Text that holds no link leaves the last link shown.
        if (const std::optional<QString> link = Collect::embedToLink(m_code->toPlainText())) {
            m_link = *link;
            m_shown->setText(m_link);
        }
    });
    connect(copy, &QPushButton::clicked, this, &FacebookEmbedToLinkBox::copyLink);
}

void FacebookEmbedToLinkBox::copyLink()
{
    QGuiApplication::clipboard()->setText(m_link);
    Tools::showOkToast(S::copySuccess(), {.context = this});
    // The clipboard has taken the text once the event loop comes back.
    QTimer::singleShot(0, this, [this] { Tools::showOkToast(S::success(), {.context = this}); });
}
