// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "attachment_dialog.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/emoji_box.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/simple_search.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int Width = 400;
constexpr QSize PreviewBox(360, 260);

int upperHeight(bool image)
{
    return image ? 300 : 100;
}

QPixmap fitted(const QString &path)
{
    // Read at the size it is shown, so a large photograph costs little.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > PreviewBox.width() || size.height() > PreviewBox.height()))
        reader.setScaledSize(size.scaled(PreviewBox, Qt::KeepAspectRatio));
    return QPixmap::fromImage(reader.read());
}

} // namespace

AttachmentDialog::AttachmentDialog(Kind kind, const QString &path, OnSend onSend, QWidget *parent)
    : QWidget(parent)
    , m_onSend(std::move(onSend))
    , m_upper(new QStackedWidget(this))
    , m_preview(new QLabel(m_upper))
    , m_emoji(new EmojiBox([this](const QString &e) { selectEmoji(e); }, m_upper))
    , m_emojiButton(ChatIcons::button(Icons::Fa::FaceSmile, this, 36))
    , m_caption(new QLineEdit(this))
    , m_send(ChatIcons::button(Icons::Fa::PaperPlane, this, 36))
{
    const bool image = kind == Kind::Image;
    setFixedWidth(Width);
    auto *column = BoxLayout::column(this, {}, 0);

    m_upper->setFixedSize(Width, upperHeight(image));
    m_preview->setAlignment(Qt::AlignCenter);
    if (image) {
        m_preview->setAutoFillBackground(true);
        QPalette black = m_preview->palette();
        black.setColor(QPalette::Window, Theme::ScreenGround);
        m_preview->setPalette(black);
        m_preview->setPixmap(fitted(path));
    } else {
        m_preview->setTextFormat(Qt::PlainText);
        m_preview->setWordWrap(true);
        m_preview->setMaximumWidth(PreviewBox.width());
        m_preview->setText(path);
    }
    auto *file = new QWidget(m_upper);
    auto *centred = BoxLayout::row(file, {});
    if (image)
        centred->addWidget(m_preview, 1); // the black fills the whole area
    else
        centred->addWidget(m_preview, 0, Qt::AlignCenter);
    m_upper->addWidget(file);
    m_upper->addWidget(m_emoji);
    column->addWidget(m_upper);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(6, 6, 6, 6);
    bar->setSpacing(4);
    m_caption->addAction(Icons::faIcon(image ? Icons::Fa::Image : Icons::Fa::Font, 12, Theme::Muted),
                         QLineEdit::LeadingPosition);
    m_send->setIcon(Icons::faIcon(Icons::Fa::PaperPlane, 18, Theme::Primary));
    m_send->setIconSize(QSize(18, 18));
    bar->addWidget(m_emojiButton);
    bar->addWidget(m_caption, 1);
    bar->addWidget(m_send);
    column->addLayout(bar);

    m_caption->installEventFilter(this);
    connect(m_emojiButton, &QPushButton::clicked, this, [this] { setPanel(panel() == 0 ? 1 : 0); });
    connect(m_caption, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString line = SimpleSearch::oneLine(text);
        if (line != text)
            m_caption->setText(line);
    });
    connect(m_send, &QPushButton::clicked, this, &AttachmentDialog::send);
    retranslate();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &AttachmentDialog::retranslate);
}

void AttachmentDialog::openOver(QWidget *context)
{
    // The panel's own inner margin comes around the dialog.
    PopupDialog::open(context, this, QSize(Width + 20, upperHeight(true) + 80));
    m_caption->setFocus();
}

int AttachmentDialog::panel() const
{
    return m_upper->currentIndex();
}

void AttachmentDialog::setPanel(int panel)
{
    m_upper->setCurrentIndex(panel);
}

void AttachmentDialog::selectEmoji(const QString &emoji)
{
    m_caption->setText(m_caption->text() + emoji);
}

bool AttachmentDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_caption && event->type() == QEvent::FocusIn)
        changeFocus();
    return QWidget::eventFilter(watched, event);
}

void AttachmentDialog::changeFocus()
{
    // Going back into the caption brings the file back.
    if (panel() == 1)
        setPanel(0);
}

void AttachmentDialog::send()
{
    const QString caption = m_caption->text();
    m_caption->clear();
    // Handed once: the dialog closes at once.
    if (OnSend onSend = std::exchange(m_onSend, nullptr))
        onSend(caption);
    if (PopupDialog *popup = PopupDialog::of(this))
        popup->closeDialog();
}

void AttachmentDialog::retranslate()
{
    m_emojiButton->setToolTip(S::b86());
    m_caption->setPlaceholderText(S::b87());
    m_send->setToolTip(S::b88());
}

ImageSend::ImageSend(const QString &path, const QString &caption, OnSend onSend, QWidget *parent)
    : AttachmentDialog(Kind::Image, path, std::move(onSend), parent)
{
    // Through the field's own rules: one line.
    captionField()->setText(caption);
}

FileSend::FileSend(const QString &path, OnSend onSend, QWidget *parent)
    : AttachmentDialog(Kind::File, path, std::move(onSend), parent)
{
}
