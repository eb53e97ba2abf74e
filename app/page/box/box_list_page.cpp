// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_list_page.h"

#include "box_widgets.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "service/box/box_list.h"
#include "util/net/local_ip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

AndroidMytServer::AndroidMytServer(QWidget *parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
    , m_submit(new QPushButton(this))
    , m_list(new QListView(this))
    , m_rows(new BoxRowsModel(this))
{
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new BoxRowDelegate(
        [this](const QString &address) {
            BoxList::remove(address);
            redraw();
        },
        m_list));
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BoxEmpty::follow(m_list);
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(this);
    Tr::text(title, &S::boxmanager);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *find = new QToolButton(this);
    Tr::text(find, &S::autofind);
    auto *check = new QToolButton(this);
    Tr::text(check, &S::onlineCheck);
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
    Tr::placeholder(m_field, &S::server);
    m_field->addAction(Icons::faIcon(Icons::Fa::Server, 14, Theme::Icon), QLineEdit::LeadingPosition);
    Tr::text(m_submit, &S::submit);
    m_submit->setObjectName(QStringLiteral("Primary"));
    layout->addWidget(m_field);
    layout->addWidget(m_submit);
    layout->addWidget(m_list, 1);
    outer->addWidget(column, 1, Qt::AlignHCenter);

    // The rows' "Online", "Offline" and "Delete" are painted in the language of the moment.
    Tr::onSwitch(m_list, [viewport = m_list->viewport()] { viewport->update(); });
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
    // Each answer of the online check redraws: only the rows whose state changed are painted again.
    QList<BoxRowsModel::Row> rows;
    for (const QString &address : BoxList::addresses())
        rows << BoxRowsModel::Row{address, m_online->value(address), false};
    m_rows->setRows(std::move(rows));
}
