// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "login_form_page.h"

#include "form_heading.h"
#include "generated/l10n.h"
#include "kit/form/labelled_field.h"
#include "kit/pick/country_code_picker.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "login_form_state.h"
#include "page/routes/navigation.h"
#include "util/net/web_links.h"
#include "util/store/settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {


QPushButton *segment(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(30);
    return button;
}

} // namespace

LoginFormPage::LoginFormPage(QWidget *parent)
    : QWidget(parent)
    , m_state(new LoginFormState(this))
{
    setFixedWidth(250);

    // Network choice.
    m_proxy = segment(this);
    m_direct = segment(this);
    auto *group = new QButtonGroup(this);
    group->addButton(m_proxy);
    group->addButton(m_direct);
    auto *segments = new QWidget(this);
    segments->setObjectName(QStringLiteral("Segments"));
    Theme::setLook(segments, Theme::Look::LoginSegments);
    Theme::setLook(m_proxy, Theme::Look::SegmentFirst);
    Theme::setLook(m_direct, Theme::Look::SegmentLast);
    auto *segmentRow = BoxLayout::row(segments, {}, 0);
    segmentRow->addWidget(m_proxy);
    segmentRow->addWidget(m_direct);
    connect(m_proxy, &QPushButton::clicked, this, [] {
        if (LoginFormState::route() != QLatin1String("proxy"))
            LoginFormState::setRoute(QStringLiteral("proxy"));
    });
    connect(m_direct, &QPushButton::clicked, this, [] {
        if (LoginFormState::route() != QLatin1String("direct"))
            LoginFormState::setRoute(QStringLiteral("direct"));
    });
    Settings::net.listen(this, [this] { showRoute(); });

    // Heading.
    const FormHeading heading =
        formHeading(this, Icons::Fa::CircleUser, Icons::Fa::ArrowRightToBracket, 14, QStringLiteral("/wbox/reg"));
    m_heading = heading.title;
    m_register = heading.link;

    // Phone.
    m_country = new CountryCodePicker(this);
    m_phoneField = new LabelledField(this);
    m_phone = m_phoneField->edit();
    m_phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_phone->addAction(Icons::faIcon(Icons::Fa::Phone, 14, Theme::FieldGlyph), QLineEdit::TrailingPosition);
    connect(m_country, &CountryCodePicker::countryChosen, this, [this](const DialCountry &c) { m_state->country = c; });
    connect(m_phone, &QLineEdit::textEdited, this, [this](const QString &text) { m_state->phoneText = text; });
    connect(m_phone, &QLineEdit::returnPressed, this, [this] { m_password->setFocus(); });
    auto *phoneRow = new QHBoxLayout;
    phoneRow->setSpacing(4);
    phoneRow->addWidget(m_country, 0, Qt::AlignBottom);
    phoneRow->addWidget(m_phoneField, 1);

    // Password.
    m_passwordField = new LabelledField(this);
    m_password = m_passwordField->edit();
    m_password->setEchoMode(QLineEdit::Password);
    m_password->addAction(Icons::faIcon(Icons::Fa::Lock, 14, Theme::FieldGlyph), QLineEdit::LeadingPosition);
    connect(m_password, &QLineEdit::textEdited, this, [this](const QString &text) { m_state->password = text; });
    connect(m_password, &QLineEdit::returnPressed, this, &LoginFormPage::submit);

    // Agreement, only where the China check says so.
    m_agreementRow = new QWidget(this);
    m_agree = new QCheckBox(m_agreementRow);
    m_agreement = new QPushButton(LoginFormState::agreementTitle(), m_agreementRow);
    m_agreement->setObjectName(QStringLiteral("Link"));
    m_agreement->setCursor(Qt::PointingHandCursor);
    connect(m_agreement, &QPushButton::clicked, this, [this] {
        const Tools::LaunchResult opened = Tools::launchWebURL(LoginFormState::agreementAddress());
        if (!opened.ok)
            Tools::showFailToast(opened.msg, {.context = this});
    });
    auto *agreementLayout = BoxLayout::row(m_agreementRow, {});
    agreementLayout->addWidget(m_agree);
    agreementLayout->addWidget(m_agreement);
    agreementLayout->addStretch();
    connect(m_agree, &QCheckBox::toggled, this, [this](bool on) {
        m_state->agree = on;
        Settings::agree.set(on);
    });

    m_signIn = new QPushButton(this);
    m_signIn->setObjectName(QStringLiteral("Primary"));
    m_signIn->setCursor(Qt::PointingHandCursor);
    m_signIn->setFixedSize(250, 38);
    m_signIn->setIcon(Icons::faIcon(Icons::Fa::ArrowRightToBracket, 14, Theme::OnDark));
    connect(m_signIn, &QPushButton::clicked, this, &LoginFormPage::submit);

    m_reset = new QPushButton(this);
    m_reset->setObjectName(QStringLiteral("Link"));
    m_reset->setCursor(Qt::PointingHandCursor);
    m_reset->setIcon(Icons::faIcon(Icons::Fa::RotateRight, 13, Theme::Primary));
    connect(m_reset, &QPushButton::clicked, this, [] { Navigation::go(QStringLiteral("/wbox/resetPwd")); });

    auto *layout = BoxLayout::column(this, {}, 10);
    layout->addStretch();
    layout->addWidget(segments);
    layout->addSpacing(6);
    layout->addLayout(heading.row);
    layout->addLayout(phoneRow);
    layout->addWidget(m_passwordField);
    layout->addWidget(m_agreementRow);
    layout->addSpacing(6);
    layout->addWidget(m_signIn);
    layout->addWidget(m_reset, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(m_state, &LoginFormState::warning, this,
            [this](const QString &text) { Tools::showWarnToast(text, {this}); });
    connect(m_state, &LoginFormState::failure, this, [this](const QString &text) {
        Tools::showFailToast(text, {this, 5s, Tools::ToastGravity::Top});
    });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &LoginFormPage::retranslate);

    m_state->open();
    m_country->setCountry(m_state->country);
    m_phone->setText(m_state->phoneText);
    m_agree->setChecked(m_state->agree);
    m_agreementRow->setVisible(m_state->china);
    retranslate();
    showRoute();
}

void LoginFormPage::retranslate()
{
    m_proxy->setText(S::netProxy());
    m_direct->setText(S::netDirect());
    m_heading->setText(S::login());
    m_register->setText(S::d3());
    m_phoneField->setLabel(S::phone());
    m_passwordField->setLabel(S::password());
    m_passwordField->setHint(S::ipassword());
    m_password->setToolTip(S::password());
    m_signIn->setText(S::signIn());
    m_reset->setText(S::resetPwd());
}

void LoginFormPage::showRoute()
{
    const bool proxy = LoginFormState::route() == QLatin1String("proxy");
    m_proxy->setChecked(proxy);
    m_direct->setChecked(!proxy);
}

void LoginFormPage::submit()
{
    m_state->phoneText = m_phone->text();
    m_state->password = m_password->text();
    m_state->submitApply();
    // The check may have shortened the phone text.
    m_phone->setText(m_state->phoneText);
}
