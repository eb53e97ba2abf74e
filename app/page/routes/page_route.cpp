// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page_route.h"
#include "kit/widgets/box_layouts.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "navigator.h"
#include "route_back.h"

#include <QCoro/QCoroSignal>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace Tools {
namespace {

// The cover over a page: the back-arrow bar and the screen below it, kept at the page's size.
class PageCover : public QWidget
{
    Q_OBJECT
public:
    PageCover(QWidget *host, QWidget *screen)
        : QWidget(host)
        , m_host(host)
        , m_value(std::make_shared<QVariant>())
    {
        setObjectName(QStringLiteral("pageRoute"));
        setAttribute(Qt::WA_StyledBackground);
        setAutoFillBackground(true);
        auto *column = BoxLayout::column(this, {}, 0);

        QToolButton *back = addRouteBackBar(this, column, QStringLiteral("pageRouteBack"));
        column->addWidget(screen, 1);

        connect(back, &QToolButton::clicked, this, [this] { finish({}); });
        m_screenGone = connect(screen, &QObject::destroyed, this, [this] { finish({}); });
        host->installEventFilter(this);
        setGeometry(host->rect());
        raise();
        show();
        screen->setFocus();
    }
    // Its screen goes with it, nothing more to close; the screen is deleted by the base class's
    // destructor, when this object is no longer a cover, so its going is no longer heard.
    ~PageCover() override
    {
        m_closing = true;
        disconnect(m_screenGone);
    }

    std::shared_ptr<QVariant> value() const { return m_value; }

    void finish(const QVariant &value)
    {
        if (m_closing)
            return;
        m_closing = true;
        *m_value = value;
        hide();
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_host && event->type() == QEvent::Resize)
            setGeometry(m_host->rect());
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidget *m_host;
    std::shared_ptr<QVariant> m_value;
    bool m_closing = false;
    QMetaObject::Connection m_screenGone;
};

// Tells the awaiting caller, from a later turn of the event loop, that a cover has gone.
class RouteEnd : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void ended(const QVariant &value);
};

// The page a sub-screen covers: the navigator's page that holds from, else from's window.
QWidget *coveredPage(QWidget *from)
{
    for (QWidget *w = from; w; w = w->parentWidget())
        if (qobject_cast<Navigator *>(w->parentWidget()))
            return w;
    return from->window();
}

} // namespace

QCoro::Task<QVariant> defaultPageRoute(QWidget *from, QWidget *screen)
{
    if (!from) {
        delete screen;
        co_return QVariant();
    }
    auto end = std::make_unique<RouteEnd>();
    auto *cover = new PageCover(coveredPage(from), screen);
    RouteEnd *told = end.get();
    QObject::connect(cover, &QObject::destroyed, told, [told, value = cover->value()] {
        QTimer::singleShot(0, told, [told, value] { Q_EMIT told->ended(*value); });
    });
    co_return co_await qCoro(told, &RouteEnd::ended);
}

void closePageRoute(QWidget *screen, const QVariant &value)
{
    for (QWidget *w = screen; w; w = w->parentWidget())
        if (auto *cover = qobject_cast<PageCover *>(w)) {
            cover->finish(value);
            return;
        }
}

void closePageRoutes(QWidget *page)
{
    if (!page)
        return;
    for (PageCover *cover : page->findChildren<PageCover *>())
        cover->finish({});
}

} // namespace Tools

#include "page_route.moc"
