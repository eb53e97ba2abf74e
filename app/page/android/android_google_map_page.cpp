// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_google_map_page.h"

#include "android_views.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

#include <QVBoxLayout>

AndroidGoogleMapPage::AndroidGoogleMapPage(qint64 phoneId, QWidget *parent)
    : QStackedWidget(parent)
    , m_id(phoneId)
{
    setObjectName(QStringLiteral("AndroidGoogleMapPage"));
    m_placeholder = AndroidViews::placeholder(this);
    addWidget(m_placeholder);
    Boxes::phones().listen({m_id}, this, [this] { refresh(); });
    refresh();
}

void AndroidGoogleMapPage::refresh()
{
    const auto phone = AndroidSync::phone(m_id);
    if (!phone) {
        setCurrentWidget(m_placeholder);
        return;
    }
    if (m_page) {
        removeWidget(m_page);
        m_page->deleteLater();
    }
    m_page = new QWidget(this);
    auto *column = BoxLayout::column(m_page, {});
    auto *title = new AndroidViews::TitleBar(phone->name + QStringLiteral(" - Google Map"), m_page);
    const QString base = QStringLiteral("/android/%1").arg(m_id);
    title->addAction(&S::task, Icons::Fa::ListCheck, [base] { Navigation::go(base + QStringLiteral("/deze_tasks")); });
    title->addAction(&S::proxy, Icons::Fa::Globe, [base] { Navigation::go(base + QStringLiteral("/proxy")); });
    column->addWidget(title);
    RouteState job;
    job.arguments.insert(QStringLiteral("deviceId"), m_id);
    job.arguments.insert(QStringLiteral("isAndroid"), true);
    column->addWidget(ScreenRegistry::instance().build(QStringLiteral("SearchGoogleMapPage"), job), 1);
    addWidget(m_page);
    setCurrentWidget(m_page);
}
