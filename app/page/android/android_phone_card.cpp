// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_phone_card.h"

#include "android_ext.h"
#include "android_views.h"

#include "api/android_sync.h"
#include "page/routes/navigation.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AndroidViews;

AndroidPhoneCard::AndroidPhoneCard(qint64 phoneId, bool selected, QWidget *parent)
    : QWidget(parent)
    , m_id(phoneId)
    , m_selected(selected)
{
    setObjectName(QStringLiteral("AndroidPhoneCard"));
    setFixedHeight(100);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_body = new QWidget(this);
    outer->addWidget(m_body);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(10, 6, 10, 4);
    column->setSpacing(4);

    auto *top = new QHBoxLayout;
    m_badge = new Badge(38, m_body);
    top->addWidget(m_badge);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    m_name = new QLabel(m_body);
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_uuid = new QLabel(m_body);
    m_uuid->setObjectName(QStringLiteral("Muted"));
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    nameRow->addWidget(m_name);
    m_labelSlot = new QHBoxLayout;
    m_labelSlot->setContentsMargins(0, 0, 0, 0);
    nameRow->addLayout(m_labelSlot);
    nameRow->addStretch();
    texts->addLayout(nameRow);
    texts->addWidget(m_uuid);
    top->addLayout(texts, 1);
    column->addLayout(top);

    auto *line = new QFrame(m_body);
    line->setFrameShape(QFrame::HLine);
    line->setForegroundRole(QPalette::Mid);
    column->addWidget(line);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    m_online = iconButton(0xF1EB, Theme::Offline, QString(), m_body, {}); // its tip follows the phone
    m_service = iconButton(0xF29A, Theme::Offline, &S::accessibility, m_body, [this] {
        if (const auto phone = AndroidSync::phone(m_id))
            AndroidExt::syncRequest(*phone).show(this);
    });
    m_launch = new QLabel(m_body);
    Tr::toolTip(m_launch, &S::lastLaunchAt);
    m_launch->setObjectName(QStringLiteral("AndroidSmall"));
    m_proxy = iconButton(0xF0AC, Theme::Ink, &S::proxy, m_body,
                         [this] { Navigation::go(QStringLiteral("/android/%1/proxy").arg(m_id)); });
    m_delay = new Chip(QString(), Theme::Offline, m_body);
    Tr::toolTip(m_delay, &S::freshDelay);
    m_delay->setCursor(Qt::PointingHandCursor);
    bottom->addWidget(m_online);
    bottom->addWidget(m_service);
    bottom->addWidget(m_launch, 1);
    bottom->addWidget(m_proxy);
    bottom->addWidget(m_delay);
    column->addLayout(bottom);

    Boxes::phones().listen({m_id}, this, [this] { refresh(); });
    refresh();
    // The online tip and the label chip's tip are catalogue texts chosen by the phone's state.
    Tr::onSwitch(this, [this] { refresh(); });
}

void AndroidPhoneCard::refresh()
{
    const std::optional<AndroidModel> phone = AndroidSync::phone(m_id);
    m_body->setVisible(phone.has_value());
    if (!phone)
        return;

    const QIcon kind = phone->managerId == 0 ? Icons::faIcon(0xF10B, 18, Qt::white)
                                             : Icons::faIcon(0xF233, 18, Qt::white);
    m_badge->set(phone->mnum != 0 ? QString::number(phone->mnum) : QString(), kind,
                 m_selected ? QColor(Qt::black) : Theme::Primary);
    m_name->setText(phone->name);
    replaceIn(m_labelSlot, AndroidExt::labelItem(*phone, m_body, true));
    m_uuid->setText(fontMetrics().elidedText(phone->uuid, Qt::ElideRight, 200));
    m_online->setIcon(Icons::faIcon(0xF1EB, 17, phone->isOnline ? Theme::Online : Theme::Offline));
    m_online->setToolTip(phone->isOnline ? S::online() : S::disonline());
    m_service->setIcon(Icons::faIcon(0xF29A, 17, phone->serviceIsRun ? Theme::Online : Theme::Offline));
    m_launch->setText(Tools::timestampToStr(phone->connectAt, {.showSec = false, .showTodayYear = false}));
    m_proxy->setIcon(Icons::faIcon(0xF0AC, 17, phone->proxyIsRun ? Theme::Online : Theme::Ink));
    const bool chip = phone->proxyEnable && phone->proxyId != 0;
    m_delay->setVisible(chip);
    m_delay->setText(QStringLiteral("%1ms").arg(phone->proxyDelay));
    m_delay->setColour(chipColour(AndroidExt::listDelayChip(phone->proxyDelay)));
}

void AndroidPhoneCard::paintEvent(QPaintEvent *event)
{
    // The chosen phone's card is tinted; the style sheet leaves widget palettes no say here.
    if (m_selected && m_body->isVisible()) {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::Row);
        painter.fillRect(QRect(0, 0, 4, height()), Theme::Primary);
    }
    QWidget::paintEvent(event);
}

void AndroidPhoneCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_delay->isVisible() && m_delay->geometry().contains(m_delay->parentWidget()->mapFrom(this, event->pos()))) {
        if (const auto phone = AndroidSync::phone(m_id))
            AndroidExt::delayRequest(*phone, true).show(this);
        return;
    }
    Navigation::go(QStringLiteral("/android/%1").arg(m_id));
}
