// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_list_page.h"

#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/list/delete_ticked.h"
#include "kit/list/list_fetch.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/tool_buttons.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "proxy_change_page.h"
#include "proxy_delay_check.h"
#include "proxy_import_page.h"
#include "proxy_list_state.h"
#include "util/box/box.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_key.h"
#include "util/text/tools_text.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace ProxyDelayBadge {

Tone toneOf(qint64 ms)
{
    if (ms <= 0)
        return Tone::Idle;
    if (ms <= 1000)
        return Tone::Fast;
    if (ms <= 2000)
        return Tone::Slow;
    return Tone::Bad;
}

} // namespace ProxyDelayBadge

namespace {

using Proxy = ProxyModel;
using ProxyDelayBadge::Tone;

QColor toneColor(Tone tone)
{
    switch (tone) {
    case Tone::Idle:
        return Theme::Subtle;
    case Tone::Fast:
        return Theme::Online;
    case Tone::Slow:
        return Theme::Warning;
    case Tone::Bad:
        return Theme::Danger;
    }
    return Theme::Muted;
}

// "<n>ms" in small white text on a rounded badge of the delay's colour.
QPixmap badge(qint64 ms, qreal ratio)
{
    QFont font;
    font.setPixelSize(Theme::Px::Chip);
    const QString text = QStringLiteral("%1ms").arg(ms);
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 12, metrics.height() + 4);
    QPixmap pixmap = PaintedMarks::clear(size, ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), size.height() / 2.0, size.height() / 2.0);
    painter.fillPath(path, toneColor(ProxyDelayBadge::toneOf(ms)));
    painter.setPen(Theme::OnDark);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pixmap;
}

QVariant delayOf(const Proxy &p)
{
    return Settings::box().get(Topic::proxyDelay(p.id));
}

QString groupName(qint64 id)
{
    if (id == 0)
        return {};
    const std::optional<ProxyGroupModel> group = Boxes::proxyGroups().find(id);
    return group ? group->name : QString();
}

QList<ProxyGroupModel> storedGroups()
{
    return Boxes::proxyGroups().all();
}

QList<Column<Proxy>> columns()
{
    using W = ColumnWidth;
    return {
        Cols::id(&Proxy::id),
        Cols::text(&S::name, &Proxy::name),
        Cols::text<Proxy>(&S::group, [](const Proxy &p) { return groupName(p.group); }),
        {.label = &S::delay,
         .value = [](const Proxy &p) { return delayOf(p); },
         .kind = CellKind::Icon,
         .width = W::fixedAt(160), // room for the heading "Delay (milliseconds)"
         .look = [](const Proxy &p, int role) -> QVariant {
             if (role != Qt::DecorationRole)
                 return {};
             const QVariant delay = delayOf(p);
             if (!delay.isValid())
                 return {};
             return badge(delay.toLongLong(), qApp ? qApp->devicePixelRatio() : 1.0);
         }},
        Cols::text<Proxy>(&S::cate, [](const Proxy &p) { return ProxyExt::getType(p.ptype); }, 120),
        Cols::time(&S::time, &Proxy::createAt),
    };
}

// The bulk import's link in the tool bar: where the bar runs short (the smallest window, a long
// language) its text is cut with an ellipsis, down to its icon alone, and the whole text is its
// tool tip, and the other controls keep their room.
class ElidedLink : public QPushButton
{
public:
    ElidedLink(const QIcon &icon, QWidget *parent)
        : QPushButton(icon, QString(), parent)
    {
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    }

    void setFullText(const QString &text)
    {
        m_full = text;
        updateGeometry();
        fit();
    }
    const QString &fullText() const { return m_full; }

    QSize sizeHint() const override { return withText(m_full); }
    // At the least its icon alone, the whole text in the tip.
    QSize minimumSizeHint() const override { return withText(QString()); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QPushButton::resizeEvent(event);
        fit();
    }
    void changeEvent(QEvent *event) override
    {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            fit();
    }

private:
    // The button's size with the given text in place of the one shown.
    QSize withText(const QString &text) const
    {
        QSize size = QPushButton::sizeHint();
        size.rwidth() += fontMetrics().horizontalAdvance(text) - fontMetrics().horizontalAdvance(QPushButton::text());
        return size;
    }
    void fit()
    {
        const int room = width() - (sizeHint().width() - fontMetrics().horizontalAdvance(m_full));
        const bool textFits = room >= fontMetrics().horizontalAdvance(QStringLiteral("\u2026"));
        const QString shown = textFits ? fontMetrics().elidedText(m_full, Qt::ElideRight, room) : QString();
        if (shown != QPushButton::text())
            QPushButton::setText(shown);
        setToolTip(shown == m_full ? QString() : PlainTip::of(m_full));
    }

    QString m_full;
};

} // namespace

std::shared_ptr<ProxyDelayCheck> ProxyListPage::sharedDelayCheck()
{
    static const std::shared_ptr<ProxyDelayCheck> check = std::make_shared<ProxyDelayCheck>();
    return check;
}

ProxyListPage::ProxyListPage(QWidget *parent, std::shared_ptr<ProxyDelayCheck> check)
    : SubScreenStack(parent)
    , m_delayCheck(check ? std::move(check) : sharedDelayCheck())
    , m_state(new ProxyListState(this))
{
    setObjectName(QStringLiteral("ProxyListPage"));
    ListPage<Proxy>::Spec spec;
    spec.title = &S::proxy;
    spec.columns = columns();
    ProxyListState *state = m_state;
    spec.fetch = [this, state](int page, int pageSize, int cacheAge) -> QCoro::Task<PageAnswer<Proxy>> {
        Tools::showLoading({.context = this});
        const ApiPage<Proxy> answer = co_await state->fetch(page, pageSize, cacheAge);
        Tools::dismissLoading();
        co_return ListFetch::answer(answer);
    };
    spec.actions = {
        {&S::groupManager, Icons::Fa::Sitemap, [] { Navigation::push(QStringLiteral("/center/allproxy/group")); }},
        {&S::groupChange, Icons::Fa::Tags, [this] { modifyGroup(); }},
        {&S::delayCheck, Icons::Fa::GaugeSimpleHigh, [this] { delayCheck(); }},
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::change, Icons::Fa::PenToSquare, [this] { change(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(3); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    m_list = new ListPage<Proxy>(std::move(spec), this);
    m_list->pager()->setOnRefresh({}); // Refresh stands in the tool bar
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        load();
    });
    ToolButtons::paintDanger(m_list->actionButtons().value(6));

    // The group filter and the bulk import sit in the tool bar beside the title.
    m_filterButton = new QToolButton(m_list);
    m_filterButton->setObjectName(QStringLiteral("groupFilter"));
    m_filterButton->setAutoRaise(true);
    Tr::toolTip(m_filterButton, &S::group);
    connect(m_filterButton, &QToolButton::clicked, this, [this] { showGroupMenu(); });
    m_list->addLeading(m_filterButton);
    auto *import = new ElidedLink(Icons::faIcon(Icons::Fa::Upload, 14, Theme::Primary), m_list);
    import->setObjectName(QStringLiteral("Link"));
    import->setFullText(S::importCommon());
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, import,
            [import] { import->setFullText(S::importCommon()); });
    connect(import, &QPushButton::clicked, this, [this] { openImport(); });
    m_list->addTrailing(import);
    // The import's text gives way first; only where the title still lacks room do the bar's
    // actions give way, from the last one, as every title row's do.
    m_filterButton->setSizePolicy(QSizePolicy::Fixed, m_filterButton->sizePolicy().verticalPolicy());
    updateFilterMark();

    // A badge redraws as soon as the delay check stores its proxy's delay.
    connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
        for (const QString &key : keys)
            if (key.startsWith(QLatin1String("proxy:"))) {
                m_list->state().redraw();
                return;
            }
    });

    addWidget(m_list);
    // The list changed through a screen pushed over it: a cached page would not show it.
    setReload([this] { load(CacheAge::OwnChange); });
    QTimer::singleShot(300, this, [this] { load(600); });
}

ProxyListPage::~ProxyListPage() = default;

qint64 ProxyListPage::groupFilter() const
{
    return m_state->group();
}

QCoro::Task<> ProxyListPage::load(int cacheSeconds)
{
    co_await m_list->state().loadData(cacheSeconds);
}

void ProxyListPage::setGroupFilter(qint64 groupId)
{
    m_state->setGroup(groupId);
    updateFilterMark();
    load();
}

void ProxyListPage::updateFilterMark()
{
    // A label glyph that carries a green dot while a group filter is set.
    const QIcon tag = Icons::faIcon(Icons::Fa::Tag, 16, Theme::Icon);
    if (m_state->group() == 0) {
        m_filterButton->setIcon(tag);
        return;
    }
    QPixmap pixmap = tag.pixmap(QSize(20, 20));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Theme::Online);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(13, 0, 7, 7));
    painter.end();
    m_filterButton->setIcon(QIcon(pixmap));
}

void ProxyListPage::showGroupMenu()
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto chosen = std::make_shared<bool>(false);
    auto addEntry = [this, menu, chosen](const QString &text, qint64 id) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(id == m_state->group());
        connect(action, &QAction::triggered, this, [this, chosen, id] {
            *chosen = true;
            setGroupFilter(id);
        });
        return action;
    };
    Tr::text(addEntry(QString(), 0), &S::selAll);
    // A group's name is shown as it was written, an "&" included.
    for (const ProxyGroupModel &group : storedGroups())
        addEntry(Tools::menuText(group.name), group.id);
    // Closing the menu without a choice shows all groups again.
    connect(menu, &QMenu::aboutToHide, this, [this, chosen] {
        QTimer::singleShot(0, this, [this, chosen] {
            if (!*chosen)
                setGroupFilter(0);
        });
    });
    menu->popup(m_filterButton->mapToGlobal(QPoint(0, m_filterButton->height())));
}

void ProxyListPage::add()
{
    // A new proxy closes the editor with a reload; a change keeps it open.
    pushUntil(new ProxyChangePage(true, std::nullopt, Settings::userId()), &ProxyChangePage::closed);
}

void ProxyListPage::change()
{
    if (const std::optional<Proxy> one = m_list->state().getOneItem(this))
        pushUntil(new ProxyChangePage(false, *one, Settings::userId()), &ProxyChangePage::closed);
}

void ProxyListPage::openImport()
{
    pushUntil(new ProxyImportCommonPage, &ProxyImportCommonPage::closed, true);
}

QCoro::Task<> ProxyListPage::remove()
{
    // Asked first; the rows deleted leave the page shown at once, the pager's counts stay.
    co_await ListActions::deleteTicked(this, m_list->state(), &Proxy::id, &ProxyListState::remove);
}

QCoro::Task<> ProxyListPage::modifyGroup()
{
    const std::optional<QList<Proxy>> rows = m_list->state().getMutItem(this);
    if (!rows)
        co_return;
    const std::weak_ptr<int> alive = m_alive;
    QPointer<QWidget> where = this;
    PickerSpec<ProxyGroupModel> spec = PickerKinds::get().proxyGroups(Settings::userId());
    const std::optional<QList<ProxyGroupModel>> picked = co_await pick(this, std::move(spec));
    // Nothing ticked, or the picker dismissed: no change.
    if (alive.expired() || !picked || picked->isEmpty())
        co_return;
    const qint64 group = picked->first().id;
    Tools::showLoading({.context = where});
    co_await ProxyListState::fileInto(*rows, group);
    Tools::dismissLoading();
    if (alive.expired())
        co_return;
    co_await load(CacheAge::OwnChange); // a cached page would show the old groups
}

QCoro::Task<> ProxyListPage::delayCheck()
{
    const std::optional<QList<Proxy>> rows = m_list->state().getMutItem(this);
    if (!rows)
        co_return;
    // The check outlives this screen when the screen closes first: the cores must still be stopped.
    const std::shared_ptr<ProxyDelayCheck> check = m_delayCheck;
    if (check->running()) {
        Tools::showWarnToast(S::running(), {.context = this});
        co_return;
    }
    QPointer<QWidget> where = this;
    // The overlay stays until the last proxy is measured, twenty minutes at most; the check goes on
    // after it has gone.
    Tools::showLoading({.context = where, .sec = 1200});
    const QList<qint64> ids = ListRows::ids(*rows);
    co_await check->run(ids);
    Tools::dismissLoading();
}
