// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_targets.h"

#include "batch_rows.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/card_paint.h"
#include "kit/list/card_list.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "util/text/tools_text.h"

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
#include <QSet>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int TargetsRowHeight = 58;

// Paints a target: the account's picture, or its initial while there is none (joined by a link
// mark to the target's, where the row pairs them), the chip and the title; the done chip, the
// mark, the subtitle and the label chip; the trailing text at the far end and the tick.
class TargetCardDelegate : public CardDelegate<Batch::OwnTargetRow>
{
public:
    explicit TargetCardDelegate(const Batch::OwnTargetList &list)
        : CardDelegate<Batch::OwnTargetRow>(TargetsRowHeight)
        , m_list(list)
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
        auto initials = [&](const QString &address, const QString &text, const QColor &colour) {
            const QRect circle(x, cy - 18, 36, 36);
            x += 36;
            if (AvatarPictures::instance().paint(p, circle, address))
                return;
            p->setPen(Qt::NoPen);
            p->setBrush(colour);
            p->drawEllipse(circle);
            p->setPen(Theme::OnDark);
            QFont f = option.font;
            f.setBold(true);
            p->setFont(f);
            p->drawText(circle, Qt::AlignCenter, text.left(1).toUpper());
        };
        initials(t.accountAvatar, t.accountName.isEmpty() ? QStringLiteral("?") : t.accountName, Theme::WhatsApp);
        if (m_list.pairAvatars) {
            const QPixmap link = Icons::glyphPixmap(Icons::fontAwesome(11), Icons::Fa::Link, 20, Theme::Muted);
            p->drawPixmap(x + 2, cy - 10, link);
            x += 24;
            initials(t.avatar, t.title, Theme::Primary);
        }
        x += 10;

        // The tick.
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionButton box;
        box.rect = QRect(r.right() - 20, cy - 9, 18, 18);
        box.state = QStyle::State_Enabled | (row.ticked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);
        const int right = r.right() - 28;

        const QFont chipFont = Theme::smaller(option.font, Theme::Px::LeastChip);
        const QFontMetrics cm(chipFont);
        // A chip at x on the line whose base is at y; answers where the next thing starts.
        auto chip = [&](int at, int y, const QString &text, const QColor &fill, const QColor &ink, int most = 160) {
            const QString shown = cm.elidedText(text, Qt::ElideRight, most);
            const QRect chipRect(at, y - cm.ascent() - 2, cm.horizontalAdvance(shown) + 12, cm.height() + 2);
            QPainterPath path;
            path.addRoundedRect(chipRect, 4, 4);
            p->fillPath(path, fill);
            p->setPen(ink);
            p->setFont(chipFont);
            p->drawText(chipRect, Qt::AlignCenter, shown);
            return chipRect.right() + 6;
        };

        // First line: the chip, then the title.
        QFont titleFont = option.font;
        titleFont.setBold(true);
        const QFontMetrics tm(titleFont);
        int tx = x;
        const int titleY = cy - 4;
        if (!t.chip.isEmpty())
            tx = chip(tx, titleY, t.chip, Theme::Online, Theme::OnDark);
        p->setPen(Theme::Ink);
        p->setFont(titleFont);
        p->drawText(tx, titleY, tm.elidedText(t.title, Qt::ElideRight, std::max(0, right - tx)));

        // Second line: the done chip, the mark, the subtitle and the label chip; the trailing
        // text at the far end.
        int sx = x;
        const int subY = cy + 16;
        const QFontMetrics sm(option.font);
        int end = right;
        if (!t.trailing.isEmpty()) {
            const int w = sm.horizontalAdvance(t.trailing);
            p->setPen(Theme::FieldGlyph);
            p->setFont(option.font);
            p->drawText(right - w, subY, t.trailing);
            end = right - w - 10;
        }
        if (m_list.doneChip && m_list.undoneChip)
            sx = t.done ? chip(sx, subY, m_list.doneChip(), Theme::Online, Theme::OnDark, 320)
                        : chip(sx, subY, m_list.undoneChip(), Theme::Row, Theme::Primary, 320);
        if (t.mark != 0) {
            const QPixmap mark = Icons::glyphPixmap(Icons::fontAwesome(10), m_list.markGlyph, 14,
                                                    t.mark == 1 ? Theme::Online : Theme::Disabled);
            p->drawPixmap(sx, subY - 11, mark);
            sx += 18;
        }
        if (!t.flagNumber.isEmpty())
            sx += CardPaint::countryFlag(p, sx, QRect(sx, subY - sm.ascent(), 0, sm.height()), t.flagNumber);
        p->setPen(Theme::FieldGlyph);
        p->setFont(option.font);
        const int labelRoom = t.labelChip.isEmpty() ? 0 : std::min(cm.horizontalAdvance(t.labelChip) + 18, 120);
        const QString subtitle = sm.elidedText(t.subtitle, Qt::ElideRight, std::max(0, end - sx - labelRoom));
        p->drawText(sx, subY, subtitle);
        if (!t.labelChip.isEmpty() && end - sx > labelRoom) {
            const int at = sx + (subtitle.isEmpty() ? 0 : sm.horizontalAdvance(subtitle) + 6);
            chip(at, subY, t.labelChip, Theme::Row, Theme::Primary, labelRoom - 12);
        }
    }

    // The mark tells what it means in its tip.
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const Batch::OwnTargetRow &row,
                                   const QPoint &at) const override
    {
        if (row.target.mark == 0)
            return std::nullopt;
        const MessageText tip = row.target.mark == 1 ? m_list.markOn : m_list.markOff;
        return tip && markRect(option, row.target).contains(at) ? tip() : QString();
    }

private:
    // Where the mark of a target stands in its row: after the pictures and the done chip, on the
    // second line.
    QRect markRect(const QStyleOptionViewItem &option, const Batch::OwnTarget &t) const
    {
        const QRect r = option.rect.adjusted(4, 0, -4, 0);
        int x = r.left() + 36 + (m_list.pairAvatars ? 24 + 36 : 0) + 10;
        if (m_list.doneChip && m_list.undoneChip) {
            const QFontMetrics cm(Theme::smaller(option.font, Theme::Px::LeastChip));
            const QString text = t.done ? m_list.doneChip() : m_list.undoneChip();
            x += cm.horizontalAdvance(cm.elidedText(text, Qt::ElideRight, 320)) + 17; // the chip and its gap
        }
        const int subY = r.center().y() + 16;
        return QRect(x, subY - 11, 14, 14);
    }

    const Batch::OwnTargetList &m_list;
};

// A button that opens `menu` under it, its glyph before its text.
QToolButton *targetsMenuButton(const QString &name, char32_t glyph, QMenu *menu, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(Icons::faIcon(glyph, 12, Theme::Icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(QToolButton::InstantPopup);
    Ask::buttonMenu(button, menu);
    return button;
}

} // namespace

BatchTargetList::BatchTargetList(const Batch::OwnTargetList &list, bool selectAll, qint64 platform, QWidget *parent)
    : QWidget(parent)
    , m_list(list)
    , m_platform(platform)
    , m_mode(list.mode)
{
    m_ticked.setAllBox(selectAll);
    setObjectName(QStringLiteral("ownTargets"));
    auto *column = BoxLayout::column(this, {12, 8, 12, 8});
    // The heading and its count on a line of their own: beside the filters and buttons it would be
    // cut to a few letters.
    auto *title = new QHBoxLayout;
    m_header = boldLabel(QString(), 0, this);
    title->addWidget(m_header);
    m_badge = BatchRows::tickedBadge(this);
    title->addWidget(m_badge);
    title->addStretch();
    column->addLayout(title);
    auto *header = new QHBoxLayout;
    auto linkButton = [this, header](const char *name) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        Theme::setLook(button, Theme::Look::PrimaryToolButton);
        header->addWidget(button);
        return button;
    };
    if (list.refresh && list.refreshInHeader) {
        m_refresh = linkButton("refreshListButton");
        m_refresh->setIcon(Icons::faIcon(Icons::Fa::ArrowsRotate, 12, Theme::Icon));
        m_refresh->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(m_refresh, &QToolButton::clicked, this, [this] { refresh(); });
    }
    if (list.clearButton) {
        m_clear = linkButton("clearButton");
        connect(m_clear, &QToolButton::clicked, this, &BatchTargetList::clearTicks);
    }
    if (list.undoneButton) {
        m_undone = linkButton("undoneButton");
        connect(m_undone, &QToolButton::clicked, this, &BatchTargetList::tickUndone);
    }
    if (list.tagMenu) {
        m_tagCaption = new QLabel(this);
        header->addWidget(m_tagCaption);
        m_tagMenu = new QMenu(this);
        m_tagButton = targetsMenuButton(QStringLiteral("tagButton"), Icons::Fa::Tag, m_tagMenu, this);
        connect(m_tagMenu, &QMenu::aboutToShow, this, &BatchTargetList::fillTagMenu);
        header->addWidget(m_tagButton);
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
    if (list.selectAll == Batch::OwnTargetList::SelectAll::Button) {
        m_selectAllButton = linkButton("selectAllButton");
        connect(m_selectAllButton, &QToolButton::clicked, this, [this] { setSelectAll(true); });
    } else {
        m_selectAllBox = new QCheckBox(this);
        m_selectAllBox->setObjectName(QStringLiteral("selectAll"));
        m_selectAllBox->setLayoutDirection(Qt::RightToLeft); // the caption before the box
        m_selectAllBox->setChecked(m_ticked.all());
        connect(m_selectAllBox, &QCheckBox::clicked, this, &BatchTargetList::setSelectAll);
        header->addWidget(m_selectAllBox);
    }
    column->addLayout(header);

    m_cards = new CardList<Batch::OwnTargetRow>([](const Batch::OwnTargetRow &r) { return r.target.key; },
                                                new TargetCardDelegate(m_list), this);
    m_cards->setObjectName(QStringLiteral("targetList"));
    m_cards->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived); // a picture came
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
        m_filterButton = targetsMenuButton(QStringLiteral("filterButton"), Icons::Fa::Filter, m_filterMenu, this);
        connect(m_filterMenu, &QMenu::aboutToShow, this, [this] {
            m_filterMenu->clear();
            if (!m_list.filterItems)
                return;
            for (const auto &[id, name] : m_list.filterItems()) {
                QAction *action = m_filterMenu->addAction(Tools::menuText(name));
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

QList<Batch::OwnTarget> BatchTargetList::picked() const
{
    return m_ticked.picked(m_targets, &Batch::OwnTarget::key);
}

QStringList BatchTargetList::tags() const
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

void BatchTargetList::fillTagMenu()
{
    m_tagMenu->clear();
    QStringList entries = tags();
    entries << QString(); // "Cancel": no tag
    for (const QString &tag : std::as_const(entries)) {
        QAction *action = m_tagMenu->addAction(Tools::menuText(tag));
        if (tag.isEmpty())
            Tr::text(action, &S::cancel);
        connect(action, &QAction::triggered, this, [this, tag] { chooseTag(tag); });
    }
}

void BatchTargetList::setTicked(const QString &key, bool on)
{
    m_ticked.tick(key, on);
    redraw();
}

void BatchTargetList::setSelectAll(bool on)
{
    m_ticked.setAll(on, m_targets, &Batch::OwnTarget::key);
    redraw();
}

void BatchTargetList::chooseTag(const QString &tag)
{
    m_tag = tag;
    m_ticked.tickWhere(m_targets, &Batch::OwnTarget::key,
                       [&tag](const Batch::OwnTarget &t) { return !tag.isEmpty() && t.chip == tag; });
    retranslate();
    redraw();
}

void BatchTargetList::clearTicks()
{
    m_ticked.clear();
    redraw();
}

void BatchTargetList::tickUndone()
{
    m_ticked.tickWhere(m_targets, &Batch::OwnTarget::key, [](const Batch::OwnTarget &t) { return !t.done; });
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
    if (m_list.deviceSet) {
        Q_EMIT filterChosen(m_filter); // the screen's devices, not the list
        co_return;
    }
    co_await load(3600);
}

QCoro::Task<> BatchTargetList::load(qint64 cacheAge, bool fresh)
{
    if (!m_list.load)
        co_return;
    const QPointer<BatchTargetList> self(this);
    const quint64 asked = ++m_asked;
    Batch::OwnLoad ask;
    ask.cacheAge = cacheAge;
    ask.mode = m_mode;
    if (!m_list.deviceSet)
        ask.filter = m_filter;
    ask.platform = m_platform;
    ask.fresh = fresh;
    Batch::OwnLoaded loaded = co_await m_list.load(std::move(ask));
    if (!self || asked != m_asked)
        co_return; // closed, or a later load was asked for meanwhile
    m_lastFailure = loaded.failure;
    ++m_loads;
    if (!loaded.targets) {
        redraw(); // a failed load keeps the list as it was
        co_return;
    }
    m_targets = std::move(*loaded.targets);
    m_ticked.tickWhere(m_targets, &Batch::OwnTarget::key, [this](const Batch::OwnTarget &t) {
        return m_list.tickAllOnLoad || (m_list.tickByTarget && t.firstTick);
    });
    redraw();
}

QCoro::Task<> BatchTargetList::refresh()
{
    const QPointer<BatchTargetList> self(this);
    if (m_list.refreshOverlay)
        Tools::showLoading({.context = this});
    co_await load(m_list.refreshAge, true);
    if (!self)
        co_return;
    if (m_list.refreshOverlay)
        Tools::dismissLoading();
    if (m_list.refreshToast) {
        if (m_lastFailure.isEmpty())
            Tools::showOkToast(S::success(), {.context = this});
        else
            Tools::showWarnToast(m_lastFailure, {.context = this});
    }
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
    if (m_selectAllBox)
        m_selectAllBox->setChecked(m_ticked.all());
    Q_EMIT changed();
}

void BatchTargetList::retranslate()
{
    m_header->setText(m_list.header ? m_list.header() : QString());
    m_header->setToolTip(PlainTip::of(m_header->text()));
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setText(m_list.modes.at(i).second());
    if (auto *empty = m_cards->findChild<QLabel *>(QStringLiteral("EmptyText")))
        empty->setText(S::dataNoData());
    if (m_selectAllBox)
        m_selectAllBox->setText(m_list.selectAll == Batch::OwnTargetList::SelectAll::CaptionedBox ? S::selAll() : QString());
    if (m_selectAllButton)
        m_selectAllButton->setText(S::selAll());
    if (m_clear)
        m_clear->setText(m_list.clearButton());
    if (m_undone)
        m_undone->setText(m_list.undoneButton());
    if (m_refresh)
        m_refresh->setText(m_list.refresh());
    if (m_tagCaption)
        m_tagCaption->setText(S::label() + QStringLiteral(":"));
    if (m_tagButton)
        m_tagButton->setText(m_tag.isEmpty() ? m_list.tagMenu() : Tools::menuText(m_tag));
    if (m_filterButton)
        m_filterButton->setText(m_list.filterTitle()); // its title, whatever is chosen
}
