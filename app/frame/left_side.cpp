// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "left_side.h"

#include "edition_bar.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/flag_view.h"
#include "kit/widgets/toggle_switch.h"
#include "menu_item.h"
#include "util/config/config.h"
#include "util/config/platform.h"
#include "util/net/web_links.h"
#include "util/store/settings.h"

#include <QCheckBox>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QWidget *centred(QWidget *child, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = BoxLayout::row(row, {0, 4, 0, 4});
    layout->addWidget(child, 0, Qt::AlignCenter);
    return row;
}

// The country whose flag stands for the interface language: the locale's country, the United
// States when the locale has none (English).
QString localeCountry()
{
    const QString name = S::currentLocaleName();
    const QString country = name.section(QLatin1Char('_'), 1, 1);
    return country.isEmpty() ? QStringLiteral("US") : country;
}

// The keep-on-top switch, small and dark as the menu: the knob grey on slate when off, white on
// indigo when on.
ToggleSwitch::Look keepOnTopLook()
{
    ToggleSwitch::Look look;
    look.size = QSize(33, 40);
    look.box = QSize(28, 16);
    look.trackInset = 1;
    look.trackHeight = 12;
    look.knob = 14;
    look.knobInset = 1;
    look.trackOff = Theme::MenuTrackOff;
    look.trackOn = Theme::MenuTrackOn;
    look.knobOff = Theme::MenuKnobOff;
    look.knobOn = Theme::OnDark;
    return look;
}

} // namespace

LeftSide::LeftSide(QWidget *parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
{
    setFixedWidth(Width);
    const QList<MenuEntry> menus = Tools::getMenus();

    auto *scrolled = new QWidget;
    auto *column = BoxLayout::column(scrolled, {0, 6, 0, 0}, 0);
    for (int i = 0; i < menus.size() - 3; ++i) {
        auto *item = new MenuItem(menus.at(i), scrolled);
        m_items << item;
        column->addWidget(item);
    }
    column->addStretch();
    auto *scroll = new QScrollArea(m_content);
    // The sheet is set before the menu goes in: set after, it styles every item already inside
    // again.
    Theme::setLook(scroll, Theme::Look::Transparent);
    scroll->setWidget(scrolled);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_tutorial = new QToolButton(m_content);
    m_tutorial->setObjectName(QStringLiteral("tutorial"));
    m_tutorial->setAutoRaise(true);
    m_tutorial->setCursor(Qt::PointingHandCursor);
    m_tutorial->setIcon(Icons::faIcon(Icons::Brand::YouTube, 22, Theme::Tutorial, Icons::FaStyle::Brands));
    m_tutorial->setIconSize(QSize(22, 22));
    connect(m_tutorial, &QToolButton::clicked, this, [this] {
        const Tools::LaunchResult opened =
            Tools::launchWebURL(Config::webHost() + QStringLiteral("/blog/zh/intro.html"));
        if (!opened.ok)
            Tools::showFailToast(opened.msg, {this});
    });

    auto *divider = new QFrame(m_content);
    divider->setFixedHeight(1);
    Theme::setLook(divider, Theme::Look::SideDivider);

    m_top = new ToggleSwitch(keepOnTopLook(), m_content);
    m_top->setFixedSize(33, 40);
    connect(m_top, &QCheckBox::toggled, this, [](bool on) {
        if (Settings::winTop.get() == on)
            return;
        Settings::winTop.set(on);
        if (auto *window = Platform::plugin<Mv::Platform::WindowManager>())
            window->setAlwaysOnTop(on);
    });
    Settings::winTop.listen(this, [this] { showTop(); });

    m_flag = new FlagView(QSize(20, 15), 1);
    m_language = new QToolButton(m_content);
    m_language->setAutoRaise(true);
    m_language->setCursor(Qt::PointingHandCursor);
    m_language->setFixedSize(32, 28);
    auto *flagLayout = BoxLayout::row(m_language, {});
    flagLayout->addWidget(m_flag, 0, Qt::AlignCenter);
    m_flag->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_language, &QToolButton::clicked, this, &LeftSide::languageRequested);

    auto *layout = BoxLayout::column(m_content, {0, 0, 0, 5}, 0);
    layout->addWidget(scroll, 1);
    layout->addWidget(centred(m_tutorial, m_content));
    auto *eight = new MenuItem(menus.at(menus.size() - 3), m_content);
    m_items << eight;
    layout->addWidget(eight);
    auto *dividerRow = new QWidget(m_content);
    auto *dividerLayout = BoxLayout::row(dividerRow, {10, 4, 10, 4});
    dividerLayout->addWidget(divider);
    layout->addWidget(dividerRow);
    layout->addWidget(centred(m_top, m_content));
    layout->addWidget(centred(m_language, m_content));
    for (int i = int(menus.size()) - 2; i < menus.size(); ++i) {
        auto *item = new MenuItem(menus.at(i), m_content);
        m_items << item;
        layout->addWidget(item);
    }

    // Their tips stand to their right, as the entries' do.
    for (QWidget *control : std::initializer_list<QWidget *>{m_tutorial, m_top, m_language})
        control->installEventFilter(this);

    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &LeftSide::retranslate);
    retranslate();
    showTop();
}

bool LeftSide::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *control = static_cast<QWidget *>(watched);
        QToolTip::showText(control->mapToGlobal(QPoint(control->width(), control->height() / 2 - 10)),
                           control->toolTip(), control);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LeftSide::retranslate()
{
    const QList<MenuEntry> menus = Tools::getMenus();
    for (MenuItem *item : std::as_const(m_items))
        item->setTitle(menus.at(item->index()).title);
    m_tutorial->setToolTip(S::videoStudy());
    m_language->setToolTip(S::language());
    m_flag->setCountry(localeCountry());
    showTop();
}

void LeftSide::showTop()
{
    const bool on = Settings::winTop.get();
    const QSignalBlocker block(m_top);
    m_top->setChecked(on);
    m_top->setToolTip(on ? S::winTopOpen() : S::winTopClose());
}

void LeftSide::resizeEvent(QResizeEvent *event)
{
    m_content->setGeometry(rect());
    m_content->setVisible(height() >= MinimumHeight);
    QWidget::resizeEvent(event);
}

void LeftSide::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintEditionBar(painter, rect());
    painter.drawLine(rect().topRight(), rect().bottomRight());
}
