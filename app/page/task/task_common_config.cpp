// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_common_config.h"

#include "kit/form/form_builder.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int Gap = 8;
constexpr char32_t PasteGlyph = 0xF0EA; // Font Awesome "paste"

constexpr int MaxCaptionWidth = 160; // a longer caption wraps (the form is at most 400 wide)

QFont captionFont(QFont font)
{
    font.setBold(true);
    font.setPointSize(15);
    return font;
}

// The width of the caption column: that of the widest caption beside an input, so every input of
// the form starts at one place whatever its item's caption.
int captionWidth(const QList<TaskForm> &items, const QFont &base)
{
    const QFontMetrics metrics(captionFont(base));
    int width = 0;
    for (const TaskForm &item : items)
        if (item.show
            && ((item.uiType == QLatin1String("input") && item.inputLine <= 1)
                || TaskFormRules::isSelection(item.uiType)))
            width = std::max(width, metrics.horizontalAdvance(item.label) + 1);
    return std::min(width, MaxCaptionWidth);
}

QLabel *caption(const QString &text, int width, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(captionFont(label->font()));
    label->setWordWrap(true);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

} // namespace

TaskCommonConfig::TaskCommonConfig(QList<TaskForm> items, qint64 uid, const std::optional<QString> &initial,
                                   QWidget *parent)
    : QWidget(parent)
    , m_items(std::move(items))
    , m_uid(uid)
    , m_config(initial.value_or(QStringLiteral("{}")))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_column = new QVBoxLayout;
    m_column->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_column);
    initFormData();
    draw();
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
    const Choices found = co_await TaskFormPickers::instance().lookup(item.uiType, ids);
    if (alive.expired())
        co_return;
    --m_pendingLookups;
    Slot &slot = m_slots[key];
    if (slot.generation != generation)
        co_return; // the operator has chosen meanwhile
    if (found.isEmpty())
        co_return; // a failed look-up keeps what the configuration holds
    slot.choices = item.selectSingle && key.contains(QLatin1String(":s:")) ? found.mid(0, 1) : found;
    slot.known = true;
    draw();
}

void TaskCommonConfig::draw()
{
    delete m_body;
    m_body = new QWidget(this);
    auto *rows = new QVBoxLayout(m_body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    m_captionWidth = captionWidth(m_items, font());
    for (const TaskForm &item : std::as_const(m_items)) {
        if (!item.show || !TaskFormRules::isKnownKind(item.uiType) || !fits(item))
            continue;
        QWidget *row = nullptr;
        if (item.uiType == QLatin1String("input"))
            row = inputRow(item);
        else if (item.uiType == QLatin1String("radio"))
            row = switchRow(item);
        else if (item.uiType == QLatin1String("devider") || item.uiType == QLatin1String("blank"))
            row = dividerRow(item);
        else
            row = selectionRow(item);
        if (row)
            rows->addWidget(row);
        if (item.space)
            rows->addSpacing(Gap);
    }
    m_column->addWidget(m_body);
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

QWidget *TaskCommonConfig::inputRow(const TaskForm &item)
{
    const int index = int(item.index);
    FieldSpec spec;
    spec.id = item.name.isEmpty() ? QStringLiteral("input%1").arg(index) : item.name;
    spec.kind = item.inputLine > 1 ? FieldKind::MultilineText : FieldKind::Text;
    const Form form = FormBuilder::build({spec}, QJsonObject{{spec.id, m_inputText.value(index)}}, m_body);
    form.widget->setObjectName(QStringLiteral("TaskFormRow"));
    // The row draws the caption, in the form's caption column: the builder's own column goes, so
    // the editor starts where every other item's input starts.
    if (auto *inner = form.widget->findChild<QLabel *>(QStringLiteral("FormCaption")))
        inner->hide();
    if (auto *grid = qobject_cast<QGridLayout *>(form.widget->layout()))
        grid->setHorizontalSpacing(0);
    if (auto *line = form.widget->findChild<QLineEdit *>(spec.id))
        line->setPlaceholderText(item.tip);
    if (auto *text = form.widget->findChild<QPlainTextEdit *>(spec.id)) {
        text->setPlaceholderText(item.tip);
        text->setFixedHeight(int(30 * item.inputLine));
    }
    connect(form.state, &FormState::changed, this, [this, form, spec, item, index] {
        m_inputText[index] = form.state->value(spec.id).toString();
        if (item.post)
            accept();
    });

    auto *row = new QWidget(m_body);
    auto *layout = item.inputLine > 1 ? static_cast<QBoxLayout *>(new QVBoxLayout(row))
                                      : static_cast<QBoxLayout *>(new QHBoxLayout(row));
    layout->setContentsMargins(8, 4, 8, 4);
    auto *head = new QHBoxLayout;
    head->addWidget(caption(item.label, item.inputLine > 1 ? 0 : m_captionWidth, row));
    auto *paste = new QToolButton(row);
    paste->setObjectName(QStringLiteral("paste"));
    paste->setIcon(Icons::faIcon(PasteGlyph, 14, Theme::Icon));
    paste->setToolTip(QStringLiteral("Paste"));
    paste->setAutoRaise(true);
    connect(paste, &QToolButton::clicked, this, [form, spec] {
        const QString text = QApplication::clipboard()->text();
        if (auto *line = form.widget->findChild<QLineEdit *>(spec.id))
            line->setText(text);
        else if (auto *many = form.widget->findChild<QPlainTextEdit *>(spec.id))
            many->setPlainText(text);
    });
    if (item.inputLine > 1) {
        head->addWidget(paste);
        head->addStretch();
        layout->addLayout(head);
        layout->addWidget(form.widget);
    } else {
        layout->addLayout(head);
        layout->addWidget(form.widget, 1);
        layout->addWidget(paste);
        row->setFixedHeight(45);
    }
    return row;
}

QWidget *TaskCommonConfig::switchRow(const TaskForm &item)
{
    const QJsonValue value = m_config.configKey(item);
    if (!value.isBool())
        return nullptr; // a switch can only show a boolean
    FieldSpec spec;
    spec.id = item.name;
    spec.kind = FieldKind::Switch;
    const Form form = FormBuilder::build({spec}, QJsonObject{{spec.id, value}}, m_body);
    form.widget->setEnabled(item.post);
    connect(form.state, &FormState::changed, this, [this, form, item] {
        m_config.set(item.name, form.state->value(item.name).toBool());
        accept();
    });
    auto *row = new QWidget(m_body);
    row->setMinimumHeight(50);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    auto *texts = new QVBoxLayout;
    texts->addWidget(caption(item.label, 0, row));
    if (!item.tip.isEmpty()) {
        auto *sub = new QLabel(item.tip, row);
        sub->setObjectName(QStringLiteral("Muted"));
        texts->addWidget(sub);
    }
    layout->addLayout(texts, 1);
    layout->addWidget(form.widget);
    return row;
}

QWidget *TaskCommonConfig::dividerRow(const TaskForm &item)
{
    if (item.uiType == QLatin1String("blank")) {
        auto *gap = new QWidget(m_body);
        gap->setFixedHeight(10);
        return gap;
    }
    if (item.def == QJsonValue(QStringLiteral("v"))) {
        auto *rule = new QFrame(m_body);
        rule->setObjectName(QStringLiteral("VerticalRule"));
        rule->setFrameShape(QFrame::VLine);
        rule->setFixedSize(2, 10);
        QPalette palette = rule->palette();
        palette.setColor(QPalette::WindowText, Theme::Primary);
        rule->setPalette(palette);
        return rule;
    }
    auto *row = new QWidget(m_body);
    row->setObjectName(QStringLiteral("LabelledRule"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    auto line = [row] {
        auto *rule = new QFrame(row);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        return rule;
    };
    auto *label = new QLabel(row);
    label->setObjectName(QStringLiteral("Muted"));
    label->setText(label->fontMetrics().elidedText(item.label, Qt::ElideRight, 300));
    layout->addWidget(line(), 1);
    layout->addWidget(label);
    layout->addWidget(line(), 1);
    return row;
}

QWidget *TaskCommonConfig::selectionRow(const TaskForm &item)
{
    const Slot &slot = slotOf(item);
    auto *row = new QWidget(m_body);
    row->setObjectName(QStringLiteral("selection_") + item.name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(caption(item.label, m_captionWidth, row));
    QStringList names;
    if (slot.known) {
        for (const auto &choice : slot.choices)
            names << choice.name;
    } else {
        for (const QJsonValue &id : TaskFormRules::named(item, m_config.configKey(item)))
            names << TaskFormRules::inputText(id);
    }
    auto *shown = new QLabel(names.isEmpty() ? item.tip : names.join(QStringLiteral(", ")), row);
    shown->setObjectName(names.isEmpty() ? QStringLiteral("Muted") : QStringLiteral("chosen"));
    shown->setWordWrap(true);
    layout->addWidget(shown, 1);
    auto *button = new QPushButton(S::change(), row);
    button->setObjectName(QStringLiteral("Link"));
    button->setProperty("item", item.name);
    connect(button, &QPushButton::clicked, this, [this, item] { choose(item); });
    layout->addWidget(button);
    return row;
}

QCoro::Task<> TaskCommonConfig::choose(TaskForm item)
{
    const std::weak_ptr<int> alive = m_alive;
    const bool comma = TaskFormRules::isCommaFile(item, m_config.configKey(item));
    const QString key = slotKey(item);
    TaskFormPickers::Request request;
    request.uiType = item.uiType;
    request.single = item.selectSingle && !comma;
    request.uid = m_uid;
    request.browserType = item.browserType;
    request.label = item.label;
    request.hint = item.tip;
    request.current = m_slots.value(key).choices;
    const std::optional<Choices> picked = co_await TaskFormPickers::instance().choose(this, request);
    if (alive.expired() || !picked)
        co_return;
    Slot &slot = m_slots[key];
    ++slot.generation;
    slot.known = true;
    slot.choices = *picked;
    if (comma) {
        QList<QJsonValue> ids;
        for (const auto &c : slot.choices)
            ids << c.id;
        m_config.set(item.name, TaskFormRules::selectionValue(item, ids, true));
        if (slot.choices.size() < 2) {
            // It is an ordinary single file item from now on, with nothing chosen.
            m_config.set(item.name, item.def);
            m_slots[slotKey(item)] = Slot{{}, true, 1};
        }
    }
    draw();
    accept();
}
