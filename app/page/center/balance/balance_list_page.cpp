// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "balance_list_page.h"

#include "generated/language_notifier.h"
#include "kit/ask/ask.h"
#include "kit/list/list_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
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

namespace {

using Balance = BalanceModel;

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
        Cols::text<Balance>(&S::apply, [](const Balance &b) { return BalanceListState::dollars(b.money); }, 130),
        Cols::text<Balance>(&S::submit, [](const Balance &b) { return BalanceListState::dollars(b.moneySure); }, 130),
        Cols::text<Balance>(&S::a41, [](const Balance &b) { return BalanceListState::dollars(b.preBalance); }, 150),
        Cols::text<Balance>(&S::a42, [](const Balance &b) { return BalanceListState::dollars(b.balance); }, 150),
        Cols::longText(&S::remark, &Balance::attach, 250),
        Cols::text<Balance>(&S::createAt, [](const Balance &b) { return Tools::timestampToStr(b.createAt); }, 180),
    };
}

} // namespace

BalanceListPage::BalanceListPage(QWidget *parent)
    : QWidget(parent)
    , m_state(new BalanceListState(QDateTime::currentSecsSinceEpoch(), this))
{
    setObjectName(QStringLiteral("BalanceListPage"));
    auto *column = BoxLayout::column(this, {});

    ListPage<Balance>::Spec spec;
    spec.title = &S::a38;
    spec.columns = balanceColumns();
    spec.ticks = false;
    spec.actions = {{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { loadData(CacheAge::Refresh); }}};
    // The state lives as long as the screen, and the fetch asks nothing once the screen has gone.
    spec.fetch = ListFetch::of([state = m_state](ListFetch::Page asked) { return state->fetch(asked.page); }, this);
    m_list = new ListPage<Balance>(std::move(spec), this);
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        loadData();
    });
    column->addWidget(m_list);

    auto *header = new QWidget(m_list);
    auto *headerColumn = BoxLayout::column(header, {});
    m_totals = new QLabel(header);
    m_totals->setObjectName(QStringLiteral("balanceTotals"));
    m_totals->setAlignment(Qt::AlignRight);
    headerColumn->addWidget(m_totals);
    auto *filters = new QHBoxLayout;
    m_from = dateField(QStringLiteral("balanceFrom"), m_state->from(), &BalanceListState::setFrom);
    m_to = dateField(QStringLiteral("balanceTo"), m_state->to(), &BalanceListState::setTo);
    filters->addWidget(m_from);
    filters->addWidget(new QLabel(QStringLiteral("-"), header));
    filters->addWidget(m_to);
    filters->addStretch();
    filters->addWidget(filterMenu(QStringLiteral("balanceDirection"), BalanceFilters::directions(),
                                  &BalanceListState::direction, &BalanceListState::setDirection));
    filters->addWidget(filterMenu(QStringLiteral("balanceState"), BalanceFilters::states(), &BalanceListState::statue,
                                  &BalanceListState::setStatue));
    filters->addWidget(filterMenu(QStringLiteral("balanceCategory"), BalanceFilters::categories(),
                                  &BalanceListState::category, &BalanceListState::setCategory));
    headerColumn->addLayout(filters);
    static_cast<QVBoxLayout *>(m_list->layout())->insertWidget(1, header);
    redrawTotals();
    connect(m_state, &BalanceListState::totalsChanged, this, &BalanceListPage::redrawTotals);
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { redrawTotals(); });

    QTimer::singleShot(1000, this, [this] { loadData(CacheAge::Opening); });
}

QLineEdit *BalanceListPage::dateField(const QString &name, const QString &text,
                                      void (BalanceListState::*typed)(const QString &))
{
    auto *field = new QLineEdit(text, m_list);
    field->setObjectName(name);
    field->setFixedWidth(220);
    connect(field, &QLineEdit::textChanged, m_state, typed);
    QAction *pick =
        field->addAction(Icons::faIcon(Icons::Fa::CalendarDays, 14, Theme::Primary), QLineEdit::TrailingPosition);
    connect(pick, &QAction::triggered, this, [this, field] { pickDate(field); });
    return field;
}

QCoro::Task<> BalanceListPage::pickDate(QLineEdit *field)
{
    const QPointer<BalanceListPage> self(this);
    const QDate start = BalanceListState::pickerStart(field->text(), QDate::currentDate());
    const std::optional<QDate> day = co_await Ask::date(this, field, start, QDate(2010, 1, 1), QDate(3030, 1, 1));
    if (!self || !day)
        co_return;
    field->setText(BalanceListState::pickedText(*day));
    filterChanged();
}

QToolButton *BalanceListPage::filterMenu(const QString &name, const QList<BalanceFilters::Choice> &choices,
                                         int (BalanceListState::*position)() const,
                                         void (BalanceListState::*choose)(int))
{
    auto *button = new QToolButton(m_list);
    button->setObjectName(name);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setText(choices.value((m_state->*position)()).label());
    auto *menu = new QMenu(button);
    for (int i = 0; i < choices.size(); ++i)
        menu->addAction(choices.at(i).label(), this, [this, button, choices, choose, i] {
            (m_state->*choose)(i);
            button->setText(choices.at(i).label());
            filterChanged();
        });
    Ask::buttonMenu(button, menu);
    m_menus << button;
    const BalanceListState *state = m_state;
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, button, [button, menu, choices, state, position] {
        button->setText(choices.value((state->*position)()).label());
        for (int i = 0; i < choices.size() && i < menu->actions().size(); ++i)
            menu->actions().at(i)->setText(choices.at(i).label());
    });
    return button;
}

void BalanceListPage::setDirection(int position)
{
    m_state->setDirection(position);
    filterChanged();
}

void BalanceListPage::setCategory(int position)
{
    m_state->setCategory(position);
    filterChanged();
}

void BalanceListPage::setState(int position)
{
    m_state->setStatue(position);
    filterChanged();
}

void BalanceListPage::filterChanged()
{
    // The page number stays: only the pager moves it. A filter with fewer pages shows an empty
    // table and the pager its new count.
    loadData();
}

void BalanceListPage::redrawTotals()
{
    m_totals->setText(m_state->totals());
}

QCoro::Task<> BalanceListPage::loadData(int cacheAge)
{
    return m_list->state().loadData(cacheAge);
}
