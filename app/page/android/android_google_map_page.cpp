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
    // The job page is built once: a change of the phone's record (its state, a synchronisation
    // that writes the box afresh) renames the frame and keeps what the operator entered in the job.
    if (!m_page)
        build();
    m_title->title()->setText(phone->name + QStringLiteral(" - Google Map"));
    setCurrentWidget(m_page);
}

void AndroidGoogleMapPage::build()
{
    m_page = new QWidget(this);
    auto *column = BoxLayout::column(m_page, {});
    m_title = new AndroidViews::TitleBar(QString(), m_page);
    const QString base = QStringLiteral("/android/%1").arg(m_id);
    m_title->addAction(&S::task, Icons::Fa::ListCheck, [base] { Navigation::go(base + QStringLiteral("/deze_tasks")); });
    m_title->addAction(&S::proxy, Icons::Fa::Globe, [base] { Navigation::go(base + QStringLiteral("/proxy")); });
    column->addWidget(m_title);
    RouteState job;
    job.arguments.insert(QStringLiteral("deviceId"), m_id);
    job.arguments.insert(QStringLiteral("isAndroid"), true);
    QWidget *search = ScreenRegistry::instance().build(QStringLiteral("SearchGoogleMapPage"), job);
    column->addWidget(search, 1);
    addWidget(m_page);
}
