// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "company_forms.h"

#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "util/text/sign_in_rules.h"
#include "kit/form/form_builder.h"
#include "kit/list/list_bar.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace CompanyForms {
namespace {

QString companyText(const QJsonObject &value, const char *id)
{
    return value.value(QLatin1String(id)).toString();
}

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

QString anyEmpty(const QJsonObject &value, std::initializer_list<const char *> ids)
{
    for (const char *id : ids)
        if (companyText(value, id).isEmpty())
            return S::pifm();
    return {};
}

const QList<Table> &tables()
{
    static const QList<Table> list = {
        {Kind::Ai, QStringLiteral("CompanyModAiPage"), &S::faceai,
         [] {
             // The service's key is a secret as well: both show as dots.
             return FormSpec{{{&S::faceai, {plainField(QStringLiteral("tid"), &appId), hiddenField(QStringLiteral("tkey"), &appKey),
                                           hiddenField(QStringLiteral("tsec"), &S::password)}}}};
         },
         [](const CompanyModel &c) {
             return QJsonObject{{QStringLiteral("tid"), c.aiId}, {QStringLiteral("tkey"), c.aiKey}, {QStringLiteral("tsec"), c.aiSec}};
         },
         [](const QJsonObject &) { return QString(); },
         [](QJsonObject v, CompanyModel c) -> QCoro::Task<ApiResult> {
             co_return co_await BusApi::apiMerchantModAi(c.gpt, companyText(v, "tid"), companyText(v, "tkey"),
                                                         companyText(v, "tsec"));
         }},
        {Kind::Email, QStringLiteral("CompanyModEmailPage"), &S::email,
         [] {
             FieldSpec field = plainField(QStringLiteral("email"), &S::email);
             field.decorate = [](const FormRow &row) {
                 if (auto *edit = qobject_cast<QLineEdit *>(row.editor))
                     edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
             };
             return FormSpec{{{{}, {field}}}};
         },
         [](const CompanyModel &c) { return QJsonObject{{QStringLiteral("email"), c.email}}; },
         [](const QJsonObject &v) { return anyEmpty(v, {"email"}); },
         [](QJsonObject v, CompanyModel) -> QCoro::Task<ApiResult> {
             co_return co_await BusApi::apiMerchantModEmail(companyText(v, "email"));
         }},
        {Kind::Password, QStringLiteral("CompanyModPwdPage"), &S::password,
         [] { return FormSpec{{{{}, {hiddenField(QStringLiteral("password"), &S::password)}}}}; },
         [](const CompanyModel &) { return QJsonObject{{QStringLiteral("password"), QString()}}; },
         [](const QJsonObject &v) { return passwordProblem(companyText(v, "password")); },
         [](QJsonObject v, CompanyModel) -> QCoro::Task<ApiResult> {
             // Only the digest leaves the form.
             co_return co_await BusApi::apiMerchantSelfModPwd(SignInRules::passwordDigest(companyText(v, "password")));
         }},
        {Kind::Tran, QStringLiteral("CompanyModTranPage"), &S::translate,
         [] {
             return FormSpec{{{{}, {plainField(QStringLiteral("tkey"), &appId), hiddenField(QStringLiteral("tsec"), &S::password)}}}};
         },
         [](const CompanyModel &c) { return QJsonObject{{QStringLiteral("tkey"), c.trApi}, {QStringLiteral("tsec"), c.trSec}}; },
         [](const QJsonObject &v) { return anyEmpty(v, {"tkey", "tsec"}); },
         [](QJsonObject v, CompanyModel) -> QCoro::Task<ApiResult> {
             co_return co_await BusApi::apiMerchantModTran(companyText(v, "tkey"), companyText(v, "tsec"));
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

QString passwordProblem(const QString &password)
{
    if (password.isEmpty())
        return S::pifm();
    if (password.size() > 32 || !SignInRules::passwordAcceptable(password))
        return S::a63();
    return {};
}

} // namespace CompanyForms

CompanyModPage::CompanyModPage(CompanyForms::Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_table(CompanyForms::table(kind))
    , m_stored(CompanySecrets::withSecrets(ApiKeys::company.find().value_or(CompanyModel{})))
{
    setObjectName(m_table.screen);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new ListBar(this);
    bar->setContentsMargins(24, 12, 24, 0);
    bar->setTitle(m_table.title);
    bar->setActions({{&S::submit, 0xF00C, [this] { submit(); }}});
    if (!bar->actionButtons().isEmpty())
        bar->actionButtons().first()->setObjectName(QStringLiteral("submit"));
    column->addWidget(bar);
    m_form = std::make_unique<Form>(FormBuilder::build(m_table.fields(), m_table.start(m_stored), this));
    m_form->widget->setMaximumWidth(400);
    if (m_table.kind == CompanyForms::Kind::Ai) {
        auto *intro = new QLabel(S::faceaidesc(), this);
        intro->setObjectName(QStringLiteral("intro"));
        intro->setWordWrap(true);
        intro->setMaximumWidth(400);
        auto *introRow = new QHBoxLayout;
        introRow->addStretch();
        introRow->addWidget(intro, 1);
        introRow->addStretch();
        column->addSpacing(24);
        column->addLayout(introRow);
    }
    auto *centre = new QHBoxLayout;
    centre->addStretch();
    centre->addWidget(m_form->widget, 1);
    centre->addStretch();
    column->addSpacing(24);
    column->addLayout(centre);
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
    const QString problem = m_table.check(typed);
    if (!problem.isEmpty()) {
        Tools::showWarnToast(problem, {.context = this});
        co_return;
    }
    // The AI form sends the company's model, a secret the stored record leaves out: until this
    // run has the company's answer it is not known, and an empty one would wipe it. The answer
    // may also have come since the page opened.
    const QPointer<CompanyModPage> self(this);
    if (m_table.kind == CompanyForms::Kind::Ai) {
        if (CompanySecrets::known(m_stored.id)) {
            m_stored = CompanySecrets::withSecrets(m_stored);
        } else {
            const auto info = co_await BusApi::apiCompanyInfo(0);
            if (!self)
                co_return;
            if (!info.ok || !info.value) {
                Tools::showFailToast(info.ok ? S::fail() : info.msg, {.context = this});
                co_return;
            }
            m_stored = *info.value; // the answer carries the secrets
        }
    }
    const CompanyForms::Send send = m_table.send;
    const CompanyModel stored = m_stored;
    const auto call = [send, typed, stored] { return send(typed, stored); };
    co_await CallToast::run(this, call);
}
