// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "map_points_box.h"

#include "generated/l10n.h"
#include "kit/list/trailing_icon_delegate.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "model/country_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The points of a job page, a child of the page so that they go with it.
class MapPointsStore : public QObject
{
public:
    using QObject::QObject;
    QList<CountryPoints::Point> points;
};

MapPointsStore *mapPointsStoreOf(QWidget *job)
{
    if (!job)
        return nullptr;
    for (QObject *child : job->children())
        if (auto *store = dynamic_cast<MapPointsStore *>(child))
            return store;
    return new MapPointsStore(job);
}

} // namespace

MapPointsBox::MapPointsBox(QWidget *job, QWidget *parent)
    : QWidget(parent)
    , m_job(job)
{
    setObjectName(QStringLiteral("MapPointsBox"));
    auto *outer = new QHBoxLayout(this);
    auto *holder = new QWidget(this);
    // Wide enough for a card of two seventeen-digit coordinates.
    holder->setFixedWidth(430);
    auto *column = new QVBoxLayout(holder);
    outer->addWidget(holder);
    outer->addStretch(1);

    QPointer<MapPointsBox> self(this);
    m_country = PickerFields::country(
        std::nullopt, S::selectCountry(), S::country(),
        [self](const std::optional<CountryModel> &chosen) {
            if (self)
                self->choose(chosen);
        },
        holder);
    Tr::bind(m_country, "texts", [field = m_country] { field->setTexts(S::country(), S::selectCountry()); });
    m_country->setRepeatHint(false); // "Choose a country" is the field's own text for no country
    column->addWidget(m_country);

    m_copyAll = new QToolButton(holder);
    m_copyAll->setObjectName(QStringLiteral("mapPointsCopyAll"));
    m_copyAll->setIcon(Icons::faIcon(Icons::Fa::Copy, 18, Theme::Primary));
    m_copyAll->setIconSize(QSize(22, 22));
    connect(m_copyAll, &QToolButton::clicked, this, [this] { copyAll(); });
    column->addWidget(m_copyAll, 0, Qt::AlignLeft);

    m_list = new QListWidget(holder);
    m_list->setObjectName(QStringLiteral("mapPoints"));
    m_list->setUniformItemSizes(true);
    m_list->setSpacing(2);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideNone);
    // A card ends with its copy mark.
    m_list->setItemDelegate(new TrailingIconDelegate(m_list));
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { copyPoint(m_list->row(item)); });
    column->addWidget(m_list, 1);
    redraw();
}

QList<CountryPoints::Point> MapPointsBox::points() const
{
    const MapPointsStore *store = mapPointsStoreOf(m_job);
    return store ? store->points : QList<CountryPoints::Point>{};
}

void MapPointsBox::choose(const std::optional<CountryModel> &country)
{
    MapPointsStore *store = mapPointsStoreOf(m_job);
    if (!store)
        return;
    store->points.clear();
    // In one go: the list is drawn once every sweep has ended.
    if (country)
        store->points = CountryPoints::generateIn(country->latitude, country->longitude, country->codeEn);
    redraw();
}

void MapPointsBox::redraw()
{
    m_list->clear();
    const QIcon copyIcon = Icons::faIcon(Icons::Fa::Copy, 14, Theme::Primary);
    for (const CountryPoints::Point &point : points()) {
        auto *item = new QListWidgetItem(copyIcon, QStringLiteral("latitude:%1 longitude:%2")
                                                       .arg(CountryPoints::numberText(point.latitude),
                                                            CountryPoints::numberText(point.longitude)));
        item->setSizeHint(QSize(400, 56));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_list->addItem(item);
    }
}

void MapPointsBox::copyText(const QString &text)
{
    Tools::showOkToast(S::copySuccess(), {.context = this});
    if (text.isEmpty())
        return; // nothing to copy leaves the clipboard as it was
    QGuiApplication::clipboard()->setText(text);
    QPointer<QWidget> job = m_job;
    QPointer<MapPointsBox> self(this);
    QTimer::singleShot(0, this, [job, self] {
        if (job && self)
            Tools::showOkToast(S::success(), {.context = self.data()});
    });
}

void MapPointsBox::copyPoint(int index)
{
    const QList<CountryPoints::Point> all = points();
    if (index >= 0 && index < all.size())
        copyText(CountryPoints::copyText(all.at(index)));
}

void MapPointsBox::copyAll()
{
    copyText(CountryPoints::copyAllText(points()));
}
