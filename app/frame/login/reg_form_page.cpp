// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "reg_form_page.h"

#include "form_heading.h"
#include "generated/l10n.h"
#include "kit/form/labelled_field.h"
#include "kit/pick/country_code_picker.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {


// The picture beside the form: a chat bubble in the product's colours.
QLabel *picture(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    QPixmap pixmap = PaintedMarks::clear(QSize(120, 120), 2);
    QPainter painter(&pixmap);
    PaintedMarks::disc(&painter, QRectF(4, 4, 112, 112), Theme::GreenDisc);
    painter.drawPixmap(QRect(28, 28, 64, 64),
                       Icons::glyphPixmap(Icons::fontAwesome(64), Icons::Brand::WhatsApp, 64, Theme::WhatsApp, 2.0));
    painter.end();
    label->setPixmap(pixmap);
    return label;
}

QWidget *centred(QWidget *form, QWidget *parent)
{
    auto *divider = new QFrame(parent);
    divider->setFixedWidth(1);
    Theme::setLook(divider, Theme::Look::GreyDivider);
    auto *dividerColumn = new QVBoxLayout;
    dividerColumn->setContentsMargins(0, 18, 0, 18);
    dividerColumn->addWidget(divider);
    auto *layout = BoxLayout::row(parent, {0, 0, 20, 0}, 0);
    layout->addWidget(picture(parent), 1);
    layout->addLayout(dividerColumn);
    layout->addSpacing(10);
    layout->addWidget(form);
    parent->setObjectName(QStringLiteral("RegScreen"));
    parent->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(parent, Theme::Look::RegScreen);
    return parent;
}

} // namespace

RegFormPage::RegFormPage(RegFormState::Mode mode, QWidget *parent)
    : QWidget(parent)
    , m_state(new RegFormState(mode, this))
{
    setMaximumWidth(250);
    setMinimumWidth(250);

    const FormHeading heading = formHeading(this,
                                            mode == RegFormState::Mode::Register ? Icons::Fa::UserPlus : Icons::Fa::Key,
                                            Icons::Fa::Reply, 13, QStringLiteral("/wbox/login"));
    m_heading = heading.title;
    m_back = heading.link;

    m_country = new CountryCodePicker(this);
    m_country->setCountry(m_state->country);
    connect(m_country, &CountryCodePicker::countryChosen, this, [this](const DialCountry &c) { m_state->country = c; });
    m_phoneField = new LabelledField(this);
    m_phone = m_phoneField->edit();
    m_phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_phone->addAction(Icons::faIcon(Icons::Fa::Phone, 14, Theme::FieldGlyph), QLineEdit::TrailingPosition);
    connect(m_phone, &QLineEdit::textChanged, this, [this](const QString &text) { m_state->phoneText = text; });
    auto *phoneRow = new QHBoxLayout;
    phoneRow->setSpacing(4);
    phoneRow->addWidget(m_country, 0, Qt::AlignBottom);
    phoneRow->addWidget(m_phoneField, 1);

    m_code = new QLineEdit(this);
    m_code->setMaxLength(4);
    m_code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_code));
    m_code->setInputMethodHints(Qt::ImhDigitsOnly);
    // The hint is long for the space beside the send button; a size smaller keeps it whole.
    Theme::setLook(m_code, Theme::Look::CodeField);
    m_code->addAction(Icons::faIcon(Icons::Fa::Envelope, 13, Theme::FieldGlyph), QLineEdit::LeadingPosition);
    // The phone field's "next" goes on to the code.
    connect(m_phone, &QLineEdit::returnPressed, m_code, [this] { m_code->setFocus(); });
    connect(m_code, &QLineEdit::textChanged, this, [this](const QString &text) { m_state->code = text; });
    m_send = new QPushButton(this);
    m_send->setObjectName(QStringLiteral("Primary"));
    m_send->setCursor(Qt::PointingHandCursor);
    m_send->setFixedSize(70, 30);
    Theme::setLook(m_send, Theme::Look::CodeSendButton);
    connect(m_send, &QPushButton::clicked, this, [this] { m_state->requestSms(); });
    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(4);
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(m_send);

    m_passwordField = new LabelledField(this);
    m_password = m_passwordField->edit();
    m_password->setEchoMode(QLineEdit::Password);
    m_password->addAction(Icons::faIcon(Icons::Fa::Key, 13, Theme::FieldGlyph), QLineEdit::LeadingPosition);
    connect(m_password, &QLineEdit::textChanged, this, [this](const QString &text) { m_state->password = text; });
    connect(m_password, &QLineEdit::returnPressed, this, [this] { m_state->submitApply(); });

    m_submit = new QPushButton(this);
    m_submit->setObjectName(QStringLiteral("Primary"));
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setFixedSize(250, 38);
    m_submit->setIcon(Icons::faIcon(Icons::Fa::ArrowRight, 14, Theme::OnDark));
    connect(m_submit, &QPushButton::clicked, this, [this] { m_state->submitApply(); });

    auto *layout = BoxLayout::column(this, {}, 12);
    layout->addStretch();
    layout->addLayout(heading.row);
    layout->addLayout(phoneRow);
    layout->addLayout(codeRow);
    layout->addWidget(m_passwordField);
    layout->addSpacing(6);
    layout->addWidget(m_submit);
    layout->addStretch();

    connect(m_state, &RegFormState::changed, this, &RegFormPage::showCountdown);
    connect(m_state, &RegFormState::warning, this, [this](const QString &t) { Tools::showWarnToast(t, {this}); });
    connect(m_state, &RegFormState::failure, this, [this](const QString &t) { Tools::showFailToast(t, {this}); });
    connect(m_state, &RegFormState::success, this, [this](const QString &t) { Tools::showOkToast(t, {this}); });
    connect(m_state, &RegFormState::passwordCleared, m_password, &QLineEdit::clear);
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &RegFormPage::retranslate);
    retranslate();
}

void RegFormPage::retranslate()
{
    const bool reg = m_state->mode() == RegFormState::Mode::Register;
    m_heading->setText(reg ? S::d3() : S::setPwd());
    m_back->setText(S::d6());
    m_phoneField->setLabel(S::phone());
    m_code->setPlaceholderText(S::smsCode());
    m_passwordField->setLabel(reg ? S::password() : S::newPwd());
    m_submit->setText(S::submit());
    showCountdown();
}

void RegFormPage::showCountdown()
{
    m_send->setText(m_state->countdown() > 0 ? QString::number(m_state->countdown()) : S::sendSmsCode());
}

RegBoxpage::RegBoxpage(QWidget *parent)
    : QWidget(parent)
{
    centred(new RegFormPage(RegFormState::Mode::Register, this), this);
}

ResetBoxpage::ResetBoxpage(QWidget *parent)
    : QWidget(parent)
{
    centred(new RegFormPage(RegFormState::Mode::Reset, this), this);
}
