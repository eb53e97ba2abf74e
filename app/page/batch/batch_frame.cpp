// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_frame.h"

#include "api/task_api.h"
#include "batch_device_chooser.h"
#include "batch_frame_state.h"
#include "batch_targets.h"
#include "facebook_last_post_page.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/tool_buttons.h"
#include "model/platform_code.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QCoro/QCoroFuture>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <memory>

namespace {

// The leads a lead-fed screen reads: none of a kind its row leaves out.
BatchLeads::Source batchLeadSource(const Batch::Spec &spec, const Batch::Opening &opening)
{
    const bool leftOut = spec.targets.leadKindsLeftOut.contains(opening.sourceCmd);
    return {opening.sourceDeviceId, opening.start, opening.end, leftOut ? QString() : opening.sourceCmd,
            opening.sourceKind};
}

// The form's first section, of the row's content part: the run mode, the frequency scope (unless
// the pacing draws it), the content editor and the attachment picker.
FormSection contentSection(const Batch::Content &content, bool scopeAtGaps,
                           const std::optional<Batch::Attachment> &attachment)
{
    FormSection first;
    if (content.sectionTitle)
        first.title = content.sectionTitle;
    if (!content.runMode.isEmpty())
        first.rows << BatchRows::runMode(content.runMode, content.runOnceLabel, content.runAllLabel);
    if (content.frequencyScope && !scopeAtGaps)
        first.rows << BatchRows::scope();
    if (content.editor) {
        const MessageText hint = content.hint ? content.hint : &S::contentMut;
        first.rows << (content.codeHeight > 0
                           ? BatchRows::pasteCode(QStringLiteral("content"), &S::textContent, hint, content.codeHeight)
                           : BatchRows::pasteText(QStringLiteral("content"), &S::textContent, hint, content.lines));
    }
    if (attachment)
        first.rows << BatchRows::files(QStringLiteral("files"), *attachment, QStringLiteral("attachments"));
    return first;
}

// The sections of the row's pacing part: the two gaps (with the frequency scope above them, where
// the row puts it there), the daily number, the window and the start day.
QList<FormSection> pacingSections(const Batch::PacingRows &pacing, bool scopeAtGaps)
{
    QList<FormSection> out;
    // The two gaps side by side: the minimum's row carries the maximum's field beside it.
    if (pacing.has(Batch::PacingRow::Gaps)) {
        const auto gapIcon = pacing.gapTimers ? BatchRows::FieldIcon::Timer : BatchRows::FieldIcon::None;
        FormSection gaps{pacing.title,
                         {BatchRows::numberPair(
                             {QStringLiteral("minGap"), pacing.minGap, &S::minDuring, gapIcon},
                             {QStringLiteral("maxGap"), pacing.maxGap, &S::maxDuring, gapIcon})}};
        if (scopeAtGaps)
            gaps.rows.prepend(BatchRows::scope());
        out << gaps;
    }
    if (pacing.has(Batch::PacingRow::Daily))
        out << FormSection{pacing.dailyTitle,
                           {BatchRows::number({QStringLiteral("daily"), pacing.daily,
                                               pacing.dailyCaption ? pacing.dailyCaption : &S::daySendNum,
                                               pacing.dailyNumbers ? BatchRows::FieldIcon::Numbers
                                                                   : BatchRows::FieldIcon::None})}};
    const bool window = pacing.has(Batch::PacingRow::Window);
    FormSection last{window ? &S::dayActivityDuring : nullptr, {}};
    if (window)
        last.rows << BatchRows::window();
    if (pacing.has(Batch::PacingRow::StartDay))
        last.rows << BatchRows::startDay();
    if (!last.rows.isEmpty())
        out << last;
    return out;
}

// Lists longer than this (or a text of more characters) are counted once the typing rests, on a
// worker: a count reads the whole list (about 70 ms for a hundred thousand addresses).
constexpr qsizetype CountAtOnceTargets = 5000;
constexpr qsizetype CountAtOnceChars = 128 * 1024;
constexpr int CountRestMs = 300;

// A form holding a text that long (a kept list) is counted on a worker at opening too.
bool holdsLongText(const QJsonObject &form)
{
    for (auto it = form.begin(); it != form.end(); ++it)
        if (it->isString() && it->toString().size() >= CountAtOnceChars)
            return true;
    return false;
}

} // namespace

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
    , m_state(new BatchFrameState(m_command, this))
{
    connect(m_state, &BatchFrameState::kindLoaded, this, [this] {
        retranslate();
        Q_EMIT kindLoadedChanged();
    });
    connect(m_state, &BatchFrameState::leadCountChanged, this, &BatchFrame::redrawCounts);
    if (m_spec.content.attachment)
        m_attachment = m_spec.content.attachment(m_platform, m_command);
    setObjectName(QString::fromLatin1(spec.screen));
    auto *column = BoxLayout::column(this, {}, 0);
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
    if (m_spec.chooser.ownTargets) {
        // The targets carry their accounts: their list stands where the devices would.
        chooser->hide();
        m_ownList = new BatchTargetList(*m_spec.chooser.ownTargets, m_spec.chooser.selectAll, m_platform, this);
        body->addWidget(m_ownList, 1);
        if (m_spec.chooser.ownTargets->deviceSet)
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
    if (m_spec.targets.fromForm && holdsLongText(m_form.value()))
        countTargetsLater(); // a long kept list
    else if (m_spec.targets.fromForm || !m_targetEdit->toPlainText().isEmpty())
        countTargets();
    else
        redrawCounts();

    const QPointer<BatchFrame> self(this);
    QTimer::singleShot(300, this, [self] {
        if (!self)
            return;
        if (self->m_spec.targets.leadFed)
            self->m_state->loadLeadCount(batchLeadSource(self->m_spec, self->m_opening));
        self->m_state->loadKind();
        if (self->m_ownList)
            self->m_ownList->load(3600);
    });
}

BatchFrame::~BatchFrame() = default;

QWidget *BatchFrame::buildTitleBar()
{
    auto *bar = new QWidget(this);
    auto *row = BoxLayout::row(bar, {16, 8, 16, 8});
    m_title = new QLabel(bar);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    m_title->setTextFormat(Qt::PlainText); // the task kind's name, as the back-end wrote it
    row->addWidget(m_title);
    row->addStretch();
    for (const Batch::TitleAction &action : m_spec.title.actions)
        if (!action.notFor.contains(m_command))
            addTitleAction(action, bar, row);
    m_submit = ToolButtons::titleBar(QString(), Icons::Fa::Check, bar);
    m_submit->setObjectName(QStringLiteral("submitButton"));
    connect(m_submit, &QToolButton::clicked, this, [this] { submit(); });
    row->addWidget(m_submit);
    return bar;
}

// Every kind of title-bar action is drawn here.
void BatchFrame::addTitleAction(const Batch::TitleAction &action, QWidget *bar, QHBoxLayout *row)
{
    using Kind = Batch::TitleAction::Kind;
    QToolButton *button = nullptr;
    MessageText text = nullptr;
    switch (action.kind) {
    case Kind::JobList:
    case Kind::JobListOver: {
        button = ToolButtons::titleBar(QString(), Icons::Fa::LayerGroup, bar);
        button->setObjectName(QStringLiteral("jobsButton"));
        const bool over = action.kind == Kind::JobListOver;
        connect(button, &QToolButton::clicked, this, [this, over] {
            const QString list = QStringLiteral("/timerTask/") + m_command;
            if (over)
                Navigation::push(list);
            else
                Navigation::go(list);
        });
        text = &S::betchTaskList;
        break;
    }
    case Kind::CopyLastPost:
        if (m_platform != PlatformCode::Facebook)
            return; // the recent posts are a Facebook account's
        button = ToolButtons::titleBar(QString(), Icons::Fa::Copy, bar);
        button->setObjectName(QStringLiteral("copyLastPostButton"));
        connect(button, &QToolButton::clicked, this, [this] { copyLastPost(); });
        text = &S::copyLastPost;
        break;
    case Kind::RefreshList:
        if (!m_spec.chooser.ownTargets || !m_spec.chooser.ownTargets->refresh)
            return;
        button = ToolButtons::titleBar(QString(), Icons::Fa::ArrowsRotate, bar);
        button->setObjectName(QStringLiteral("refreshButton"));
        connect(button, &QToolButton::clicked, this, [this] {
            if (m_ownList)
                m_ownList->refresh();
        });
        text = m_spec.chooser.ownTargets->refresh;
        break;
    }
    row->addWidget(button);
    m_actions << TitleButton{button, text};
}

QWidget *BatchFrame::buildLeft()
{
    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("leftColumn"));
    left->setFixedWidth(m_spec.targets.columnWidth);
    auto *column = BoxLayout::column(left, {12, 8, 12, 8});

    // The count card.
    auto *card = new QFrame(left);
    card->setObjectName(QStringLiteral("InfoPanel"));
    auto *cardRow = new QHBoxLayout(card);
    auto *chat = new QLabel(card);
    chat->setObjectName(QStringLiteral("targetCardMark"));
    chat->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(18), m_spec.targets.cardGlyph, 22, Theme::Primary));
    cardRow->addWidget(chat, 0, Qt::AlignTop);
    auto *cardText = new QVBoxLayout;
    m_count = boldLabel(QString(), 0, card);
    m_count->setObjectName(QStringLiteral("targetCount"));
    m_count->setWordWrap(true);
    m_countNote = new QLabel(card);
    m_countNote->setObjectName(QStringLiteral("Muted"));
    m_countNote->setWordWrap(true);
    cardText->addWidget(m_count);
    cardText->addWidget(m_countNote);
    cardRow->addLayout(cardText, 1);
    column->addWidget(card);
    card->setVisible(m_spec.targets.has(Batch::TargetsRow::CountCard)
                     && (m_spec.targets.has(Batch::TargetsRow::Editor) || m_spec.targets.fromForm));

    // The targets; a lead-fed screen has none to type.
    auto *targetBox = new QWidget(left);
    auto *targets = BoxLayout::row(targetBox, {});
    auto *targetSide = new QVBoxLayout;
    m_targetCaption = boldLabel(QString(), 0, targetBox);
    targetSide->addWidget(m_targetCaption);
    QToolButton *pasteTargets = BatchRows::pasteButton(targetBox);
    targetSide->addWidget(pasteTargets, 0, Qt::AlignLeft);
    targetSide->addStretch();
    targets->addLayout(targetSide);
    m_targetEdit = new LineNumberEdit(targetBox);
    m_targetEdit->setObjectName(QStringLiteral("targetEditor"));
    m_targetEdit->setFixedHeight(120);
    targets->addWidget(m_targetEdit, 1);
    column->addWidget(targetBox);
    targetBox->setVisible(!m_spec.targets.leadFed && m_spec.targets.has(Batch::TargetsRow::Editor));
    connect(m_targetEdit, &QPlainTextEdit::textChanged, this, &BatchFrame::countTargets);
    connect(pasteTargets, &QToolButton::clicked, this, [this] { m_targetEdit->setPlainText(BatchRows::clipboardText()); });

    // The group size, where the targets are cut into group conversations.
    if (!m_spec.targets.groupSize.isEmpty()) {
        auto *groupRow = new QHBoxLayout;
        m_groupCaption = boldLabel(QString(), 0, left);
        groupRow->addWidget(m_groupCaption);
        m_groupSize = new QLineEdit(m_spec.targets.groupSize, left);
        m_groupSize->setObjectName(QStringLiteral("groupSize"));
        m_groupSize->setInputMethodHints(Qt::ImhDigitsOnly);
        m_groupSize->addAction(Icons::materialIcon(Icons::Md::Numbers, 16, Theme::FieldGlyph),
                               QLineEdit::LeadingPosition);
        groupRow->addWidget(m_groupSize, 1);
        column->addLayout(groupRow);
    }

    // The job name.
    auto *nameRow = new QHBoxLayout;
    m_nameCaption = boldLabel(QString(), 0, left);
    nameRow->addWidget(m_nameCaption);
    m_name = new QLineEdit(left);
    m_name->setObjectName(QStringLiteral("jobName"));
    nameRow->addWidget(m_name, 1);
    QToolButton *pasteName = BatchRows::pasteButton(left);
    nameRow->addWidget(pasteName);
    const qsizetype nameAt = m_spec.targets.rows.indexOf(Batch::TargetsRow::JobName);
    if (nameAt >= 0 && nameAt < m_spec.targets.rows.indexOf(Batch::TargetsRow::Editor))
        column->insertLayout(column->indexOf(targetBox), nameRow);
    else
        column->addLayout(nameRow);
    connect(pasteName, &QToolButton::clicked, this, [this] { m_name->setText(BatchRows::clipboardText()); });

    // The row's sections, the pacing, the window and the start day.
    auto *scroll = new QScrollArea(left);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QJsonObject applied{{QStringLiteral("maxGap"), m_spec.pacing.maxGap}};
    if (m_spec.own.recall) {
        const QJsonObject remembered = m_spec.own.recall(m_command);
        for (auto it = remembered.begin(); it != remembered.end(); ++it)
            applied.insert(it.key(), it.value());
    }
    m_form = FormBuilder::build(formSpec(), applied);
    // The row's own fields that stand after the job name, before the scrolling part.
    if (m_spec.own.head) {
        FormSpec head;
        head.captionMaxWidth = 150;
        head.sections << FormSection{{}, m_spec.own.head(m_platform, m_command)};
        m_head = FormBuilder::build(head, applied, left);
        column->addWidget(m_head.widget);
    }
    // The form takes the viewport's width (its scroll bar included) rather than its own wider
    // minimum, so no editor runs under the scroll bar.
    m_form.widget->setSizePolicy(QSizePolicy::Ignored, m_form.widget->sizePolicy().verticalPolicy());
    if (m_spec.targets.scrolls(Batch::TargetsRow::Editor)) {
        // The targets scroll with the form, above it.
        auto *scrolled = new QWidget;
        scrolled->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *rows = BoxLayout::column(scrolled, {});
        column->removeWidget(targetBox);
        targetBox->setParent(scrolled);
        rows->addWidget(targetBox);
        rows->addWidget(m_form.widget);
        rows->addStretch();
        scroll->setWidget(scrolled);
    } else {
        scroll->setWidget(m_form.widget);
    }
    column->addWidget(scroll, 1);
    if (m_spec.targets.countOnContent)
        connect(m_form.state, &FormState::fieldChanged, this, [this](const QString &id) {
            if (id == QLatin1String("content"))
                countTargets();
        });
    connect(m_form.state, &FormState::fieldChanged, this, [this](const QString &id) {
        if (id == QLatin1String("runMode"))
            redrawCounts();
        if (m_spec.targets.fromForm)
            countTargetsSoon(id);
        if (m_spec.own.changed)
            m_spec.own.changed(m_command, formValue());
    });
    if (m_head.state && m_spec.own.changed)
        connect(m_head.state, &FormState::fieldChanged, this, [this] { m_spec.own.changed(m_command, formValue()); });
    return left;
}

FormSpec BatchFrame::formSpec() const
{
    FormSpec spec;
    spec.captionMaxWidth = 150;
    const bool scopeAtGaps = m_spec.content.frequencyScope && m_spec.pacing.has(Batch::PacingRow::Scope);
    const FormSection first = contentSection(m_spec.content, scopeAtGaps, m_attachment);
    if (!first.rows.isEmpty())
        spec.sections << first;
    if (m_spec.own.sections)
        spec.sections << m_spec.own.sections(m_platform, m_command);
    spec.sections << pacingSections(m_spec.pacing, scopeAtGaps);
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
    if (m_spec.targets.leadFed) {
        m_count->setText(m_spec.targets.leadCard ? m_spec.targets.leadCard(m_state->leadCount()) : S::countTask(m_state->leadCount()));
        m_countNote->setVisible(true);
        m_countNote->setText(Tools::timestampToStr(m_opening.start) + QStringLiteral(" ~ ")
                             + Tools::timestampToStr(m_opening.end));
        return;
    }
    m_count->setText(S::targetCount(m_targets.size()));
    const bool all = m_form.state && m_form.value().value(QStringLiteral("runMode")).toString() == QLatin1String("all");
    const MessageText note = all ? m_spec.targets.cardSubtitleAll : m_spec.targets.cardSubtitleOnce;
    m_countNote->setVisible(note != nullptr);
    if (note)
        m_countNote->setText(note());
}

void BatchFrame::countTargetsSoon(const QString &id)
{
    if (m_targets.size() < CountAtOnceTargets) {
        if (m_form.value().value(id).toString().size() < CountAtOnceChars)
            countTargets();
        else
            countTargetsLater(); // a short list became a long one: a paste, not typing
        return;
    }
    if (!m_countLater) {
        m_countLater = new QTimer(this);
        m_countLater->setSingleShot(true);
        m_countLater->setInterval(CountRestMs);
        connect(m_countLater, &QTimer::timeout, this, [this] { countTargetsLater(); });
    }
    m_countLater->start();
}

void BatchFrame::countTargets()
{
    if (m_countLater)
        m_countLater->stop();
    ++m_countRound;
    m_counting = false;
    m_targets = m_spec.targets.fromForm ? m_spec.targets.fromForm(m_form.value())
                                 : BatchRules::countTargets(m_targetEdit->toPlainText(), m_spec.targets.count);
    redrawCounts();
}

QCoro::Task<> BatchFrame::countTargetsLater()
{
    if (m_countLater)
        m_countLater->stop();
    const quint64 round = ++m_countRound;
    m_counting = true;
    const QPointer<BatchFrame> self(this);
    QStringList targets =
        co_await QtConcurrent::run([count = m_spec.targets.fromForm, form = m_form.value()] { return count(form); });
    if (!self || round != m_countRound)
        co_return;
    m_counting = false;
    m_targets = std::move(targets);
    redrawCounts();
}

void BatchFrame::retranslate()
{
    const QString kindName = m_spec.title.fixed ? m_spec.title.fixed() : (m_state->kind() ? m_state->kind()->name : QString());
    m_title->setText(m_spec.title.alone ? kindName : kindName + QStringLiteral(" - ") + S::genBetchTask());
    for (const TitleButton &action : std::as_const(m_actions))
        action.button->setText(action.text());
    m_submit->setText(S::submit());
    m_targetCaption->setText(S::targetHost());
    m_targetEdit->setPlaceholderText(m_spec.targets.hint ? m_spec.targets.hint() : S::hostMult());
    m_nameCaption->setText(S::betchTaskName());
    if (m_groupCaption)
        m_groupCaption->setText(S::groupMemberNum());
    redrawCounts();
}

qint64 BatchFrame::leadCount() const
{
    return m_state->leadCount();
}

bool BatchFrame::leadCountLoaded() const
{
    return m_state->leadCountLoaded();
}

bool BatchFrame::kindLoaded() const
{
    return m_state->kind().has_value();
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

QJsonObject BatchFrame::formValue() const
{
    QJsonObject value = m_form.value();
    if (m_head.state) {
        const QJsonObject head = m_head.value();
        for (auto it = head.begin(); it != head.end(); ++it)
            value.insert(it.key(), it.value());
    }
    return value;
}

BatchSubmit::Input BatchFrame::input() const
{
    BatchSubmit::Input in;
    in.command = m_command;
    in.kind = m_state->kind();
    in.jobName = m_name->text();
    in.targets = m_targets;
    if (m_groupSize)
        in.groupSize = m_groupSize->text();
    const QJsonObject value = formValue();
    in.form = value;
    if (m_spec.submit.openingContent)
        m_spec.submit.openingContent(m_opening, in.form);
    in.content = value.value(QStringLiteral("content")).toString();
    in.files = BatchRows::digests(value.value(QStringLiteral("files")));
    if (m_spec.targets.leadFed) {
        in.targets.clear();
        if (m_state->leadCountLoaded())
            in.leadCount = m_state->leadCount();
        const BatchLeads::Source source = batchLeadSource(m_spec, m_opening);
        in.fetchTargets = [source] { return BatchLeads::fetch(source, BatchRules::TargetMax); };
    }
    const QJsonArray window = value.value(QStringLiteral("window")).toArray();
    in.fields = {value.value(QStringLiteral("minGap")).toString(), value.value(QStringLiteral("maxGap")).toString(),
                 value.value(QStringLiteral("daily")).toString(),  BatchRows::secondsOf(window.at(0)),
                 BatchRows::secondsOf(window.at(1)),                    value.value(QStringLiteral("startDay")).toString()};
    in.runMode = value.value(QStringLiteral("runMode")).toString();
    if (m_spec.content.frequencyScope)
        in.scope = value.value(QStringLiteral("scope")).toString(QStringLiteral("one"));
    in.browsers = m_chooser->devices().tickedBrowsers();
    in.phones = m_chooser->devices().tickedPhones();
    if (m_ownList) {
        // The ticked targets, and the accounts they name as the local box holds them (a target
        // whose account is gone gets no task).
        in.picked = m_ownList->picked();
        // The completeness check counts the platform's device set where the row keeps one, else
        // the ticked targets.
        in.ticked = m_spec.chooser.ownTargets->deviceSet ? m_chooser->devices().browserList().size() : in.picked.size();
        in.profileBase = m_opening.profileBase;
        // A screen with a target editor too keeps its targets; else the ticked targets are they.
        const bool keys = !m_spec.targets.has(Batch::TargetsRow::Editor);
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
    m_form.state->settle(); // a long list's last keys
    if (m_head.state)
        m_head.state->settle();
    if (m_counting || (m_countLater && m_countLater->isActive())) {
        co_await countTargetsLater(); // the last edit of a long list is not counted yet
        if (!self)
            co_return BatchSubmit::Result();
    }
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
