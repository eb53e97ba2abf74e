// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "form_builder.h"

#include "generated/language_notifier.h"
#include "generated/l10n.h"
#include "kit/theme/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString TimeFormat = QStringLiteral("HH:mm");

// One drawn field: its editor, how it shows a value, and how its texts follow a language switch.
struct Editor
{
    QWidget *widget = nullptr;
    std::function<void(const QJsonValue &)> show;
    std::function<void()> retranslate;
};

QString textOf(const FieldText &text)
{
    return text ? text() : QString();
}

// Editors report an edit only when the user made it, not while they show a value.
class Showing
{
public:
    explicit Showing(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~Showing() { m_flag = false; }

private:
    bool &m_flag;
};

Editor textEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &)
{
    auto *edit = new QLineEdit(parent);
    QObject::connect(edit, &QLineEdit::textEdited, state,
                     [state, id = field.id](const QString &text) { state->setValue(id, text); });
    return {edit, [edit](const QJsonValue &v) { edit->setText(v.toString()); }, {}};
}

Editor multilineEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &showing)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(90);
    QObject::connect(edit, &QPlainTextEdit::textChanged, state, [state, edit, showing, id = field.id] {
        if (!*showing)
            state->setValue(id, edit->toPlainText());
    });
    return {edit,
            [edit, showing](const QJsonValue &v) {
                Showing guard(*showing);
                if (edit->toPlainText() != v.toString())
                    edit->setPlainText(v.toString());
            },
            {}};
}

Editor numberEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &showing)
{
    if (field.decimals <= 0) {
        auto *spin = new QSpinBox(parent);
        spin->setRange(int(field.min), int(field.max));
        QObject::connect(spin, &QSpinBox::valueChanged, state, [state, showing, id = field.id](int value) {
            if (!*showing)
                state->setValue(id, value);
        });
        return {spin,
                [spin, showing](const QJsonValue &v) {
                    Showing guard(*showing);
                    spin->setValue(v.toInt());
                },
                {}};
    }
    auto *spin = new QDoubleSpinBox(parent);
    spin->setDecimals(field.decimals);
    spin->setRange(field.min, field.max);
    QObject::connect(spin, &QDoubleSpinBox::valueChanged, state, [state, showing, id = field.id](double value) {
        if (!*showing)
            state->setValue(id, value);
    });
    return {spin,
            [spin, showing](const QJsonValue &v) {
                Showing guard(*showing);
                spin->setValue(v.toDouble());
            },
            {}};
}

Editor switchEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &)
{
    auto *box = new QCheckBox(parent);
    QObject::connect(box, &QCheckBox::clicked, state, [state, id = field.id](bool on) { state->setValue(id, on); });
    return {box, [box](const QJsonValue &v) { box->setChecked(v.toBool()); }, {}};
}

Editor singleChoiceEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &)
{
    auto *combo = new QComboBox(parent);
    const QList<FieldOption> options = field.options;
    for (const FieldOption &option : options)
        combo->addItem(textOf(option.label));
    QObject::connect(combo, &QComboBox::activated, state, [state, options, id = field.id](int index) {
        if (index >= 0 && index < options.size())
            state->setValue(id, options.at(index).value);
    });
    auto show = [combo, options](const QJsonValue &v) {
        int at = -1;
        for (qsizetype i = 0; i < options.size(); ++i)
            if (options.at(i).value == v)
                at = int(i);
        combo->setCurrentIndex(at);
    };
    auto retranslate = [combo, options] {
        for (qsizetype i = 0; i < options.size(); ++i)
            combo->setItemText(int(i), textOf(options.at(i).label));
    };
    return {combo, show, retranslate};
}

Editor multipleChoiceEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QList<FieldOption> options = field.options;
    QList<QCheckBox *> ticks;
    for (const FieldOption &option : options) {
        auto *tick = new QCheckBox(textOf(option.label), box);
        column->addWidget(tick);
        ticks << tick;
    }
    for (QCheckBox *tick : std::as_const(ticks))
        QObject::connect(tick, &QCheckBox::clicked, state, [state, options, ticks, id = field.id] {
            QJsonArray chosen;
            for (qsizetype i = 0; i < ticks.size(); ++i)
                if (ticks.at(i)->isChecked())
                    chosen.append(options.at(i).value);
            state->setValue(id, chosen);
        });
    auto show = [options, ticks](const QJsonValue &v) {
        const QJsonArray chosen = v.toArray();
        for (qsizetype i = 0; i < ticks.size(); ++i)
            ticks.at(i)->setChecked(chosen.contains(options.at(i).value));
    };
    auto retranslate = [options, ticks] {
        for (qsizetype i = 0; i < ticks.size(); ++i)
            ticks.at(i)->setText(textOf(options.at(i).label));
    };
    return {box, show, retranslate};
}

Editor dateTimeEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &showing)
{
    auto *edit = new QDateTimeEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The lowest date stands for "not set", shown as a dash.
    const QDateTime unset(QDate(2000, 1, 1), QTime(0, 0));
    edit->setMinimumDateTime(unset);
    edit->setSpecialValueText(QStringLiteral("—"));
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, state,
                     [state, showing, unset, id = field.id](const QDateTime &time) {
                         if (*showing)
                             return;
                         state->setValue(id, time == unset ? QJsonValue() : QJsonValue(time.toSecsSinceEpoch()));
                     });
    return {edit,
            [edit, showing, unset](const QJsonValue &v) {
                Showing guard(*showing);
                edit->setDateTime(v.isDouble() ? QDateTime::fromSecsSinceEpoch(qint64(v.toDouble())) : unset);
            },
            {}};
}

Editor timeRangeEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &showing)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *start = new QTimeEdit(box);
    auto *end = new QTimeEdit(box);
    auto *dash = new QLabel(QStringLiteral("–"), box);
    start->setDisplayFormat(TimeFormat);
    end->setDisplayFormat(TimeFormat);
    start->setObjectName(QStringLiteral("start"));
    end->setObjectName(QStringLiteral("end"));
    row->addWidget(start);
    row->addWidget(dash);
    row->addWidget(end);
    row->addStretch();
    auto edited = [state, showing, start, end, id = field.id] {
        if (!*showing)
            state->setValue(id, QJsonArray{start->time().toString(TimeFormat), end->time().toString(TimeFormat)});
    };
    QObject::connect(start, &QTimeEdit::timeChanged, state, edited);
    QObject::connect(end, &QTimeEdit::timeChanged, state, edited);
    return {box,
            [start, end, showing](const QJsonValue &v) {
                Showing guard(*showing);
                const QJsonArray range = v.toArray();
                start->setTime(QTime::fromString(range.at(0).toString(), TimeFormat));
                end->setTime(QTime::fromString(range.at(1).toString(), TimeFormat));
            },
            {}};
}

Editor fileEditor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *path = new QLineEdit(box);
    auto *browse = new QPushButton(box);
    browse->setObjectName(QStringLiteral("Link"));
    row->addWidget(path, 1);
    row->addWidget(browse);
    const QString id = field.id;
    QObject::connect(path, &QLineEdit::textEdited, state,
                     [state, id](const QString &text) { state->setValue(id, text); });
    // The file dialog opens without blocking the window; its answer arrives as a signal.
    QObject::connect(browse, &QPushButton::clicked, box, [box, path, state, id] {
        auto *dialog = new QFileDialog(box->window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFile);
        QObject::connect(dialog, &QFileDialog::fileSelected, path, [path, state, id](const QString &file) {
            path->setText(file);
            state->setValue(id, file);
        });
        dialog->open();
    });
    return {box, [path](const QJsonValue &v) { path->setText(v.toString()); },
            [browse] { browse->setText(S::selectFile()); }};
}

Editor editorFor(const FieldSpec &field, FormState *state, QWidget *parent, const std::shared_ptr<bool> &showing)
{
    switch (field.kind) {
    case FieldKind::Text:
        return textEditor(field, state, parent, showing);
    case FieldKind::MultilineText:
        return multilineEditor(field, state, parent, showing);
    case FieldKind::Number:
        return numberEditor(field, state, parent, showing);
    case FieldKind::Switch:
        return switchEditor(field, state, parent, showing);
    case FieldKind::SingleChoice:
        return singleChoiceEditor(field, state, parent, showing);
    case FieldKind::MultipleChoice:
        return multipleChoiceEditor(field, state, parent, showing);
    case FieldKind::DateTime:
        return dateTimeEditor(field, state, parent, showing);
    case FieldKind::TimeRange:
        return timeRangeEditor(field, state, parent, showing);
    case FieldKind::File:
        return fileEditor(field, state, parent, showing);
    }
    return textEditor(field, state, parent, showing);
}

} // namespace

namespace FormBuilder {

Form build(QList<FieldSpec> fields, const QJsonObject &applied, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("Form"));
    auto *state = new FormState(std::move(fields), applied, widget);
    auto *grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);

    struct Row
    {
        QString id;
        Editor editor;
        QLabel *caption;
        FieldText label;
        QLabel *error;
    };
    auto rows = std::make_shared<QList<Row>>();
    auto showing = std::make_shared<bool>(false);
    int line = 0;
    for (const FieldSpec &field : state->fields()) {
        Editor editor = editorFor(field, state, widget, showing);
        editor.widget->setObjectName(field.id);
        auto *caption = new QLabel(textOf(field.labelKey), widget);
        caption->setObjectName(QStringLiteral("FormCaption"));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setBuddy(editor.widget);
        const bool tall = field.kind == FieldKind::MultilineText || field.kind == FieldKind::MultipleChoice;
        const Qt::Alignment captionAlign = Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter);
        auto *error = new QLabel(widget);
        error->setObjectName(field.id + QStringLiteral("_error"));
        error->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::Danger)));
        error->setWordWrap(true);
        error->hide();
        grid->addWidget(caption, line, 0, captionAlign);
        // Short values keep a short editor; texts and lists take the row's width.
        const bool compact = field.kind == FieldKind::Number || field.kind == FieldKind::SingleChoice
                             || field.kind == FieldKind::DateTime;
        if (compact) {
            editor.widget->setMinimumWidth(220);
            grid->addWidget(editor.widget, line, 1, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            grid->addWidget(editor.widget, line, 1);
        }
        grid->addWidget(error, line + 1, 1);
        grid->setRowMinimumHeight(line + 1, 6);
        line += 2;
        editor.show(state->value(field.id));
        rows->append(Row{field.id, editor, caption, field.labelKey, error});
    }
    grid->setRowStretch(line, 1);

    QObject::connect(state, &FormState::reloaded, widget, [state, rows] {
        for (const Row &row : std::as_const(*rows))
            row.editor.show(state->value(row.id));
    });
    QObject::connect(state, &FormState::errorsChanged, widget, [state, rows] {
        bool focused = false;
        for (const Row &row : std::as_const(*rows)) {
            const QString error = state->error(row.id);
            row.error->setText(error);
            row.error->setVisible(!error.isEmpty());
            if (!error.isEmpty() && !focused) {
                row.editor.widget->setFocus();
                focused = true;
            }
        }
    });
    auto retranslate = [rows] {
        for (const Row &row : std::as_const(*rows)) {
            row.caption->setText(textOf(row.label));
            if (row.editor.retranslate)
                row.editor.retranslate();
        }
    };
    retranslate();
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, widget, retranslate);
    return Form{widget, state};
}

} // namespace FormBuilder
