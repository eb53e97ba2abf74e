// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_create.h"

#include "browser_option_widgets.h"
#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "secret_field.h"
#include "service/launcher/browser_targets.h"
#include "util/config/device_identity.h"
#include "util/store/settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Kind = BrowserCreateForm::Kind;

QPlainTextEdit *editor(int lines, Tr::Make hint)
{
    auto *e = new QPlainTextEdit;
    Tr::placeholder(e, std::move(hint));
    e->setFixedHeight(lines * 20 + 12);
    return e;
}

} // namespace

BrowserCreateFormView::BrowserCreateFormView(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_form(BrowserCreateForm::defaults(kind))
{
    auto *columns = BoxLayout::row(this, {}, 24);
    auto *left = new QFormLayout;
    auto *right = new QFormLayout;
    for (QFormLayout *f : {left, right}) {
        f->setLabelAlignment(Qt::AlignRight);
        f->setRowWrapPolicy(QFormLayout::DontWrapRows);
    }
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    const auto rebuild = [this] { showForm(); };
    if (kind == Kind::Single) {
        name = new QLineEdit(this);
        Tr::placeholder(name, &S::nameRadom);
        left->addRow(BrowserOptionWidgets::caption(this, &S::name), name);
    } else if (kind == Kind::Mut) {
        names = editor(6, &S::nameMut);
        left->addRow(BrowserOptionWidgets::caption(this, &S::name), BrowserOptionWidgets::pasteEditor(this, names));
    }
    target = BrowserOptionWidgets::targetButton(
        this, [kind] { return kind == Kind::TwoFa ? BrowserExt::all2FaTarget() : BrowserExt::allTarget(); },
        [this, rebuild](qint64 code) {
            readControls();
            m_form.chooseTarget(code);
            rebuild();
        });
    left->addRow(BrowserOptionWidgets::caption(this, &S::target), target);
    website = new QLineEdit(this);
    left->addRow(BrowserOptionWidgets::caption(this, &S::website), website);
    if (kind == Kind::TwoFa) {
        accounts = new SecretField(7);
        Tr::bind(accounts, "placeholder", [accounts = accounts] { accounts->setPlaceholderText(S::accountInfoInsDesc()); });
        left->addRow(BrowserOptionWidgets::caption(this, &S::account2fa), BrowserOptionWidgets::pasteEditor(this, accounts));
    }
    const bool single = kind == Kind::Single;
    // Proxies of the company's pool and its labels; the bulk forms deal target proxies at random.
    const qint64 owner = Settings::userId();
    if (single)
        proxy = PickerFields::proxy(m_form.proxy, S::allowEmpty(), S::targetProxy(), owner,
                                    [this](const std::optional<ProxyModel> &chosen) { m_form.proxy = chosen; }, this);
    else
        proxy = PickerFields::proxies(m_form.targetProxies, S::targetProxyMut(), S::targetProxy(), owner,
                                      kind == Kind::Mut ? 73 : 102,
                                      [this](const QList<ProxyModel> &chosen) { m_form.targetProxies = chosen; }, this);
    left->addRow(proxy);
    preProxy = PickerFields::proxies(m_form.preProxies, S::allowEmpty(), S::presetProxy(), owner,
                                     single ? 72 : kind == Kind::Mut ? 78 : 96,
                                     [this](const QList<ProxyModel> &chosen) { m_form.preProxies = chosen; }, this);
    label = PickerFields::label(std::nullopt, S::allowEmpty(), S::label(), owner,
                                [this](const std::optional<LabelModel> &chosen) {
                                    m_form.label = chosen ? chosen->id : 0;
                                },
                                this);
    BrowserOptionWidgets::bindPickerFields(proxy, preProxy, label,
                                           single ? Tr::Make(&S::allowEmpty) : Tr::Make(&S::targetProxyMut));
    (kind == Kind::TwoFa ? right : left)->addRow(label);
    // One profile's preset proxies stand with its other proxy on the left; the bulk forms' under
    // the switches on the right.
    if (single)
        left->addRow(preProxy);

    const BrowserOptionWidgets::LaunchSwitches switches = BrowserOptionWidgets::launchSwitches(this);
    blockSource = switches.blockSource;
    window = switches.window;
    fixView = switches.fixView;
    for (QWidget *row : switches.rows)
        right->addRow(QString(), row);
    if (!single)
        right->addRow(preProxy);
    if (kind != Kind::TwoFa) {
        cookie = editor(5, single ? Tr::Make(&S::cookieHit) : Tr::Make(&S::cookieHitMut));
        right->addRow(QStringLiteral("Cookie[JSON]"), BrowserOptionWidgets::pasteEditor(this, cookie));
    }
    if (single) {
        timezone = new QComboBox(this);
        right->addRow(BrowserOptionWidgets::caption(this, &S::timezone), BrowserOptionWidgets::timezoneRow(this, timezone));
    }
    const BrowserOptionWidgets::LangRow langRow = BrowserOptionWidgets::langRow(this, [this, rebuild](QString mode) {
        readControls();
        m_form.chooseLangMode(mode);
        rebuild();
    });
    lang = langRow.lang;
    langMode = langRow.mode;
    right->addRow(BrowserOptionWidgets::caption(this, &S::deflang), langRow.row);
    create = new QPushButton(this);
    Tr::text(create, &S::createEnv);
    create->setObjectName(QStringLiteral("Primary"));
    right->addRow(QString(), create);
    connect(create, &QPushButton::clicked, this, [this] { createNow(); });
    showForm();
}

void BrowserCreateFormView::readControls()
{
    m_form.website = website->text();
    m_form.lang = lang->text();
    BrowserOptionWidgets::readLaunchChecks(m_form, blockSource, window, fixView);
    if (name)
        m_form.name = name->text();
    if (names)
        m_form.names = names->toPlainText();
    if (cookie)
        (m_form.kind == Kind::Single ? m_form.cookie : m_form.cookies) = cookie->toPlainText();
    if (accounts)
        m_form.accounts = accounts->text();
    if (timezone)
        m_form.timezone = BrowserOptionWidgets::chosenTimezone(timezone);
}

void BrowserCreateFormView::showForm()
{
    website->setText(m_form.website);
    lang->setText(m_form.lang);
    BrowserOptionWidgets::showLaunchChecks(m_form, blockSource, window, fixView);
    if (name)
        name->setText(m_form.name);
    if (names && names->toPlainText() != m_form.names)
        names->setPlainText(m_form.names);
    if (cookie) {
        const QString &text = m_form.kind == Kind::Single ? m_form.cookie : m_form.cookies;
        if (cookie->toPlainText() != text)
            cookie->setPlainText(text);
    }
    if (accounts && accounts->text() != m_form.accounts)
        accounts->setText(m_form.accounts);
    if (timezone)
        BrowserOptionWidgets::showTimezone(timezone, m_form.timezone);
    BrowserOptionWidgets::showTarget(target, m_form.target);
    BrowserOptionWidgets::showLangMode(langMode, lang, m_form.langsel);
}

QCoro::Task<> BrowserCreateFormView::createNow()
{
    QPointer<BrowserCreateFormView> self(this);
    readControls();
    const QString host = Tools::getDeviceName();
    const bool overlay = m_form.kind != Kind::Single || !m_form.name.isEmpty();
    if (overlay)
        Tools::showLoading({.context = this});
    // The form is copied: the screen may close while the devices are registered.
    auto form = std::make_shared<BrowserCreateForm>(m_form);
    const BrowserCreateState::Outcome out = co_await BrowserCreateState::create(form.get(), host);
    if (overlay)
        Tools::dismissLoading();
    if (!self)
        co_return;
    m_form.name = form->name;
    m_form.names = form->names;
    m_form.cookie = form->cookie;
    m_form.cookies = form->cookies;
    m_form.accounts = form->accounts;
    showForm();
    switch (out.kind) {
    case BrowserCreateState::Outcome::Kind::Warn:
        Tools::showWarnToast(out.text, {.context = this});
        break;
    case BrowserCreateState::Outcome::Kind::Ok:
    case BrowserCreateState::Outcome::Kind::Summary:
        Tools::showOkToast(out.text, {.context = this});
        break;
    }
}

BrowserCreate::BrowserCreate(QWidget *parent)
    : QWidget(parent)
{
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("ListPage"));
    auto *layout = BoxLayout::column(page, {24, 16, 24, 16});
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(page);
    Tr::text(title, &S::createBrowser);
    title->setObjectName(QStringLiteral("PageTitle"));
    bar->addWidget(title, 1);
    bar->addWidget(BrowserOptionWidgets::cookieChangeLink(page));
    layout->addLayout(bar);

    auto *switchRow = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    const QList<QPair<QString, QString (*)()>> keys = {{QStringLiteral("single"), &S::createOne},
                                                       {QStringLiteral("mut"), &S::createMore},
                                                       {QStringLiteral("2fa"), &S::betch2fa}};
    for (const auto &[key, text] : keys) {
        auto *segment = new QPushButton(page);
        Tr::text(segment, text);
        segment->setObjectName(QStringLiteral("Chip"));
        segment->setCheckable(true);
        group->addButton(segment);
        connect(segment, &QPushButton::clicked, this, [this, key] { choose(key); });
        m_segments << segment;
        switchRow->addWidget(segment);
    }
    switchRow->addStretch(1);
    layout->addLayout(switchRow);
    m_body = new QVBoxLayout;
    layout->addLayout(m_body);
    auto *note = new QLabel(page);
    Tr::text(note, &S::launchFirst);
    note->setObjectName(QStringLiteral("Muted"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
    scroll->setWidget(page);
    auto *outer = BoxLayout::column(this, {});
    outer->addWidget(scroll);
    choose(QStringLiteral("single"));
}

void BrowserCreate::choose(const QString &key)
{
    const Kind kind = key == QLatin1String("mut")   ? Kind::Mut
                      : key == QLatin1String("2fa") ? Kind::TwoFa
                                                    : Kind::Single;
    m_segments.at(int(kind))->setChecked(true);
    // The segment shown already keeps what was typed into its form.
    if (m_current && m_current->kind() == kind)
        return;
    if (m_current)
        m_current->deleteLater();
    m_current = new BrowserCreateFormView(kind, this);
    m_body->addWidget(m_current);
}
