// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_common_config.h"

#include "generated/l10n.h"
#include "kit/form/form_builder.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/line_number_edit.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int TaskFormGap = 8;          // under an item whose `space` is set
constexpr int TaskFormCaptionWidth = 160; // a longer caption wraps (the form is at most 400 wide)
// Inputs and switches stand on white rows: a one-line input's is 45 high, a taller one's 30 a
// line, a switch's at least 50.
constexpr int TaskInputRowHeight = 45;
constexpr int TaskLineHeight = 30;
constexpr int TaskSwitchRowHeight = 50;

FieldText fixedText(const QString &text)
{
    return [text] { return text; };
}

// Captions of the task form are larger than the kit's: the style sheet sizes them by `taskCaption`.
void taskCaption(const FormRow &row)
{
    if (row.caption)
        row.caption->setProperty("taskCaption", true);
}

// A divider whose `def` is "v": a short indigo vertical rule.
FieldSpec verticalRule()
{
    FieldSpec rule{.kind = FieldKind::Custom, .span = true};
    rule.make = [](const FormEdit &, QWidget *parent) {
        auto *frame = new QFrame(parent);
        frame->setObjectName(QStringLiteral("VerticalRule"));
        frame->setFrameShape(QFrame::VLine);
        frame->setFixedSize(2, 10);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, Theme::Primary);
        frame->setPalette(palette);
        auto *box = new QWidget(parent);
        auto *row = BoxLayout::row(box, {});
        row->addWidget(frame);
        row->addStretch();
        return FormEditor{box};
    };
    return rule;
}

// An input of two or more lines: 30 high a line, the line numbers and fold markers in a gutter.
FieldSpec numberedLines(FieldSpec row, int lines, const QString &tip)
{
    row.kind = FieldKind::Custom;
    const QString id = row.id;
    row.make = [id, lines, tip](const FormEdit &edit, QWidget *parent) {
        auto *text = new LineNumberEdit(parent);
        text->setObjectName(id);
        text->setFoldMarkers(true);
        text->setTabChangesFocus(true);
        text->setPlaceholderText(tip);
        text->setFixedHeight(TaskLineHeight * lines);
        auto showing = std::make_shared<bool>(false);
        QObject::connect(text, &QPlainTextEdit::textChanged, text, [text, showing, edit] {
            if (!*showing)
                edit(text->toPlainText());
        });
        return FormEditor{text, [text, showing](const QJsonValue &value) {
                              *showing = true;
                              if (text->toPlainText() != value.toString())
                                  text->setPlainText(value.toString());
                              *showing = false;
                          }};
    };
    return row;
}

// A `blank` item: a 10-high gap.
FieldSpec blankGap()
{
    FieldSpec gap{.kind = FieldKind::Custom, .span = true};
    gap.make = [](const FormEdit &, QWidget *parent) {
        auto *box = new QWidget(parent);
        box->setFixedHeight(10);
        return FormEditor{box};
    };
    return gap;
}

} // namespace

TaskCommonConfig::TaskCommonConfig(QList<TaskForm> items, qint64 uid, const std::optional<QString> &initial,
                                   QWidget *parent)
    : QWidget(parent)
    , m_items(std::move(items))
    , m_uid(uid)
    , m_config(initial.value_or(QStringLiteral("{}")))
{
    initFormData();
    buildForm();
    writeAll();
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(1000, this, [this, alive] {
        if (!alive.expired())
            report();
    });
}

QString TaskCommonConfig::currentText()
{
    writeAll();
    return m_config.encode();
}

bool TaskCommonConfig::fits(const TaskForm &item) const
{
    if (item.index < 0)
        return false;
    if (item.uiType == QLatin1String("input"))
        return item.index < InputSlots;
    if (TaskFormRules::isSelection(item.uiType))
        return item.index < (item.selectSingle ? SingleSlots : MultipleSlots);
    return true;
}

QString TaskCommonConfig::slotKey(const TaskForm &item) const
{
    if (TaskFormRules::isCommaFile(item, m_config.configKey(item)))
        return QStringLiteral("file:comma:%1").arg(item.index);
    return QStringLiteral("%1:%2:%3")
        .arg(TaskFormRules::slotGroup(item.uiType), item.selectSingle ? QStringLiteral("s") : QStringLiteral("m"))
        .arg(item.index);
}

TaskCommonConfig::Slot &TaskCommonConfig::slotOf(const TaskForm &item)
{
    return m_slots[slotKey(item)];
}

void TaskCommonConfig::initFormData()
{
    for (const TaskForm &item : std::as_const(m_items)) {
        if (!fits(item))
            continue;
        if (item.uiType == QLatin1String("input")) {
            m_inputText[int(item.index)] = TaskFormRules::inputText(m_config.configKey(item));
        } else if (TaskFormRules::isSelection(item.uiType)) {
            const QList<QJsonValue> ids = TaskFormRules::named(item, m_config.configKey(item));
            Slot &slot = slotOf(item);
            if (ids.isEmpty()) {
                slot.known = true;
            } else if (!slot.known) {
                ++m_pendingLookups;
                lookup(item, ids);
            }
        }
    }
}

QCoro::Task<> TaskCommonConfig::lookup(TaskForm item, QList<QJsonValue> ids)
{
    const std::weak_ptr<int> alive = m_alive;
    const QString key = slotKey(item);
    const int generation = m_slots[key].generation;
    const TaskFormChoices::Lookup answer = co_await TaskFormChoices::lookup(item.uiType, ids);
    if (alive.expired())
        co_return;
    --m_pendingLookups;
    const Choices &found = answer.choices;
    Slot &slot = m_slots[key];
    if (slot.generation != generation)
        co_return; // the operator has chosen meanwhile
    if (found.isEmpty()) {
        // A failed call, or one that found nothing, shows no selection and says nothing; the
        // configuration keeps what it holds and the item stays choosable.
        slot.unnamed = true;
        showSelections();
        co_return;
    }
    slot.choices = item.selectSingle && key.contains(QLatin1String(":s:")) ? found.mid(0, 1) : found;
    slot.known = true;
    showSelections();
}

QString TaskCommonConfig::rowId(const QString &wanted)
{
    QString id = wanted;
    for (int n = 2; m_rows.contains(id); ++n)
        id = wanted + QStringLiteral("#%1").arg(n);
    return id;
}

void TaskCommonConfig::buildForm()
{
    FormSpec spec;
    spec.captionMaxWidth = TaskFormCaptionWidth;
    spec.sections.append(FormSection{});
    QJsonObject shown;
    for (const TaskForm &item : std::as_const(m_items)) {
        if (!item.show || !TaskFormRules::isKnownKind(item.uiType) || !fits(item))
            continue;
        std::optional<FieldSpec> row;
        if (item.uiType == QLatin1String("input")) {
            row = inputRow(item);
        } else if (item.uiType == QLatin1String("radio")) {
            row = switchRow(item);
        } else if (item.uiType == QLatin1String("blank")) {
            row = blankGap();
        } else if (item.uiType == QLatin1String("devider")) {
            if (item.def == QJsonValue(QStringLiteral("v"))) {
                row = verticalRule();
            } else {
                // A labelled rule heads the items that follow it.
                const QString title = QFontMetrics(font()).elidedText(item.label, Qt::ElideRight, 300);
                if (spec.sections.size() == 1 && spec.sections.first().rows.isEmpty())
                    spec.sections.first().title = fixedText(title);
                else
                    spec.sections.append(FormSection{fixedText(title), {}});
                continue;
            }
        } else {
            row = selectionRow(item);
        }
        if (!row)
            continue;
        if (item.space)
            row->gapAfter = TaskFormGap;
        if (!row->id.isEmpty()) {
            m_rows.insert(row->id, item);
            if (item.uiType == QLatin1String("input"))
                shown.insert(row->id, m_inputText.value(int(item.index)));
            else if (item.uiType == QLatin1String("radio"))
                shown.insert(row->id, m_config.configKey(item));
            else
                shown.insert(row->id, shownNames(item));
        }
        spec.sections.last().rows.append(*row);
    }
    // The rows' white tiles reach the form's sides, as the owner's own white fields do.
    auto *column = BoxLayout::column(this, {0, 4, 0, 4});
    m_form = FormBuilder::build(std::move(spec), shown, this);
    m_form.widget->setObjectName(QStringLiteral("TaskForm"));
    // The fields keep to the height they need: the form's trailing stretch row would otherwise make
    // an owner that stacks forms (the robot's kind cards) share its spare height out among them.
    column->addWidget(m_form.widget, 0, Qt::AlignTop);
    connect(m_form.state, &FormState::fieldChanged, this, &TaskCommonConfig::edited);
}

void TaskCommonConfig::edited(const QString &id)
{
    const auto at = m_rows.constFind(id);
    if (at == m_rows.constEnd())
        return;
    const TaskForm &item = *at;
    if (item.uiType == QLatin1String("input")) {
        m_inputText[int(item.index)] = m_form.state->value(id).toString();
        if (item.post)
            accept();
    } else if (item.uiType == QLatin1String("radio")) {
        m_config.set(item.name, m_form.state->value(id).toBool());
        accept();
    }
}

QJsonArray TaskCommonConfig::shownNames(const TaskForm &item) const
{
    QJsonArray names;
    const Slot slot = m_slots.value(slotKey(item));
    if (slot.known) {
        for (const auto &choice : slot.choices)
            names << choice.name;
    } else if (!slot.unnamed) {
        for (const QJsonValue &id : TaskFormRules::named(item, m_config.configKey(item)))
            names << TaskFormRules::inputText(id);
    }
    return names;
}

void TaskCommonConfig::showSelections()
{
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        if (TaskFormRules::isSelection(it->uiType))
            m_form.state->setValue(it.key(), shownNames(*it));
}

void TaskCommonConfig::writeAll()
{
    for (const TaskForm &item : std::as_const(m_items)) {
        if (!item.show || !TaskFormRules::isKnownKind(item.uiType) || !fits(item))
            continue;
        if (item.uiType == QLatin1String("input")) {
            m_config.set(item.name, TaskFormRules::inputValue(item, m_inputText.value(int(item.index))));
        } else if (item.uiType == QLatin1String("radio")) {
            const QJsonValue value = m_config.configKey(item);
            if (value.isBool())
                m_config.set(item.name, value);
        } else if (TaskFormRules::isSelection(item.uiType)) {
            const bool comma = TaskFormRules::isCommaFile(item, m_config.configKey(item));
            const Slot &slot = slotOf(item);
            if (slot.known && !comma)
                m_config.set(item.name, TaskFormRules::selectionValue(
                                            item,
                                            [&] {
                                                QList<QJsonValue> ids;
                                                for (const auto &c : slot.choices)
                                                    ids << c.id;
                                                return ids;
                                            }(),
                                            false));
        }
    }
}

void TaskCommonConfig::accept()
{
    writeAll();
    report();
}

void TaskCommonConfig::report()
{
    writeAll();
    Q_EMIT changed(m_config.encode());
}

FieldSpec TaskCommonConfig::inputRow(const TaskForm &item)
{
    const bool many = item.inputLine > 1;
    FieldSpec row{.id = rowId(item.name.isEmpty() ? QStringLiteral("input%1").arg(item.index) : item.name),
                  .labelKey = fixedText(item.label),
                  .kind = many ? FieldKind::MultilineText : FieldKind::Text};
    row.placeholder = fixedText(item.tip);
    row.lines = int(std::max<qint64>(item.inputLine, 1));
    row.ground = FieldSpec::Ground::Tile;
    row.height = many ? TaskLineHeight * row.lines : TaskInputRowHeight;
    if (many)
        row = numberedLines(row, row.lines, item.tip);
    // The paste button replaces the whole text with the clipboard's: beside a one-line editor,
    // under the caption of a taller one.
    row.decorate = [many](const FormRow &built) {
        taskCaption(built);
        auto *paste = new QToolButton(built.editor->parentWidget());
        paste->setObjectName(QStringLiteral("paste"));
        paste->setIcon(Icons::faIcon(Icons::Fa::Paste, 14, Theme::Icon));
        Tr::toolTip(paste, &S::paste);
        paste->setAutoRaise(true);
        QWidget *editor = built.editor;
        QObject::connect(paste, &QToolButton::clicked, editor, [editor] {
            const QString text = QApplication::clipboard()->text();
            if (auto *line = qobject_cast<QLineEdit *>(editor)) {
                line->setText(text);
                Q_EMIT line->textEdited(text);
            } else if (auto *lines = qobject_cast<QPlainTextEdit *>(editor)) {
                lines->setPlainText(text);
            }
        });
        if (many && built.captionColumn) {
            paste->setParent(built.caption->parentWidget());
            built.captionColumn->addWidget(paste, 0, Qt::AlignLeft);
        } else {
            built.line->addWidget(paste);
        }
    };
    return row;
}

std::optional<FieldSpec> TaskCommonConfig::switchRow(const TaskForm &item)
{
    if (!m_config.configKey(item).isBool())
        return std::nullopt; // a switch can only show a boolean
    FieldSpec row{.id = rowId(item.name),
                  .labelKey = fixedText(item.label),
                  .kind = FieldKind::Switch,
                  .switchLook = FieldSpec::SwitchLook::Toggle,
                  .ground = FieldSpec::Ground::Tile,
                  .height = TaskSwitchRowHeight};
    if (!item.tip.isEmpty())
        row.note = fixedText(item.tip);
    // A switch whose changes are not posted does not move.
    row.enabled = item.post;
    row.decorate = taskCaption;
    return row;
}

FieldSpec TaskCommonConfig::selectionRow(const TaskForm &item)
{
    // Where the item gives no label or tip, the kind's picker field shows its own.
    const bool shownSingle = item.selectSingle && !TaskFormRules::isCommaFile(item, m_config.configKey(item));
    FieldSpec row{.id = rowId(QStringLiteral("selection_") + item.name),
                  .labelKey = [item, shownSingle] { return TaskFormChoices::labelOf(item, shownSingle); },
                  .kind = FieldKind::Custom};
    // The kind's picker field: what the item holds as chips (its hint while it holds nothing),
    // each with its delete, and the add button that opens the selector of its kind. A file item
    // holding several digests shows the many-file field.
    row.make = [this, item, id = row.id](const FormEdit &, QWidget *parent) {
        // A file item that holds several digests is the many-file field; once fewer are left it is
        // the one-file field: the field is made anew when that changes.
        auto *box = new QWidget(parent);
        box->setObjectName(id + QStringLiteral("_box"));
        auto *column = BoxLayout::column(box, {}, 0);
        auto field = std::make_shared<QPointer<PickerField>>();
        const auto singleNow = [this, item] {
            return item.selectSingle && !TaskFormRules::isCommaFile(item, m_config.configKey(item));
        };
        const auto texts = [item](PickerField *shown) {
            shown->setTexts(QString(), TaskFormChoices::hintOf(item, shown->single()));
            shown->addButton()->setToolTip(TaskFormChoices::labelOf(item, shown->single()));
        };
        const auto make = [this, item, id, box, column, field, texts](bool single) {
            // The old field may be the one whose chip was just deleted: it goes once its event is over.
            if (PickerField *old = field->data()) {
                old->setObjectName(QString());
                old->hide();
                old->deleteLater();
            }
            auto *made = new PickerField(single, QString(), TaskFormChoices::hintOf(item, single), box);
            made->setObjectName(id);
            // Only a tip the item gives is repeated under a chosen record; the kind's own text is
            // the field's text for nothing chosen.
            made->setRepeatHint(!item.tip.isEmpty());
            made->setHintTip(TaskFormChoices::hintTipOf(item, single));
            made->setProperty("item", item.name);
            made->addButton()->setProperty("item", item.name);
            texts(made);
            made->setOnAdd([this, item] { choose(item); });
            made->setOnDelete([this, item](int index) { removeChoice(item, index); });
            column->addWidget(made);
            *field = made;
        };
        make(singleNow());
        auto shown = std::make_shared<std::optional<QJsonValue>>();
        auto show = [this, item, field, make, singleNow, shown](const QJsonValue &value) {
            *shown = value;
            if (!*field || (*field)->single() != singleNow())
                make(singleNow());
            QStringList names;
            for (const QJsonValue &n : value.toArray())
                names << n.toString();
            // The lines under the names (a phone's uuid, a country's English name) and a
            // country's flag, while the choices are known.
            QStringList lines;
            QList<ChipMark> marks;
            const Slot slot = m_slots.value(slotKey(item));
            if (slot.known && slot.choices.size() == names.size())
                for (const auto &choice : slot.choices) {
                    lines << (choice.lineKey ? choice.lineKey() : choice.line);
                    marks << (choice.flag.isEmpty() ? ChipMark{} : ChipMarks::flag(choice.flag));
                }
            (*field)->setChips(names, marks, lines);
        };
        // The kind's own hint and caption, where the item gives none, and the chips' lines that
        // are message keys (a template's kind) follow the language.
        auto retranslate = [field, texts, show, shown] {
            if (*field) {
                texts(field->data());
                if (*shown)
                    show(**shown);
            }
        };
        return FormEditor{box, show, retranslate};
    };
    row.decorate = taskCaption;
    return row;
}

void TaskCommonConfig::keepChoices(const TaskForm &item, bool comma)
{
    if (comma) {
        const Slot &slot = m_slots[slotKey(item)];
        QList<QJsonValue> ids;
        for (const auto &c : slot.choices)
            ids << c.id;
        const QJsonValue chosen = TaskFormRules::selectionValue(item, ids, true);
        if (slot.choices.size() < 2) {
            // The choice is reported as made; from then on it is an ordinary one-file item with
            // nothing chosen, which writes its default from the next redraw on.
            writeAll(); // the other items, while this one still reads as several files
            m_config.set(item.name, chosen);
            m_slots[slotKey(item)] = Slot{{}, true, false, 1};
            showSelections();
            Q_EMIT changed(m_config.encode());
            return;
        }
        m_config.set(item.name, chosen);
    }
    showSelections();
    accept();
}

void TaskCommonConfig::removeChoice(const TaskForm &item, int index)
{
    const bool comma = TaskFormRules::isCommaFile(item, m_config.configKey(item));
    Slot &slot = m_slots[slotKey(item)];
    if (!slot.known) {
        // Not looked up yet: the chips are the stored ids themselves.
        slot.choices.clear();
        for (const QJsonValue &id : TaskFormRules::named(item, m_config.configKey(item)))
            slot.choices << TaskFormChoices::Choice{id, TaskFormRules::inputText(id)};
    }
    if (index < 0 || index >= slot.choices.size())
        return;
    ++slot.generation;
    slot.known = true;
    slot.choices.removeAt(index);
    keepChoices(item, comma);
}

QCoro::Task<> TaskCommonConfig::choose(TaskForm item)
{
    const std::weak_ptr<int> alive = m_alive;
    const bool comma = TaskFormRules::isCommaFile(item, m_config.configKey(item));
    const QString key = slotKey(item);
    TaskFormChoices::Request request;
    request.uiType = item.uiType;
    request.single = item.selectSingle && !comma;
    request.uid = m_uid;
    request.browserType = item.browserType;
    request.current = m_slots.value(key).choices;
    const std::optional<Choices> picked = co_await TaskFormChoices::choose(this, request);
    if (alive.expired() || !picked)
        co_return;
    Slot &slot = m_slots[key];
    ++slot.generation;
    slot.known = true;
    slot.choices = *picked;
    keepChoices(item, comma);
}
