// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "facebook_last_post_page.h"

#include "api/browser_ext_jobs.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "model/browser_model.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "service/launcher/browser_ext_device.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int LastPostOpenCache = 600;
constexpr int LastPostRefreshCache = 8;
constexpr int LastPostPageCache = 1200;

using Row = LastPostRow;

std::optional<BrowserModel> deviceOf(const Row &row)
{
    return Boxes::browsers().find(row.post.browserId);
}

bool lastPostPublic(const Row &row)
{
    const std::optional<BrowserModel> device = deviceOf(row);
    return device && device->pubPage;
}

// The device's nickname as a button to the device's page; a device that is not stored shows an
// empty button that still leads there.
Column<Row> accountColumn()
{
    Column<Row> column{.label = &S::account,
                       .value = [](const Row &r) {
                           const std::optional<BrowserModel> device = deviceOf(r);
                           return QVariant(device ? device->nick : QString());
                       },
                       .kind = CellKind::Link,
                       .width = ColumnWidth::fixedAt(150)};
    column.open = [](const Row &r) { Navigation::go(QStringLiteral("/browser/%1").arg(r.post.browserId)); };
    return column;
}

// A link mark that opens the post (only a web address opens).
Column<Row> shareLinkColumn()
{
    Column<Row> column{.label = &S::shareLink,
                       .value = [](const Row &) { return QVariant(QString()); },
                       .kind = CellKind::Link,
                       .width = ColumnWidth::fixedAt(100)};
    column.look = [](const Row &r, int role) -> QVariant {
        if (role == Qt::ToolTipRole)
            return r.post.resource;
        if (role == Qt::DecorationRole)
            return Icons::faIcon(Icons::Fa::Link, 14, Theme::Primary);
        return {};
    };
    column.open = [](const Row &r) { Tools::launchWebURL(r.post.resource); };
    return column;
}

// The post's text on the free width; the whole text is its tool tip.
Column<Row> captionColumn()
{
    Column<Row> column = Cols::text<Row>(&S::lastPostTime, [](const Row &r) { return r.post.caption; });
    column.look = [](const Row &r, int role) { return role == Qt::ToolTipRole ? QVariant(r.post.caption) : QVariant(); };
    return column;
}

QList<Column<Row>> lastPostColumns()
{
    return {Cols::id<Row>([](const Row &r) { return r.post.id; }),
            accountColumn(),
            Cols::text<Row>(&S::type, [](const Row &r) { return lastPostPublic(r) ? S::publicPage() : S::personPage(); }),
            captionColumn(),
            shareLinkColumn(),
            Cols::time<Row>(&S::createAt, [](const Row &r) { return r.post.createAt; }, 180)};
}

// The posts of a page as the list takes them.
QCoro::Task<PageAnswer<Row>> fetchLastPosts(int page, int pageSize, int sec)
{
    LastPosts::Page got = co_await LastPosts::fetch(page, pageSize, sec);
    co_return PageAnswer<Row>{got.ok, got.msg, std::move(got.rows), got.total};
}

} // namespace

BrowserFacebookLastPostPage::BrowserFacebookLastPostPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BrowserFacebookLastPostPage"));
    auto *column = BoxLayout::column(this, {});

    ListPage<Row>::Spec spec;
    spec.title = &S::fbLastPost;
    spec.fetch = fetchLastPosts;
    spec.columns = lastPostColumns();
    spec.actions = {ListAction{&S::selPubPage, Icons::Fa::Users, [this] { selectPublicPages(); }},
                    ListAction{&S::sync, Icons::Fa::RightLeft, [this] { sync(); }},
                    ListAction{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(LastPostRefreshCache); }},
                    ListAction{&S::copy, Icons::Fa::Copy, [this] { confirm(); }}};
    m_list = new ListPage<Row>(std::move(spec), this);
    column->addWidget(m_list);
    const char *names[] = {"selectPublicPages", "syncPosts", "refreshPosts", "copyPosts"};
    for (int i = 0; i < 4; ++i)
        if (QToolButton *button = m_list->actionButtons().value(i))
            button->setObjectName(QLatin1String(names[i]));
    m_list->table()->setObjectName(QStringLiteral("postTable"));

    PageInterface<Row> &state = m_list->state();
    state.pageSize = PageRows;
    state.setRedraw([this] { redraw(); });
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        load(LastPostPageCache);
    });

    const QPointer<BrowserFacebookLastPostPage> self(this);
    QTimer::singleShot(300, this, [self] {
        if (self)
            self->load(LastPostOpenCache);
    });
}

QCoro::Task<> BrowserFacebookLastPostPage::load(qint64 cacheAge)
{
    co_await m_list->state().loadData(int(cacheAge));
}

void BrowserFacebookLastPostPage::redraw()
{
    PageInterface<Row> &state = m_list->state();
    m_list->model()->reload();
    m_list->pager()->setPaging(state.page, state.pageCount, state.total);
    m_loaded = true;
    Q_EMIT postsLoaded();
}

QList<PostsModel> BrowserFacebookLastPostPage::posts() const
{
    QList<PostsModel> out;
    for (const Row &row : std::as_const(m_list->state().items))
        out << row.post;
    return out;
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

void BrowserFacebookLastPostPage::setTicked(int row, bool on)
{
    if (row >= 0 && row < m_list->state().items.size())
        m_list->model()->setRowSelected(row, on);
}

void BrowserFacebookLastPostPage::selectPublicPages()
{
    const QList<Row> &rows = m_list->state().items;
    for (int row = 0; row < rows.size(); ++row)
        if (lastPostPublic(rows.at(row)))
            m_list->model()->setRowSelected(row, true);
}

QStringList BrowserFacebookLastPostPage::tickedAddresses() const
{
    QStringList out;
    for (const Row &row : std::as_const(m_list->state().items))
        if (row.selected)
            out << row.post.resource;
    return out;
}

void BrowserFacebookLastPostPage::confirm()
{
    Tools::closePageRoute(this, tickedAddresses());
}
