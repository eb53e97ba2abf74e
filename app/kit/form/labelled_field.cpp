// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "labelled_field.h"

#include "kit/theme/looks.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Switches one label between two places, inside the empty field as its placeholder or above it as
// a caption. This function decides which from focus and text alone, and refresh() puts the answer
// on the widgets. Text changes, focus events and a new label or hint all lead to refresh().
LabelledField::Face LabelledField::face(const QString &label, const QString &hint, bool focused, bool filled)
{
    if (!focused && !filled)
        return {false, label};
    return {true, hint};
}

LabelledField::LabelledField(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_edit(new QLineEdit(this))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setObjectName(QStringLiteral("FieldLabel"));
    Theme::setLook(m_label, Theme::Look::FieldLabel);
    QSizePolicy keep = m_label->sizePolicy();
    // Qt layouts give a hidden widget no room by default, and the field would jump as the label
    // comes and goes.
    keep.setRetainSizeWhenHidden(true);
    m_label->setSizePolicy(keep);
    m_label->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);

    // Focus given to this widget lands on the inner editor, so the focus events are watched there
    // through the filter.
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, &LabelledField::refresh);
    refresh();
}

void LabelledField::setLabel(const QString &label)
{
    m_labelText = label;
    m_label->setText(label);
    refresh();
}

void LabelledField::setHint(const QString &hint)
{
    m_hint = hint;
    refresh();
}

bool LabelledField::eventFilter(QObject *watched, QEvent *event)
{
    // Qt has already moved the focus when it sends these events, so hasFocus() in refresh() tells
    // the new state.
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        refresh();
    return QWidget::eventFilter(watched, event);
}

void LabelledField::refresh()
{
    const bool focused = m_edit->hasFocus();
    const Face shown = face(m_labelText, m_hint, focused, !m_edit->text().isEmpty());
    m_raised = shown.raised;
    m_edit->setPlaceholderText(shown.placeholder);
    m_label->setVisible(shown.raised);
    // Typing calls refresh() at every change of text; the look is set again just when the focus
    // has changed.
    if (focused != m_focusLook) {
        m_focusLook = focused;
        Theme::setLook(m_label, focused ? Theme::Look::FieldLabelFocused : Theme::Look::FieldLabel);
    }
}
