// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "risk_pages.h"

#include "kit/form/form_builder.h"
#include "kit/list/delete_ticked.h"
#include "kit/list/list_bar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/card_flow.h"
#include "kit/widgets/press_guard.h"
#include "kit/widgets/tool_buttons.h"
#include "risk_rules.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Risk = BrowserRiskBlockModel;

QList<Column<Risk>> riskColumns()
{
    // The reason takes whatever width the other columns leave.
    Column<Risk> reason = Cols::longText(&S::reason, &Risk::reson, 0);
    reason.width = ColumnWidth::stretch();
    return {
        Cols::id(&Risk::id),
        Cols::text(&S::action, &Risk::action, 200),
        reason,
        Cols::text<Risk>(
            &S::createAt, [](const Risk &r) { return Tools::timestampToStr(r.createAt); }, 180),
    };
}

constexpr double RiskMax = 1e9;
constexpr int RiskCardWidth = 400;
constexpr int RiskCaptionWidth = 130; // longer captions wrap: the inputs keep their width in the card

// One kind's card: "# " and the kind's title, a rule, then its two inputs (runs a day, and the
// least seconds between two runs: at least one run a day, and an interval of no less than 0 s).
std::unique_ptr<Form> riskCard(const RiskRules::Kind &kind, const QJsonObject &start, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("riskCard"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setFixedWidth(RiskCardWidth);
    auto *column = BoxLayout::column(card, {12, 8, 12, 8});
    auto *title = new QLabel(card);
    Tr::text(title, [text = kind.title] { return QStringLiteral("# ") + text(); });
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    auto *rule = new QFrame(card);
    rule->setFrameShape(QFrame::HLine);
    Theme::setLook(rule, Theme::Look::Rule);
    column->addWidget(rule);
    const QString during = kind.key + QStringLiteral("_during");
    const QJsonObject own = {{kind.key, start.value(kind.key)}, {during, start.value(during)}};
    FormSpec spec{
        {FormSection{
            {},
            {FieldSpec{.id = kind.key, .labelKey = &S::execMaxNums, .kind = FieldKind::Number, .min = 1, .max = RiskMax},
             FieldSpec{
                 .id = during, .labelKey = &S::minSplitDuring, .kind = FieldKind::Number, .min = 0, .max = RiskMax}}}},
        RiskCaptionWidth};
    auto form = std::make_unique<Form>(FormBuilder::build(std::move(spec), own, card));
    column->addWidget(form->widget);
    return form;
}

} // namespace

BrowserRiskPage::BrowserRiskPage(qint64 deviceId, QWidget *parent)
    : QWidget(parent)
    , m_device(deviceId)
{
    setObjectName(QStringLiteral("BrowserRiskPage"));
    auto *column = BoxLayout::column(this, {});
    ListPage<Risk>::Spec spec;
    spec.title = &S::riskBlockTitle;
    spec.columns = riskColumns();
    spec.fetch = [device = m_device](int page, int, int cacheAge) { return BrowserRiskState::fetch(device, page, cacheAge); };
    spec.actions = {
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { m_list->state().loadData(5); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    m_list = new ListPage<Risk>(std::move(spec), this);
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        m_list->state().loadData(5);
    });
    ToolButtons::paintDanger(m_list->actionButtons().value(1));
    column->addWidget(m_list);
    // A page seen before in this run shows at once, the fresh one 300 ms later (unless the user's
    // own load came first).
    m_list->state().loadData(604800);
    m_list->state().openLater(std::chrono::milliseconds(300), 5);
}

QCoro::Task<> BrowserRiskPage::remove()
{
    co_await ListActions::deleteTicked(this, m_list->state(), &Risk::id, &BrowserRiskState::remove, {.overlay = false});
}

BrowserRiskRulePage::BrowserRiskRulePage(qint64 deviceId, QWidget *parent)
    : QWidget(parent)
    , m_state(new BrowserRiskState(deviceId, this))
{
    setObjectName(QStringLiteral("BrowserRiskRulePage"));
    auto *column = BoxLayout::column(this, {});
    auto *bar = new ListBar(this);
    bar->setContentsMargins(24, 12, 24, 0);
    bar->setTitle(&S::riskBlockRule);
    bar->setActions({{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { syncBrowser(); }},
                     {&S::submit, Icons::Fa::Check, [this] { save(); }}});
    bar->actionButtons().value(0)->setObjectName(QStringLiteral("refresh"));
    bar->actionButtons().value(1)->setObjectName(QStringLiteral("submit"));
    column->addWidget(bar);
    m_area = new QScrollArea(this);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setWidgetResizable(true);
    column->addWidget(m_area, 1);
    getArea();
}

BrowserRiskRulePage::~BrowserRiskRulePage() = default;

void BrowserRiskRulePage::getArea()
{
    // The values of kinds this platform does not show stay in the state and are sent as they are.
    if (!m_forms.empty())
        m_state->keep(typed());
    auto *body = new QWidget;
    auto *bodyColumn = BoxLayout::column(body, {24, 16, 24, 16});
    m_forms.clear();
    const QList<const RiskRules::Kind *> kinds = m_state->shownKinds();
    if (!kinds.isEmpty()) {
        auto *cards = new CardFlow({.hintWidth = RiskCardWidth, .minimumWidth = RiskCardWidth}, body);
        cards->setObjectName(QStringLiteral("riskCards"));
        const QJsonObject start = m_state->values();
        for (const RiskRules::Kind *k : kinds)
            m_forms.push_back(riskCard(*k, start, cards));
        bodyColumn->addWidget(cards);
    }
    bodyColumn->addStretch();
    m_area->setWidget(body); // the previous body goes
}

QJsonObject BrowserRiskRulePage::typed() const
{
    QJsonObject out;
    for (const std::unique_ptr<Form> &card : m_forms) {
        const QJsonObject own = card->value();
        for (auto it = own.begin(); it != own.end(); ++it)
            out.insert(it.key(), it.value());
    }
    return out;
}

BrowserRiskConfigModel BrowserRiskRulePage::config() const
{
    return m_state->with(typed());
}

QCoro::Task<> BrowserRiskRulePage::save()
{
    // The save shows no overlay while it waits: a second press meanwhile is refused.
    const PressGuard running(findChild<QAbstractButton *>(QStringLiteral("submit")));
    if (running.refused())
        co_return;
    bool valid = true;
    for (const std::unique_ptr<Form> &card : m_forms)
        valid = card->validate() && valid; // every card shows what is wrong in it
    if (!valid)
        co_return;
    const qint64 device = m_state->deviceId();
    const BrowserRiskConfigModel rules = config();
    const auto update = [device, rules] { return BrowserRiskState::save(device, rules); };
    co_await CallToast::run(this, update, {.overlay = false});
}

QCoro::Task<> BrowserRiskRulePage::syncBrowser()
{
    const QPointer<BrowserRiskRulePage> self(this);
    if (!m_forms.empty())
        m_state->keep(typed());
    if (!co_await m_state->refresh() || !self)
        co_return;
    m_forms.clear(); // the inputs start again from the record read
    getArea();
}
