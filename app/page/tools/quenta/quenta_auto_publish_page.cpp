// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_auto_publish_page.h"

#include "kit/collect/quenta_device_group.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "model/browser_model.h"
#include "page/routes/navigation.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/quenta_boxes.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace QuentaRules {

QList<QuentaRuleRow> rows(const QString &mode)
{
    QList<QuentaRuleRow> out;
    const RecordBox<QuentaTaskModel, QString> box = Boxes::quentaTasks();
    const RecordBox<BrowserModel> devices = Boxes::browsers();
    for (const QString &key : box.keys()) {
        const std::optional<QuentaTaskModel> record = box.find(key);
        if (!record || record->mode != mode)
            continue;
        QuentaRuleRow row{key, *record, {}};
        if (mode == QLatin1String("group")) {
            for (const QuentaTaskModelExt::DeviceGroup &pair : QuentaTaskModelExt::deviceGroups(*record)) {
                row.links << QuentaRuleRow::Link{pair.deviceName, QStringLiteral("/browser/%1").arg(pair.deviceId), {}};
                row.links << QuentaRuleRow::Link{
                    pair.groupId, {}, QuentaTaskModelExt::groupPageUrl(pair.groupId), true, true};
            }
        } else {
            for (const qint64 id : record->devices)
                if (const std::optional<BrowserModel> device = devices.find(id))
                    row.links << QuentaRuleRow::Link{device->name, QStringLiteral("/browser/%1").arg(id), {}};
        }
        out << std::move(row);
    }
    return out;
}

} // namespace QuentaRules

QuentaAutoPublishPage::QuentaAutoPublishPage(QString mode, QString cmd, QWidget *parent)
    : QWidget(parent)
    , m_mode(std::move(mode))
    , m_cmd(cmd.isEmpty() ? QStringLiteral("DEZE_FACEBOOK_POST") : std::move(cmd))
{
    setObjectName(m_mode == QLatin1String("group") ? QStringLiteral("QuentaAutoPublishGroupPage") : QStringLiteral("QuentaAutoPublishPage"));
    auto *column = BoxLayout::column(this, {}, 0);
    QHBoxLayout *bar = nullptr;
    column->addWidget(AiWidgets::headingBar(Tr::Make(&S::autoTask), this, &bar));
    auto *add = new QPushButton(Icons::faIcon(Icons::Fa::Plus, 12, Theme::Primary), QString(), this);
    Tr::text(add, [] { return QStringLiteral(" ") + S::add(); });
    add->setObjectName(QStringLiteral("autoAdd"));
    add->setFlat(true);
    add->setCursor(Qt::PointingHandCursor);
    bar->addWidget(add);
    connect(add, &QPushButton::clicked, this, [this] {
        Navigation::go(m_mode == QLatin1String("group") ? QStringLiteral("/ai/quenta_data/auto_puiblish_group/create")
                                                         : QStringLiteral("/ai/quenta_data/auto_puiblish/%1/create").arg(m_cmd));
    });
    m_delegate = new RuleCardDelegate;
    m_cards = new CardList<QuentaRuleRow>([](const QuentaRuleRow &r) { return r.key; }, m_delegate, this);
    m_cards->view()->setObjectName(QStringLiteral("ruleCards"));
    m_cards->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_cards->setContentsMargins(0, 2, 0, 2);
    followCardPointer(m_cards->view(), m_delegate);
    connect(m_cards, &CardListBase::tapped, this, &QuentaAutoPublishPage::tap);
    column->addWidget(m_cards, 1);
    Boxes::quentaTasks().listen({}, this, [this] { redraw(); });
    redraw();
}

QStringList QuentaAutoPublishPage::shownKeys() const
{
    return m_cards->cardModel()->keys();
}

void QuentaAutoPublishPage::setRun(const QString &key, bool run)
{
    std::optional<QuentaTaskModel> record = Boxes::quentaTasks().find(key);
    if (!record)
        return;
    record->run = run;
    Boxes::quentaTasks().put(key, *record);
}

void QuentaAutoPublishPage::redraw()
{
    m_cards->setRows(QuentaRules::rows(m_mode));
}

void QuentaAutoPublishPage::tap(const QModelIndex &index, const QPoint &pos)
{
    const QuentaRuleRow *shown = m_cards->recordAt(index);
    if (!shown)
        return;
    const QuentaRuleRow row = *shown;
    const RuleCardLayout::Hit hit = m_delegate->layoutOf(m_cards->view()->visualRect(index), row).at(pos);
    switch (hit.part) {
    case RuleCardLayout::Part::Run:
        // From the rule as stored: a second click before the card drew the first one turns it
        // back, as the button then shows.
        if (const std::optional<QuentaTaskModel> stored = Boxes::quentaTasks().find(row.key))
            setRun(row.key, !stored->run);
        break;
    case RuleCardLayout::Part::Delete:
        Boxes::quentaTasks().remove(row.key);
        break;
    case RuleCardLayout::Part::Link: {
        const QuentaRuleRow::Link &link = row.links.at(hit.index);
        if (!link.location.isEmpty()) {
            Navigation::go(link.location);
            break;
        }
        const Tools::LaunchResult opened = Tools::launchWebURL(link.url);
        if (!opened.ok)
            Tools::showFailToast(opened.msg);
        break;
    }
    case RuleCardLayout::Part::None:
        break;
    }
}
