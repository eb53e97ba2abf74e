// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_template_editor.h"

#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/list/list_bar.h"
#include "kit/list/trailing_icon_delegate.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "page/routes/page_route.h"
#include "page/routes/screen_registry.h"
#include "ws_template_content.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace WsTemplateContent;

namespace {

constexpr int EditorWidth = 400;

// The resource library's file of a media address, shown in a one-file picker field. The field
// starts empty and shows the stored file once the library named it; a chosen file goes to
// `chosen`, a removed one changes nothing.
FieldSpec fileRow(const QString &digest, std::function<void(const FileModel &)> chosen)
{
    FieldSpec row;
    row.id = QStringLiteral("file");
    row.labelKey = &S::file;
    row.kind = FieldKind::Custom;
    row.def = QJsonValue();
    row.make = [digest, chosen](const FormEdit &edit, QWidget *parent) {
        auto *holder = new QWidget(parent);
        holder->setObjectName(QStringLiteral("file"));
        auto *column = BoxLayout::column(holder, {});
        auto field = std::make_shared<QPointer<PickerField>>();
        const auto place = [holder, column, field, chosen, edit](const QList<FileModel> &initial) {
            if (*field)
                (*field)->deleteLater();
            PickerFieldSpec<FileModel> spec;
            spec.single = true;
            spec.initial = initial;
            spec.id = [](const FileModel &f) { return QVariant(f.md5); };
            spec.chip = [](const FileModel &f) { return f.name; };
            spec.picker = [](QVariantList preselected) {
                PickerKinds::Documents args;
                args.preselected = std::move(preselected);
                args.single = true;
                args.byDigest = true;
                return PickerKinds::get().documents(args);
            };
            spec.changed = [chosen, edit](const QList<FileModel> &files) {
                if (files.isEmpty())
                    return;
                edit(files.first().md5);
                chosen(files.first());
            };
            *field = pickerField(std::move(spec), &S::file, {}, holder);
            (*field)->setObjectName(QStringLiteral("filePicker"));
            column->addWidget(*field);
        };
        place({});
        if (!digest.isEmpty()) {
            const QPointer<QWidget> alive(holder);
            [](QString key, QPointer<QWidget> alive, auto place) -> QCoro::Task<> {
                const std::optional<FileModel> found = co_await WsTemplateEditorState::fileOf(key);
                if (alive && found)
                    place({*found});
            }(digest, alive, place);
        }
        return FormEditor{holder, {}, {}};
    };
    return row;
}

// The editor's forms stand one under another: their captions take one width, so that every
// editor starts at one place.
constexpr int CaptionWidth = 120;

void alignCaptions(const Form &form)
{
    for (QLabel *caption : form.widget->findChildren<QLabel *>())
        if (caption->objectName().endsWith(QLatin1String("_caption")))
            caption->setMinimumWidth(CaptionWidth);
}

FieldSpec multiline(const char *id, FieldText caption, int lines, FieldText hint = {})
{
    FieldSpec row;
    row.id = QString::fromLatin1(id);
    row.labelKey = std::move(caption);
    row.kind = FieldKind::MultilineText;
    row.lines = lines;
    row.placeholder = std::move(hint);
    return row;
}

FieldSpec line(const char *id, FieldText caption, FieldText hint = {})
{
    FieldSpec row;
    row.id = QString::fromLatin1(id);
    row.labelKey = std::move(caption);
    row.placeholder = std::move(hint);
    return row;
}

} // namespace

WsMessagePartPage::WsMessagePartPage(WsMessage message, MessageChanged changed, QWidget *parent)
    : QWidget(parent)
    , m_message(std::move(message))
    , m_changed(std::move(changed))
{
    BoxLayout::column(this, {});
}

WsMessagePartPage::~WsMessagePartPage() = default;

void WsMessagePartPage::place(Form form)
{
    m_form = std::make_unique<Form>(form);
    alignCaptions(form);
    layout()->addWidget(form.widget);
}

void WsMessagePartPage::report() const
{
    if (m_changed)
        m_changed(m_message);
}

void WsMessagePartPage::placeFileForm(FieldSpec file, const QList<PartText> &texts, std::function<void()> write)
{
    m_write = std::move(write);
    QList<FieldSpec> rows{std::move(file)};
    QJsonObject applied;
    for (const PartText &text : texts) {
        rows << multiline(text.id, text.caption, 3, text.hint);
        applied.insert(QLatin1String(text.id), text.into->value_or(QString()));
    }
    place(FormBuilder::build(rows, applied, this));
    connect(m_form->state, &FormState::fieldChanged, this, [this, texts](const QString &id) {
        for (const PartText &text : texts)
            if (id == QLatin1String(text.id)) {
                *text.into = m_form->value().value(id).toString();
                writePart();
                return;
            }
    });
}

void WsMessagePartPage::writePart()
{
    m_write();
    report();
}

WsMessageConversationPage::WsMessageConversationPage(WsMessage message, MessageChanged changed, QWidget *parent)
    : WsMessagePartPage(std::move(message), std::move(changed), parent)
{
    setObjectName(QStringLiteral("WsMessageConversationPage"));
    const QString text = m_message.conversation ? m_message.conversation->text : QString();
    place(FormBuilder::build({multiline("text", &S::msg, 5, &S::a17)}, {{QStringLiteral("text"), text}}, this));
    connect(m_form->state, &FormState::fieldChanged, this, [this](const QString &id) {
        setText(m_message, m_form->value().value(id).toString());
        report();
    });
}

WsMessageAdvPage::WsMessageAdvPage(WsMessage message, MessageChanged changed, QWidget *parent)
    : WsMessagePartPage(std::move(message), std::move(changed), parent)
{
    setObjectName(QStringLiteral("WsMessageAdvPage"));
    place(FormBuilder::build({multiline("message", &S::message, 5, &S::a16)},
                             {{QStringLiteral("message"), contentText(m_message)}}, this));
    connect(m_form->state, &FormState::fieldChanged, this, [this](const QString &id) {
        // A text that is no message leaves the last good one.
        if (const std::optional<WsMessage> read = readMessage(m_form->value().value(id).toString())) {
            m_message = *read;
            report();
        }
    });
}

WsMessageImgPage::WsMessageImgPage(WsMessage message, MessageChanged changed, QWidget *parent)
    : WsMessagePartPage(std::move(message), std::move(changed), parent)
    , m_part(imageOf(m_message))
{
    setObjectName(QStringLiteral("WsMessageImgPage"));
    placeFileForm(fileRow(digestOf(m_part.image.url, false), [this](const FileModel &f) { chooseFile(f.path); }),
                  {{"caption", &S::attach, &S::a21, &m_part.caption}}, [this] { setImage(m_message, m_part); });
}

void WsMessageImgPage::chooseFile(const QString &path)
{
    m_part.image.url = uploadUrl(path);
    writePart();
}

WsMessageDocPage::WsMessageDocPage(WsMessage message, MessageChanged changed, QWidget *parent)
    : WsMessagePartPage(std::move(message), std::move(changed), parent)
    , m_part(documentOf(m_message))
{
    setObjectName(QStringLiteral("WsMessageDocPage"));
    placeFileForm(fileRow(digestOf(m_part.document.url, true), [this](const FileModel &f) { chooseFile(f.path); }),
                  {{"fileName", &S::filename, {}, &m_part.fileName}, {"caption", &S::caption, {}, &m_part.caption}},
                  [this] { setDocument(m_message, m_part); });
}

void WsMessageDocPage::chooseFile(const QString &path)
{
    m_part.document.url = uploadUrl(path);
    m_part.mimetype = mimeTypeOf(path);
    writePart();
}

WsMessageContactsPage::WsMessageContactsPage(WsMessage message, MessageChanged changed, QWidget *parent)
    : WsMessagePartPage(std::move(message), std::move(changed), parent)
    , m_part(contactOf(m_message))
{
    setObjectName(QStringLiteral("WsMessageContactsPage"));
    FieldSpec buttons;
    buttons.span = true;
    buttons.kind = FieldKind::Custom;
    buttons.make = [this](const FormEdit &, QWidget *parent) {
        auto *box = new QWidget(parent);
        auto *row = BoxLayout::row(box, {});
        auto *add = new QPushButton(S::submit(), box);
        add->setObjectName(QStringLiteral("addContact"));
        auto *import = new QPushButton(S::a20(), box);
        import->setObjectName(QStringLiteral("importCards"));
        row->addStretch(1);
        row->addWidget(add);
        row->addWidget(import);
        connect(add, &QPushButton::clicked, this, [this] { addTyped(); });
        connect(import, &QPushButton::clicked, this, [this] { selectWsCard(); });
        return FormEditor{box, {}, [add, import] {
                              add->setText(S::submit());
                              import->setText(S::a20());
                          }};
    };
    const QList<FieldSpec> rows = {
        line("nickname", &S::nickname), line("lname", &S::lname),        line("fname", &S::fname),
        line("cname", &S::cname),       line("number", &S::mNumber, &S::a19), buttons,
    };
    place(FormBuilder::build(rows, {}, this));
    m_rows = new QListWidget(this);
    m_rows->setObjectName(QStringLiteral("contactRows"));
    m_rows->setFrameShape(QFrame::NoFrame);
    m_rows->setIconSize({16, 16});
    m_rows->setSpacing(3);
    m_rows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows->setWordWrap(true);
    m_rows->setTextElideMode(Qt::ElideRight);
    // Contact rows end with their delete sign.
    m_rows->setItemDelegate(new TrailingIconDelegate(m_rows));
    connect(m_rows, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { removeRow(m_rows->row(item)); });
    layout()->addWidget(m_rows);
    redrawRows();
    // A row's second line is worded by the catalogue.
    Tr::onSwitch(this, [this] { redrawRows(); });
}

void WsMessageContactsPage::take()
{
    setContact(m_message, m_part);
    report();
    redrawRows();
}

void WsMessageContactsPage::addTyped()
{
    const QJsonObject v = m_form->value();
    const auto text = [&v](const char *id) { return v.value(QLatin1String(id)).toString(); };
    const ContactInput input{text("nickname"), text("lname"), text("fname"), text("cname"), text("number")};
    // A required field left empty, or a number too short for a card, adds nothing and says nothing.
    if (addContact(m_part, input) == AddResult::Added)
        take(); // the form keeps its texts
}

QCoro::Task<> WsMessageContactsPage::selectWsCard()
{
    const QPointer<WsMessageContactsPage> self(this);
    const std::optional<QList<WhatsappCardModel>> cards = co_await pick(this, PickerKinds::get().cards());
    if (!self || !cards || cards->isEmpty())
        co_return;
    const QStringList skipped = importCards(m_part, *cards);
    if (skipped.size() < cards->size())
        take();
    // Nothing is lost silently: the cards that make no vCard are named.
    if (!skipped.isEmpty())
        Tools::showWarnToast(S::cardsNotImported(skipped.join(QStringLiteral(", "))), {.context = this});
}

void WsMessageContactsPage::removeRow(int row)
{
    if (row < 0 || row >= m_part.contacts.size())
        return;
    removeContact(m_part, m_part.contacts.at(row).vcard);
    take();
}

void WsMessageContactsPage::redrawRows()
{
    m_rows->clear();
    const QIcon remove = Icons::faIcon(Icons::Fa::Trash, 14, Theme::Danger);
    for (const WsMessageContactDetail &entry : std::as_const(m_part.contacts)) {
        auto *item = new QListWidgetItem(m_rows);
        item->setSizeHint({0, 2 * m_rows->fontMetrics().lineSpacing() + 8});
        // A card without a phone shows as an empty row, removed by a tap like the others.
        if (const std::optional<ContactRow> row = contactRow(entry)) {
            item->setText(row->title + QLatin1Char('\n') + row->subtitle);
            item->setIcon(remove);
        }
        item->setToolTip(PlainTip::of(entry.vcard));
    }
    // As tall as its cards: the editor's column scrolls, not the list.
    m_rows->setVisible(m_rows->count() > 0);
    int height = 2 * m_rows->frameWidth();
    const int row = 2 * m_rows->fontMetrics().lineSpacing() + 8 + 2 * m_rows->spacing();
    height += m_rows->count() * row;
    m_rows->setFixedHeight(height);
}

namespace {

// The part editors by kind.
WsMessagePartPage *makePartEditor(qint64 kind, const WsMessage &message, MessageChanged changed, QWidget *parent)
{
    switch (kind) {
    case WsKind::Text:
        return new WsMessageConversationPage(message, std::move(changed), parent);
    case WsKind::Image:
        return new WsMessageImgPage(message, std::move(changed), parent);
    case WsKind::Contact:
        return new WsMessageContactsPage(message, std::move(changed), parent);
    case WsKind::Document:
        return new WsMessageDocPage(message, std::move(changed), parent);
    case Advanced:
        return new WsMessageAdvPage(message, std::move(changed), parent);
    default:
        return nullptr;
    }
}

} // namespace

WsTemplateEditor::WsTemplateEditor(qint64 ownerId, QWidget *parent)
    : QWidget(parent)
    , m_state(new WsTemplateEditorState(ownerId, this))
    , m_message(newMessage())
{
    build(QString());
}

WsTemplateEditor::WsTemplateEditor(WsMessageTemplateModel messageTemplate, QWidget *parent)
    : QWidget(parent)
    , m_state(new WsTemplateEditorState(std::move(messageTemplate), this))
    , m_message(openContent(m_state->stored()->content))
{
    build(m_state->stored()->title);
}

void WsTemplateEditor::build(const QString &title)
{
    auto *outer = BoxLayout::column(this, {});
    auto *bar = new ListBar(this);
    bar->setContentsMargins(24, 12, 24, 0);
    bar->setTitle(m_state->stored() ? &S::a15 : &S::cmt);
    bar->setActions({{&S::submit, Icons::Fa::Check, [this] { submit(); }}});
    m_submit = bar->actionButtons().value(0);
    if (m_submit)
        m_submit->setObjectName(QStringLiteral("submit"));
    outer->addWidget(bar);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll);
    auto *centre = new QHBoxLayout(page);
    auto *content = new QWidget(page);
    content->setFixedWidth(EditorWidth);
    auto *column = BoxLayout::column(content, {0, 16, 0, 16}, 12);
    centre->addWidget(content, 1, Qt::AlignTop | Qt::AlignHCenter);

    // The change screen's caption is the English word in every language, as the product has it.
    const FieldText caption = m_state->stored() ? FieldText([] { return QStringLiteral("Title"); })
                                                : FieldText(&S::title);
    m_title = std::make_unique<Form>(
        FormBuilder::build({line("title", caption, &S::a14)}, {{QStringLiteral("title"), title}}, content));
    alignCaptions(*m_title);
    column->addWidget(m_title->widget);

    auto *toggles = new QHBoxLayout;
    toggles->setSpacing(6);
    for (const Kind &kind : kinds()) {
        if (!kind.label)
            continue;
        auto *button = new QPushButton(content);
        Tr::text(button, kind.label);
        button->setObjectName(QStringLiteral("Chip")); // the theme's toggle chip
        button->setAccessibleName(QStringLiteral("kind%1").arg(kind.code));
        button->setCheckable(true);
        const qint64 code = kind.code;
        connect(button, &QPushButton::clicked, this, [this, code] { chooseKind(code); });
        toggles->addWidget(button);
        m_toggleButtons << button;
        m_toggles << false;
    }
    toggles->addStretch(1);
    column->addLayout(toggles);
    m_partBox = new QVBoxLayout;
    column->addLayout(m_partBox);
    column->addStretch(1);
    scroll->setWidget(page);
    outer->addWidget(scroll, 1);

    m_kind = m_message.mtype;
    syncSelect();
    showPart();
}

void WsTemplateEditor::syncSelect()
{
    int i = 0;
    for (const Kind &kind : kinds()) {
        if (!kind.label)
            continue;
        m_toggles[i] = kind.code == m_kind;
        m_toggleButtons[i]->setChecked(m_toggles[i]);
        ++i;
    }
}

void WsTemplateEditor::chooseKind(qint64 code)
{
    // Only the editor shown changes: the message's kind follows an edit.
    m_kind = code;
    syncSelect();
    showPart();
}

void WsTemplateEditor::showPart()
{
    delete m_part;
    m_part = makePartEditor(m_kind, m_message, [this](const WsMessage &message) { m_message = message; }, this);
    if (m_part)
        m_partBox->addWidget(m_part);
}

QCoro::Task<> WsTemplateEditor::submit()
{
    const QString title = m_title->value().value(QStringLiteral("title")).toString();
    // Blanks count as a title and are sent as typed.
    if (title.isEmpty()) {
        Tools::showWarnToast(S::pifm(), {.context = this});
        co_return;
    }
    // One save at a time: a second press while the first is out sends nothing.
    if (m_state->sending())
        co_return;
    const QPointer<WsTemplateEditor> self(this);
    Tools::showLoading({.context = this});
    const std::optional<ApiResult> saved = co_await m_state->save(title, contentText(m_message));
    Tools::dismissLoading();
    if (!self || !saved)
        co_return;
    const ApiResult &result = *saved;
    if (result.ok) {
        Tools::closePageRoute(this, true);
        // Opened over a picker (its "create" shortcut), the editor closes its dialog.
        if (self)
            if (PopupDialog *popup = PopupDialog::of(this))
                popup->closeDialog();
    } else
        Tools::showFailToast(result.msg, {.context = this});
}

AdvAddPage::AdvAddPage(qint64 ownerId, QWidget *parent)
    : WsTemplateEditor(ownerId, parent)
{
    setObjectName(QStringLiteral("AdvAddPage"));
}

AdvChangePage::AdvChangePage(WsMessageTemplateModel messageTemplate, QWidget *parent)
    : WsTemplateEditor(std::move(messageTemplate), parent)
{
    setObjectName(QStringLiteral("AdvChangePage"));
}

void registerWsTemplateEditors(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("AdvAddPage"), [](const RouteState &s) {
        return new AdvAddPage(s.arguments.value(QStringLiteral("uid")).toLongLong());
    });
    registry.add(QStringLiteral("AdvChangePage"), [](const RouteState &s) -> QWidget * {
        const QJsonObject json = s.arguments.value(QStringLiteral("template")).toJsonObject();
        try {
            return new AdvChangePage(Record::fromJson<WsMessageTemplateModel>(json));
        } catch (const std::exception &) {
            return new AdvChangePage(WsMessageTemplateModel{});
        }
    });
}
