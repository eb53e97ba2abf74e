// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_widgets.h"

#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/empty_state.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Badge::Badge(const QString &text, QColor fill, int diameter, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_fill(fill)
    , m_ink(Theme::Plain)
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
    font.setPixelSize(std::max(Theme::Px::LeastBadge, height() / 2));
    p.setFont(font);
    p.setPen(m_ink);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

ChipButton::ChipButton(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
    , m_fill(Theme::ChipFill)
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
    p.setPen(Theme::OnDark);
    p.drawText(rect(), Qt::AlignCenter, text());
}

PreviewBar::PreviewBar(QString name, QString box, QString position, QWidget *parent)
    : QWidget(parent)
    , m_name(std::move(name))
    , m_box(std::move(box))
    , m_position(std::move(position))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString PreviewBar::text() const
{
    return m_name + QLatin1Char(' ') + m_box + QLatin1Char(' ') + m_position;
}

QSize PreviewBar::sizeHint() const
{
    return {200, 26};
}

void PreviewBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    p.fillRect(r, Theme::DarkFill);
    const QFontMetrics fm(font());
    const int badge = r.height() - 6;
    const QRect disc(r.right() - 3 - badge + 1, r.top() + 3, badge, badge);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::Primary);
    p.drawEllipse(disc);
    p.setPen(Theme::OnDark);
    p.drawText(disc, Qt::AlignCenter, m_position);
    // The container's own names, drawn as plain text and cut to the room left.
    const QRect texts(r.left() + 6, r.top(), std::max(0, disc.left() - 6 - r.left() - 6), r.height());
    p.drawText(texts, Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(m_name + QStringLiteral("  ") + m_box, Qt::ElideRight, texts.width()));
}

namespace BoxTextInput {

QCoro::Task<std::optional<QString>> ask(QWidget *context, Tr::Make title, QString initial)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *heading = new QLabel(content);
    Tr::text(heading, std::move(title));
    heading->setObjectName(QStringLiteral("PageTitle"));
    auto *field = new QLineEdit(initial, content);
    field->setMinimumWidth(320);
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(content);
    Tr::text(cancel, &S::cancel);
    auto *submit = new QPushButton(content);
    Tr::text(submit, &S::submit);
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
    Follower(QAbstractItemView *list)
        : QObject(list)
        , m_list(list)
        , m_empty(new EmptyState(list->viewport()))
    {
        // The box column is narrow: the text takes a second line where one is too short for it.
        if (auto *text = m_empty->findChild<QLabel *>(QStringLiteral("EmptyText")))
            text->setWordWrap(true);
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
        m_empty->setVisible(m_list->model()->rowCount() == 0);
    }

    QAbstractItemView *m_list;
    QPointer<EmptyState> m_empty;
};

} // namespace

void follow(QAbstractItemView *list)
{
    new Follower(list);
}

} // namespace BoxEmpty

void BoxRowsModel::setRows(QList<Row> rows)
{
    bool sameAddresses = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameAddresses && i < rows.size(); ++i)
        sameAddresses = rows.at(i).address == m_rows.at(i).address;
    if (!sameAddresses) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == m_rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

int BoxRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BoxRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case AddressRole:
        return row.address;
    case OnlineRole:
        return row.online;
    case ChosenRole:
        return row.chosen;
    default:
        return {};
    }
}

BoxRowDelegate::BoxRowDelegate(std::function<void(const QString &)> remove, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_remove(std::move(remove))
{
}

QRect BoxRowDelegate::removeRect(const QStyleOptionViewItem &option) const
{
    if (!m_remove)
        return {};
    const int width = QFontMetrics(option.font).horizontalAdvance(S::delete_()) + 16;
    return QRect(option.rect.right() - 8 - width + 1, option.rect.center().y() - 12, width, 24);
}

QSize BoxRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), RowHeight};
}

namespace {

constexpr int BoxRowServerGlyph = 14;

} // namespace

void BoxRowDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const bool up = index.data(BoxRowsModel::OnlineRole).toBool();
    const bool chosen = index.data(BoxRowsModel::ChosenRole).toBool();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The chosen box: on the primary colour, with white texts.
    if (chosen)
        p->fillRect(r, Theme::Primary);
    const int cy = r.center().y();
    // The server glyph: green while the box answers, in the row's own ink otherwise.
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    const QColor ink = up ? Theme::Online : chosen ? Theme::OnDark : Theme::Icon;
    const QPixmap server = Icons::faIcon(Icons::Fa::Server, BoxRowServerGlyph, ink)
                               .pixmap(QSize(BoxRowServerGlyph, BoxRowServerGlyph), ratio);
    p->drawPixmap(r.left() + 9, cy - BoxRowServerGlyph / 2, server);

    const QRect remove = removeRect(option);
    const QFontMetrics fm(option.font);
    const QString state = up ? S::online() : S::disonline();
    const int stateRight = (remove.isNull() ? r.right() - 8 : remove.left() - 8);
    const int stateWidth = fm.horizontalAdvance(state);
    p->setFont(option.font);
    p->setPen(chosen ? Theme::OnDark : Theme::Muted);
    p->drawText(QRect(stateRight - stateWidth, r.top(), stateWidth, r.height()), Qt::AlignVCenter | Qt::AlignRight, state);
    const int left = r.left() + 30;
    const int room = std::max(0, stateRight - stateWidth - 8 - left);
    p->setPen(chosen ? Theme::OnDark : Theme::Ink);
    p->drawText(QRect(left, r.top(), room, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                fm.elidedText(index.data(BoxRowsModel::AddressRole).toString(), Qt::ElideMiddle, room));
    if (!remove.isNull()) {
        p->setPen(Theme::Danger);
        p->drawText(remove, Qt::AlignCenter, S::delete_());
    }
    p->setPen(Theme::Line);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->restore();
}

bool BoxRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (!m_remove || event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !removeRect(option).contains(mouse->position().toPoint()))
        return false;
    // After the press has been handled: the removal lists the boxes again.
    QTimer::singleShot(0, this, [remove = m_remove, address = index.data(BoxRowsModel::AddressRole).toString()] {
        remove(address);
    });
    return true;
}
