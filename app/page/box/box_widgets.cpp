// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_widgets.h"

#include "generated/l10n.h"
#include "kit/widgets/empty_state.h"
#include "kit/dialogs/popup_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

Badge::Badge(const QString &text, QColor fill, int diameter, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_fill(fill)
    , m_ink(Qt::black)
{
    setFixedSize(diameter, diameter);
}

void Badge::setFill(QColor fill)
{
    m_fill = fill;
    update();
}

void Badge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fill);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    QFont font = p.font();
    font.setPixelSize(std::max(9, height() / 2));
    p.setFont(font);
    p.setPen(m_ink);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

ChipButton::ChipButton(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
    , m_fill(QColor(0x44, 0x8A, 0xFF))
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
}

void ChipButton::setFill(QColor fill)
{
    m_fill = fill;
    update();
}

QSize ChipButton::sizeHint() const
{
    const int w = fontMetrics().horizontalAdvance(text()) + 20;
    return {std::max(34, w), 26};
}

void ChipButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isDown() ? m_fill.darker(120) : m_fill);
    p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 5, 5);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text());
}

namespace BoxTextInput {

QCoro::Task<std::optional<QString>> ask(QWidget *context, QString title, QString initial)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *heading = new QLabel(title, content);
    heading->setObjectName(QStringLiteral("PageTitle"));
    auto *field = new QLineEdit(initial, content);
    field->setMinimumWidth(320);
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(S::cancel(), content);
    auto *submit = new QPushButton(S::submit(), content);
    submit->setObjectName(QStringLiteral("Primary"));
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(submit);
    layout->addWidget(heading);
    layout->addWidget(field);
    layout->addLayout(buttons);
    PopupDialog *dialog = PopupDialog::open(context, content, QSize(420, 200));
    auto answer = std::make_shared<std::optional<QString>>();
    QObject::connect(cancel, &QPushButton::clicked, dialog, &PopupDialog::closeDialog);
    QObject::connect(submit, &QPushButton::clicked, dialog, [dialog, field, answer] {
        *answer = field->text();
        dialog->closeDialog();
    });
    QObject::connect(field, &QLineEdit::returnPressed, submit, &QPushButton::click);
    field->setFocus();
    co_await dialog->closed();
    co_return *answer;
}

} // namespace BoxTextInput

namespace BoxEmpty {
namespace {

// Keeps the empty state at the viewport's size and shown only while the list is empty.
class Follower : public QObject
{
public:
    Follower(QListWidget *list)
        : QObject(list)
        , m_list(list)
        , m_empty(new EmptyState(list->viewport()))
    {
        list->viewport()->installEventFilter(this);
        QAbstractItemModel *model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &Follower::update);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &Follower::update);
        connect(model, &QAbstractItemModel::modelReset, this, &Follower::update);
        update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_empty && watched == m_empty->parent() && event->type() == QEvent::Resize)
            m_empty->setGeometry(m_list->viewport()->rect());
        return QObject::eventFilter(watched, event);
    }

private:
    void update()
    {
        if (!m_empty) // the list is going: its viewport went before its rows
            return;
        m_empty->setGeometry(m_list->viewport()->rect());
        m_empty->setVisible(m_list->count() == 0);
    }

    QListWidget *m_list;
    QPointer<EmptyState> m_empty;
};

} // namespace

void follow(QListWidget *list)
{
    new Follower(list);
}

} // namespace BoxEmpty
