// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_frame.h"

#include "batch_device_chooser.h"
#include "batch_targets.h"
#include "facebook_last_post_page.h"
#include "kit/widgets/line_number_edit.h"

#include "api/task_api.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_kinds.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "util/store/settings.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/tool_buttons.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QApplication>
#include <QDateTime>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr char32_t BatchPasteGlyph = 0xF0EA;    // Font Awesome "paste"
constexpr char32_t BatchLayersGlyph = 0xF0AE;   // "list-check": the batch-job list
constexpr char32_t BatchCheckGlyph = 0xF00C;    // "check"
constexpr char32_t BatchCalendarGlyph = 0xF133; // "calendar"
constexpr char32_t BatchChatGlyph = 0xF075;     // "comment"
constexpr char32_t BatchCopyGlyph = 0xF0C5;     // "copy"
constexpr char32_t BatchRefreshGlyph = 0xF021;  // "arrows-rotate"
constexpr char32_t BatchTimerGlyph = 0xE425;    // Material "timer"
constexpr char32_t BatchNumbersGlyph = 0xEAC7;  // Material "numbers"
constexpr int BatchLeftWidth = 420;
const QString BatchTimeFormat = QStringLiteral("HH:mm");

QToolButton *batchPasteButton(QWidget *parent)
{
    auto *paste = new QToolButton(parent);
    paste->setAutoRaise(true);
    paste->setIcon(Icons::faIcon(BatchPasteGlyph, 14, Theme::Icon));
    paste->setToolTip(QStringLiteral("Paste"));
    paste->setCursor(Qt::PointingHandCursor);
    return paste;
}

QString batchClipboardText()
{
    return QApplication::clipboard()->text(); // empty when the clipboard holds no text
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

QLabel *batchHeading(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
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
    auto *column = new QVBoxLayout(out.box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    out.caption = new QLabel(out.box);
    out.caption->setObjectName(QStringLiteral("Muted"));
    out.caption->setWordWrap(true);
    out.field = new QLineEdit(out.box);
    out.field->setObjectName(name);
    out.field->setInputMethodHints(Qt::ImhDigitsOnly);
    if (icon != BatchRows::FieldIcon::None)
        out.field->addAction(Icons::materialIcon(icon == BatchRows::FieldIcon::Timer ? BatchTimerGlyph : BatchNumbersGlyph,
                                                 16, Theme::FieldGlyph),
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
// opened on the field's date (today when the field holds none).
FormEditor batchStartDayEditor(const FormEdit &edit, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *field = new QLineEdit(box);
    field->setObjectName(QStringLiteral("startDayField"));
    auto *calendar = new QToolButton(box);
    calendar->setAutoRaise(true);
    calendar->setIcon(Icons::faIcon(BatchCalendarGlyph, 14, Theme::FieldGlyph));
    row->addWidget(field, 1);
    row->addWidget(calendar);
    QObject::connect(field, &QLineEdit::textEdited, box, [edit](const QString &text) { edit(text); });
    QObject::connect(calendar, &QToolButton::clicked, box, [box, field, calendar, edit] {
        auto *picker = new QCalendarWidget(box);
        picker->setWindowFlags(Qt::Popup);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->setDateRange(QDate(2025, 1, 1), QDate(3030, 1, 1));
        const QDate current = QDate::fromString(field->text().trimmed(), Qt::ISODate);
        picker->setSelectedDate(current.isValid() ? current : QDate::currentDate());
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
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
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
            take->setIcon(Icons::faIcon(BatchCheckGlyph, 12, Theme::Primary));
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
            Selectors::DocumentArgs args;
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
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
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
        return FormEditor{box, {}, [note, hint] { note->setText(hint()); }};
    };
}

// The leads a lead-fed screen reads: none of a kind its row leaves out.
BatchLeads::Source batchLeadSource(const Batch::Spec &spec, const Batch::Opening &opening)
{
    const bool leftOut = spec.leadKindsLeftOut.contains(opening.sourceCmd);
    return {opening.sourceDeviceId, opening.start, opening.end, leftOut ? QString() : opening.sourceCmd,
            opening.sourceKind};
}

QString batchDigests(const QJsonValue &files)
{
    QStringList out;
    for (const QJsonValue &digest : files.toArray())
        out << digest.toString();
    return out.join(QLatin1Char(','));
}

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
                         QToolButton *paste = batchPasteButton(row.editor);
                         row.captionColumn->addWidget(paste, 0, Qt::AlignLeft);
                         FormState *state = row.state;
                         QObject::connect(paste, &QToolButton::clicked, paste, [state, id] {
                             state->setValue(id, batchClipboardText());
                             Q_EMIT state->reloaded();
                         });
                     }};
}

FieldSpec pasteCode(const QString &id, MessageText label, MessageText hint, int height)
{
    FieldSpec row = pasteText(id, label, hint, 0);
    row.kind = FieldKind::Custom;
    row.def = QString();
    row.make = [id, hint, height](const FormEdit &edit, QWidget *parent) {
        auto *editor = new LineNumberEdit(parent);
        editor->setObjectName(id);
        editor->setTabChangesFocus(true);
        editor->setFixedHeight(height);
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

FieldSpec pasteLine(const QString &id, MessageText label, MessageText hint)
{
    return FieldSpec{.id = id,
                     .labelKey = label,
                     .kind = FieldKind::Text,
                     .placeholder = hint,
                     .decorate = [id](const FormRow &row) {
                         QToolButton *paste = batchPasteButton(row.editor);
                         row.line->addWidget(paste);
                         FormState *state = row.state;
                         QObject::connect(paste, &QToolButton::clicked, paste, [state, id] {
                             state->setValue(id, batchClipboardText());
                             Q_EMIT state->reloaded();
                         });
                     }};
}

FieldSpec files(const QString &id, const Batch::Attachment &attachment)
{
    return FieldSpec{.id = id,
                     .kind = FieldKind::Custom,
                     .def = QJsonArray(),
                     .span = true,
                     .make = batchAttachmentRow(attachment, id)};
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

} // namespace BatchRows

BatchFrame::BatchFrame(const Batch::Spec &spec, QString command, QWidget *parent)
    : BatchFrame(spec, Batch::Opening{.command = std::move(command)}, parent)
{
}

BatchFrame::BatchFrame(const Batch::Spec &spec, Batch::Opening opening, QWidget *parent)
    : QWidget(parent)
    , m_spec(spec)
    , m_opening(std::move(opening))
    , m_command(spec.kindCommand.isEmpty() ? m_opening.command : spec.kindCommand)
    , m_platform(BatchRules::platformOf(spec, m_opening))
{
    if (m_spec.attachment)
        m_attachment = m_spec.attachment(m_platform, m_command);
    setObjectName(QString::fromLatin1(spec.screen));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTitleBar());
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(buildLeft());
    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("VerticalRule"));
    rule->setFrameShape(QFrame::VLine);
    body->addWidget(rule);
    m_chooser = new BatchDeviceChooser(m_spec, m_platform, this);
    QWidget *chooser = m_chooser;
    if (m_spec.ownTargets) {
        // The targets carry their accounts: their list stands where the devices would.
        chooser->hide();
        m_ownList = new BatchTargetList(*m_spec.ownTargets, m_spec.selectAll, m_platform, this);
        body->addWidget(m_ownList, 1);
        if (m_spec.ownTargets->deviceSet)
            connect(m_ownList, &BatchTargetList::filterChosen, this, &BatchFrame::chooseLabels);
    } else {
        body->addWidget(chooser, 1);
    }
    column->addLayout(body, 1);

    retranslate();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &BatchFrame::retranslate);

    // The device list at opening, with the row's first ticks.
    m_chooser->devices().open();
    // An untouched, empty target editor holds no target, whatever the screen counts as one.
    if (m_spec.targetsOf || !m_targetEdit->toPlainText().isEmpty())
        countTargets();
    else
        redrawCounts();

    const QPointer<BatchFrame> self(this);
    QTimer::singleShot(300, this, [self] {
        if (!self)
            return;
        if (self->m_spec.leadFed)
            self->loadLeadCount();
        self->loadKind();
        if (self->m_ownList)
            self->m_ownList->load(3600);
    });
}

BatchFrame::~BatchFrame() = default;

QWidget *BatchFrame::buildTitleBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 8, 16, 8);
    m_title = new QLabel(bar);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    row->addWidget(m_title);
    row->addStretch();
    if (m_spec.copyLastPost && m_platform == 2 && !m_spec.noCopyLastPost.contains(m_command)) {
        m_copyLastPost = ToolButtons::titleBar(QString(), BatchCopyGlyph, bar);
        m_copyLastPost->setObjectName(QStringLiteral("copyLastPostButton"));
        connect(m_copyLastPost, &QToolButton::clicked, this, [this] { copyLastPost(); });
        row->addWidget(m_copyLastPost);
    }
    if (m_spec.ownTargets && m_spec.ownTargets->refresh && !m_spec.ownTargets->refreshInHeader) {
        m_refresh = ToolButtons::titleBar(QString(), BatchRefreshGlyph, bar);
        m_refresh->setObjectName(QStringLiteral("refreshButton"));
        connect(m_refresh, &QToolButton::clicked, this, [this] {
            if (m_ownList)
                m_ownList->refresh();
        });
        row->addWidget(m_refresh);
    }
    m_jobs = ToolButtons::titleBar(QString(), BatchLayersGlyph, bar);
    m_jobs->setObjectName(QStringLiteral("jobsButton"));
    connect(m_jobs, &QToolButton::clicked, this, [this] {
        const QString list = QStringLiteral("/timerTask/") + m_command;
        if (m_spec.pushJobList)
            Navigation::push(list);
        else
            Navigation::go(list);
    });
    m_submit = ToolButtons::titleBar(QString(), BatchCheckGlyph, bar);
    m_submit->setObjectName(QStringLiteral("submitButton"));
    connect(m_submit, &QToolButton::clicked, this, [this] { submit(); });
    row->addWidget(m_jobs);
    row->addWidget(m_submit);
    return bar;
}

QWidget *BatchFrame::buildLeft()
{
    auto *left = new QWidget(this);
    left->setFixedWidth(BatchLeftWidth);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(12, 8, 12, 8);

    // The count card.
    auto *card = new QFrame(left);
    card->setObjectName(QStringLiteral("InfoPanel"));
    auto *cardRow = new QHBoxLayout(card);
    auto *chat = new QLabel(card);
    chat->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(18), BatchChatGlyph, 22, Theme::Primary));
    cardRow->addWidget(chat, 0, Qt::AlignTop);
    auto *cardText = new QVBoxLayout;
    m_count = batchHeading(card);
    m_count->setObjectName(QStringLiteral("targetCount"));
    m_count->setWordWrap(true);
    m_countNote = new QLabel(card);
    m_countNote->setObjectName(QStringLiteral("Muted"));
    m_countNote->setWordWrap(true);
    cardText->addWidget(m_count);
    cardText->addWidget(m_countNote);
    cardRow->addLayout(cardText, 1);
    column->addWidget(card);
    card->setVisible((m_spec.targetEditor || m_spec.targetsOf) && m_spec.countCard);

    // The targets; a lead-fed screen has none to type.
    auto *targetBox = new QWidget(left);
    auto *targets = new QHBoxLayout(targetBox);
    targets->setContentsMargins(0, 0, 0, 0);
    auto *targetSide = new QVBoxLayout;
    m_targetCaption = batchHeading(targetBox);
    targetSide->addWidget(m_targetCaption);
    QToolButton *pasteTargets = batchPasteButton(targetBox);
    targetSide->addWidget(pasteTargets, 0, Qt::AlignLeft);
    targetSide->addStretch();
    targets->addLayout(targetSide);
    m_targetEdit = new LineNumberEdit(targetBox);
    m_targetEdit->setObjectName(QStringLiteral("targetEditor"));
    m_targetEdit->setFixedHeight(120);
    targets->addWidget(m_targetEdit, 1);
    column->addWidget(targetBox);
    targetBox->setVisible(!m_spec.leadFed && m_spec.targetEditor);
    connect(m_targetEdit, &QPlainTextEdit::textChanged, this, &BatchFrame::countTargets);
    connect(pasteTargets, &QToolButton::clicked, this, [this] { m_targetEdit->setPlainText(batchClipboardText()); });

    // The group size, where the targets are cut into group conversations.
    if (!m_spec.groupSize.isEmpty()) {
        auto *groupRow = new QHBoxLayout;
        m_groupCaption = batchHeading(left);
        groupRow->addWidget(m_groupCaption);
        m_groupSize = new QLineEdit(m_spec.groupSize, left);
        m_groupSize->setObjectName(QStringLiteral("groupSize"));
        m_groupSize->setInputMethodHints(Qt::ImhDigitsOnly);
        groupRow->addWidget(m_groupSize, 1);
        column->addLayout(groupRow);
    }

    // The job name.
    auto *nameRow = new QHBoxLayout;
    m_nameCaption = batchHeading(left);
    nameRow->addWidget(m_nameCaption);
    m_name = new QLineEdit(left);
    m_name->setObjectName(QStringLiteral("jobName"));
    nameRow->addWidget(m_name, 1);
    QToolButton *pasteName = batchPasteButton(left);
    nameRow->addWidget(pasteName);
    column->addLayout(nameRow);
    connect(pasteName, &QToolButton::clicked, this, [this] { m_name->setText(batchClipboardText()); });

    // The row's sections, the pacing, the window and the start day.
    auto *scroll = new QScrollArea(left);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QJsonObject applied{{QStringLiteral("maxGap"), m_spec.maxGap}};
    if (m_spec.recall) {
        const QJsonObject remembered = m_spec.recall(m_command);
        for (auto it = remembered.begin(); it != remembered.end(); ++it)
            applied.insert(it.key(), it.value());
    }
    m_form = FormBuilder::build(formSpec(), applied);
    // The form takes the viewport's width (its scroll bar included) rather than its own wider
    // minimum, so no editor runs under the scroll bar.
    m_form.widget->setSizePolicy(QSizePolicy::Ignored, m_form.widget->sizePolicy().verticalPolicy());
    scroll->setWidget(m_form.widget);
    column->addWidget(scroll, 1);
    if (m_spec.countOnContent)
        connect(m_form.state, &FormState::fieldChanged, this, [this](const QString &id) {
            if (id == QLatin1String("content"))
                countTargets();
        });
    connect(m_form.state, &FormState::fieldChanged, this, [this](const QString &id) {
        if (id == QLatin1String("runMode"))
            redrawCounts();
        if (m_spec.targetsOf)
            countTargets();
        if (m_spec.rememberOnChange && m_spec.remember)
            m_spec.remember(m_command, m_form.value());
    });
    return left;
}

FormSpec BatchFrame::formSpec() const
{
    FormSpec spec;
    spec.captionMaxWidth = 150;
    FormSection first;
    if (m_spec.sectionTitle)
        first.title = m_spec.sectionTitle;
    if (!m_spec.runMode.isEmpty())
        first.rows << FieldSpec{.id = QStringLiteral("runMode"),
                                .kind = FieldKind::Segments,
                                .options = {{QStringLiteral("once"), m_spec.runOnceLabel ? m_spec.runOnceLabel : &S::execOnce},
                                             {QStringLiteral("all"), m_spec.runAllLabel ? m_spec.runAllLabel : &S::execAll}},
                                .def = m_spec.runMode,
                                .span = true};
    if (m_spec.frequencyScope && !m_spec.scopeAtGaps)
        first.rows << FieldSpec{.id = QStringLiteral("scope"),
                                .labelKey = &S::execDuringLimit,
                                .kind = FieldKind::SingleChoice,
                                .options = {{QStringLiteral("one"), &S::edOne}, {QStringLiteral("all"), &S::edAll}},
                                .def = QStringLiteral("one")};
    if (m_spec.content) {
        const MessageText hint = m_spec.contentHint ? m_spec.contentHint : &S::contentMut;
        first.rows << (m_spec.contentCodeHeight > 0
                           ? BatchRows::pasteCode(QStringLiteral("content"), &S::textContent, hint, m_spec.contentCodeHeight)
                           : BatchRows::pasteText(QStringLiteral("content"), &S::textContent, hint, m_spec.contentLines));
    }
    if (m_attachment)
        first.rows << FieldSpec{.id = QStringLiteral("files"),
                                .kind = FieldKind::Custom,
                                .def = QJsonArray(),
                                .span = true,
                                .make = batchAttachmentRow(*m_attachment, QStringLiteral("attachments"))};
    if (!first.rows.isEmpty())
        spec.sections << first;
    if (m_spec.ownSections)
        spec.sections << m_spec.ownSections(m_platform, m_command);
    FieldSpec scope{.id = QStringLiteral("scope"),
                    .labelKey = &S::execDuringLimit,
                    .kind = FieldKind::SingleChoice,
                    .options = {{QStringLiteral("one"), &S::edOne}, {QStringLiteral("all"), &S::edAll}},
                    .def = QStringLiteral("one")};
    // The two gaps side by side: the minimum's row carries the maximum's field beside it.
    if (m_spec.gaps) {
        FormSection gaps{m_spec.pacingTitle,
                         {BatchRows::numberPair(
                             {QStringLiteral("minGap"), m_spec.minGap, &S::minDuring, BatchRows::FieldIcon::Timer},
                             {QStringLiteral("maxGap"), m_spec.maxGap, &S::maxDuring, BatchRows::FieldIcon::Timer})}};
        if (m_spec.frequencyScope && m_spec.scopeAtGaps)
            gaps.rows.prepend(scope);
        spec.sections << gaps;
    }
    if (!m_spec.dailyAndWindow)
        return spec;
    if (m_spec.dailyField)
        spec.sections << FormSection{m_spec.dailyTitle,
                                     {FieldSpec{.id = QStringLiteral("daily"),
                                                .kind = FieldKind::Custom,
                                                .def = m_spec.daily,
                                                .span = true,
                                                .make = batchNumberRow(QStringLiteral("dailyField"),
                                                                       m_spec.dailyCaption ? m_spec.dailyCaption
                                                                                           : &S::daySendNum,
                                                                       BatchRows::FieldIcon::Numbers)}}};
    FormSection last{m_spec.window ? &S::dayActivityDuring : nullptr, {}};
    if (m_spec.window)
        last.rows << FieldSpec{.id = QStringLiteral("window"),
                               .kind = FieldKind::Custom,
                               .def = QJsonArray{batchTimeText(32400), batchTimeText(82800)},
                               .span = true,
                               .make = batchWindowEditor};
    if (m_spec.startDay)
        last.rows << FieldSpec{.id = QStringLiteral("startDay"),
                               .labelKey = &S::startDay,
                               .kind = FieldKind::Custom,
                               .def = Tools::timestampToStr(QDateTime::currentSecsSinceEpoch(), {.onlyDate = true}),
                               .make = batchStartDayEditor};
    if (!last.rows.isEmpty())
        spec.sections << last;
    return spec;
}

QString BatchFrame::titleText() const
{
    return m_title->text();
}

QList<qint64> BatchFrame::listedIds() const
{
    return m_chooser->devices().listedIds();
}

const QSet<qint64> &BatchFrame::ticked() const
{
    return m_chooser->devices().ticked();
}

bool BatchFrame::selectAll() const
{
    return m_chooser->devices().selectAll();
}

void BatchFrame::setTicked(qint64 id, bool on)
{
    m_chooser->devices().setTicked(id, on);
}

void BatchFrame::setSelectAll(bool on)
{
    m_chooser->devices().setSelectAll(on);
}

void BatchFrame::selectPersonal()
{
    m_chooser->devices().selectPersonal();
}

void BatchFrame::selectPubPages()
{
    m_chooser->devices().selectPubPages();
}

void BatchFrame::chooseLabels(const QList<qint64> &labelIds)
{
    m_chooser->devices().chooseLabels(labelIds);
}

void BatchFrame::choosePhoneLabel(qint64 labelId)
{
    m_chooser->devices().choosePhoneLabel(labelId);
}

void BatchFrame::refreshDevice()
{
    m_chooser->devices().refresh();
}

void BatchFrame::redrawCounts()
{
    if (m_spec.leadFed) {
        m_count->setText(m_spec.leadCard ? m_spec.leadCard(m_leadCount) : S::countTask(m_leadCount));
        m_countNote->setVisible(true);
        m_countNote->setText(Tools::timestampToStr(m_opening.start) + QStringLiteral(" ~ ")
                             + Tools::timestampToStr(m_opening.end));
        return;
    }
    m_count->setText(S::targetCount(m_targets.size()));
    const bool all = m_form.state && m_form.value().value(QStringLiteral("runMode")).toString() == QLatin1String("all");
    const MessageText note = all ? m_spec.cardSubtitleAll : m_spec.cardSubtitleOnce;
    m_countNote->setVisible(note != nullptr);
    if (note)
        m_countNote->setText(note());
}

void BatchFrame::countTargets()
{
    m_targets = m_spec.targetsOf ? m_spec.targetsOf(m_form.value())
                                 : BatchRules::countTargets(m_targetEdit->toPlainText(), m_spec.count);
    redrawCounts();
}

void BatchFrame::retranslate()
{
    const QString kindName = m_spec.fixedTitle ? m_spec.fixedTitle() : (m_kind ? m_kind->name : QString());
    m_title->setText(m_spec.titleAlone ? kindName : kindName + QStringLiteral(" - ") + S::genBetchTask());
    if (m_refresh)
        m_refresh->setText(m_spec.ownTargets->refresh());
    m_jobs->setText(S::betchTaskList());
    if (m_copyLastPost)
        m_copyLastPost->setText(S::copyLastPost());
    m_submit->setText(S::submit());
    m_targetCaption->setText(S::targetHost());
    m_targetEdit->setPlaceholderText(m_spec.targetHint ? m_spec.targetHint() : S::hostMult());
    m_nameCaption->setText(S::betchTaskName());
    if (m_groupCaption)
        m_groupCaption->setText(S::groupMemberNum());
    redrawCounts();
}

QCoro::Task<> BatchFrame::loadKind()
{
    const QPointer<BatchFrame> self(this);
    const QString command = m_command;
    const ApiValue<TaskModel> kind = co_await TaskApi::apiTaskDetail(command, 3600);
    if (!self || !kind.ok)
        co_return; // nothing is shown; Submit asks for complete information
    m_kind = kind.value;
    retranslate();
    Q_EMIT kindLoadedChanged();
}

QCoro::Task<> BatchFrame::loadLeadCount()
{
    const QPointer<BatchFrame> self(this);
    const BatchLeads::Source source = batchLeadSource(m_spec, m_opening);
    const qint64 count = co_await BatchLeads::count(source);
    if (!self || count < 0)
        co_return; // a failed count leaves 0 on the card
    m_leadCount = count;
    m_leadCountLoaded = true;
    redrawCounts();
}

QCoro::Task<> BatchFrame::copyLastPost()
{
    const QPointer<BatchFrame> self(this);
    const QVariant answer = co_await Tools::defaultPageRoute(this, new BrowserFacebookLastPostPage);
    if (!self)
        co_return;
    const QStringList links = answer.toStringList();
    if (links.isEmpty())
        co_return;
    m_targetEdit->setPlainText(links.join(QLatin1Char('\n'))); // recounts
}

BatchSubmit::Input BatchFrame::input() const
{
    BatchSubmit::Input in;
    in.command = m_command;
    in.kind = m_kind;
    in.jobName = m_name->text();
    in.targets = m_targets;
    if (m_groupSize)
        in.groupSize = m_groupSize->text();
    const QJsonObject value = m_form.value();
    in.form = value;
    if (m_spec.openingContent)
        m_spec.openingContent(m_opening, in.form);
    in.content = value.value(QStringLiteral("content")).toString();
    in.files = batchDigests(value.value(QStringLiteral("files")));
    if (m_spec.leadFed) {
        in.targets.clear();
        in.leadCount = m_leadCount;
        const BatchLeads::Source source = batchLeadSource(m_spec, m_opening);
        in.fetchTargets = [source] { return BatchLeads::fetch(source, BatchRules::TargetMax); };
    }
    const QJsonArray window = value.value(QStringLiteral("window")).toArray();
    in.fields = {value.value(QStringLiteral("minGap")).toString(), value.value(QStringLiteral("maxGap")).toString(),
                 value.value(QStringLiteral("daily")).toString(),  batchSecondsOf(window.at(0)),
                 batchSecondsOf(window.at(1)),                    value.value(QStringLiteral("startDay")).toString()};
    in.runMode = value.value(QStringLiteral("runMode")).toString();
    if (m_spec.frequencyScope)
        in.scope = value.value(QStringLiteral("scope")).toString(QStringLiteral("one"));
    in.browsers = m_chooser->devices().tickedBrowsers();
    in.phones = m_chooser->devices().tickedPhones();
    if (m_ownList) {
        // The ticked targets, and the accounts they name as the local box holds them (a target
        // whose account is gone gets no task).
        in.picked = m_ownList->picked();
        // The completeness check counts the platform's device set where the row keeps one, else
        // the ticked targets.
        in.ticked = m_spec.ownTargets->deviceSet ? m_chooser->devices().browserList().size() : in.picked.size();
        in.profileBase = m_opening.profileBase;
        // A screen with a target editor too keeps its targets; else the ticked targets are they.
        const bool keys = !m_spec.targetEditor;
        if (keys)
            in.targets.clear();
        in.browsers.clear();
        QSet<qint64> seen;
        const RecordBox<BrowserModel> box = Boxes::browsers();
        for (const Batch::OwnTarget &t : std::as_const(in.picked)) {
            if (keys)
                in.targets << t.key;
            if (seen.contains(t.deviceId))
                continue;
            seen.insert(t.deviceId);
            if (const std::optional<BrowserModel> device = box.find(t.deviceId))
                in.browsers << *device;
        }
    }
    return in;
}

QCoro::Task<BatchSubmit::Result> BatchFrame::submit()
{
    if (m_submitting)
        co_return BatchSubmit::Result(); // refused: the first press is still running
    m_submitting = true;
    m_submit->setEnabled(false);
    const QPointer<BatchFrame> self(this);
    const Batch::Spec &spec = m_spec;
    BatchSubmit::Input filled = input();
    const QPointer<QWidget> screen(this);
    const BatchSubmit::Result result = co_await BatchSubmit::run(spec, std::move(filled), screen);
    if (self) {
        m_submitting = false;
        m_submit->setEnabled(true);
        Q_EMIT submitted(result.outcome);
    }
    co_return result;
}
