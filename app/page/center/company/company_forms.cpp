// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "company_forms.h"

#include "kit/form/form_builder.h"
#include "kit/list/list_bar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"

#include <generated/l10n.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace CompanyForms {
namespace {

// A field whose characters show as dots.
FieldSpec hiddenField(const QString &id, FieldText label)
{
    FieldSpec field{.id = id, .labelKey = std::move(label)};
    field.decorate = [](const FormRow &row) {
        if (auto *edit = qobject_cast<QLineEdit *>(row.editor))
            edit->setEchoMode(QLineEdit::Password);
    };
    return field;
}

FieldSpec plainField(const QString &id, FieldText label)
{
    return FieldSpec{.id = id, .labelKey = std::move(label)};
}

QString appId()
{
    return QStringLiteral("APP ID");
}

QString appKey()
{
    return QStringLiteral("APP KEY");
}

const QList<Table> &tables()
{
    static const QList<Table> list = {
        {Kind::Ai, QStringLiteral("CompanyModAiPage"), &S::faceai,
         [] {
             // The service's key is a secret as well: both show as dots.
             return FormSpec{{{&S::faceai, {plainField(QStringLiteral("tid"), &appId), hiddenField(QStringLiteral("tkey"), &appKey),
                                           hiddenField(QStringLiteral("tsec"), &S::password)}}}};
         }},
        {Kind::Email, QStringLiteral("CompanyModEmailPage"), &S::email,
         [] {
             FieldSpec field = plainField(QStringLiteral("email"), &S::email);
             field.decorate = [](const FormRow &row) {
                 if (auto *edit = qobject_cast<QLineEdit *>(row.editor))
                     edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
             };
             return FormSpec{{{{}, {field}}}};
         }},
        {Kind::Password, QStringLiteral("CompanyModPwdPage"), &S::password,
         [] { return FormSpec{{{{}, {hiddenField(QStringLiteral("password"), &S::password)}}}}; }},
        {Kind::Tran, QStringLiteral("CompanyModTranPage"), &S::translate,
         [] {
             return FormSpec{{{{}, {plainField(QStringLiteral("tkey"), &appId), hiddenField(QStringLiteral("tsec"), &S::password)}}}};
         }},
    };
    return list;
}

} // namespace

const Table &table(Kind kind)
{
    for (const Table &t : tables())
        if (t.kind == kind)
            return t;
    return tables().first();
}

} // namespace CompanyForms

CompanyModPage::CompanyModPage(CompanyForms::Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_table(CompanyForms::table(kind))
    , m_state(new CompanyFormState(kind, this))
{
    setObjectName(m_table.screen);
    auto *column = BoxLayout::column(this, {});
    auto *bar = new ListBar(this);
    bar->setContentsMargins(24, 12, 24, 0);
    bar->setTitle(m_table.title);
    bar->setActions({{&S::submit, Icons::Fa::Check, [this] { submit(); }}});
    if (!bar->actionButtons().isEmpty())
        bar->actionButtons().first()->setObjectName(QStringLiteral("submit"));
    column->addWidget(bar);
    m_form = std::make_unique<Form>(FormBuilder::build(m_table.fields(), m_state->start(), this));
    m_form->widget->setMaximumWidth(400);
    if (m_table.kind == CompanyForms::Kind::Ai) {
        auto *intro = new QLabel(this);
        Tr::text(intro, &S::faceaidesc);
        intro->setObjectName(QStringLiteral("intro"));
        intro->setWordWrap(true);
        intro->setMaximumWidth(400);
        column->addSpacing(24);
        column->addLayout(BoxLayout::centred(intro, 1));
    }
    column->addSpacing(24);
    column->addLayout(BoxLayout::centred(m_form->widget, 1));
    column->addStretch();
}

CompanyModPage::~CompanyModPage() = default;

QJsonObject CompanyModPage::value() const
{
    return m_form->value();
}

QCoro::Task<> CompanyModPage::submit()
{
    const QJsonObject typed = value();
    const QString problem = m_state->problem(typed);
    if (!problem.isEmpty()) {
        Tools::showWarnToast(problem, {.context = this});
        co_return;
    }
    const QPointer<CompanyModPage> self(this);
    const std::optional<QString> failure = co_await m_state->prepare();
    if (!self)
        co_return;
    if (failure) {
        Tools::showFailToast(*failure, {.context = this});
        co_return;
    }
    co_await CallToast::run(this, m_state->call(typed));
}
