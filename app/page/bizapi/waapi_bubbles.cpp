// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_bubbles.h"

#include "kit/chat/chat_bubble.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/copy_on_click.h"
#include "kit/chat/media_views.h"
#include "kit/chat/msg_text.h"
#include "kit/chat/round_box.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "model/topic.h"
#include "model/wa_template_model.h"
#include "util/store/boxes.h"
#include "waapi_manage_looks.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString waapiText(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

ChatMedia::Source waapiSource(const WaMessage &message, const WaMarktingParamResource &media)
{
    // No device holds a Business API medium: nothing is asked of one.
    return ChatMedia::Source{QString::number(message.uid), waapiText(media.link), std::nullopt, 0, false};
}

// A medium with its caption under it (when there is one).
QWidget *waapiMedia(QWidget *view, const WaMarktingParamResource &media, bool outgoing, const QString &languageKey,
                    int captionWidth, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = BoxLayout::column(box, {}, 4);
    view->setParent(box);
    column->addWidget(view);
    const QString caption = waapiText(media.caption);
    if (!caption.isEmpty()) {
        auto *text = new MsgText(caption, outgoing, languageKey, captionWidth, box);
        text->setObjectName(QStringLiteral("WaapiCaption"));
        column->addWidget(text);
    }
    return box;
}

// A line of a template's bubble; the style sheet sizes it by its `bubbleLine` ("title", "text",
// "footer").
QLabel *waapiLine(const QString &text, const char *line, QWidget *parent)
{
    auto *label = new QLabel(PlainText::bubble(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setProperty("bubbleLine", QLatin1String(line));
    return label;
}

// A template message: the stored template with its own example values, or its name alone.
QWidget *waapiTemplate(const WaMessage &message, const WaMessageSendTemplate &sent, bool outgoing,
                       const QString &languageKey, QWidget *parent)
{
    const std::optional<WaTemplate> stored =
        Boxes::waTemplates().find(QString::number(message.waId) + QLatin1Char('_') + sent.name);
    std::optional<WaTemplateComponents> parts;
    if (stored) {
        try {
            parts = WaTemplateComponents::read(stored->components);
        } catch (const Record::RecordError &) {
            parts.reset();
        }
    }
    if (!parts) {
        auto *name = new MsgText(QStringLiteral("Template Message [") + sent.name + QLatin1Char(']'), outgoing,
                                 languageKey, 380, parent);
        name->setObjectName(QStringLiteral("WaapiTemplateName"));
        return name;
    }
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("WaapiTemplate"));
    box->setFixedWidth(250);
    auto *column = BoxLayout::column(box, {}, 6);
    if (parts->header) {
        const WaMarktingHead &head = *parts->header;
        // A header is drawn only under the builder's own lower-case words: a "TEXT" or "IMAGE" header
        // of a template the Business API made draws nothing.
        if (head.format == QLatin1String("text")) {
            column->addWidget(waapiLine(WaMarktingHeadExt::getFontExampleContent(head), "title", box));
        } else {
            const QPixmap picture = WaapiManage::mediaPicture(head.format, 60, box->devicePixelRatioF());
            if (!picture.isNull()) {
                auto *frame = new RoundFrame(ChatPalette::Placeholder, 6, box);
                frame->setFixedSize(250, 120);
                auto *inner = new QVBoxLayout(frame);
                auto *mark = new QLabel(frame);
                mark->setObjectName(QStringLiteral("WaapiTemplateMedia"));
                mark->setPixmap(picture);
                inner->addWidget(mark, 0, Qt::AlignCenter);
                column->addWidget(frame);
            }
        }
    }
    column->addWidget(waapiLine(WaMarktingBodyExt::getExampleContent(parts->body), "text", box));
    if (parts->footer) {
        QLabel *footer = waapiLine(parts->footer->text, "footer", box);
        QPalette grey = footer->palette();
        grey.setColor(QPalette::WindowText, ChatPalette::Time);
        footer->setPalette(grey);
        column->addWidget(footer);
    }
    return box;
}

// A stored template's buttons, shown under its bubble; none without buttons.
QWidget *waapiTemplateButtons(const WaMessage &message, const WaMessageSendTemplate &sent)
{
    const std::optional<WaTemplate> stored =
        Boxes::waTemplates().find(QString::number(message.waId) + QLatin1Char('_') + sent.name);
    if (!stored)
        return nullptr;
    std::optional<WaTemplateComponents> parts;
    try {
        parts = WaTemplateComponents::read(stored->components);
    } catch (const Record::RecordError &) {
        return nullptr;
    }
    if (!parts->buttons || WaMarktingButtonsExt::shownButtons(*parts->buttons).isEmpty())
        return nullptr;
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("WaapiTemplateButtons"));
    box->setFixedWidth(270);
    auto *column = BoxLayout::column(box, {}, 4);
    for (const WaMarktingButton &button : WaMarktingButtonsExt::shownButtons(*parts->buttons)) {
        auto *frame = new RoundFrame(ChatPalette::Incoming, 8, box);
        auto *inner = BoxLayout::column(frame, {8, 6, 8, 6});
        QLabel *line = waapiLine(button.text, "text", frame);
        line->setAlignment(Qt::AlignCenter);
        QPalette blue = line->palette();
        blue.setColor(QPalette::WindowText, ChatPalette::Media);
        line->setPalette(blue);
        inner->addWidget(line);
        column->addWidget(frame);
    }
    return box;
}

} // namespace

namespace WaMessageSendExt {

Drawn drawnKind(const std::optional<WaMessageSend> &body)
{
    if (!body)
        return Drawn::Unknown;
    if (body->templ)
        return Drawn::Template;
    if (body->text)
        return Drawn::Text;
    if (body->image)
        return Drawn::Image;
    if (body->video)
        return Drawn::Video;
    if (body->sticker)
        return Drawn::Sticker;
    if (body->document)
        return Drawn::Document;
    if (body->audio)
        return Drawn::Audio;
    return Drawn::Unknown;
}

bool showsStatus(Drawn kind)
{
    return kind != Drawn::Video && kind != Drawn::Template && kind != Drawn::Unknown;
}

BubbleRow *getMessageWidget(const std::optional<WaMessageSend> &body, const QString &languageKey,
                             const WaMessage &message, bool closesRun, QWidget *parent)
{
    const bool outgoing = !message.inout;
    const Drawn kind = drawnKind(body);
    QWidget *content = nullptr;
    QString copied;
    switch (kind) {
    case Drawn::Template:
        content = waapiTemplate(message, *body->templ, outgoing, languageKey, nullptr);
        break;
    case Drawn::Text:
        copied = body->text->body;
        content = new MsgText(copied, outgoing, languageKey, 380);
        content->setObjectName(QStringLiteral("WaapiText"));
        break;
    case Drawn::Image:
        content = waapiMedia(new ImageView(waapiSource(message, *body->image), 180), *body->image, outgoing,
                             languageKey, 180, nullptr);
        break;
    case Drawn::Video:
        content = waapiMedia(new ImageView(waapiSource(message, *body->video), 180), *body->video, outgoing,
                             languageKey, 300, nullptr);
        break;
    case Drawn::Sticker:
        content = new ImageView(waapiSource(message, *body->sticker), 180);
        break;
    case Drawn::Document: {
        const QString name = waapiText(body->document->filename);
        content = waapiMedia(new FileView(waapiSource(message, *body->document), name), *body->document, outgoing,
                             languageKey, 300, nullptr);
        break;
    }
    case Drawn::Audio:
        content = new AudioView(waapiSource(message, *body->audio));
        break;
    case Drawn::Unknown: {
        // A body of no part this draws (or none readable) says so in the system's own words,
        // whatever the interface's language: there is nothing to translate or copy.
        auto *unknown = new QLabel(QStringLiteral("未知类型消息"));
        unknown->setTextFormat(Qt::PlainText);
        unknown->setObjectName(QStringLiteral("WaapiUnknownBody"));
        content = unknown;
        break;
    }
    }
    BubbleRow::Frame frame;
    frame.outgoing = outgoing;
    frame.nip = closesRun ? ChatBubble::Nip::Bottom : ChatBubble::Nip::None;
    frame.fill = outgoing && (kind == Drawn::Text || kind == Drawn::Template) ? Theme::WaSent : ChatPalette::Incoming;
    if (outgoing && showsStatus(kind))
        frame.side = message.messageStatus;
    if (kind == Drawn::Template)
        frame.below = waapiTemplateButtons(message, *body->templ);
    auto *row = new BubbleRow(content, frame, parent);
    row->setObjectName(QStringLiteral("WaapiBubble"));
    row->setProperty("messageId", message.id);
    if (kind == Drawn::Text)
        CopyOnClick::watch(copied, row->bubble());
    return row;
}

} // namespace WaMessageSendExt

WaapiTranscriptRows::WaapiTranscriptRows(qint64 contactId)
    : m_contact(contactId)
{
}

QString WaapiTranscriptRows::rowKey(const WaMessage &message)
{
    return QString::number(message.id) + QLatin1Char('|') + message.messageStatus;
}

qint64 WaapiTranscriptRows::messageId(const InboxMessage &row)
{
    return row.key.section(QLatin1Char('|'), 0, 0).toLongLong();
}

QWidget *WaapiTranscriptRows::row(const InboxMessage &message, QWidget *parent)
{
    const std::optional<WaMessage> stored = Boxes::waMessages().find(messageId(message));
    if (!stored)
        return nullptr;
    return WaMessageSendExt::getMessageWidget(WaMessageSend::readContent(stored->content), Topic::wslang(m_contact),
                                              *stored, message.before.isEmpty(), parent);
}

int WaapiTranscriptRows::estimate(const InboxMessage &message, int width) const
{
    const std::optional<WaMessage> stored = Boxes::waMessages().find(messageId(message));
    if (!stored)
        return 4;
    const std::optional<WaMessageSend> body = WaMessageSend::readContent(stored->content);
    const int frame = 20 + (message.before.isEmpty() ? 6 : 0);
    switch (WaMessageSendExt::drawnKind(body)) {
    case WaMessageSendExt::Drawn::Text: {
        const int perLine = std::max(20, std::min(width - 80, 380) / 8);
        // What the bubble lays out: at most its longest text and the ellipsis.
        const int chars = int(std::min(body->text->body.size(), PlainText::MaxBubbleLength + 1));
        return frame + 20 * std::max(1, (chars + perLine - 1) / perLine);
    }
    case WaMessageSendExt::Drawn::Image:
    case WaMessageSendExt::Drawn::Video:
    case WaMessageSendExt::Drawn::Sticker:
        return frame + 190;
    case WaMessageSendExt::Drawn::Document:
        return frame + 70;
    case WaMessageSendExt::Drawn::Audio:
        return frame + 50;
    case WaMessageSendExt::Drawn::Template:
        return frame + 180;
    case WaMessageSendExt::Drawn::Unknown:
        break;
    }
    return frame + 20;
}
