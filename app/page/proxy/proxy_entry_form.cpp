// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_entry_form.h"

#include "generated/l10n.h"
#include "kit/form/form_builder.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"

#include <generated/l10n.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using ProxyForm::Control;

namespace {

FieldKind kindOf(Control control)
{
    switch (control) {
    case Control::Choice:
        return FieldKind::SingleChoice;
    case Control::Switch:
        return FieldKind::Switch;
    default:
        return FieldKind::Text;
    }
}

// A masked field with an eye at its end that shows and hides the text.
void maskField(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    QAction *eye = edit->addAction(Icons::faIcon(Icons::Fa::Eye, 14, Theme::Icon), QLineEdit::TrailingPosition);
    eye->setObjectName(QStringLiteral("reveal"));
    eye->setCheckable(true);
    QObject::connect(eye, &QAction::toggled, edit, [edit, eye](bool on) {
        edit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
        eye->setIcon(Icons::faIcon(on ? Icons::Fa::EyeSlash : Icons::Fa::Eye, 14, Theme::Icon));
    });
}

} // namespace

ProxyEntryForm::ProxyEntryForm(qint64 ptype, const QString &content, ProxyFormState::OnChange onChange,
                               QWidget *parent)
    : QWidget(parent)
    , m_state(ptype, content, std::move(onChange))
{
    setObjectName(QStringLiteral("ProxyEntryForm"));
    auto *column = BoxLayout::column(this, {}, 10);
    if (m_state.unreadableStored()) {
        m_warning = new QLabel(this);
        Tr::text(m_warning, &S::b3);
        m_warning->setObjectName(QStringLiteral("unreadable"));
        m_warning->setWordWrap(true);
        QPalette palette = m_warning->palette();
        palette.setColor(QPalette::WindowText, Theme::Danger);
        m_warning->setPalette(palette);
        column->addWidget(m_warning);
    }

    QList<FieldSpec> specs;
    const auto &fields = m_state.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ProxyForm::Field &field = fields[i];
        const QString label = QString::fromLatin1(field.label);
        FieldSpec spec{.id = label,
                       .labelKey = [label] { return label; },
                       .kind = kindOf(field.control),
                       .switchLook = FieldSpec::SwitchLook::Toggle};
        for (const QString &word : field.choices)
            spec.options.append({word, [word] { return word; }});
        spec.decorate = [control = field.control, masked = field.masked](const FormRow &row) {
            // The column is 400 wide, and the core's long key names take room from the editors;
            // an on/off switch keeps the width of its track.
            if (control != Control::Switch)
                row.editor->setMinimumWidth(150);
            if (auto *combo = qobject_cast<QComboBox *>(row.editor)) {
                // Long cipher names must not push the chooser out of the column.
                combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                combo->setMinimumContentsLength(12);
                combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            }
            auto *edit = qobject_cast<QLineEdit *>(row.editor);
            if (!edit)
                return;
            if (control == Control::ReadOnly)
                edit->setReadOnly(true);
            if (masked)
                maskField(edit);
            if (control == Control::Integer)
                edit->setInputMethodHints(Qt::ImhDigitsOnly);
        };
        specs.append(spec);
        m_seen.insert(label, m_state.shown(int(i)));
    }
    const Form form = FormBuilder::build(specs, m_seen, this);
    m_form = form.state;
    // A stored value longer than its field (a uuid, a header map) shows from its start.
    for (QLineEdit *line : form.widget->findChildren<QLineEdit *>())
        line->setCursorPosition(0);
    column->addWidget(form.widget);
    column->addStretch();
    connect(m_form, &FormState::changed, this, &ProxyEntryForm::edited);
}

void ProxyEntryForm::edited()
{
    // The builder's state says that something changed; the fields that differ were edited.
    const QJsonObject now = m_form->value();
    const auto &fields = m_state.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString id = QString::fromLatin1(fields[i].label);
        const QJsonValue value = now.value(id);
        if (value == m_seen.value(id))
            continue;
        m_seen.insert(id, value);
        m_state.edit(int(i), value);
    }
}
