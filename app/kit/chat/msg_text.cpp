// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "msg_text.h"

#include "generated/l10n.h"
#include "kit/chat/chat_palette.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "model/topic.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "websocket/translation_requests.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *textLabel(const QString &text, int maxWidth, QWidget *parent)
{
    auto *label = new QLabel(PlainText::bubble(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMaximumWidth(maxWidth);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MsgText::fitWidth(label, maxWidth);
    return label;
}

} // namespace

void MsgText::fitWidth(QLabel *label, int maxWidth)
{
    label->ensurePolished(); // a style sheet's padding becomes the contents margins
    const QMargins margins = label->contentsMargins();
    const int frame = 2 * label->frameWidth() + 2 * label->margin() + margins.left() + margins.right();
    // The widest line as it stands; a longer one wraps at the full width.
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString &line : label->text().split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest + frame >= maxWidth)
            break;
    }
    label->setMinimumWidth(std::min(maxWidth, widest + frame + 1));
}

MsgText::MsgText(const QString &text, bool outgoing, const QString &languageKey, int maxWidth, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_outgoing(outgoing)
    , m_languageKey(languageKey)
{
    auto *layout = BoxLayout::column(this, {}, 3);
    m_main = textLabel(text, maxWidth, this);
    m_main->setAlignment(outgoing ? Qt::AlignRight : Qt::AlignLeft);
    layout->addWidget(m_main);
    if (text.isEmpty()) {
        hide();
        return;
    }
    refresh();
    if (outgoing) {
        Settings::box().listen({Topic::sendTrOrigin(text)}, this, [this] { refresh(); });
    } else {
        // The translation key follows the language, so both are listened to.
        Settings::box().listen({m_languageKey}, this, [this] {
            refresh();
            const QString language = Settings::Key<QString>(m_languageKey, SysLanguages::systemLanguage()).get();
            Settings::box().listen({Topic::msgTrId(m_text, language)}, this, [this] { refresh(); });
        });
        const QString language = Settings::Key<QString>(m_languageKey, SysLanguages::systemLanguage()).get();
        Settings::box().listen({Topic::msgTrId(text, language)}, this, [this] { refresh(); });
        // What stands under a text too long to translate is ours, so it reads in the language of the moment.
        if (TranslationRequests::tooLong(text))
            Tr::onSwitch(this, [this] { refresh(); });
    }
}

QString MsgText::secondLine() const
{
    return m_second && m_second->isVisibleTo(this) ? m_second->text() : QString();
}

void MsgText::addSecondLine()
{
    // Made the first time there is something to show: most texts never have a second line, and
    // a transcript makes the rows in view anew as it scrolls.
    m_rule = new QFrame(this);
    m_rule->setFrameShape(QFrame::HLine);
    m_rule->setObjectName(QStringLiteral("Muted"));
    m_second = textLabel(QString(), m_main->maximumWidth(), this);
    m_second->setObjectName(QStringLiteral("Muted"));
    // Also in the palette: a row drawn inside a list takes the list's palette over the style sheet's.
    QPalette muted = m_second->palette();
    muted.setColor(QPalette::WindowText, Theme::Muted);
    m_second->setPalette(muted);
    m_second->setAlignment(m_outgoing ? Qt::AlignRight : Qt::AlignLeft);
    layout()->addWidget(m_rule);
    layout()->addWidget(m_second);
}

void MsgText::refresh()
{
    QString second;
    if (m_outgoing) {
        second = Settings::box().get(Topic::sendTrOrigin(m_text)).toString();
    } else {
        const QString language = Settings::Key<QString>(m_languageKey, SysLanguages::systemLanguage()).get();
        second = TranslationRequests::tooLong(m_text)
                     ? S::trTooLong(TranslationRequests::MaxTextLength)
                     : Settings::box().get(Topic::msgTrId(m_text, language)).toString();
    }
    const bool show = !second.isEmpty() && second != m_text;
    if (!m_second) {
        if (!show)
            return;
        addSecondLine();
    }
    m_second->setText(PlainText::bubble(second));
    fitWidth(m_second, m_main->maximumWidth());
    m_second->setVisible(show);
    m_rule->setVisible(show);
}

void MsgText::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGuiApplication::clipboard()->setText(m_text);
    Tools::showOkToast(S::copySuccess(), {.context = this});
    QWidget::mouseDoubleClickEvent(event);
}
