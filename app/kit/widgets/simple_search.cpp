// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "simple_search.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

SimpleSearch::SimpleSearch(Options options, QWidget *parent)
    : QLineEdit(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("SimpleSearch"));
    Theme::setLook(this, Theme::Look::SearchBox);
    setPlaceholderText(m_options.hint);
    QFont small = font();
    small.setPixelSize(Theme::Px::Body);
    setFont(small);
    addAction(Icons::faIcon(Icons::Fa::Search, 14, Theme::Muted), QLineEdit::LeadingPosition);
    keepOneLine(this);
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (m_options.onSubmit)
            m_options.onSubmit(text());
    });
    if (m_options.suffix) {
        m_options.suffix->setParent(this);
        m_options.suffix->installEventFilter(this); // shown or hidden, it takes its room or gives it back
        placeSuffix();
    }
}

QString SimpleSearch::oneLine(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    out.remove(QChar(0x2028));
    out.remove(QChar(0x2029));
    return out;
}

void SimpleSearch::keepOneLine(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString &text) {
        const QString line = oneLine(text);
        if (line != text) {
            const int cursor = field->cursorPosition() - int(text.size() - line.size());
            field->setText(line);
            field->setCursorPosition(qMax(0, cursor));
        }
    });
}

void SimpleSearch::pasteOneLine()
{
    insert(oneLine(QApplication::clipboard()->text()));
}

void SimpleSearch::keyPressEvent(QKeyEvent *event)
{
    // A pasted text of several lines comes in as one line.
    if (event == QKeySequence::Paste) {
        pasteOneLine();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SimpleSearch::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_tapped = false;
    qApp->installEventFilter(this);
}

void SimpleSearch::focusOutEvent(QFocusEvent *event)
{
    qApp->removeEventFilter(this);
    // A press on another element may take the focus before the press itself is seen.
    if (event->reason() == Qt::MouseFocusReason && !m_tapped && m_options.onTapOutside)
        m_options.onTapOutside();
    m_tapped = false;
    QLineEdit::focusOutEvent(event);
}

bool SimpleSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_options.suffix && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        placeSuffix();
    // A press is seen by the window and again by the pressed element; it counts once.
    if (event->type() == QEvent::MouseButtonPress && m_options.onTapOutside) {
        auto *widget = qobject_cast<QWidget *>(watched);
        const bool ours = (window()->windowHandle() && watched == window()->windowHandle())
                          || (widget && widget->window() == window());
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPoint global = press->globalPosition().toPoint();
        const auto stamp = std::make_pair(press->timestamp(), global);
        if (ours && stamp != m_lastPress) {
            m_lastPress = stamp;
            m_tapped = hasFocus() && !rect().contains(mapFromGlobal(global));
            if (m_tapped)
                m_options.onTapOutside();
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

bool SimpleSearch::event(QEvent *event)
{
    // The element asks for this when its size wish changes (a chip given a longer word).
    if (event->type() == QEvent::LayoutRequest)
        placeSuffix();
    return QLineEdit::event(event);
}

void SimpleSearch::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeSuffix();
}

void SimpleSearch::showEvent(QShowEvent *event)
{
    // A change made while the field was hidden asked nothing of it.
    QLineEdit::showEvent(event);
    placeSuffix();
}

QSize SimpleSearch::suffixSize() const
{
    // A fixed size given to the element wins over its own wish.
    const QWidget *suffix = m_options.suffix;
    return suffix->sizeHint().boundedTo(suffix->maximumSize()).expandedTo(suffix->minimumSize());
}

void SimpleSearch::placeSuffix()
{
    if (!m_options.suffix)
        return;
    const QSize hint = suffixSize();
    m_options.suffix->setGeometry(width() - hint.width() - 4, (height() - hint.height()) / 2, hint.width(), hint.height());
    // A hidden element takes no room: the text has the whole field.
    const QMargins margins(0, 0, m_options.suffix->isHidden() ? 0 : hint.width() + 4, 0);
    if (textMargins() != margins)
        setTextMargins(margins);
}
