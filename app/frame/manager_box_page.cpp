// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "manager_box_page.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "util/config/device_identity.h"
#include "util/config/platform.h"
#include "util/config/tools_paths.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/device_sync.h"
#include "websocket/sync.h"

#include <QFont>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The computers under `ManagerIds`, in that order, as stored in the box `manager`.
QList<ManagerRow> storedRows()
{
    QList<ManagerRow> rows;
    const QString self = Tools::getDeviceId();
    const QVariantList ids = Settings::box().get(QStringLiteral("ManagerIds")).toList();
    for (const QVariant &id : ids) {
        const auto manager = Boxes::managers().find(id.toLongLong());
        if (manager)
            rows.append(ManagerRow{{}, *manager, manager->uuid == self});
    }
    return rows;
}

// A page of the stored list. Opening and refreshing synchronise with the back-end first; a failed
// synchronisation is reported and the stored list shown all the same.
QCoro::Task<PageAnswer<ManagerRow>> fetch(QPointer<QWidget> screen, int page, int pageSize, int cacheAge)
{
    if (cacheAge == CacheAge::Opening || cacheAge == CacheAge::Refresh) {
        const ApiResult result = co_await Sync::syncAllManagerDevice();
        if (!result.ok && !result.msg.isEmpty() && screen)
            Tools::showFailToast(result.msg, {screen});
    }
    const QList<ManagerRow> all = storedRows();
    PageAnswer<ManagerRow> answer{true, {}, {}, int(all.size())};
    answer.rows = all.mid(qsizetype(page - 1) * pageSize, pageSize);
    co_return answer;
}

} // namespace

QList<Column<ManagerRow>> ManagerBoxPage::columns()
{
    const auto bold = [](const ManagerRow &row, int role) -> QVariant {
        if (role != Qt::FontRole || !row.local)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    };
    return {
        {.label = nullptr,
         .value = [](const ManagerRow &row) { return row.manager.isOnline; },
         .kind = CellKind::Icon,
         .width = ColumnWidth::fixedAt(36),
         .look = [](const ManagerRow &row, int role) -> QVariant {
             if (role == Qt::DecorationRole)
                 return Icons::faIcon(Icons::Fa::Desktop, 18, row.manager.isOnline ? Theme::Online : Theme::Offline);
             if (role == Qt::ToolTipRole && row.manager.isOnline)
                 return S::online();
             return {};
         }},
        {.label = &S::hostName,
         .value =
             [](const ManagerRow &row) {
                 const QString name = row.manager.host.isEmpty() ? row.manager.uuid : row.manager.host;
                 return row.local ? QStringLiteral("%1  ·  %2").arg(name, S::localComputer()) : name;
             },
         .width = ColumnWidth::stretch(SysColumn::Size::Large),
         .look = bold},
        {.label = &S::uuid,
         .value = [](const ManagerRow &row) { return row.manager.uuid; },
         .kind = CellKind::CopyText,
         .width = ColumnWidth::stretch(SysColumn::Size::Large)},
        {.label = &S::online,
         .value = [](const ManagerRow &row) { return row.manager.isOnline; },
         .kind = CellKind::YesNo,
         .width = ColumnWidth::stretch(SysColumn::Size::Small)},
    };
}

ManagerBoxPage::ManagerBoxPage(QWidget *parent)
    : QWidget(parent)
{
    QPointer<QWidget> self(this);
    m_list = new ListPage<ManagerRow>(
        {.title = &S::deviceManager,
         .fetch = [self](int page, int size, int age) { return fetch(self, page, size, age); },
         .columns = columns(),
         .actions = {{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { m_list->state().refresh(); }},
                     {&S::forceRestoreBrowser, Icons::Fa::ArrowRotateLeft, [this] { forceRestore(); }},
                     {&S::log, Icons::Fa::FolderOpen,
                      [] {
                          if (auto *opener = Platform::plugin<Mv::Platform::FolderOpener>())
                              opener->openFolder(Tools::cachePath());
                      }}},
         .ticks = false},
        this);
    // Refresh is the tool bar's; the pager keeps the count and the pages.
    m_list->pager()->setOnRefresh({});

    // Opened on top of another screen: a way back to it.
    if (Navigation::router() && Navigation::router()->canPop()) {
        auto *back = new QToolButton(m_list);
        back->setObjectName(QStringLiteral("Link"));
        back->setCursor(Qt::PointingHandCursor);
        back->setAutoRaise(true);
        back->setIcon(Icons::faIcon(Icons::Fa::AngleLeft, 18, Theme::Icon));
        connect(back, &QToolButton::clicked, this, [] { Navigation::pop(); });
        m_list->addLeading(back);
    }

    auto *layout = BoxLayout::column(this, {});
    layout->addWidget(m_list);

    // The stored list at once, then the synchronised one.
    m_list->state().loadData(CacheAge::PageChange);
    m_list->state().loadData(CacheAge::Opening);
}

QCoro::Task<> ManagerBoxPage::forceRestore()
{
    QPointer<ManagerBoxPage> self(this);
    Tools::showLoading({.context = this});
    co_await Tools::forceRestoreBrowsers();
    Tools::dismissLoading();
    if (!self)
        co_return;
    Tools::showOkToast(S::success(), {.context = this});
    m_list->state().refresh();
}
