// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "facebook_last_post_page.h"

#include "api/browser_ext_jobs.h"
#include "api/bus_api_facebook.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/tool_buttons.h"
#include "model/browser_model.h"
#include "page/routes/page_route.h"
#include "service/launcher/browser_ext_device.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char32_t LastPostCopyGlyph = 0xF0C5;    // "copy"
constexpr char32_t LastPostRefreshGlyph = 0xF021; // "arrows-rotate"
constexpr char32_t LastPostPublicGlyph = 0xF0C0;  // "users"
constexpr char32_t LastPostSyncGlyph = 0xF0EC;    // "exchange"
constexpr qint64 LastPostOpenCache = 600;
constexpr qint64 LastPostRefreshCache = 8;

enum LastPostColumn { LastPostId, LastPostNick, LastPostKind, LastPostCaption, LastPostLink, LastPostTime, LastPostColumns };

bool lastPostPublic(const PostsModel &post)
{
    const std::optional<BrowserModel> device = Boxes::browsers().find(post.browserId);
    return device && device->pubPage;
}

QString lastPostNick(const PostsModel &post)
{
    const std::optional<BrowserModel> device = Boxes::browsers().find(post.browserId);
    if (!device)
        return QString::number(post.browserId);
    return device->nick.isEmpty() ? device->name : device->nick;
}

} // namespace

BrowserFacebookLastPostPage::BrowserFacebookLastPostPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BrowserFacebookLastPostPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    auto *bar = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    bar->addWidget(m_title);
    bar->addStretch();
    m_publicPages = ToolButtons::titleBar(QString(), LastPostPublicGlyph, this);
    m_publicPages->setObjectName(QStringLiteral("selectPublicPages"));
    m_sync = ToolButtons::titleBar(QString(), LastPostSyncGlyph, this);
    m_sync->setObjectName(QStringLiteral("syncPosts"));
    m_refresh = ToolButtons::titleBar(QString(), LastPostRefreshGlyph, this);
    m_refresh->setObjectName(QStringLiteral("refreshPosts"));
    m_copy = ToolButtons::titleBar(QString(), LastPostCopyGlyph, this);
    m_copy->setObjectName(QStringLiteral("copyPosts"));
    bar->addWidget(m_publicPages);
    bar->addWidget(m_sync);
    bar->addWidget(m_refresh);
    bar->addWidget(m_copy);
    column->addLayout(bar);

    m_table = new QTableWidget(0, LastPostColumns, this);
    m_table->setObjectName(QStringLiteral("postTable"));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(LastPostCaption, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(LastPostLink, QHeaderView::Stretch);
    m_table->setColumnWidth(LastPostId, 90);
    m_table->setColumnWidth(LastPostNick, 150);
    m_table->horizontalHeader()->setSectionResizeMode(LastPostKind, QHeaderView::ResizeToContents);
    m_table->setColumnWidth(LastPostTime, 160);
    column->addWidget(m_table, 1);

    connect(m_publicPages, &QToolButton::clicked, this, &BrowserFacebookLastPostPage::selectPublicPages);
    connect(m_sync, &QToolButton::clicked, this, [this] { sync(); });
    connect(m_refresh, &QToolButton::clicked, this, [this] { load(LastPostRefreshCache); });
    connect(m_copy, &QToolButton::clicked, this, &BrowserFacebookLastPostPage::confirm);
    retranslate();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this,
            &BrowserFacebookLastPostPage::retranslate);

    const QPointer<BrowserFacebookLastPostPage> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->load(LastPostOpenCache);
    });
}

QCoro::Task<> BrowserFacebookLastPostPage::load(qint64 cacheAge)
{
    const QPointer<BrowserFacebookLastPostPage> self(this);
    const ApiValue<QList<PostsModel>> answer = co_await BusApi::apiFacebookPosts(cacheAge);
    if (!self)
        co_return;
    if (!answer.ok) {
        Tools::showFailToast(answer.msg, {.context = this});
        co_return;
    }
    // One post per account: the first the back-end lists for it.
    QSet<qint64> seen;
    m_posts.clear();
    for (const PostsModel &post : answer.value)
        if (!seen.contains(post.browserId)) {
            seen.insert(post.browserId);
            m_posts << post;
        }
    m_loaded = true;
    redraw();
    Q_EMIT postsLoaded();
}

QCoro::Task<> BrowserFacebookLastPostPage::sync()
{
    const QPointer<BrowserFacebookLastPostPage> self(this);
    Tools::showLoading({.context = this});
    int queued = 0;
    int refused = 0;
    for (const qint64 id : Settings::browserIds.get()) {
        const std::optional<BrowserModel> device = Boxes::browsers().find(id);
        if (!device || device->target != BrowserExt::Facebook)
            continue;
        const ApiResult got = co_await BrowserExt::syncFBPost(*device);
        ++(got.ok ? queued : refused);
    }
    Tools::dismissLoading();
    if (!self)
        co_return;
    // A refused device is told, never folded into "Success".
    if (refused == 0)
        Tools::showOkToast(S::success(), {.context = self});
    else
        Tools::showWarnToast(S::batchResult(queued, refused), {.context = self});
}

void BrowserFacebookLastPostPage::redraw()
{
    m_table->setRowCount(int(m_posts.size()));
    for (int row = 0; row < m_posts.size(); ++row) {
        const PostsModel &post = m_posts.at(row);
        auto *id = new QTableWidgetItem(QString::number(post.id));
        id->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        id->setCheckState(Qt::Unchecked);
        m_table->setItem(row, LastPostId, id);
        m_table->setItem(row, LastPostNick, new QTableWidgetItem(lastPostNick(post)));
        m_table->setItem(row, LastPostKind, new QTableWidgetItem(lastPostPublic(post) ? S::publicPage() : S::personPage()));
        m_table->setItem(row, LastPostCaption, new QTableWidgetItem(post.caption));
        m_table->setItem(row, LastPostLink, new QTableWidgetItem(post.resource));
        m_table->setItem(row, LastPostTime, new QTableWidgetItem(Tools::timestampToStr(post.createAt)));
    }
}

void BrowserFacebookLastPostPage::retranslate()
{
    m_title->setText(S::fbLastPost());
    m_publicPages->setText(S::selPubPage());
    m_sync->setText(S::sync());
    m_refresh->setText(S::settingFresh());
    m_copy->setText(S::copy());
    m_table->setHorizontalHeaderLabels({QStringLiteral("ID"), S::nickname(), S::publicPage() + QStringLiteral(" / ")
                                            + S::personPage(), S::caption(), S::url(), S::time()});
    for (int row = 0; row < m_posts.size(); ++row)
        if (QTableWidgetItem *kind = m_table->item(row, LastPostKind))
            kind->setText(lastPostPublic(m_posts.at(row)) ? S::publicPage() : S::personPage());
}

void BrowserFacebookLastPostPage::setTicked(int row, bool on)
{
    if (QTableWidgetItem *item = m_table->item(row, LastPostId))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void BrowserFacebookLastPostPage::selectPublicPages()
{
    for (int row = 0; row < m_posts.size(); ++row)
        setTicked(row, lastPostPublic(m_posts.at(row)));
}

QStringList BrowserFacebookLastPostPage::tickedAddresses() const
{
    QStringList out;
    for (int row = 0; row < m_posts.size(); ++row)
        if (const QTableWidgetItem *item = m_table->item(row, LastPostId); item && item->checkState() == Qt::Checked)
            out << m_posts.at(row).resource;
    return out;
}

void BrowserFacebookLastPostPage::confirm()
{
    Tools::closePageRoute(this, tickedAddresses());
}
