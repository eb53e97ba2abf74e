// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "manager_box_page.h"

#include "generated/l10n.h"
#include "model/manager_model.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "util/store/db_util.h"
#include "util/config/device_identity.h"
#include "util/config/platform.h"
#include "util/store/settings.h"
#include "util/config/tools_paths.h"
#include "util/view/icon_fonts.h"
#include "util/view/toasts.h"
#include "websocket/sync.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCoro::Task<> load(QPointer<ManagerBoxPage> page)
{
    const ApiResult result = co_await Sync::syncAllManagerDevice();
    if (!page)
        co_return;
    if (!result.ok && !result.msg.isEmpty())
        Tools::showFailToast(result.msg, {page});
    page->refresh();
}

} // namespace

ManagerBoxPage::ManagerBoxPage(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_list(new QListWidget(this))
    , m_empty(new QLabel(this))
    , m_refresh(new QPushButton(this))
    , m_log(new QPushButton(this))
{
    setObjectName(QStringLiteral("ManagerBoxPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ManagerBoxPage { background: white; }"
                                 "QListWidget { border: 1px solid #ECEFF1; border-radius: 6px; }"
                                 "QListWidget::item { padding: 8px; border-bottom: 1px solid #F1F3F4; }"));
    m_title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: #263238;"));
    m_list->setIconSize(QSize(18, 18));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(QStringLiteral("color: #90A4AE;"));
    for (QPushButton *button : {m_refresh, m_log}) {
        button->setObjectName(QStringLiteral("Link"));
        button->setCursor(Qt::PointingHandCursor);
    }
    m_refresh->setIcon(Icons::faIcon(0xF021, 13, QColor(0x3F, 0x51, 0xB5)));
    m_log->setIcon(Icons::faIcon(0xF07C, 13, QColor(0x3F, 0x51, 0xB5)));
    connect(m_refresh, &QPushButton::clicked, this, [this] { load(this); });
    connect(m_log, &QPushButton::clicked, this, [] {
        if (auto *opener = Platform::plugin<Mv::Platform::FolderOpener>())
            opener->openFolder(Tools::cachePath());
    });

    // Opened on top of another screen: a way back to it.
    auto *back = new QPushButton(this);
    back->setObjectName(QStringLiteral("Link"));
    back->setCursor(Qt::PointingHandCursor);
    back->setIcon(Icons::faIcon(0xF104, 18, QColor(0x37, 0x47, 0x4F)));
    back->setVisible(Navigation::router() && Navigation::router()->canPop());
    connect(back, &QPushButton::clicked, this, [] { Navigation::pop(); });

    auto *header = new QHBoxLayout;
    header->addWidget(back);
    header->addWidget(m_title);
    header->addStretch();
    header->addWidget(m_refresh);
    header->addWidget(m_log);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addLayout(header);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_empty, 1);

    m_deviceId = Tools::getDeviceId();
    refresh();
    load(this);
}

void ManagerBoxPage::refresh()
{
    m_title->setText(S::deviceManager());
    m_refresh->setText(S::settingFresh());
    m_log->setText(S::log());
    showList();
}

void ManagerBoxPage::showList()
{
    m_list->clear();
    const QVariantList ids = Settings::box().get(QStringLiteral("ManagerIds")).toList();
    Box *box = DBUtil::instance ? DBUtil::instance->manager : nullptr;
    for (const QVariant &id : ids) {
        const auto manager = box ? box->record<ManagerModel>(id.toString()) : std::nullopt;
        if (!manager)
            continue;
        const bool local = manager->uuid == m_deviceId;
        const QColor state = manager->isOnline ? QColor(0x4C, 0xAF, 0x50) : QColor(0xB0, 0xBE, 0xC5);
        QStringList parts{manager->host.isEmpty() ? manager->uuid : manager->host};
        if (manager->isOnline)
            parts << S::online();
        if (local)
            parts << S::localComputer();
        auto *item = new QListWidgetItem(Icons::faIcon(0xF108, 18, state), parts.join(QStringLiteral("  ·  ")), m_list);
        if (local) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
    m_empty->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(64), 0xF108, 64, QColor(0xCF, 0xD8, 0xDC), 2.0));
    m_empty->setVisible(m_list->count() == 0);
    m_list->setVisible(m_list->count() > 0);
}
