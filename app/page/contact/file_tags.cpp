// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tag_list_page.h"

#include "name_change_page.h"

#include "api/ftag_api.h"
#include "util/store/settings.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "generated/l10n.h"

#include <QTimer>
#include <QToolButton>

namespace {

constexpr int TagPageSize = 1000;

LabelModel asLabel(const FtagModel &tag)
{
    LabelModel label;
    label.id = tag.id;
    label.name = tag.name;
    label.createAt = tag.createAt;
    label.uid = tag.uid;
    return label;
}

} // namespace

TagListPage::TagListPage(QWidget *parent)
    : SubScreenStack(parent)
{
    setObjectName(QStringLiteral("TagListPage"));
    ListPage<FtagModel>::Spec spec;
    spec.title = &S::label;
    spec.columns = {
        Cols::id(&FtagModel::id),
        Cols::text(&S::name, &FtagModel::name),
        Cols::time(&S::time, &FtagModel::createAt, 210),
    };
    spec.fetch = [this](int page, int pageSize, int cacheAge) -> QCoro::Task<PageAnswer<FtagModel>> {
        Tools::showLoading({.context = this});
        const ApiPage<FtagModel> answer = co_await FtagApi::apiFtagList(page, pageSize, cacheAge);
        Tools::dismissLoading();
        co_return PageAnswer<FtagModel>{answer.ok, answer.msg, answer.list, int(answer.total)};
    };
    spec.actions = {
        {&S::add, 0xF067, [this] { add(); }},
        {&S::change, 0xF044, [this] { change(); }},
        {&S::settingFresh, 0xF021, [this] { load(3); }},
        {&S::delete_, 0xF1F8, [this] { removeTicked(); }},
    };
    m_list = new ListPage<FtagModel>(std::move(spec), this);
    m_list->state().pageSize = TagPageSize;
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        load(5);
    });
    if (QToolButton *danger = m_list->actionButtons().value(3)) {
        danger->setObjectName(QStringLiteral("danger"));
        danger->setIcon(Icons::faIcon(0xF1F8, 14, Theme::Danger));
        QPalette palette = danger->palette();
        palette.setColor(QPalette::ButtonText, Theme::Danger);
        danger->setPalette(palette);
    }
    addWidget(m_list);
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(300, this, [this, alive] {
        if (!alive.expired())
            load(600);
    });
}

QCoro::Task<> TagListPage::load(int cacheAge)
{
    co_await m_list->state().loadData(cacheAge);
}

QCoro::Task<> TagListPage::removeTicked()
{
    const std::optional<QList<FtagModel>> ticked = m_list->state().getMutItem(this);
    if (!ticked)
        co_return;
    QList<qint64> ids;
    for (const FtagModel &t : *ticked)
        ids << t.id;
    const std::weak_ptr<int> alive = m_alive;
    const auto call = [ids] { return FtagApi::apiFtagDel(ids); };
    const bool done = co_await CallToast::run(this, call);
    if (!done || alive.expired())
        co_return;
    // The total keeps its value until the next load.
    m_list->state().items.removeIf([&ids](const FtagModel &t) { return ids.contains(t.id); });
    m_list->state().redraw();
}

void TagListPage::add()
{
    push(new NameChangePage(NameChangePage::Kind::FileTag, true, LabelModel{}, Settings::userId()));
}

void TagListPage::change()
{
    const std::optional<FtagModel> one = m_list->state().getOneItem(this);
    if (!one)
        return;
    push(new NameChangePage(NameChangePage::Kind::FileTag, false, asLabel(*one), Settings::userId()));
}
