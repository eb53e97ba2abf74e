// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "charge_box.h"

#include "api/account_sync.h"
#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "kit/list/list_bar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/spinners.h"
#include "util/net/web_links.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

ChargeBox::ChargeBox(QWidget *parent, std::chrono::milliseconds pollInterval)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChargeBox"));
    // The parent company's record is refreshed for whoever reads it.
    AccountSync::syncParentInfo();

    const QPointer<ChargeBox> self(this);
    ChargeFlow::Hooks hooks;
    hooks.openPage = [](const QString &address) {
        // Only a web page is opened from the back-end's answer.
        const QString scheme = QUrl(address).scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            Tools::launchWebURL(address);
    };
    hooks.refused = [self](const QString &message) {
        if (self)
            Tools::showFailToast(message, {.context = self});
    };
    hooks.ended = [self](ChargeFlow::End end) {
        if (!self)
            return;
        switch (end) {
        case ChargeFlow::End::Paid:
            Tools::showOkToast(S::paySucc(), {.context = self});
            BusApi::apiCompanyInfo(0); // the title bar follows the record this stores
            break;
        case ChargeFlow::End::Failed:
            Tools::showFailToast(S::payFail(), {.context = self});
            break;
        case ChargeFlow::End::Cancelled:
            Tools::showInfoToast(S::payCancel(), {.context = self});
            break;
        case ChargeFlow::End::None:
            break;
        }
    };
    m_flow = new ChargeFlow(std::move(hooks), pollInterval, this);
    connect(m_flow, &ChargeFlow::changed, this, &ChargeBox::redraw);

    auto *column = BoxLayout::column(this, {24, 16, 24, 16});
    auto *bar = new ListBar(this);
    bar->setTitle(&S::recharge);
    m_balance = new QToolButton(bar);
    m_balance->setObjectName(QStringLiteral("chargeBalance"));
    m_balance->setAutoRaise(true);
    m_balance->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_balance->setIcon(Icons::faIcon(Icons::Fa::DollarSign, 16, Theme::Coin));
    m_balance->setCursor(Qt::PointingHandCursor);
    connect(m_balance, &QToolButton::clicked, this, [] { BusApi::apiCompanyInfo(); });
    bar->addTrailing(m_balance);
    column->addWidget(bar);

    m_body = new QStackedWidget(this);
    auto *form = new QWidget(m_body);
    auto *formRow = new QHBoxLayout(form);
    auto *line = new QWidget(form);
    line->setMaximumWidth(400);
    auto *lineRow = BoxLayout::row(line, {});
    m_amount = new QLineEdit(QStringLiteral("200.00"), line);
    m_amount->setObjectName(QStringLiteral("chargeAmount"));
    m_amount->addAction(Icons::faIcon(Icons::Fa::CreditCard, 14, Theme::Primary), QLineEdit::LeadingPosition);
    auto *unit = new QLabel(QStringLiteral("USDT"), line);
    auto *send = new QPushButton(Icons::faIcon(Icons::Fa::PaperPlane, 14, Theme::OnDark), QString(), line);
    send->setObjectName(QStringLiteral("chargeSend"));
    send->setCursor(Qt::PointingHandCursor);
    Theme::setLook(send, Theme::Look::ChargeSend);
    lineRow->addWidget(m_amount, 1);
    lineRow->addWidget(unit);
    lineRow->addWidget(send);
    formRow->addStretch();
    formRow->addWidget(line, 1);
    formRow->addStretch();
    connect(send, &QPushButton::clicked, this, [this] { m_flow->submit(m_amount->text()); });
    connect(m_amount, &QLineEdit::returnPressed, this, [this] { m_flow->submit(m_amount->text()); });

    auto *waiting = new QWidget(m_body);
    auto *waitingColumn = new QVBoxLayout(waiting);
    waitingColumn->addStretch();
    auto *dots = new DotsTriangleSpinner(48, Theme::Primary, waiting);
    waitingColumn->addWidget(dots, 0, Qt::AlignHCenter);
    auto *cancel = new QPushButton(Icons::faIcon(Icons::Fa::Ban, 14, Theme::Danger), QString(), waiting);
    Tr::text(cancel, &S::cancel);
    cancel->setObjectName(QStringLiteral("chargeCancel"));
    cancel->setCursor(Qt::PointingHandCursor);
    connect(cancel, &QPushButton::clicked, this, [this] { m_flow->cancelOrder(); });
    waitingColumn->addSpacing(16);
    waitingColumn->addWidget(cancel, 0, Qt::AlignHCenter);
    waitingColumn->addStretch();

    m_body->addWidget(form);
    m_body->addWidget(waiting);
    auto *bodyRow = new QVBoxLayout;
    bodyRow->addSpacing(48);
    bodyRow->addWidget(m_body);
    column->addLayout(bodyRow);
    column->addStretch();

    ApiKeys::company.listen(this, [this] { redrawBalance(); });
    redrawBalance();
    redraw();
}

ChargeBox::~ChargeBox() = default;

void ChargeBox::redraw()
{
    m_body->setCurrentIndex(m_flow->waiting() ? 1 : 0);
}

void ChargeBox::redrawBalance()
{
    const CompanyModel company = ApiKeys::company.find().value_or(CompanyModel{});
    m_balance->setText(QString::number(company.balance, 'f', 2));
}
