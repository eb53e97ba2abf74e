// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "popup_dialog.h"

#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Space kept free around the panel when the window is smaller than the panel's limits.
constexpr int WindowMargin = 20;

class Panel : public QWidget
{
public:
    explicit Panel(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground, false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::Surface);
        painter.drawRoundedRect(rect(), 5, 5);
    }
    // Clicks on the panel stay in the dialog.
    void mousePressEvent(QMouseEvent *) override { }
};

} // namespace

PopupDialog *PopupDialog::open(QWidget *context, QWidget *content, QSize maxSize, Size size)
{
    QWidget *window = context ? context->window() : nullptr;
    if (!window) {
        delete content;
        return nullptr;
    }
    auto *dialog = new PopupDialog(window, content, maxSize, size);
    dialog->show();
    dialog->raise();
    dialog->setFocus();
    return dialog;
}

PopupDialog *PopupDialog::of(const QWidget *inside)
{
    for (QObject *o = inside ? inside->parent() : nullptr; o; o = o->parent())
        if (auto *dialog = qobject_cast<PopupDialog *>(o))
            return dialog;
    return nullptr;
}

void PopupDialog::closeAll()
{
    QList<QPointer<PopupDialog>> open;
    for (QWidget *window : QApplication::topLevelWidgets())
        for (PopupDialog *dialog : window->findChildren<PopupDialog *>())
            if (!dialog->m_outlivesSession)
                open << dialog;
    // Closing one may close others (a picker over a panel): each is checked as it comes.
    for (const QPointer<PopupDialog> &dialog : std::as_const(open))
        if (dialog)
            dialog->closeDialog();
}

PopupDialog::PopupDialog(QWidget *window, QWidget *content, QSize maxSize, Size size)
    : QWidget(window)
    , m_panel(new Panel(this))
    , m_content(content)
    , m_max(maxSize)
    , m_size(size)
{
    setObjectName(QStringLiteral("PopupDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = BoxLayout::column(m_panel, {10, 10, 10, 10});
    layout->addWidget(content);
    window->installEventFilter(this);
    place();
}

PopupDialog::~PopupDialog()
{
    // Closed with its window: whoever waits for the dialog is told too.
    if (!m_closed) {
        m_closed = true;
        Q_EMIT dialogClosed();
    }
}

QCoro::Task<> PopupDialog::closed()
{
    if (m_closed)
        co_return;
    co_await qCoro(this, &PopupDialog::dialogClosed);
}

void PopupDialog::closeDialog()
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    Q_EMIT dialogClosed();
    deleteLater();
}

void PopupDialog::place()
{
    QWidget *window = parentWidget();
    setGeometry(window->rect());
    const QSize room = window->size() - QSize(2 * WindowMargin, 2 * WindowMargin);
    QSize wanted = m_size == Size::Fill ? m_max : m_panel->sizeHint().boundedTo(m_max);
    if (m_size == Size::Content)
        wanted = wanted.expandedTo(m_panel->minimumSizeHint().boundedTo(m_max));
    const QSize panel = wanted.boundedTo(room.expandedTo(QSize(100, 80)));
    m_panel->setGeometry(QRect(QPoint((width() - panel.width()) / 2, (height() - panel.height()) / 2), panel));
}

bool PopupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void PopupDialog::mousePressEvent(QMouseEvent *)
{
    // Only clicks outside the panel reach the layer.
    closeDialog();
}

void PopupDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        closeDialog();
    else
        QWidget::keyPressEvent(event);
}

void PopupDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::DialogScrim);
}
