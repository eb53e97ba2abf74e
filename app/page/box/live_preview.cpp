// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "live_preview.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/web/web_page_loader.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/empty_state.h"
#include "live_room_state.h"
#include "util/store/settings.h"

#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

LivePreview::LivePreview(QString room, QWidget *parent)
    : QWidget(parent)
    , m_room(std::move(room))
    , m_area(new QWidget(this))
    , m_empty(new EmptyState(m_area))
{
    setObjectName(QStringLiteral("LivePreview"));
    setAttribute(Qt::WA_StyledBackground);
    // The theme draws it by its object name: white texts on black.
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(S::livePreview(), this);
    connect(S::notifier(), &LanguageNotifier::languageChanged, title, [title] { title->setText(S::livePreview()); });
    title->setObjectName(QStringLiteral("LivePreviewTitle"));
    layout->addWidget(title);
    layout->addWidget(m_area, 1);
    auto *areaLayout = BoxLayout::column(m_area, {});
    areaLayout->addWidget(m_empty);

    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &LivePreview::rebuild);
    m_area->installEventFilter(this);
    Settings::localIp.listen(this, [this] { m_settle.start(); });
    // The first page is built once the preview is first shown.
}

bool LivePreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        m_settle.start();
    return QWidget::eventFilter(watched, event);
}

void LivePreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_settle.start();
}

void LivePreview::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A minimised window keeps its page; a screen that is left does not.
    if (event->spontaneous())
        return;
    m_settle.stop();
    dropPage();
}

void LivePreview::dropPage()
{
    delete m_pageWidget;
    m_pageWidget = nullptr;
    m_page = nullptr;
    m_key.clear();
    m_address.clear();
}

void LivePreview::rebuild()
{
    if (!isVisible())
        return;
    const QString local = Settings::localIp.get();
    const QString address = local.isEmpty() ? QString() : LiveRooms::previewUrl(local, m_room);
    const QString key = address.isEmpty()
                            ? QString()
                            : QStringLiteral("live_%1_%2").arg(m_area->width()).arg(m_area->height());
    if (m_pageWidget && key == m_key && address == m_address)
        return;
    dropPage();
    m_key = key;
    m_address = address;
    m_empty->setVisible(address.isEmpty());
    if (address.isEmpty())
        return;
    const WebPageLoader::Made made = WebPageLoader::create(address, m_area);
    if (!made.widget) {
        m_empty->setVisible(true);
        return;
    }
    m_page = made.page;
    m_pageWidget = made.widget;
    m_area->layout()->addWidget(made.widget);
    ++m_builds;
}
