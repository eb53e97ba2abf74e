// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_info.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/wrapped_label.h"
#include "util/config/config.h"
#include "util/config/platform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <plugins.h>

namespace {

// Material's magnifier over a line chart.
constexpr char32_t QueryStats = 0xE4FC;

struct Card
{
    char32_t glyph;
    QString (*title)();
    QString (*text)();
    QFont (*font)(int) = [](int size) { return Icons::fontAwesome(size); };
};

const Card Cards[] = {
    {Icons::Fa::BagShopping, &S::binfo2, &S::binfo3}, // shop
    {Icons::Fa::TableCells, &S::binfo4, &S::binfo5},  // grid of apps
    {Icons::Fa::Rocket, &S::binfo6, &S::binfo7},
    {QueryStats, &S::binfo8, &S::binfo9, &Icons::material}, // a magnifier over a chart
};

QWidget *card(const Card &c, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("InfoCard"));
    auto *row = BoxLayout::row(box, {12, 12, 12, 12});
    auto *icon = new QLabel(box);
    icon->setFixedSize(44, 44);
    icon->setAlignment(Qt::AlignCenter);
    icon->setObjectName(QStringLiteral("InfoIcon"));
    icon->setPixmap(Icons::glyphPixmap(c.font(20), c.glyph, 22, Theme::Primary, box->devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(box);
    Tr::text(title, c.title);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *text = new WrappedLabel(QString(), box);
    Tr::text(text, c.text);
    texts->addWidget(title);
    texts->addWidget(text);
    row->addLayout(texts, 1);
    return box;
}

} // namespace

BrowserInfo::BrowserInfo(QWidget *parent)
    : QWidget(parent)
    , m_heading(new QLabel(this))
{
    Tr::text(m_heading, &S::binfo1);
    auto *outer = BoxLayout::row(this, {20, 20, 20, 20});
    auto *column = new QWidget(this);
    column->setMaximumWidth(800);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(12);
    // The heading role's bold type and colour, in the style sheet's larger size of its name: it
    // stands larger than the cards' titles.
    m_heading->setObjectName(QStringLiteral("InfoHeading"));
    m_heading->setProperty("textStyle", QStringLiteral("heading"));
    m_heading->setAlignment(Qt::AlignRight);
    // A long question (Malay runs past the column's width) breaks onto a second line rather than
    // losing its start.
    m_heading->setWordWrap(true);
    m_heading->installEventFilter(this);
    layout->addWidget(m_heading);
    for (const Card &c : Cards)
        layout->addWidget(card(c, column));
    layout->addStretch(1);
    // The column takes the width there is up to its maximum, centred: its texts wrap to it, so it
    // is as wide in every language, whatever the length of the heading.
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outer->addStretch(1);
    outer->addWidget(column, 1000);
    outer->addStretch(1);
}

bool BrowserInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_heading && event->type() == QEvent::MouseButtonDblClick) {
        if (auto *plugin = Platform::plugin<Mv::Platform::DisplayInfo>())
            Tools::showInfoToast(Config::primaryDisplayJson(*plugin),
                                 {.context = this, .toastDuration = std::chrono::seconds(5)});
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
