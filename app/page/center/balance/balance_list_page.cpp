// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "balance_list_page.h"

#include "api/api_keys.h"
#include "api/bus_api_balance.h"
#include "generated/language_notifier.h"
#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "model/balance_ext.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace BalanceFilters {

const QList<Choice> &directions()
{
    static const QList<Choice> list = {{&S::a23}, {&S::a24}, {&S::a25}};
    return list;
}

const QList<Choice> &categories()
{
    static const QList<Choice> list = {{&S::a26}, {&S::a27}, {&S::a28}, {&S::a29}, {&S::a30}};
    return list;
}

const QList<Choice> &states()
{
    static const QList<Choice> list = {{&S::a31}, {&S::a32}, {&S::a33}, {&S::a34}, {&S::a35}};
    return list;
}

qint64 boundOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &format : {QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-dd HH:mm:ss")}) {
        const QDateTime at = QDateTime::fromString(trimmed, format);
        if (at.isValid())
            return at.toMSecsSinceEpoch() / 1000;
    }
    return 0;
}

} // namespace BalanceFilters

namespace {

using Balance = BalanceModel;

QString dollars(double amount)
{
    return QStringLiteral("$ ") + QString::number(amount, 'f', 2);
}

// A column of a coloured text of BalanceExt.
Column<Balance> colouredColumn(MessageText label, BalanceExt::ColouredText (*of)(const Balance &), int width)
{
    Column<Balance> column = Cols::text<Balance>(label, [of](const Balance &b) { return of(b).text; }, width);
    column.look = [of](const Balance &b, int role) -> QVariant {
        if (role == Qt::ForegroundRole)
            return QColor::fromRgba(of(b).argb);
        return {};
    };
    return column;
}

QList<Column<Balance>> balanceColumns()
{
    return {
        Cols::id(&Balance::id),
        colouredColumn(&S::a40, &BalanceExt::getIo, 100),
        colouredColumn(&S::type, &BalanceExt::getCate, 130),
        colouredColumn(&S::statue, &BalanceExt::getStatue, 120),
        Cols::text<Balance>(&S::apply, [](const Balance &b) { return dollars(b.money); }, 130),
        Cols::text<Balance>(&S::submit, [](const Balance &b) { return dollars(b.moneySure); }, 130),
        Cols::text<Balance>(&S::a41, [](const Balance &b) { return dollars(b.preBalance); }, 150),
        Cols::text<Balance>(&S::a42, [](const Balance &b) { return dollars(b.balance); }, 150),
        Cols::longText(&S::remark, &Balance::attach, 250),
        Cols::text<Balance>(&S::createAt, [](const Balance &b) { return Tools::timestampToStr(b.createAt); }, 180),
    };
}

} // namespace

BalanceListPage::BalanceListPage(QWidget *parent)
    : QWidget(parent)
    , m_company(ApiKeys::company.find().value_or(CompanyModel{}))
{
    setObjectName(QStringLiteral("BalanceListPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    ListPage<Balance>::Spec spec;
    spec.title = &S::a38;
    spec.columns = balanceColumns();
    spec.ticks = false;
    spec.actions = {{&S::settingFresh, 0xF021, [this] { loadData(CacheAge::Refresh); }}};
    spec.fetch = [this](int page, int, int) -> QCoro::Task<PageAnswer<Balance>> {
        const std::weak_ptr<int> alive = m_alive;
        const int ticket = ++m_fetches;
        const qint64 io = BalanceFilters::codeOf(m_direction);
        const qint64 cate = BalanceFilters::codeOf(m_category);
        const qint64 statue = BalanceFilters::codeOf(m_state);
        const qint64 start = BalanceFilters::boundOf(m_from->text());
        const qint64 end = BalanceFilters::boundOf(m_to->text());
        Tools::showLoading({.context = this});
        const BusApi::BalancePage answer = co_await BusApi::apiBalanceList(io, cate, statue, start, end, page);
        Tools::dismissLoading();
        // Only the latest load's sum is shown, as only its rows are.
        if (!alive.expired() && answer.ok && ticket == m_fetches) {
            m_sum = answer.sum;
            redrawTotals();
        }
        co_return PageAnswer<Balance>{answer.ok, answer.msg, answer.list, int(answer.total)};
    };
    m_list = new ListPage<Balance>(std::move(spec), this);
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        loadData();
    });
    column->addWidget(m_list);

    auto *header = new QWidget(m_list);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    m_totals = new QLabel(header);
    m_totals->setObjectName(QStringLiteral("balanceTotals"));
    m_totals->setAlignment(Qt::AlignRight);
    headerColumn->addWidget(m_totals);
    auto *filters = new QHBoxLayout;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    m_from = dateField(QStringLiteral("balanceFrom"), now - 31536000);
    m_to = dateField(QStringLiteral("balanceTo"), now + 86400);
    filters->addWidget(m_from);
    filters->addWidget(new QLabel(QStringLiteral("-"), header));
    filters->addWidget(m_to);
    filters->addStretch();
    filters->addWidget(filterMenu(QStringLiteral("balanceDirection"), BalanceFilters::directions(), &m_direction));
    filters->addWidget(filterMenu(QStringLiteral("balanceState"), BalanceFilters::states(), &m_state));
    filters->addWidget(filterMenu(QStringLiteral("balanceCategory"), BalanceFilters::categories(), &m_category));
    headerColumn->addLayout(filters);
    static_cast<QVBoxLayout *>(m_list->layout())->insertWidget(1, header);
    redrawTotals();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { redrawTotals(); });

    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(1000, this, [this, alive] {
        if (!alive.expired())
            loadData(CacheAge::Opening);
    });
}

QLineEdit *BalanceListPage::dateField(const QString &name, qint64 time)
{
    auto *field = new QLineEdit(Tools::timestampToStr(time), m_list);
    field->setObjectName(name);
    field->setFixedWidth(220);
    QAction *pick = field->addAction(Icons::faIcon(0xF073, 14, Theme::Primary), QLineEdit::TrailingPosition);
    connect(pick, &QAction::triggered, this, [this, field] { pickDate(field); });
    return field;
}

QCoro::Task<> BalanceListPage::pickDate(QLineEdit *field)
{
    const QPointer<BalanceListPage> self(this);
    const qint64 shown = BalanceFilters::boundOf(field->text());
    const QDate start = shown > 0 ? QDateTime::fromSecsSinceEpoch(shown).date() : QDate::currentDate();
    const std::optional<QDate> day = co_await Ask::date(this, field, start, QDate(2010, 1, 1), QDate(3030, 1, 1));
    if (!self || !day)
        co_return;
    field->setText(day->toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000"));
    filterChanged();
}

QToolButton *BalanceListPage::filterMenu(const QString &name, const QList<BalanceFilters::Choice> &choices, int *position)
{
    auto *button = new QToolButton(m_list);
    button->setObjectName(name);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setText(choices.value(*position).label());
    auto *menu = new QMenu(button);
    for (int i = 0; i < choices.size(); ++i)
        menu->addAction(choices.at(i).label(), this, [this, button, choices, position, i] {
            *position = i;
            button->setText(choices.at(i).label());
            filterChanged();
        });
    Ask::buttonMenu(button, menu);
    m_menus << button;
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, button, [button, menu, choices, position] {
        button->setText(choices.value(*position).label());
        for (int i = 0; i < choices.size() && i < menu->actions().size(); ++i)
            menu->actions().at(i)->setText(choices.at(i).label());
    });
    return button;
}

void BalanceListPage::setDirection(int position)
{
    m_direction = position;
    filterChanged();
}

void BalanceListPage::setCategory(int position)
{
    m_category = position;
    filterChanged();
}

void BalanceListPage::setState(int position)
{
    m_state = position;
    filterChanged();
}

void BalanceListPage::filterChanged()
{
    // Another filter may have fewer pages: its results start at the first.
    m_list->state().page = 1;
    loadData();
}

void BalanceListPage::redrawTotals()
{
    m_totals->setText(S::balance() + QStringLiteral(" : ") + dollars(m_company.balance) + QStringLiteral("    ")
                      + S::a39() + QStringLiteral(" : ") + dollars(m_sum));
}

QCoro::Task<> BalanceListPage::loadData(int cacheAge)
{
    co_await m_list->state().loadData(cacheAge);
}
