// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_proxy_page.h"

#include "android_batch.h"
#include "android_ext.h"
#include "android_views.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/empty_state.h"
#include "kit/widgets/toggle_switch.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace AndroidViews;

namespace {

// Paints an app's package or name cell: the text, cut to the cell, and at its end the cell's
// action (the copy icon of the package, "Grant permission" after the name). A press on the action
// runs it for that row; the table's click on the row (which switches the app's proxy) is then
// not taken as one.
class AppCellDelegate : public QStyledItemDelegate
{
public:
    enum class Kind { Copy, Grant };

    AppCellDelegate(Kind kind, std::function<void(int row)> run, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_kind(kind)
        , m_run(std::move(run))
    {
    }

    QRect actionRect(const QStyleOptionViewItem &option) const
    {
        const QRect r = option.rect;
        if (m_kind == Kind::Copy)
            return QRect(r.right() - 6 - 22 + 1, r.center().y() - 11, 22, 22);
        const int width = QFontMetrics(option.font).horizontalAdvance(S::grantPri()) + 12;
        return QRect(r.right() - 6 - width + 1, r.top(), width, r.height());
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        p->save();
        const QVariant back = index.data(Qt::BackgroundRole);
        if (back.canConvert<QBrush>())
            p->fillRect(r, back.value<QBrush>());
        const QRect action = actionRect(option);
        const QRect text(r.left() + 6, r.top(), std::max(0, action.left() - 6 - r.left() - 6), r.height());
        const QFontMetrics fm(option.font);
        const int room = m_kind == Kind::Copy ? std::min(200, text.width()) : text.width();
        p->setFont(option.font);
        p->setPen(Theme::Ink);
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(index.data().toString(), Qt::ElideRight, room));
        if (m_kind == Kind::Copy) {
            const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
            const QPixmap icon = Icons::faIcon(Icons::Fa::Copy, 13, Theme::Primary).pixmap(QSize(13, 13), ratio);
            p->drawPixmap(action.left() + (action.width() - 13) / 2, action.top() + (action.height() - 13) / 2, icon);
        } else {
            p->setPen(Theme::Primary);
            p->drawText(action, Qt::AlignCenter, S::grantPri());
        }
        p->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !actionRect(option).contains(mouse->position().toPoint()))
            return false;
        m_taken = index.row();
        // After the press has been handled: the action may draw the table again.
        QTimer::singleShot(0, this, [run = m_run, row = index.row()] { run(row); });
        return true;
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() == QEvent::ToolTip && m_kind == Kind::Copy && actionRect(option).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), S::copySuccess(), view->viewport(), actionRect(option));
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

    // Whether the last press on this row was the cell's action; asking clears it.
    bool takeRow(int row)
    {
        const bool taken = m_taken == row;
        m_taken = -1;
        return taken;
    }

private:
    Kind m_kind;
    std::function<void(int)> m_run;
    int m_taken = -1;
};

} // namespace

AndroidProxyPage::AndroidProxyPage(qint64 phoneId, QWidget *parent)
    : QWidget(parent)
    , m_work(new AndroidProxyWork(phoneId, this))
{
    setObjectName(QStringLiteral("AndroidProxyPage"));
    auto *column = BoxLayout::column(this, {});
    const auto phone = AndroidSync::phone(phoneId);
    m_known = phone.has_value();
    if (!m_known)
        return;
    m_work->state().phone = *phone;
    auto *title = new TitleBar(&S::proxy, this);
    title->addAction(&S::saveProxyConfig, Icons::Fa::FloppyDisk, [this] { save(); });
    title->addAction(&S::syncApp, Icons::Fa::RotateRight, [this] { syncApps(); });
    title->addAction(&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { refresh(); });
    column->addWidget(title);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 8, 16, 8);
    auto *left = new QWidget(this);
    left->setFixedWidth(320);
    auto *form = new QVBoxLayout(left);
    // "Keep On": its title and the switch of the phone's proxy.
    auto *keepRow = new QHBoxLayout;
    auto *keepTitle = new QLabel(left);
    Tr::text(keepTitle, &S::stayOpen);
    m_keepOn = new ToggleSwitch(left);
    m_keepOn->setObjectName(QStringLiteral("AndroidKeepOn"));
    Tr::toolTip(m_keepOn, &S::stayOpen);
    connect(m_keepOn, &QCheckBox::toggled, this, [this](bool on) { m_work->state().phone.proxyEnable = on; });
    keepRow->addWidget(keepTitle);
    keepRow->addStretch();
    keepRow->addWidget(m_keepOn);
    form->addLayout(keepRow);
    m_fields = form;
    showProxyFields();
    form->addStretch();
    row->addWidget(left);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("AndroidApps"));
    m_table->setColumnCount(3);
    Tr::bind(m_table, "headings", [table = m_table] {
        table->setHorizontalHeaderLabels({QStringLiteral("ID"), S::name(), QStringLiteral("Version")});
    });
    m_table->setColumnWidth(0, 250);
    m_table->setColumnWidth(1, 300);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The apps' cells are painted, their actions drawn in the cell: a phone's hundreds of apps are
    // items of the table, and a switch of one app sets the rows' grounds, no widget built again.
    auto *copyCells = new AppCellDelegate(
        AppCellDelegate::Kind::Copy,
        [this](int r) {
            if (r < 0 || r >= m_work->state().apps.size())
                return;
            QGuiApplication::clipboard()->setText(m_work->state().apps.at(r).packageName);
            Tools::showOkToast(S::copySuccess(), {.context = this});
        },
        m_table);
    auto *grantCells = new AppCellDelegate(
        AppCellDelegate::Kind::Grant,
        [this](int r) {
            if (r >= 0 && r < m_work->state().apps.size())
                grant(m_work->state().apps.at(r).packageName);
        },
        m_table);
    m_table->setItemDelegateForColumn(0, copyCells);
    m_table->setItemDelegateForColumn(1, grantCells);
    connect(m_table, &QTableWidget::cellClicked, this, [this, copyCells, grantCells](int r, int c) {
        if ((c == 0 && copyCells->takeRow(r)) || (c == 1 && grantCells->takeRow(r)))
            return;
        m_work->state().toggle(r);
        rebuild();
    });
    // The grant link is painted in the language of the moment.
    Tr::onSwitch(m_table, [viewport = m_table->viewport()] { viewport->update(); });
    m_empty = new EmptyState(m_table->viewport());
    auto *emptyLayout = new QVBoxLayout(m_table->viewport());
    emptyLayout->addWidget(m_empty);
    row->addWidget(m_table, 1);
    column->addLayout(row, 1);
    rebuild();
    loadApps(604800);
    // The timer's slot goes once it has run: the coroutine keeps a guard of its own, not the slot's.
    QTimer::singleShot(1000, this, [this] {
        [](QPointer<AndroidProxyPage> self) -> QCoro::Task<> {
            co_await self->lookUpProxies(60);
            if (self)
                co_await self->loadApps(1200);
        }(this);
    });
}

void AndroidProxyPage::rebuild()
{
    if (!m_known)
        return;
    m_keepOn->setChecked(m_work->state().phone.proxyEnable);
    m_table->setRowCount(int(m_work->state().apps.size()));
    m_empty->setVisible(m_work->state().apps.isEmpty());
    for (int r = 0; r < m_work->state().apps.size(); ++r) {
        const AndroidAppModel &app = m_work->state().apps.at(r);
        const QColor back = app.proxy ? Theme::Row : Theme::Surface;
        const QStringList texts = {app.packageName, app.name, app.version};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem *item = m_table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(r, c, item);
            }
            item->setText(texts.at(c));
            item->setBackground(back);
        }
    }
}

void AndroidProxyPage::showProxyFields()
{
    QWidget *column = m_fields->parentWidget();
    auto place = [this](PickerField *&slot, PickerField *fresh, int at) {
        if (slot) {
            m_fields->replaceWidget(slot, fresh);
            delete slot;
        } else {
            m_fields->insertWidget(at, fresh);
        }
        slot = fresh;
    };
    // A target the pool has not named yet shows by its number.
    std::optional<ProxyModel> target = m_work->state().target;
    if (!target && m_work->state().phone.proxyId != 0) {
        target = ProxyModel{};
        target->id = m_work->state().phone.proxyId;
    }
    // A proxy added from here belongs to the phone's company.
    place(m_target,
          PickerFields::proxy(target, S::allowEmpty(), S::targetProxy(), m_work->state().phone.uid,
                              [this](const std::optional<ProxyModel> &chosen) { m_work->state().setTarget(chosen); }, column),
          1);
    place(m_pres,
          PickerFields::proxies(m_work->state().pres, S::allowEmpty(), S::presetProxy(), Settings::userId(), 80,
                                [this](const QList<ProxyModel> &chosen) { m_work->state().setPres(chosen); }, column),
          2);
    m_target->setObjectName(QStringLiteral("targetProxy"));
    m_pres->setObjectName(QStringLiteral("presetProxy"));
    m_target->bindTexts(&S::targetProxy, &S::allowEmpty);
    m_pres->bindTexts(&S::presetProxy, &S::allowEmpty);
}

QCoro::Task<> AndroidProxyPage::loadApps(qint64 cTime)
{
    QPointer<AndroidProxyPage> self(this);
    const ApiResult answer = co_await m_work->loadApps(cTime);
    if (!self)
        co_return;
    if (!answer.ok)
        AndroidNotice{AndroidNotice::Fail, answer.msg}.show(this);
    rebuild();
}

QCoro::Task<> AndroidProxyPage::lookUpProxies(qint64 cTime)
{
    QPointer<AndroidProxyPage> self(this);
    co_await m_work->lookUpProxies(cTime);
    if (!self)
        co_return;
    showProxyFields();
    rebuild();
}

QCoro::Task<> AndroidProxyPage::save()
{
    const auto save = [work = m_work] { return work->save(); };
    co_await CallToast::run(this, save);
}

QCoro::Task<> AndroidProxyPage::refresh()
{
    QPointer<AndroidProxyPage> self(this);
    co_await lookUpProxies(0);
    if (!self)
        co_return;
    co_await loadApps(5);
    if (!self)
        co_return;
    co_await m_work->rereadPhone();
    if (!self)
        co_return;
    showProxyFields();
    rebuild();
}

QCoro::Task<> AndroidProxyPage::syncApps()
{
    QPointer<AndroidProxyPage> self(this);
    const ApiResult answer = co_await m_work->syncApps();
    if (!self)
        co_return;
    if (!answer.ok) {
        AndroidNotice{AndroidNotice::Fail, answer.msg}.show(this);
        co_return;
    }
    co_await loadApps(0);
}

QCoro::Task<> AndroidProxyPage::grant(QString package)
{
    QPointer<AndroidProxyPage> self(this);
    const ApiResult result = co_await m_work->grant(package);
    if (self)
        AndroidNotice{result.ok ? AndroidNotice::Ok : AndroidNotice::Fail, result.msg}.show(self);
}

AndroidProxyBetchSet::AndroidProxyBetchSet(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AndroidProxyBetchSet"));
    auto *column = BoxLayout::column(this, {});
    auto *title = new TitleBar([] { return QStringLiteral("Android ") + S::proxyBetchSet(); }, this);
    title->addAction(&S::submit, Icons::Fa::FloppyDisk, [this] { submit(); });
    column->addWidget(title);
    auto *centre = new QHBoxLayout;
    auto *form = new QWidget(this);
    form->setFixedWidth(400);
    auto *fields = new QVBoxLayout(form);
    fields->setSpacing(12);
    // The signed-in company's phones, and proxies of its pool dealt out to them.
    const qint64 owner = Settings::userId();
    m_phones = PickerFields::phones(owner, phones, S::device(), S::sOneOrMore(),
                                    [this](const QList<AndroidModel> &chosen) { phones = chosen; }, form);
    m_phones->setObjectName(QStringLiteral("devices"));
    m_phones->bindTexts(&S::device, &S::sOneOrMore);
    m_targets = PickerFields::proxies(targets, S::allowEmpty(), S::targetProxy(), owner, 120,
                                      [this](const QList<ProxyModel> &chosen) { targets = chosen; }, form);
    m_targets->setObjectName(QStringLiteral("targetProxies"));
    m_targets->bindTexts(&S::targetProxy, &S::allowEmpty);
    m_pres = PickerFields::proxies(pres, S::allowEmpty(), S::presetProxy(), owner, 80,
                                   [this](const QList<ProxyModel> &chosen) { pres = chosen; }, form);
    m_pres->setObjectName(QStringLiteral("presetProxies"));
    m_pres->bindTexts(&S::presetProxy, &S::allowEmpty);
    for (PickerField *field : {m_phones, m_targets, m_pres})
        fields->addWidget(field);
    fields->addStretch();
    centre->addStretch();
    centre->addWidget(form);
    centre->addStretch();
    column->addLayout(centre, 1);
}

QCoro::Task<> AndroidProxyBetchSet::submit()
{
    if (phones.isEmpty()) {
        Tools::showInfoToast(S::selDevice(), {.context = this});
        co_return;
    }
    QList<qint64> phoneIds;
    for (const AndroidModel &p : std::as_const(phones))
        phoneIds << p.id;
    QList<qint64> targetIds;
    for (const ProxyModel &p : std::as_const(targets))
        targetIds << p.id;
    QList<qint64> preIds;
    for (const ProxyModel &p : std::as_const(pres))
        preIds << p.id;
    QPointer<AndroidProxyBetchSet> self(this);
    Tools::showLoading({.context = this});
    const AndroidBatch::Count count = co_await AndroidBatch::assignProxies(phoneIds, targetIds, preIds);
    Tools::dismissLoading();
    if (self)
        count.notice().show(self);
}
