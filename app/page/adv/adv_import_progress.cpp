// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_import_progress.h"

#include "generated/l10n.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/frame_keys.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/widgets/box_layouts.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the box that counts the rows of a running import and takes the wish to stop. showOver()
// puts it on a barrier layer over the window and lets it watch that window's size; the importer
// then calls setDone() as rows go out and finish() at the end, as the box does not close by
// itself. Cancel interrupts nothing: it sets a flag that the importer has to read through
// stopAsked().
AdvImportProgress::AdvImportProgress(int total, QWidget *parent)
    : QWidget(parent)
    , m_total(total)
{
    setObjectName(QStringLiteral("AdvImportProgress"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(280, 150);
    auto *column = BoxLayout::column(this, {20, 16, 20, 16}, 10);
    auto *title = new QLabel(this);
    Tr::text(title, &S::execlImport);
    title->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(title, Theme::TextStyle::OverlayTitle);
    column->addWidget(title);
    m_bar = new QProgressBar(this);
    // At least 1, because a QProgressBar with the range 0 to 0 shows a busy animation instead of
    // an empty bar.
    m_bar->setRange(0, qMax(1, total));
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(8);
    column->addWidget(m_bar);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("importCount"));
    m_count->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_count, Theme::TextStyle::Overlay);
    column->addWidget(m_count);
    m_cancel = new QPushButton(this);
    Tr::text(m_cancel, &S::cancel);
    m_cancel->setObjectName(QStringLiteral("importCancel"));
    m_cancel->setCursor(Qt::PointingHandCursor);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // The flag is not reset, so stopRequested() goes out at most once per box.
        if (m_stop)
            return;
        m_stop = true;
        m_cancel->setEnabled(false);
        Q_EMIT stopRequested();
    });
    column->addWidget(m_cancel, 0, Qt::AlignHCenter);
    // Last, as it needs both the bar and the count label.
    setDone(0);
}

AdvImportProgress *AdvImportProgress::showOver(QWidget *context, int total)
{
    // Without a window the box stays hidden and has no parent; the caller still gets it and
    // finish() must delete it.
    auto *box = new AdvImportProgress(total);
    QWidget *window = Tools::toastWindow(context);
    if (!window)
        return box;
    // Not an entry of the toast slot, which the next toast would empty.
    auto *layer = new OverlayBarrier(box, window);
    layer->setObjectName(QStringLiteral("AdvImportLayer"));
    layer->setGeometry(window->rect());
    // The box, not the layer, filters the window's events; Qt drops the filter when the box is
    // destroyed.
    window->installEventFilter(box);
    layer->show();
    layer->raise();
    return box;
}

void AdvImportProgress::finish()
{
    // Deleting the layer takes the box with it as its child. Hiding comes first because
    // deleteLater() waits for the event loop.
    if (auto *layer = qobject_cast<OverlayBarrier *>(parentWidget())) {
        layer->hide();
        layer->deleteLater();
    } else {
        hide();
        deleteLater();
    }
}

bool AdvImportProgress::eventFilter(QObject *watched, QEvent *event)
{
    // The layer covers the whole window as it changes size.
    if (event->type() == QEvent::Resize && parentWidget() && watched == parentWidget()->parentWidget())
        parentWidget()->setGeometry(static_cast<QWidget *>(watched)->rect());
    // The resize is passed on, so the window still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void AdvImportProgress::setDone(int done)
{
    m_done = done;
    // The bar is held within its range, while the text shows the number as given.
    m_bar->setValue(qBound(0, done, m_bar->maximum()));
    m_count->setText(countText());
}

QString AdvImportProgress::countText() const
{
    return QStringLiteral("%1/%2").arg(m_done).arg(m_total);
}

void AdvImportProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The widget has a translucent background, so this panel is its whole backdrop.
    painter.setBrush(Theme::DarkPanel); // the rows beneath do not show through its texts
    painter.drawRoundedRect(rect(), 10, 10);
}
