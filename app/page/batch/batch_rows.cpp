// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_rows.h"

#include "batch_rows_text.h"
#include "kit/ask/ask.h"
#include "kit/form/form_builder.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/toggle_switch.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const QString BatchTimeFormat = QStringLiteral("HH:mm");

QToolButton *batchPasteButton(QWidget *parent)
{
    auto *paste = new QToolButton(parent);
    paste->setAutoRaise(true);
    paste->setIcon(Icons::faIcon(Icons::Fa::Paste, 14, Theme::Icon));
    Tr::toolTip(paste, [] { return S::paste(); });
    paste->setCursor(Qt::PointingHandCursor);
    return paste;
}

QString batchClipboardText()
{
    return QApplication::clipboard()->text(); // empty when the clipboard holds no text
}

// The paste button of a row: the clipboard's text replaces the field's whole value, and the row
// shows it. The caller places the button.
QToolButton *batchRowPasteButton(const FormRow &row, const QString &id)
{
    QToolButton *paste = batchPasteButton(row.editor);
    FormState *state = row.state;
    QObject::connect(paste, &QToolButton::clicked, paste, [state, id] {
        state->setValue(id, batchClipboardText());
        Q_EMIT state->reloaded();
    });
    return paste;
}

// An editor of a fixed height for a long pasted text, whose Tab moves the focus on.
template<typename Editor>
Editor *batchPasteEditor(QWidget *parent, const QString &id, int height)
{
    auto *editor = new Editor(parent);
    editor->setObjectName(id);
    editor->setTabChangesFocus(true);
    editor->setFixedHeight(height);
    return editor;
}

QString batchTimeText(qint64 seconds)
{
    return QTime(0, 0).addSecs(int(seconds)).toString(BatchTimeFormat);
}

qint64 batchSecondsOf(const QJsonValue &time)
{
    const QTime t = QTime::fromString(time.toString(), BatchTimeFormat);
    return t.isValid() ? t.hour() * 3600 + t.minute() * 60 : 0;
}

// A one-line field with its caption above it, as the pacing fields are drawn.
struct BatchLabelledLine
{
    QWidget *box = nullptr;
    QLabel *caption = nullptr;
    QLineEdit *field = nullptr;
};

BatchLabelledLine batchLabelledLine(QWidget *parent, const QString &name,
                                    BatchRows::FieldIcon icon = BatchRows::FieldIcon::None)
{
    BatchLabelledLine out;
    out.box = new QWidget(parent);
    auto *column = BoxLayout::column(out.box, {}, 2);
    out.caption = new QLabel(out.box);
    out.caption->setObjectName(QStringLiteral("Muted"));
    out.caption->setWordWrap(true);
    out.field = new QLineEdit(out.box);
    out.field->setObjectName(name);
    out.field->setInputMethodHints(Qt::ImhDigitsOnly);
    if (icon != BatchRows::FieldIcon::None)
        out.field->addAction(
            Icons::materialIcon(icon == BatchRows::FieldIcon::Timer ? Icons::Md::Timer : Icons::Md::Numbers, 16,
                                Theme::FieldGlyph),
            QLineEdit::LeadingPosition);
    column->addWidget(out.caption);
    column->addWidget(out.field);
    return out;
}

// A pacing field: the caption above the field; its value is the text as typed.
std::function<FormEditor(const FormEdit &, QWidget *)> batchNumberRow(const QString &name, MessageText caption,
                                                                     BatchRows::FieldIcon icon = BatchRows::FieldIcon::None)
{
    return [name, caption, icon](const FormEdit &edit, QWidget *parent) {
        const BatchLabelledLine line = batchLabelledLine(parent, name, icon);
        QObject::connect(line.field, &QLineEdit::textEdited, line.box, [edit](const QString &text) { edit(text); });
        QLineEdit *field = line.field;
        QLabel *label = line.caption;
        return FormEditor{line.box, [field](const QJsonValue &v) {
                              if (field->text() != v.toString())
                                  field->setText(v.toString());
                          },
                          [label, caption] { label->setText(caption()); }};
    };
}

// The start day: a text field that takes typing, and a calendar from 2025-01-01 to 3030-01-01
// opened on the field's date; while the field holds no date the calendar stays shut and the text
// is corrected by hand.
FormEditor batchStartDayEditor(const FormEdit &edit, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = BoxLayout::row(box, {});
    auto *field = new QLineEdit(box);
    field->setObjectName(QStringLiteral("startDayField"));
    auto *calendar = new QToolButton(box);
    calendar->setAutoRaise(true);
    calendar->setIcon(Icons::faIcon(Icons::Fa::Calendar, 14, Theme::FieldGlyph));
    row->addWidget(field, 1);
    row->addWidget(calendar);
    QObject::connect(field, &QLineEdit::textEdited, box, [edit](const QString &text) { edit(text); });
    QObject::connect(calendar, &QToolButton::clicked, box, [box, field, calendar, edit] {
        const QDate current = QDate::fromString(field->text().trimmed(), Qt::ISODate);
        if (!current.isValid())
            return;
        auto *picker = new QCalendarWidget(box);
        picker->setWindowFlags(Qt::Popup);
        Tr::locale(picker);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->setDateRange(QDate(2025, 1, 1), QDate(3030, 1, 1));
        picker->setSelectedDate(current);
        QObject::connect(picker, &QCalendarWidget::clicked, box, [picker, field, edit](QDate date) {
            const QString text = date.toString(Qt::ISODate);
            field->setText(text);
            edit(text);
            picker->close();
        });
        picker->move(calendar->mapToGlobal(QPoint(0, calendar->height())));
        picker->show();
    });
    return {box, [field](const QJsonValue &v) { field->setText(v.toString()); },
            [field] { field->setPlaceholderText(S::start()); }};
}

// The time the picker of a window button opens on: the whole hour at or after the value (an hour
// past 23 stays at 23:00, the last whole hour of the day).
QTime batchPickerStart(qint64 seconds)
{
    return QTime(int(std::min<qint64>(23, (seconds + 3599) / 3600)), 0);
}

// The activity window: two buttons showing the start and the end as HH:mm with "-" between them;
// each opens a time picker on the whole hour at or after its value. Enter or the check button takes
// the picked time; Escape or a click elsewhere keeps the value. The value is the two times as
// "HH:mm" texts.
FormEditor batchWindowEditor(const FormEdit &edit, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("windowField"));
    auto *row = BoxLayout::row(box, {});
    auto value = std::make_shared<QJsonArray>(QJsonArray{batchTimeText(32400), batchTimeText(82800)});
    QToolButton *buttons[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QToolButton(box);
        button->setObjectName(i == 0 ? QStringLiteral("windowStart") : QStringLiteral("windowEnd"));
        button->setMinimumWidth(72);
        button->setCursor(Qt::PointingHandCursor);
        buttons[i] = button;
        if (i == 1)
            row->addWidget(new QLabel(QStringLiteral("-"), box));
        row->addWidget(button);
    }
    row->addStretch();
    auto show = [value, b0 = buttons[0], b1 = buttons[1]](const QJsonValue &v) {
        const QJsonArray times = v.toArray();
        if (times.size() == 2)
            *value = times;
        b0->setText(value->at(0).toString());
        b1->setText(value->at(1).toString());
    };
    show(*value);
    for (int i = 0; i < 2; ++i) {
        QToolButton *button = buttons[i];
        QObject::connect(button, &QToolButton::clicked, box, [box, button, value, edit, show, i] {
            auto *popup = new QFrame(box, Qt::Popup);
            popup->setObjectName(QStringLiteral("windowPicker"));
            popup->setAttribute(Qt::WA_DeleteOnClose);
            popup->setFrameShape(QFrame::StyledPanel);
            auto *line = new QHBoxLayout(popup);
            auto *time = new QTimeEdit(batchPickerStart(batchSecondsOf(value->at(i))), popup);
            time->setDisplayFormat(BatchTimeFormat);
            auto *take = new QToolButton(popup);
            take->setObjectName(QStringLiteral("windowPickerTake"));
            take->setIcon(Icons::faIcon(Icons::Fa::Check, 12, Theme::Primary));
            line->addWidget(time);
            line->addWidget(take);
            auto apply = [popup, time, value, edit, show, i] {
                QJsonArray times = *value;
                times[i] = time->time().toString(BatchTimeFormat);
                show(times);
                edit(times);
                popup->close();
            };
            QObject::connect(take, &QToolButton::clicked, popup, apply);
            QObject::connect(time, &QAbstractSpinBox::editingFinished, popup, [popup, time, apply] {
                if (time->hasFocus() && popup->isVisible())
                    apply(); // Enter in the field
            });
            popup->move(button->mapToGlobal(QPoint(0, button->height())));
            popup->show();
            time->setFocus();
        });
    }
    return {box, show, {}};
}

// The attachment picker: the chosen files of the resource library as chips ("id-name"), "+"
// opening the document picker limited to the row's extensions. The form holds the chosen files'
// digests; nothing opens while nobody is signed in.
std::function<FormEditor(const FormEdit &, QWidget *)> batchAttachmentRow(const Batch::Attachment &attachment,
                                                                         const QString &objectName)
{
    return [attachment, objectName](const FormEdit &edit, QWidget *parent) {
        PickerFieldSpec<FileModel> field;
        field.single = false;
        field.label = attachment.label ? attachment.label() : S::fileOption();
        const MessageText hint = attachment.hint ? attachment.hint : &S::msgFileMult;
        field.hint = hint();
        field.id = [](const FileModel &f) { return QVariant(f.id); };
        field.chip = [](const FileModel &f) { return QStringLiteral("%1-%2").arg(f.id).arg(f.name); };
        const QString exts = attachment.exts;
        field.picker = [exts](QVariantList preselected) {
            PickerKinds::Documents args;
            args.preselected = std::move(preselected);
            args.exts = exts;
            return PickerKinds::get().documents(args);
        };
        field.ownerId = Settings::userId();
        field.changed = [edit](const QList<FileModel> &files) {
            QJsonArray digests;
            for (const FileModel &f : files)
                digests << f.md5;
            edit(digests);
        };
        // The hint is a sentence: the field's own line (of a fixed height) cannot hold it in the
        // narrow column, so it stands wrapped under the field.
        auto *box = new QWidget(parent);
        auto *column = BoxLayout::column(box, {}, 0);
        PickerField *picker = pickerField(std::move(field), box);
        picker->setObjectName(objectName);
        picker->hintLabel()->hide();
        picker->setToolTip(hint());
        auto *note = new QLabel(hint(), box);
        note->setObjectName(QStringLiteral("Muted"));
        note->setWordWrap(true);
        note->setContentsMargins(8, 0, 8, 0);
        column->addWidget(picker);
        column->addWidget(note);
        const MessageText label = attachment.label ? attachment.label : &S::fileOption;
        return FormEditor{box, {}, [note, hint, picker, label] {
                              note->setText(hint());
                              picker->setTexts(label(), hint());
                              picker->setToolTip(hint());
                          }};
    };
}

QString batchDigests(const QJsonValue &files)
{
    QStringList out;
    for (const QJsonValue &digest : files.toArray())
        out << digest.toString();
    return out.join(QLatin1Char(','));
}

// One on/off switch with its bold caption before it, taking half of its row: the switch is named
// after the field, the caption "<id>_caption", as the form names its own.
struct BatchSwitch
{
    QWidget *half = nullptr;
    QLabel *caption = nullptr;
    ToggleSwitch *box = nullptr;
};

BatchSwitch batchSwitch(const QString &id, QWidget *parent)
{
    BatchSwitch out;
    out.half = new QWidget(parent);
    auto *line = BoxLayout::row(out.half, {}, 12);
    out.caption = boldLabel(QString(), 0, out.half);
    out.caption->setObjectName(id + QStringLiteral("_caption"));
    // A long caption wraps rather than being cut where the half is narrow.
    out.caption->setWordWrap(true);
    out.box = new ToggleSwitch(out.half);
    out.box->setObjectName(id);
    out.caption->setBuddy(out.box);
    line->addWidget(out.caption);
    line->addWidget(out.box);
    line->addStretch(1);
    return out;
}

// The card of a step list: the kinds' buttons on the left, the steps on the right.
class BatchStepCard : public QWidget
{
public:
    BatchStepCard(BatchRows::StepList list, FormEdit edit, QWidget *parent)
        : QWidget(parent)
        , m_kinds(std::move(list.kinds))
        , m_note(list.note)
        , m_stepText(std::move(list.stepText))
        , m_edit(std::move(edit))
    {
        setObjectName(list.objectName);
        auto *row = BoxLayout::row(this, {});
        auto *buttons = new QVBoxLayout;
        m_noteLabel = new QLabel(this);
        m_noteLabel->setObjectName(QStringLiteral("Muted"));
        m_noteLabel->setWordWrap(true);
        buttons->addWidget(m_noteLabel);
        for (qsizetype i = 0; i < m_kinds.size(); ++i) {
            auto *button = new QPushButton(this);
            button->setIcon(Icons::faIcon(Icons::Fa::Plus, 12, Theme::Primary));
            button->setObjectName(m_kinds.at(i).objectName);
            button->setCursor(Qt::PointingHandCursor);
            connect(button, &QPushButton::clicked, this, [this, i] { addStep(i); });
            buttons->addWidget(button);
            m_buttons << button;
        }
        buttons->addStretch();
        row->addLayout(buttons, 1);
        auto *listBox = new QWidget(this);
        listBox->setObjectName(list.stepsName);
        m_list = BoxLayout::column(listBox, {}, 2);
        row->addWidget(listBox, 1);
        retranslate();
    }

    void show(const QJsonValue &value)
    {
        m_steps.clear();
        for (const QJsonValue &step : value.toArray())
            m_steps << step.toString();
        redraw();
    }

    void retranslate()
    {
        m_noteLabel->setText(m_note ? m_note() : QString());
        for (qsizetype i = 0; i < m_buttons.size(); ++i)
            m_buttons.at(i)->setText(m_kinds.at(i).label());
        redraw();
    }

private:
    QCoro::Task<> addStep(qsizetype kind)
    {
        const QPointer<BatchStepCard> self(this);
        QWidget *context = this;
        const QString step = co_await m_kinds.at(kind).ask(context);
        if (!self || step.isEmpty())
            co_return;
        m_steps << step;
        report();
    }

    void report()
    {
        m_edit(QJsonArray::fromStringList(m_steps));
        redraw();
    }

    void redraw()
    {
        while (QLayoutItem *item = m_list->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (qsizetype i = 0; i < m_steps.size(); ++i) {
            auto *line = new QWidget;
            auto *layout = BoxLayout::row(line, {});
            const QString text = m_stepText ? m_stepText(m_steps.at(i)) : m_steps.at(i);
            auto *label = new QLabel(text, line);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            layout->addWidget(label, 1);
            if (!text.isEmpty()) {
                auto *close = new QToolButton(line);
                close->setAutoRaise(true);
                close->setIcon(Icons::faIcon(Icons::Fa::Xmark, 12, Theme::Icon));
                connect(close, &QToolButton::clicked, this, [this, i] {
                    // Rebuilding the rows would delete this button inside its own signal.
                    QMetaObject::invokeMethod(
                        this,
                        [this, i] {
                            if (i < m_steps.size()) {
                                m_steps.removeAt(i);
                                report();
                            }
                        },
                        Qt::QueuedConnection);
                });
                layout->addWidget(close);
            }
            m_list->addWidget(line);
        }
        m_list->addStretch();
    }

    QList<BatchRows::StepKind> m_kinds;
    MessageText m_note = nullptr;
    std::function<QString(const QString &)> m_stepText;
    FormEdit m_edit;
    QStringList m_steps;
    QLabel *m_noteLabel = nullptr;
    QList<QPushButton *> m_buttons;
    QVBoxLayout *m_list = nullptr;
};

} // namespace

namespace BatchRows {

FieldSpec pasteText(const QString &id, MessageText label, MessageText hint, int lines)
{
    return FieldSpec{.id = id,
                     .labelKey = label,
                     .kind = FieldKind::MultilineText,
                     .placeholder = hint,
                     .lines = lines,
                     .decorate = [id](const FormRow &row) {
                         row.captionColumn->addWidget(batchRowPasteButton(row, id), 0, Qt::AlignLeft);
                     }};
}

FieldSpec pasteList(const QString &id, MessageText label, MessageText hint, int height)
{
    FieldSpec row = pasteText(id, label, hint, 0);
    row.kind = FieldKind::Custom;
    row.def = QString();
    row.make = [id, hint, height](const FormEdit &edit, QWidget *parent) {
        auto *editor = batchPasteEditor<ListTextEdit>(parent, id, height);
        QObject::connect(editor, &ListTextEdit::edited, editor, [edit](const QString &text) { edit(text); });
        return FormEditor{.widget = editor,
                          .show = [editor](const QJsonValue &v) { editor->showText(v.toString()); },
                          .retranslate = [editor, hint] { editor->setPlaceholderText(hint()); },
                          .settle = [editor] { editor->settle(); }};
    };
    return row;
}

FieldSpec pasteCode(const QString &id, MessageText label, MessageText hint, int height)
{
    FieldSpec row = pasteText(id, label, hint, 0);
    row.kind = FieldKind::Custom;
    row.def = QString();
    row.make = [id, hint, height](const FormEdit &edit, QWidget *parent) {
        auto *editor = batchPasteEditor<LineNumberEdit>(parent, id, height);
        auto showing = std::make_shared<bool>(false);
        QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [editor, showing, edit] {
            if (!*showing)
                edit(editor->toPlainText());
        });
        return FormEditor{editor,
                          [editor, showing](const QJsonValue &v) {
                              if (editor->toPlainText() == v.toString())
                                  return;
                              *showing = true;
                              editor->setPlainText(v.toString());
                              *showing = false;
                          },
                          [editor, hint] { editor->setPlaceholderText(hint()); }};
    };
    return row;
}

FieldSpec glyphLine(const QString &id, MessageText label, char32_t glyph)
{
    return FieldSpec{.id = id, .labelKey = label, .kind = FieldKind::Text, .mark = FieldMark{glyph}};
}

FieldMark mapMark()
{
    return FieldMark{Icons::Fa::Map};
}

FieldMark numbersMark()
{
    return FieldMark{Icons::Md::Numbers, FieldMark::Face::Material};
}

FieldMark textMark()
{
    return FieldMark{Icons::Fa::Font};
}

FieldSpec positionLines()
{
    FieldSpec row = textLines(QStringLiteral("position"), &S::position, 3);
    row.mark = mapMark();
    return row;
}

FieldSpec textLines(const QString &id, MessageText label, int lines)
{
    return FieldSpec{.id = id,
                     .labelKey = label,
                     .kind = FieldKind::MultilineText,
                     .placeholder = &S::contentMut,
                     .lines = lines};
}

FieldSpec pasteLine(const QString &id, MessageText label, MessageText hint)
{
    return FieldSpec{.id = id,
                     .labelKey = label,
                     .kind = FieldKind::Text,
                     .placeholder = hint,
                     .decorate = [id](const FormRow &row) { row.line->addWidget(batchRowPasteButton(row, id)); }};
}

FieldSpec files(const QString &id, const Batch::Attachment &attachment, const QString &objectName)
{
    return FieldSpec{.id = id,
                     .kind = FieldKind::Custom,
                     .def = QJsonArray(),
                     .span = true,
                     .make = batchAttachmentRow(attachment, objectName.isEmpty() ? id : objectName)};
}

FieldSpec filesEach(const QString &id)
{
    return FieldSpec{.id = id,
                     .labelKey = &S::attachNum,
                     .kind = FieldKind::Text,
                     .def = QStringLiteral("1"),
                     .placeholder = &S::attachNumDesc};
}

QString digests(const QJsonValue &files)
{
    return batchDigests(files);
}

FieldSpec number(const NumberField &field)
{
    return FieldSpec{.id = field.id,
                     .kind = FieldKind::Custom,
                     .def = field.def,
                     .span = true,
                     .make = batchNumberRow(field.id + QStringLiteral("Field"), field.caption, field.icon)};
}

FieldSpec numberPair(const NumberField &first, const NumberField &second)
{
    FieldSpec row = number(first);
    row.decorate = [second](const FormRow &row) {
        const BatchLabelledLine other = batchLabelledLine(row.editor, second.id + QStringLiteral("Field"), second.icon);
        row.line->addWidget(other.box, 1);
        FormState *state = row.state;
        QLineEdit *field = other.field;
        QLabel *caption = other.caption;
        const QString id = second.id;
        if (state->value(id).isUndefined())
            state->setValue(id, second.def);
        field->setText(state->value(id).toString());
        const MessageText text = second.caption;
        caption->setText(text());
        QObject::connect(field, &QLineEdit::textEdited, field,
                         [state, id](const QString &typed) { state->setValue(id, typed); });
        QObject::connect(state, &FormState::fieldChanged, field, [state, field, id](const QString &changed) {
            if (changed == id && field->text() != state->value(id).toString())
                field->setText(state->value(id).toString());
        });
        QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, caption,
                         [caption, text] { caption->setText(text()); });
    };
    return row;
}

FieldSpec switchRow(const QString &id, MessageText label, bool on)
{
    return FieldSpec{
        .id = id, .labelKey = label, .kind = FieldKind::Switch, .def = on, .switchLook = FieldSpec::SwitchLook::Toggle};
}

FieldSpec switchPair(const FieldOption &first, bool firstOn, const FieldOption &second, bool secondOn)
{
    const QString firstId = first.value.toString();
    const QString secondId = second.value.toString();
    const FieldText firstCaption = first.label;
    const FieldText secondCaption = second.label;
    return FieldSpec{
        .id = firstId,
        .labelKey = firstCaption,
        .kind = FieldKind::Custom,
        .options = {first, second},
        .def = firstOn,
        .span = true,
        .make =
            [firstId, firstCaption](const FormEdit &edit, QWidget *parent) {
                const BatchSwitch one = batchSwitch(firstId, parent);
                QObject::connect(one.box, &QCheckBox::clicked, one.box, [edit](bool on) { edit(on); });
                QCheckBox *box = one.box;
                QLabel *caption = one.caption;
                return FormEditor{one.half, [box](const QJsonValue &v) { box->setChecked(v.toBool()); },
                                  [caption, firstCaption] { caption->setText(firstCaption()); }};
            },
        .decorate =
            [secondId, secondCaption, secondOn](const FormRow &row) {
                const BatchSwitch other = batchSwitch(secondId, row.editor);
                row.line->addWidget(other.half, 1);
                FormState *state = row.state;
                if (state->value(secondId).isUndefined())
                    state->setValue(secondId, secondOn);
                QCheckBox *box = other.box;
                QLabel *caption = other.caption;
                box->setChecked(state->value(secondId).toBool());
                caption->setText(secondCaption());
                QObject::connect(box, &QCheckBox::clicked, box,
                                 [state, secondId](bool on) { state->setValue(secondId, on); });
                QObject::connect(state, &FormState::fieldChanged, box, [state, box, secondId](const QString &changed) {
                    if (changed == secondId)
                        box->setChecked(state->value(secondId).toBool());
                });
                QObject::connect(state, &FormState::reloaded, box,
                                 [state, box, secondId] { box->setChecked(state->value(secondId).toBool()); });
                QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, caption,
                                 [caption, secondCaption] { caption->setText(secondCaption()); });
            }};
}

FieldSpec hourChoice(const QString &id, MessageText label, const QString &def, const QString &objectName)
{
    return FieldSpec{.id = id,
                     .labelKey = label,
                     .kind = FieldKind::Custom,
                     .def = def,
                     .make = [objectName](const FormEdit &edit, QWidget *parent) {
                         auto *box = new QWidget(parent);
                         auto *row = BoxLayout::row(box, {});
                         auto *button = new QToolButton(box);
                         row->addWidget(button);
                         row->addStretch();
                         button->setObjectName(objectName);
                         button->setPopupMode(QToolButton::InstantPopup);
                         button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                         auto *menu = new QMenu(button);
                         for (int hour = 0; hour < 24; ++hour) {
                             const QString text = QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
                             QAction *action = menu->addAction(text);
                             QObject::connect(action, &QAction::triggered, button, [button, edit, text] {
                                 button->setText(text);
                                 edit(text);
                             });
                         }
                         Ask::buttonMenu(button, menu);
                         return FormEditor{box, [button](const QJsonValue &v) { button->setText(v.toString()); }, {}};
                     }};
}

FieldSpec stepList(const QString &id, const StepList &list)
{
    return FieldSpec{.id = id,
                     .kind = FieldKind::Custom,
                     .def = QJsonArray(),
                     .span = true,
                     .make = [list](const FormEdit &edit, QWidget *parent) {
                         auto *card = new BatchStepCard(list, edit, parent);
                         return FormEditor{card, [card](const QJsonValue &v) { card->show(v); },
                                           [card] { card->retranslate(); }};
                     }};
}

FieldSpec runMode(const QString &def, MessageText onceLabel, MessageText allLabel)
{
    return FieldSpec{.id = QStringLiteral("runMode"),
                     .kind = FieldKind::Segments,
                     .options = {{QStringLiteral("once"), onceLabel ? onceLabel : &S::execOnce},
                                 {QStringLiteral("all"), allLabel ? allLabel : &S::execAll}},
                     .def = def,
                     .span = true};
}

FieldSpec scope()
{
    return FieldSpec{.id = QStringLiteral("scope"),
                     .labelKey = &S::execDuringLimit,
                     .kind = FieldKind::Segments,
                     .options = {{QStringLiteral("one"), &S::edOne}, {QStringLiteral("all"), &S::edAll}},
                     .def = QStringLiteral("one")};
}

FieldSpec window()
{
    return FieldSpec{.id = QStringLiteral("window"),
                     .kind = FieldKind::Custom,
                     .def = QJsonArray{batchTimeText(32400), batchTimeText(82800)},
                     .span = true,
                     .make = batchWindowEditor};
}

FieldSpec startDay()
{
    return FieldSpec{.id = QStringLiteral("startDay"),
                     .labelKey = &S::startDay,
                     .kind = FieldKind::Custom,
                     .def = Tools::timestampToStr(QDateTime::currentSecsSinceEpoch(), {.onlyDate = true}),
                     .make = batchStartDayEditor};
}

qint64 secondsOf(const QJsonValue &time)
{
    return batchSecondsOf(time);
}

QToolButton *pasteButton(QWidget *parent)
{
    return batchPasteButton(parent);
}

QString clipboardText()
{
    return batchClipboardText();
}

QLabel *tickedBadge(QWidget *parent)
{
    auto *badge = new QLabel(parent);
    badge->setObjectName(QStringLiteral("tickedBadge"));
    Theme::setLook(badge, Theme::Look::TickedBadge);
    return badge;
}

} // namespace BatchRows
