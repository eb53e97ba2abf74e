// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "launch_log_page.h"

#include "box_widgets.h"
#include "generated/l10n.h"
#include "kit/list/list_bar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/empty_state.h"
#include "util/text/time_format.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QColor statueColour(qint64 statue)
{
    if (statue == 0)
        return Theme::Line;
    return statue == 1 ? Theme::Online : Theme::Danger;
}

// Stored lines have no id of their own: a line is told by what it says.
QString launchLineKey(const SimLaunchModel &line)
{
    return QStringList{QString::number(line.at), line.num, line.action, line.name, line.ip}.join(QLatin1Char('|'));
}

// One line as a card: the position on a disc of the result's colour, the action and the phone,
// then the box address, the message and, at the right end, the time.
class LaunchLineDelegate : public CardDelegate<SimLaunchModel>
{
public:
    static constexpr int Height = 60;
    static constexpr int Disc = 40;
    static constexpr int Gap = 5;

    LaunchLineDelegate()
        : CardDelegate<SimLaunchModel>(Height)
    {
    }

protected:
    // Two texts in the painter's font, 5 px apart, cut at the rect's right end.
    static void drawPair(QPainter *p, const QRect &rect, const QString &first, const QString &second)
    {
        const QFontMetrics metrics(p->font());
        const QString head = metrics.elidedText(first, Qt::ElideRight, rect.width());
        p->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, head);
        const QRect rest = rect.adjusted(metrics.horizontalAdvance(head) + Gap, 0, 0, 0);
        if (rest.width() > 0)
            p->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter,
                        metrics.elidedText(second, Qt::ElideRight, rest.width()));
    }

    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const SimLaunchModel &line) const override
    {
        const QRect row = option.rect;
        p->fillRect(row, Theme::Surface);
        p->setPen(Theme::Line);
        p->drawLine(row.left() + 12, row.bottom(), row.right() - 12, row.bottom());

        const QRect disc(row.left() + 12, row.top() + (row.height() - Disc) / 2, Disc, Disc);
        p->setPen(Qt::NoPen);
        p->setBrush(statueColour(line.statue));
        p->drawEllipse(disc.adjusted(1, 1, -1, -1));
        p->setFont(Theme::pixelFont(Theme::Px::LogFigure));
        p->setPen(Theme::Plain);
        p->drawText(disc, Qt::AlignCenter, line.num);

        const int left = disc.right() + 12;
        const int right = row.right() - 12;
        const QRect title(left, row.top() + 9, right - left, 22);
        const QFont titleFont = Theme::pixelFont(Theme::Px::CardTitle, true);
        p->setFont(titleFont);
        p->setPen(Theme::Ink);
        drawPair(p, title, line.action, line.name);

        const QFont small = Theme::pixelFont(Theme::Px::Caption);
        const QFontMetrics metrics(small);
        const QString at = Tools::timestampToStr(line.at);
        const int atWidth = metrics.horizontalAdvance(at) + 4;
        const QRect subtitle(left, title.bottom() + 2, right - left, 18);
        p->setFont(small);
        p->setPen(Theme::Muted);
        p->drawText(subtitle, Qt::AlignRight | Qt::AlignVCenter, at);
        const QRect where = subtitle.adjusted(0, 0, -atWidth - 8, 0);
        drawPair(p, where, line.ip, line.msg);
    }
};

} // namespace

AndroidLaunchLog::AndroidLaunchLog(QWidget *parent)
    : QWidget(parent)
    , m_bar(new ListBar(this))
    , m_list(new CardList<SimLaunchModel>(launchLineKey, new LaunchLineDelegate, this))
{
    setObjectName(QStringLiteral("ListPage"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = BoxLayout::column(this, {24, 16, 24, 12}, 12);
    m_bar->setTitle(&S::log);
    m_bar->setActions({
        {&S::clearAll, Icons::Fa::Eraser,
         [this] {
             LaunchLogState::clearStored();
             redraw();
         }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { redraw(); }},
    });
    layout->addWidget(m_bar);

    auto *filters = new QHBoxLayout;
    filters->setSpacing(6);
    filters->addStretch();
    for (const QString &text : LaunchLogState::filters()) {
        auto *button = new ChipButton(text, this);
        button->setFixedHeight(30);
        connect(button, &QAbstractButton::clicked, this, [this, text] {
            m_state.press(text);
            redraw();
        });
        filters->addWidget(button);
        m_filters << button;
    }
    layout->addLayout(filters);
    m_list->setEmptyState(new EmptyState);
    layout->addWidget(m_list, 1);
    redraw();
}

QToolButton *AndroidLaunchLog::clearButton() const
{
    return m_bar->actionButtons().at(0);
}

QToolButton *AndroidLaunchLog::refreshButton() const
{
    return m_bar->actionButtons().at(1);
}

void AndroidLaunchLog::redraw()
{
    for (ChipButton *button : std::as_const(m_filters))
        button->setFill(button->text() == m_state.filter() ? Theme::DarkFill : Theme::ChipFill);
    m_list->setRows(m_state.shown(LaunchLogState::stored()));
}
