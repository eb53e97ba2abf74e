// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_create_page.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "util/net/local_ip.h"
#include "util/store/settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

AndroidMytCreate::AndroidMytCreate(QWidget *parent)
    : QWidget(parent)
    , m_box(new QComboBox(this))
    , m_position(new QComboBox(this))
    , m_image(new QComboBox(this))
    , m_names(new QPlainTextEdit(this))
    , m_submit(new QPushButton(this))
{
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    Tr::text(m_submit, &S::submit);
    m_submit->setIcon(Icons::faIcon(Icons::Fa::Check, 14, Theme::OnDark));
    auto *title = new QLabel(this);
    Tr::text(title, &S::createSim);
    title->setObjectName(QStringLiteral("PageTitle"));
    m_submit->setObjectName(QStringLiteral("Primary"));
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(m_submit);
    outer->addLayout(bar);

    auto *column = new QWidget(this);
    column->setFixedWidth(450);
    auto *form = new QFormLayout(column);
    Tr::bind(m_box, "placeholder", [box = m_box] { box->setPlaceholderText(S::select()); });
    for (int i = 1; i <= 16; ++i)
        m_position->addItem(QString::number(i));
    Tr::bind(m_image, "placeholder", [image = m_image] { image->setPlaceholderText(S::select()); });
    Tr::placeholder(m_names, &S::multPhone);
    m_names->setFixedHeight(7 * m_names->fontMetrics().lineSpacing() + 12);
    const QList<std::pair<Tr::Make, QWidget *>> rows = {
        {&S::box, m_box}, {&S::boxindex, m_position}, {&S::imageSim, m_image}, {&S::name, m_names}};
    for (const auto &[caption, field] : rows) {
        auto *label = new QLabel(column);
        Tr::text(label, caption);
        form->addRow(label, field);
    }
    outer->addWidget(column, 0, Qt::AlignHCenter);
    outer->addStretch();

    connect(m_box, &QComboBox::activated, this, [this](int index) { chooseBox(m_box->itemText(index)); });
    connect(m_position, &QComboBox::activated, this,
            [this](int index) { m_state.position = m_position->itemText(index); });
    connect(m_image, &QComboBox::activated, this, [this](int index) { m_state.image = m_image->itemText(index); });
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    QTimer::singleShot(200, this, [this] { initImages(); });
}

QCoro::Task<> AndroidMytCreate::initImages()
{
    QPointer<AndroidMytCreate> self(this);
    if (Settings::mips.get().isEmpty())
        co_await Tools::autoFindServer();
    if (!self)
        co_return;
    m_box->clear();
    for (const QVariant &address : Settings::mips.get())
        m_box->addItem(address.toString());
    m_box->setCurrentIndex(-1);
    // The images come from the box chosen: with one box it is chosen at once.
    if (m_box->count() == 1) {
        m_box->setCurrentIndex(0);
        const QString only = m_box->itemText(0);
        co_await chooseBox(only);
    }
}

QCoro::Task<> AndroidMytCreate::chooseBox(QString box)
{
    QPointer<AndroidMytCreate> self(this);
    m_state.box = box;
    m_state.image.clear();
    m_state.images.clear();
    // A copy loads the images: the screen and its state may go while the box answers.
    auto loading = std::make_shared<BoxCreateState>(m_state);
    co_await loading->loadImages();
    if (!self || m_state.box != box)
        co_return;
    m_state.images = loading->images;
    fillImages();
}

void AndroidMytCreate::fillImages()
{
    m_image->clear();
    for (const MytApi::BoxImage &image : m_state.images)
        m_image->addItem(image.name);
    m_image->setCurrentIndex(-1);
}

QCoro::Task<> AndroidMytCreate::submit()
{
    QPointer<AndroidMytCreate> self(this);
    const QString text = m_names->toPlainText();
    if (m_state.image.isEmpty())
        co_return;
    Tools::showLoading({this});
    const BoxCreateState::Result result = co_await m_state.submit(text);
    Tools::dismissLoading(); // over the window: it goes whatever became of the screen
    if (!self)
        co_return;
    switch (result.outcome) {
    case BoxCreateState::Outcome::NoImage:
        break;
    case BoxCreateState::Outcome::BadName:
        Tools::showWarnToast(S::androidNameFormat(), {this});
        break;
    case BoxCreateState::Outcome::Incomplete:
        Tools::showFailToast(S::pifm(), {this});
        break;
    case BoxCreateState::Outcome::Failed:
        Tools::showFailToast(result.message, {this});
        break;
    case BoxCreateState::Outcome::Done:
        Tools::showInfoToast(S::success(), {this});
        break;
    }
}
