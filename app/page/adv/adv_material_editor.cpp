// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_material_editor.h"

#include "adv_screen_state.h"
#include "adv_segments.h"
#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString LabelKey = QStringLiteral("label");
const QString KindKey = QStringLiteral("is_png");
const QString FileKey = QStringLiteral("md5");
constexpr int InputWidth = 400;

void clear(QWidget *box)
{
    for (QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->deleteLater();
}

// A form row whose editor is an empty column that the screen fills (and fills anew) itself: the
// column goes to `box`, the form's handle on the row's value to `edit`.
FieldSpec slotRow(const QString &id, FieldText caption, QWidget *&box, FormEdit &edit)
{
    FieldSpec row{.id = id, .labelKey = std::move(caption), .kind = FieldKind::Custom};
    row.make = [&box, &edit](const FormEdit &rowEdit, QWidget *parent) {
        box = new QWidget(parent);
        BoxLayout::column(box, {});
        edit = rowEdit;
        return FormEditor{box, {}, {}};
    };
    return row;
}

} // namespace

AdvMaterialEditor::AdvMaterialEditor(Spec spec, QWidget *parent)
    : QWidget(parent)
    , m_spec(std::move(spec))
    , m_state(new AdvMaterialState(this))
{
    setObjectName(QStringLiteral("AdvMaterialEditor"));
    auto *column = BoxLayout::column(this, {16, 12, 16, 12}, 12);
    auto *head = new QHBoxLayout;
    m_title = new QLabel(this);
    Tr::text(m_title, [this] { return titleText(); });
    m_title->setObjectName(QStringLiteral("PageTitle"));
    head->addWidget(m_title);
    head->addStretch(1);
    m_submit = new QPushButton(this);
    Tr::text(m_submit, &S::submit);
    m_submit->setObjectName(QStringLiteral("submit"));
    m_submit->setVisible(!m_spec.viewOnly);
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    head->addWidget(m_submit);
    column->addLayout(head);

    QList<FieldSpec> rows = m_spec.inputs;
    if (m_spec.labelled)
        rows.insert(qBound(0, m_spec.labelAt, int(rows.size())), slotRow(LabelKey, &S::label, m_labelBox, m_labelEdit));
    if (m_spec.files == Spec::Files::ImageOrVideo)
        rows << segmentedField(KindKey, &S::type, {{true, &S::image}, {false, &S::video}}, true, InputWidth);
    if (m_spec.files != Spec::Files::None)
        rows << slotRow(FileKey, &S::file, m_fileBox, m_fileEdit);
    m_form = FormBuilder::build(rows, m_spec.copy, this);
    // The inputs and pickers are 400 wide beside their captions: the form is no wider than its
    // longest caption and an input need, so every editor of it starts at the captions' edge.
    m_form.widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    for (const FieldSpec &input : std::as_const(m_spec.inputs))
        if (input.kind == FieldKind::Text || input.kind == FieldKind::MultilineText)
            if (auto *editor = m_form.widget->findChild<QWidget *>(input.id))
                editor->setFixedWidth(InputWidth);
    for (QWidget *box : {m_labelBox, m_fileBox})
        if (box)
            box->setFixedWidth(InputWidth);
    // A long text shows from its start.
    for (QLineEdit *line : m_form.widget->findChildren<QLineEdit *>())
        line->setCursorPosition(0);
    column->addWidget(m_form.widget);
    column->addStretch(1);
    connect(m_form.state, &FormState::fieldChanged, this, [this](const QString &id) {
        if (id == KindKey)
            rebuildFile();
    });

    if (m_labelBox)
        rebuildLabel();
    if (m_fileBox)
        rebuildFile();
    const qint64 label = m_spec.copy.value(LabelKey).toInteger();
    if (m_spec.labelled && label != 0)
        lookUpLabel(label);
    const QString md5 = m_spec.copy.value(FileKey).toString();
    if (m_spec.files != Spec::Files::None && !md5.isEmpty())
        lookUpFile(md5);
}

AdvMaterialEditor::~AdvMaterialEditor() = default;

QString AdvMaterialEditor::titleText() const
{
    return m_spec.add && m_spec.addTitle ? m_spec.addTitle() : S::setting();
}

bool AdvMaterialEditor::image() const
{
    if (m_spec.files == Spec::Files::ImageOnly)
        return true;
    const QJsonValue kind = m_form.state ? m_form.state->value(KindKey) : QJsonValue();
    return kind.isBool() ? kind.toBool() : true;
}

QString AdvMaterialEditor::fileTypes() const
{
    return image() ? QStringLiteral("png,jpg,jpeg") : QStringLiteral("mp4,avi,mov");
}

QJsonObject AdvMaterialEditor::record() const
{
    QJsonObject out = m_spec.copy;
    const QJsonObject typed = m_form.value();
    for (auto it = typed.begin(); it != typed.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

QCoro::Task<> AdvMaterialEditor::submit()
{
    if (m_spec.viewOnly || !m_spec.send)
        co_return;
    const auto send = m_spec.send;
    const QJsonObject body = record();
    const bool add = m_spec.add;
    const auto call = [send, body, add] { return send(body, add); };
    const QPointer<AdvMaterialEditor> self(this);
    const bool stored = co_await CallToast::run(this, call);
    // A new record has no id of its own until the list is read again: a second Submit would
    // store it twice, so the editor of an added record goes back to the list.
    if (self && stored && add)
        deleteLater();
}

QCoro::Task<> AdvMaterialEditor::lookUpLabel(qint64 id)
{
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<AdvLabelModel> found = co_await m_state->label(id);
    if (alive.expired())
        co_return;
    ++m_lookups;
    if (!found)
        co_return;
    m_label = found;
    rebuildLabel();
}

QCoro::Task<> AdvMaterialEditor::lookUpFile(QString md5)
{
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<FileModel> found = co_await m_state->file(std::move(md5));
    if (alive.expired())
        co_return;
    ++m_lookups;
    if (!found)
        co_return;
    m_file = found;
    rebuildFile();
}

// The pickers show what they were made with: a value found or chosen elsewhere makes them anew.
// What the record holds changes only when the operator picks or clears: a label or file that a
// look-up has not found keeps the record's own.
void AdvMaterialEditor::rebuildLabel()
{
    clear(m_labelBox);
    PickerField *field = PickerFields::adLabel(
        m_label, QString(), QString(), m_spec.ownerId,
        [this](const std::optional<AdvLabelModel> &chosen) {
            m_label = chosen;
            m_labelEdit(QJsonValue(chosen ? chosen->id : 0));
        },
        m_labelBox);
    field->setObjectName(QStringLiteral("labelField"));
    m_labelBox->layout()->addWidget(field);
}

void AdvMaterialEditor::rebuildFile()
{
    clear(m_fileBox);
    PickerField *field = PickerFields::document(
        m_file, QString(), image() ? S::image() : S::video(), fileTypes(), 1,
        [this](const std::optional<FileModel> &chosen) {
            m_file = chosen;
            m_fileEdit(QJsonValue(chosen ? chosen->md5 : QString()));
        },
        m_fileBox);
    field->bindTexts([this] { return image() ? S::image() : S::video(); }, {});
    field->setObjectName(QStringLiteral("fileField"));
    m_fileBox->layout()->addWidget(field);
}
