// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_targets.h"

#include "kit/list/card_list.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char32_t TargetsLinkGlyph = 0xF0C1;   // "link"
constexpr char32_t TargetsSendGlyph = 0xF1D8;   // "paper-plane"
constexpr char32_t TargetsFilterGlyph = 0xF0B0; // "filter"
constexpr int TargetsRowHeight = 58;

// Paints a target: the account's and the target's initials joined by a link mark, the chip and the
// title, the mark and the subtitle, and the tick at the far end.
class TargetCardDelegate : public CardDelegate<Batch::OwnTargetRow>
{
public:
    TargetCardDelegate()
        : CardDelegate<Batch::OwnTargetRow>(TargetsRowHeight)
    {
    }

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const Batch::OwnTargetRow &row) const override
    {
        const QRect r = option.rect.adjusted(4, 0, -4, 0);
        const Batch::OwnTarget &t = row.target;
        if (row.ticked)
            p->fillRect(option.rect, Theme::Row);
        p->setPen(Theme::Line);
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

        int x = r.left();
        const int cy = r.center().y();
        auto initials = [&](const QString &text, const QColor &colour) {
            const QRect circle(x, cy - 18, 36, 36);
            p->setPen(Qt::NoPen);
            p->setBrush(colour);
            p->drawEllipse(circle);
            p->setPen(Qt::white);
            QFont f = option.font;
            f.setBold(true);
            p->setFont(f);
            p->drawText(circle, Qt::AlignCenter, text.left(1).toUpper());
            x += 36;
        };
        initials(t.accountName.isEmpty() ? QStringLiteral("?") : t.accountName, Theme::WhatsApp);
        const QPixmap link = Icons::glyphPixmap(Icons::fontAwesome(11), TargetsLinkGlyph, 20, Theme::Muted);
        p->drawPixmap(x + 2, cy - 10, link);
        x += 24;
        initials(t.title, Theme::Primary);
        x += 10;

        // The tick.
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionButton box;
        box.rect = QRect(r.right() - 20, cy - 9, 18, 18);
        box.state = QStyle::State_Enabled | (row.ticked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);
        const int right = r.right() - 28;

        // First line: the chip, then the title.
        QFont titleFont = option.font;
        titleFont.setBold(true);
        const QFontMetrics tm(titleFont);
        int tx = x;
        const int titleY = cy - 4;
        if (!t.chip.isEmpty()) {
            QFont chipFont = option.font;
            chipFont.setPointSizeF(chipFont.pointSizeF() * 0.85);
            const QFontMetrics cm(chipFont);
            const QString chip = cm.elidedText(t.chip, Qt::ElideRight, 120);
            const QRect chipRect(tx, titleY - cm.ascent() - 2, cm.horizontalAdvance(chip) + 12, cm.height() + 2);
            QPainterPath path;
            path.addRoundedRect(chipRect, 4, 4);
            p->fillPath(path, Theme::Online);
            p->setPen(Qt::white);
            p->setFont(chipFont);
            p->drawText(chipRect, Qt::AlignCenter, chip);
            tx = chipRect.right() + 6;
        }
        p->setPen(Theme::Ink);
        p->setFont(titleFont);
        p->drawText(tx, titleY, tm.elidedText(t.title, Qt::ElideRight, std::max(0, right - tx)));

        // Second line: the mark, then the subtitle.
        int sx = x;
        const int subY = cy + 16;
        if (t.mark != 0) {
            const QPixmap mark = Icons::glyphPixmap(Icons::fontAwesome(10), TargetsSendGlyph, 14,
                                                    t.mark == 1 ? Theme::Online : Theme::Disabled);
            p->drawPixmap(sx, subY - 11, mark);
            sx += 18;
        }
        const QFontMetrics sm(option.font);
        p->setPen(Theme::FieldGlyph);
        p->setFont(option.font);
        int subRight = right;
        if (!t.trailing.isEmpty()) {
            const int w = sm.horizontalAdvance(t.trailing);
            p->drawText(right - w, subY, t.trailing);
            subRight = right - w - 8;
        }
        p->drawText(sx, subY, sm.elidedText(t.subtitle, Qt::ElideRight, std::max(0, subRight - sx)));
    }
};

QLabel *targetsHeading(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

BatchTargetList::BatchTargetList(const Batch::OwnTargetList &list, bool selectAll, QWidget *parent)
    : QWidget(parent)
    , m_list(list)
    , m_selectAll(selectAll)
    , m_mode(list.mode)
{
    setObjectName(QStringLiteral("ownTargets"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    auto *header = new QHBoxLayout;
    m_header = targetsHeading(this);
    header->addWidget(m_header);
    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("tickedBadge"));
    m_badge->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:8px;padding:0 6px;")
                               .arg(Theme::Online.name()));
    header->addWidget(m_badge);
    header->addSpacing(8);
    if (list.chipMenu) {
        m_chipCaption = new QLabel(this);
        header->addWidget(m_chipCaption);
        m_chipMenu = new QMenu(this);
        m_chipButton = new QToolButton(this);
        m_chipButton->setObjectName(QStringLiteral("chipButton"));
        m_chipButton->setPopupMode(QToolButton::InstantPopup);
        m_chipButton->setMenu(m_chipMenu);
        connect(m_chipMenu, &QMenu::aboutToShow, this, [this] {
            m_chipMenu->clear();
            for (const QString &chip : chips())
                connect(m_chipMenu->addAction(chip), &QAction::triggered, this, [this, chip] { chooseChip(chip); });
            connect(m_chipMenu->addAction(S::cancel()), &QAction::triggered, this, [this] { chooseChip(QString()); });
        });
        header->addWidget(m_chipButton);
        header->addSpacing(8);
    }
    for (const auto &[value, text] : list.modes) {
        auto *segment = new QToolButton(this);
        segment->setObjectName(QStringLiteral("mode_") + value);
        segment->setCheckable(true);
        segment->setChecked(value == m_mode);
        const QString v = value;
        connect(segment, &QToolButton::clicked, this, [this, v] { chooseMode(v); });
        header->addWidget(segment);
        m_segments << segment;
    }
    header->addStretch();
    m_selectAllBox = new QCheckBox(this);
    m_selectAllBox->setObjectName(QStringLiteral("selectAll"));
    m_selectAllBox->setChecked(m_selectAll);
    connect(m_selectAllBox, &QCheckBox::clicked, this, &BatchTargetList::setSelectAll);
    header->addWidget(m_selectAllBox);
    column->addLayout(header);

    m_cards = new CardList<Batch::OwnTargetRow>([](const Batch::OwnTargetRow &r) { return r.target.key; },
                                                new TargetCardDelegate, this);
    m_cards->setObjectName(QStringLiteral("targetList"));
    auto *empty = new QLabel(this);
    empty->setObjectName(QStringLiteral("EmptyText"));
    empty->setAlignment(Qt::AlignCenter);
    m_cards->setEmptyState(empty);
    connect(m_cards, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &) {
        if (const Batch::OwnTargetRow *row = m_cards->recordAt(index))
            setTicked(row->target.key, !row->ticked);
    });
    column->addWidget(m_cards, 1);

    if (list.filterTitle) {
        m_filterMenu = new QMenu(this);
        m_filterButton = new QToolButton(this);
        m_filterButton->setObjectName(QStringLiteral("filterButton"));
        m_filterButton->setIcon(Icons::faIcon(TargetsFilterGlyph, 12, Theme::Icon));
        m_filterButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_filterButton->setPopupMode(QToolButton::InstantPopup);
        m_filterButton->setMenu(m_filterMenu);
        connect(m_filterMenu, &QMenu::aboutToShow, this, [this] {
            m_filterMenu->clear();
            if (!m_list.filterItems)
                return;
            for (const auto &[id, name] : m_list.filterItems()) {
                QAction *action = m_filterMenu->addAction(name);
                action->setData(id);
                action->setCheckable(true);
                action->setChecked(m_filter.contains(id));
            }
        });
        // The ticked items count once the menu closes, as a dialog's confirmation would.
        connect(m_filterMenu, &QMenu::aboutToHide, this, [this] {
            QList<qint64> chosen;
            for (QAction *action : m_filterMenu->actions())
                if (action->isChecked())
                    chosen << action->data().toLongLong();
            if (chosen != m_filter)
                chooseFilter(chosen);
        });
        column->addWidget(m_filterButton, 0, Qt::AlignLeft);
    }
    retranslate();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &BatchTargetList::retranslate);
    redraw();
}

QStringList BatchTargetList::chips() const
{
    QStringList out;
    QSet<QString> seen;
    for (const Batch::OwnTarget &t : m_targets)
        if (!t.chip.isEmpty() && !seen.contains(t.chip)) {
            seen.insert(t.chip);
            out << t.chip;
        }
    return out;
}

void BatchTargetList::chooseChip(const QString &chip)
{
    m_chip = chip;
    m_ticked.clear();
    if (!chip.isEmpty())
        for (const Batch::OwnTarget &t : std::as_const(m_targets))
            if (t.chip == chip)
                m_ticked.insert(t.key);
    retranslate();
    redraw();
}

QList<Batch::OwnTarget> BatchTargetList::picked() const
{
    QList<Batch::OwnTarget> out;
    for (const Batch::OwnTarget &t : m_targets)
        if (m_ticked.contains(t.key))
            out << t;
    return out;
}

void BatchTargetList::setTicked(const QString &key, bool on)
{
    if (on)
        m_ticked.insert(key);
    else
        m_ticked.remove(key);
    redraw();
}

void BatchTargetList::setSelectAll(bool on)
{
    m_selectAll = on;
    m_ticked.clear();
    if (on)
        for (const Batch::OwnTarget &t : std::as_const(m_targets))
            m_ticked.insert(t.key);
    redraw();
}

QCoro::Task<> BatchTargetList::chooseMode(QString mode)
{
    m_mode = mode;
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setChecked(m_list.modes.at(i).first == m_mode);
    co_await load(3600);
}

QCoro::Task<> BatchTargetList::chooseFilter(QList<qint64> ids)
{
    m_filter = std::move(ids);
    retranslate();
    co_await load(3600);
}

QCoro::Task<> BatchTargetList::load(qint64 cacheAge)
{
    if (!m_list.load && !m_list.loadOrKeep)
        co_return;
    const QPointer<BatchTargetList> self(this);
    const quint64 asked = ++m_asked;
    std::optional<QList<Batch::OwnTarget>> loaded;
    if (m_list.loadOrKeep) {
        QCoro::Task<std::optional<QList<Batch::OwnTarget>>> loading = m_list.loadOrKeep(cacheAge, m_mode, m_filter);
        loaded = co_await std::move(loading);
    } else {
        QCoro::Task<QList<Batch::OwnTarget>> loading = m_list.load(cacheAge, m_mode, m_filter);
        loaded = co_await std::move(loading);
    }
    if (!self || asked != m_asked)
        co_return; // closed, or a later load was asked for meanwhile
    if (!loaded) {
        ++m_loads; // failed: the list stays as it was
        Q_EMIT changed();
        co_return;
    }
    m_targets = std::move(*loaded);
    m_ticked.clear();
    if (m_list.loadTicks)
        m_ticked = m_list.loadTicks(m_targets);
    else if (m_list.tickAllOnLoad)
        for (const Batch::OwnTarget &t : std::as_const(m_targets))
            m_ticked.insert(t.key);
    ++m_loads;
    redraw();
}

QCoro::Task<> BatchTargetList::refresh()
{
    const QPointer<BatchTargetList> self(this);
    Tools::showLoading({.context = this});
    co_await load(m_list.refreshAge);
    if (self)
        Tools::dismissLoading();
}

void BatchTargetList::redraw()
{
    QList<Batch::OwnTargetRow> rows;
    rows.reserve(m_targets.size());
    qsizetype ticked = 0;
    for (const Batch::OwnTarget &t : std::as_const(m_targets)) {
        const bool on = m_ticked.contains(t.key);
        ticked += on ? 1 : 0;
        rows.append({t, on});
    }
    m_cards->setRows(std::move(rows));
    m_badge->setText(QString::number(ticked));
    m_selectAllBox->setChecked(m_selectAll);
    Q_EMIT changed();
}

void BatchTargetList::retranslate()
{
    m_header->setText(m_list.header ? m_list.header() : QString());
    if (m_chipButton) {
        m_chipCaption->setText(S::label() + QStringLiteral(":"));
        m_chipButton->setText(m_chip.isEmpty() && m_list.chipNone ? m_list.chipNone() : m_chip);
    }
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setText(m_list.modes.at(i).second());
    if (auto *empty = m_cards->findChild<QLabel *>(QStringLiteral("EmptyText")))
        empty->setText(S::dataNoData());
    if (m_filterButton)
        m_filterButton->setText(m_filter.isEmpty() ? m_list.filterTitle()
                                                   : QStringLiteral("%1 (%2)").arg(m_list.filterTitle()).arg(m_filter.size()));
}
