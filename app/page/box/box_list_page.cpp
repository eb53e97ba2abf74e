// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_list_page.h"

#include "box_list_state.h"
#include "box_widgets.h"

#include "generated/l10n.h"
#include "util/net/local_ip.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

AndroidMytServer::AndroidMytServer(QWidget *parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
    , m_submit(new QPushButton(S::submit(), this))
    , m_list(new QListWidget(this))
{
    BoxEmpty::follow(m_list);
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(S::boxmanager(), this);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *find = new QToolButton(this);
    find->setText(S::autofind());
    auto *check = new QToolButton(this);
    check->setText(S::onlineCheck());
    for (QToolButton *b : {find, check})
        b->setObjectName(QStringLiteral("Link"));
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(find);
    bar->addWidget(check);
    outer->addLayout(bar);

    auto *column = new QWidget(this);
    column->setFixedWidth(450);
    auto *layout = new QVBoxLayout(column);
    m_field->setPlaceholderText(S::server());
    m_submit->setObjectName(QStringLiteral("Primary"));
    layout->addWidget(m_field);
    layout->addWidget(m_submit);
    layout->addWidget(m_list, 1);
    outer->addWidget(column, 1, Qt::AlignHCenter);

    connect(m_submit, &QPushButton::clicked, this, &AndroidMytServer::submit);
    connect(m_field, &QLineEdit::returnPressed, this, &AndroidMytServer::submit);
    connect(find, &QToolButton::clicked, this, [this] { autoFind(); });
    connect(check, &QToolButton::clicked, this, [this] { checkOnline(); });
    redraw();
    QTimer::singleShot(200, this, [this] { checkOnline(); });
}

void AndroidMytServer::submit()
{
    const QString typed = m_field->text();
    if (BoxList::add(typed) == BoxList::Added::Invalid) {
        // The field keeps the text so the operator can mend it.
        Tools::showFailToast(S::pifm(), {this});
        return;
    }
    m_field->clear();
    redraw();
    checkOnline();
}

QCoro::Task<> AndroidMytServer::autoFind()
{
    QPointer<AndroidMytServer> self(this);
    Tools::showLoading({this});
    co_await Tools::autoFindServer();
    Tools::dismissLoading(); // over the window: it goes whatever became of the screen
    if (self)
        redraw();
}

QCoro::Task<> AndroidMytServer::checkOnline()
{
    QPointer<AndroidMytServer> self(this);
    const QStringList boxes = BoxList::addresses();
    const auto online = m_online;
    auto changed = [self] {
        if (self)
            self->redraw();
    };
    co_await BoxList::checkOnline(boxes, online, changed);
}

void AndroidMytServer::redraw()
{
    m_list->clear();
    for (const QString &address : BoxList::addresses()) {
        const bool up = m_online->value(address);
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->addWidget(new Badge(QString(), up ? Theme::Online : Theme::Offline, 14, row));
        layout->addWidget(new QLabel(address, row), 1);
        auto *state = new QLabel(up ? S::online() : S::disonline(), row);
        state->setObjectName(QStringLiteral("Muted"));
        layout->addWidget(state);
        auto *remove = new QToolButton(row);
        remove->setText(S::delete_());
        remove->setObjectName(QStringLiteral("Danger"));
        connect(remove, &QToolButton::clicked, this, [this, address] {
            BoxList::remove(address);
            redraw();
        });
        layout->addWidget(remove);
        auto *item = new QListWidgetItem(m_list);
        item->setSizeHint(row->sizeHint());
        m_list->setItemWidget(item, row);
    }
}
