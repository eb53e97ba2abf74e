// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_dir_page.h"

#include "android_views.h"

#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AndroidViews;

AndroidDirPage::AndroidDirPage(qint64 phoneId, QWidget *parent)
    : QWidget(parent)
    , m_state(new AndroidDirState(phoneId, this))
    , m_askSave([](QWidget *p, const QString &suggested) { return Ask::saveFile(p, {QString(), suggested}); })
    , m_askOpen([](QWidget *p, const QString &) { return Ask::openFile(p); })
{
    setObjectName(QStringLiteral("AndroidDirPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *title = new TitleBar(S::fileManager(), this);
    title->addAction(S::uploadCurrent(), 0xF093, [this] { upload(); });
    title->addAction(S::settingFresh(), 0xF021, [this] { m_state->list(m_state->current(), true, true); });
    column->addWidget(title);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(44);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_crumbs = new QWidget(scroll);
    m_crumbs->setObjectName(QStringLiteral("AndroidBreadcrumb"));
    m_crumbRow = new QHBoxLayout(m_crumbs);
    m_crumbRow->setContentsMargins(12, 0, 12, 0);
    m_crumbRow->setSpacing(2);
    scroll->setWidget(m_crumbs);
    column->addWidget(scroll);

    m_entries = new QListWidget(this);
    m_entries->setObjectName(QStringLiteral("AndroidDirEntries"));
    m_entries->setSelectionMode(QAbstractItemView::NoSelection);
    connect(m_entries, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // Later: the listing rebuilds the list whose item is being clicked.
        if (item->data(Qt::UserRole + 1).toBool())
            QTimer::singleShot(0, this, [this, path = item->data(Qt::UserRole).toString()] { m_state->list(path); });
    });
    column->addWidget(m_entries, 1);

    connect(m_state, &AndroidDirState::changed, this, [this] { rebuild(); });
    rebuild();
    QTimer::singleShot(300, this, [this] { m_state->list(AndroidDir::Root); });
}

void AndroidDirPage::rebuild()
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

    m_entries->clear();
    for (const AndroidDirEntry &entry : m_state->entries().value_or(QList<AndroidDirEntry>())) {
        auto *item = new QListWidgetItem(m_entries);
        item->setData(Qt::UserRole, entry.path);
        item->setData(Qt::UserRole + 1, entry.folder);
        item->setSizeHint(QSize(400, entry.folder ? 48 : 56));
        m_entries->setItemWidget(item, row(entry));
    }
}

QWidget *AndroidDirPage::row(const AndroidDirEntry &entry)
{
    auto *w = new QWidget(m_entries);
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(12, 4, 12, 4);
    auto *icon = new QLabel(w);
    icon->setPixmap(
        Icons::faIcon(entry.folder ? 0xF07C : 0xF15B, 22, entry.folder ? Theme::Primary : Theme::Icon).pixmap(22, 22));
    layout->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *name = new QLabel(entry.name(), w);
    name->setTextFormat(Qt::PlainText);
    texts->addWidget(name);
    if (!entry.folder) {
        auto *info = new QLabel(entry.info, w);
        info->setTextFormat(Qt::PlainText);
        info->setObjectName(QStringLiteral("Muted"));
        texts->addWidget(info);
    }
    layout->addLayout(texts, 1);
    if (!entry.folder) {
        if (entry.installable())
            layout->addWidget(iconButton(0xF1B2, Theme::Primary, S::installApp(), w, [this, entry] { install(entry); }));
        layout->addWidget(iconButton(0xF019, Theme::Primary, S::downloadFile(), w, [this, entry] { download(entry); }));
    }
    layout->addWidget(iconButton(0xF1F8, Theme::Danger, S::delete_(), w, [this, entry] { remove(entry); }));
    return w;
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
    if (self)
        notice.show(self);
}
