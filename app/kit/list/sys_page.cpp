// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_page.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace {

const QColor &Ink = Theme::Text;
const QColor &Muted = Theme::Disabled;

QToolButton *textButton(const QIcon &icon, int iconSize, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// An icon button whose glyph greys out when it is disabled.
QToolButton *iconButton(char32_t glyph, QWidget *parent)
{
    QIcon icon;
    const qreal ratio = parent->devicePixelRatioF();
    const QFont font = Icons::fontAwesome(18);
    icon.addPixmap(Icons::glyphPixmap(font, glyph, 18, Ink, ratio), QIcon::Normal);
    icon.addPixmap(Icons::glyphPixmap(font, glyph, 18, Muted, ratio), QIcon::Disabled);
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

SysPage::SysPage(QWidget *parent)
    : QWidget(parent)
    , m_delete(textButton(Icons::materialIcon(Icons::Md::HighlightOff, 22, Ink), 22, S::deleteSel(), this))
    , m_refresh(textButton(Icons::faIcon(Icons::Fa::ArrowsRotate, 15, Ink), 15, S::settingFresh(), this))
    , m_totalLabel(new QLabel(this))
    , m_first(iconButton(Icons::Fa::AnglesLeft, this))
    , m_previous(iconButton(Icons::Fa::CircleChevronLeft, this))
    , m_jump(new QToolButton(this))
    , m_next(iconButton(Icons::Fa::CircleChevronRight, this))
    , m_last(iconButton(Icons::Fa::AnglesRight, this))
{
    setFixedHeight(38);
    setAutoFillBackground(false);
    m_jump->setObjectName(QStringLiteral("jump"));
    m_jump->setCursor(Qt::PointingHandCursor);

    auto *row = BoxLayout::row(this, {6, 1, 6, 0}, 2);
    row->addSpacing(8);
    row->addWidget(m_delete);
    row->addStretch();
    row->addWidget(m_refresh);
    row->addSpacing(10);
    row->addWidget(m_totalLabel);
    row->addSpacing(10);
    row->addWidget(m_first);
    row->addWidget(m_previous);
    row->addWidget(m_jump);
    row->addWidget(m_next);
    row->addWidget(m_last);

    m_delete->hide();
    m_refresh->hide();
    connect(m_delete, &QToolButton::clicked, this, [this] {
        if (m_onDelete)
            m_onDelete();
    });
    connect(m_refresh, &QToolButton::clicked, this, [this] {
        if (m_onRefresh)
            m_onRefresh();
    });
    connect(m_first, &QToolButton::clicked, this, [this] { go(1); });
    connect(m_previous, &QToolButton::clicked, this, [this] { go(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { go(m_page + 1); });
    // With no rows there is no last page; the first page stands in so that no page 0 is asked for.
    connect(m_last, &QToolButton::clicked, this, [this] { go(qMax(1, m_pageCount)); });
    connect(m_jump, &QToolButton::clicked, this, &SysPage::openJumpMenu);
    setPaging(1, 0, 0);
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &SysPage::retranslate);
}

void SysPage::setPaging(int page, int pageCount, int total)
{
    m_page = page;
    m_pageCount = pageCount;
    m_total = total;
    m_totalLabel->setText(S::totalCount2(total));
    m_jump->setText(QStringLiteral("%1 / %2").arg(page).arg(pageCount));
    m_previous->setEnabled(page >= 2);
    m_next->setEnabled(page < pageCount);
}

void SysPage::retranslate()
{
    m_delete->setText(S::deleteSel());
    m_refresh->setText(S::settingFresh());
    setPaging(m_page, m_pageCount, m_total);
}

void SysPage::setOnPage(std::function<void(int)> onPage)
{
    m_onPage = std::move(onPage);
}

void SysPage::setOnRefresh(std::function<void()> onRefresh)
{
    m_onRefresh = std::move(onRefresh);
    m_refresh->setVisible(bool(m_onRefresh));
}

void SysPage::setOnDelete(std::function<void()> onDelete)
{
    m_onDelete = std::move(onDelete);
    m_delete->setVisible(bool(m_onDelete));
}

void SysPage::go(int page)
{
    if (m_onPage)
        m_onPage(page);
}

QMenu *SysPage::buildJumpMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PageJump"));
    for (int page = 1; page <= m_pageCount; ++page) {
        QAction *action = menu->addAction(S::pageNum(page));
        connect(action, &QAction::triggered, this, [this, page] { go(page); });
    }
    return menu;
}

void SysPage::openJumpMenu()
{
    QMenu *menu = buildJumpMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(m_jump->mapToGlobal(QPoint(0, m_jump->height())));
}

void SysPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Surface);
    painter.setPen(Theme::Line);
    painter.drawLine(0, 0, width(), 0);
}
