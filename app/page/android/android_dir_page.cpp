// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_dir_page.h"

#include "android_ext.h"
#include "android_views.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace AndroidViews;

namespace {

constexpr int DirMargin = 12;
constexpr int DirIcon = 22;
constexpr int DirButton = 28; // a button's square: its 17-px glyph with the tool button's room
constexpr int DirFolderHeight = 48;
constexpr int DirFileHeight = 56;

QString actionTip(AndroidDirDelegate::Action action)
{
    switch (action) {
    case AndroidDirDelegate::Action::Install:
        return S::installApp();
    case AndroidDirDelegate::Action::Download:
        return S::downloadFile();
    case AndroidDirDelegate::Action::Delete:
        break;
    }
    return S::delete_();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// AndroidDirModel

void AndroidDirModel::setEntries(QList<AndroidDirEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int AndroidDirModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant AndroidDirModel::data(const QModelIndex &index, int role) const
{
    const AndroidDirEntry *entry = at(index.row());
    if (!index.isValid() || !entry)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entry->name();
    case PathRole:
        return entry->path;
    case FolderRole:
        return entry->folder;
    case InfoRole:
        return entry->folder ? QString() : entry->info;
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------------------------
// AndroidDirDelegate

QList<AndroidDirDelegate::Button> AndroidDirDelegate::buttons(const AndroidDirEntry &entry, const QRect &row)
{
    QList<Action> actions;
    if (!entry.folder) {
        if (entry.installable())
            actions << Action::Install;
        actions << Action::Download;
    }
    actions << Action::Delete;
    QList<Button> out;
    int x = row.right() - DirMargin - int(actions.size()) * DirButton + 1;
    const int top = row.center().y() - DirButton / 2;
    for (Action action : actions) {
        out << Button{action, QRect(x, top, DirButton, DirButton)};
        x += DirButton;
    }
    return out;
}

QSize AndroidDirDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {option.rect.width(), index.data(AndroidDirModel::FolderRole).toBool() ? DirFolderHeight : DirFileHeight};
}

void AndroidDirDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const AndroidDirModel *>(index.model());
    const AndroidDirEntry *entry = model ? model->at(index.row()) : nullptr;
    if (!entry)
        return;
    const QRect r = option.rect;
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    p->save();
    p->setRenderHint(QPainter::TextAntialiasing);
    const QPixmap icon = Icons::glyphPixmap(Icons::fontAwesome(DirIcon),
                                            entry->folder ? Icons::Fa::FolderOpen : Icons::Fa::File, DirIcon,
                                            entry->folder ? Theme::Primary : Theme::Icon, ratio);
    p->drawPixmap(r.left() + DirMargin, r.center().y() - DirIcon / 2, icon);

    const QList<Button> shown = buttons(*entry, r);
    const int left = r.left() + DirMargin + DirIcon + 8;
    const int right = shown.first().rect.left() - 6;
    // The phone's names and details are drawn as plain text, markup and all.
    const QFontMetrics fm(option.font);
    p->setFont(option.font);
    p->setPen(Theme::Ink);
    if (entry->folder) {
        p->drawText(QRect(left, r.top(), std::max(0, right - left), r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                    fm.elidedText(entry->name(), Qt::ElideMiddle, std::max(0, right - left)));
    } else {
        const int nameY = r.center().y() - 4;
        p->drawText(left, nameY, fm.elidedText(entry->name(), Qt::ElideMiddle, std::max(0, right - left)));
        p->setPen(Theme::Muted);
        p->drawText(left, nameY + fm.height() + 4, fm.elidedText(entry->info, Qt::ElideRight, std::max(0, right - left)));
    }
    for (const Button &button : shown) {
        const int size = 17;
        const QColor colour = button.action == Action::Delete ? Theme::Danger : Theme::Primary;
        const char32_t glyph = button.action == Action::Install    ? Icons::Fa::Cube
                               : button.action == Action::Download ? Icons::Fa::Download
                                                                   : Icons::Fa::Trash;
        p->drawPixmap(button.rect.left() + (DirButton - size) / 2, button.rect.top() + (DirButton - size) / 2,
                      Icons::faIcon(glyph, size, colour).pixmap(QSize(size, size), ratio));
    }
    p->setPen(Theme::Line);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->restore();
}

bool AndroidDirDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    const auto *dir = qobject_cast<const AndroidDirModel *>(model);
    const AndroidDirEntry *entry = dir ? dir->at(index.row()) : nullptr;
    if (!entry || event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    for (const Button &button : buttons(*entry, option.rect)) {
        if (button.rect.contains(mouse->position().toPoint())) {
            m_pressed = index;
            // After the press has been handled: what it starts may list the folder again.
            QTimer::singleShot(0, this, [this, copy = *entry, action = button.action] { Q_EMIT triggered(copy, action); });
            return true;
        }
    }
    return false;
}

bool AndroidDirDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    const auto *dir = qobject_cast<const AndroidDirModel *>(index.model());
    const AndroidDirEntry *entry = dir ? dir->at(index.row()) : nullptr;
    if (entry && event->type() == QEvent::ToolTip) {
        for (const Button &button : buttons(*entry, option.rect)) {
            if (button.rect.contains(event->pos())) {
                QToolTip::showText(event->globalPos(), actionTip(button.action), view->viewport(), button.rect);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

bool AndroidDirDelegate::takePressed(const QModelIndex &index)
{
    const bool taken = m_pressed.isValid() && m_pressed == index;
    m_pressed = QPersistentModelIndex();
    return taken;
}

// ---------------------------------------------------------------------------------------------
// AndroidDirPage

AndroidDirPage::AndroidDirPage(qint64 phoneId, QWidget *parent)
    : QWidget(parent)
    , m_state(new AndroidDirState(phoneId, this))
    , m_askSave([](QWidget *p, const QString &suggested) { return Ask::saveFile(p, {QString(), suggested}); })
    , m_askOpen([](QWidget *p, const QString &) { return Ask::openFile(p); })
{
    setObjectName(QStringLiteral("AndroidDirPage"));
    auto *column = BoxLayout::column(this, {}, 0);
    auto *title = new TitleBar(QString(), this);
    Tr::text(title->title(), &S::fileManager);
    Tr::text(title->addAction(QString(), Icons::Fa::Upload, [this] { upload(); }), &S::uploadCurrent);
    Tr::text(
        title->addAction(QString(), Icons::Fa::ArrowsRotate, [this] { m_state->list(m_state->current(), true, true); }),
        &S::settingFresh);
    column->addWidget(title);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(44);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_crumbs = new QWidget(scroll);
    m_crumbs->setObjectName(QStringLiteral("AndroidBreadcrumb"));
    m_crumbRow = BoxLayout::row(m_crumbs, {12, 0, 12, 0}, 2);
    scroll->setWidget(m_crumbs);
    column->addWidget(scroll);

    m_model = new AndroidDirModel(this);
    m_delegate = new AndroidDirDelegate(this);
    m_entries = new QListView(this);
    m_entries->setObjectName(QStringLiteral("AndroidDirEntries"));
    m_entries->setModel(m_model);
    m_entries->setItemDelegate(m_delegate);
    m_entries->setSelectionMode(QAbstractItemView::NoSelection);
    m_entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_entries->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_entries, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (m_delegate->takePressed(index) || !index.data(AndroidDirModel::FolderRole).toBool())
            return;
        // Later: the listing replaces the rows of the list being clicked.
        QTimer::singleShot(0, this, [this, path = index.data(AndroidDirModel::PathRole).toString()] { m_state->list(path); });
    });
    connect(m_delegate, &AndroidDirDelegate::triggered, this,
            [this](const AndroidDirEntry &entry, AndroidDirDelegate::Action action) {
                switch (action) {
                case AndroidDirDelegate::Action::Install:
                    install(entry);
                    return;
                case AndroidDirDelegate::Action::Download:
                    download(entry);
                    return;
                case AndroidDirDelegate::Action::Delete:
                    remove(entry);
                    return;
                }
            });
    column->addWidget(m_entries, 1);

    connect(m_state, &AndroidDirState::changed, this, [this] { rebuild(); });
    rebuild();
    // The root's crumb is a catalogue text; the others are the phone's folder names.
    Tr::onSwitch(this, [this] { drawCrumbs(); });
    QTimer::singleShot(300, this, [this] { m_state->list(AndroidDir::Root); });
}

void AndroidDirPage::rebuild()
{
    drawCrumbs();
    m_model->setEntries(m_state->entries().value_or(QList<AndroidDirEntry>()));
}

void AndroidDirPage::drawCrumbs()
{
    // deleteLater: a crumb's own click may be what rebuilds the bar.
    while (QLayoutItem *item = m_crumbRow->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const AndroidDir::Crumb &crumb : AndroidDir::breadcrumb(m_state->current())) {
        if (!crumb.label.isEmpty()) {
            auto *slash = new QLabel(QStringLiteral("/"), m_crumbs);
            m_crumbRow->addWidget(slash);
        }
        auto *button = new QToolButton(m_crumbs);
        button->setObjectName(QStringLiteral("Link"));
        button->setText(crumb.label.isEmpty() ? S::root() : crumb.label);
        const QString path = crumb.path;
        connect(button, &QToolButton::clicked, this, [this, path] { m_state->list(path); });
        m_crumbRow->addWidget(button);
    }
    m_crumbRow->addStretch();
}

QCoro::Task<> AndroidDirPage::download(AndroidDirEntry entry)
{
    QPointer<AndroidDirPage> self(this);
    const AskPath ask = m_askSave;
    const QString local = co_await ask(this, entry.name());
    if (!self || local.isEmpty())
        co_return;
    AndroidNotice{AndroidNotice::Info, S::downloadLast()}.show(this);
    const AndroidNotice notice = co_await m_state->download(entry, local);
    if (self)
        notice.show(self);
}

QCoro::Task<> AndroidDirPage::upload()
{
    const QString folder = m_state->current();
    QPointer<AndroidDirPage> self(this);
    const AskPath ask = m_askOpen;
    const QString local = co_await ask(this, QString());
    if (!self || local.isEmpty())
        co_return;
    const AndroidNotice notice = co_await m_state->upload(folder, local);
    if (self)
        notice.show(self);
}

QCoro::Task<> AndroidDirPage::remove(AndroidDirEntry entry)
{
    QPointer<AndroidDirPage> self(this);
    const AndroidNotice notice = co_await m_state->remove(entry);
    if (self)
        notice.show(self);
}

QCoro::Task<> AndroidDirPage::install(AndroidDirEntry entry)
{
    QPointer<AndroidDirPage> self(this);
    const AndroidNotice notice = co_await m_state->install(entry);
    if (!self)
        co_return;
    // The installation goes on on the phone by hand: the tell stands 3 s.
    if (notice.kind == AndroidNotice::Ok)
        Tools::showOkToast(notice.text, {.context = self, .toastDuration = std::chrono::seconds(3)});
    else
        notice.show(self);
}
