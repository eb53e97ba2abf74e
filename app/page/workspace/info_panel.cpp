// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "info_panel.h"

#include "api/browser_api.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/card_paint.h"
#include "kit/chat/ws_bg_cover.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/toggle_switch.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int AvatarSize = 60;

QPixmap avatarPixmap(const QString &name, bool group, const QString &address, qreal ratio, int side)
{
    QPixmap pixmap = PaintedMarks::clear(QSize(side, side), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Theme::Surface, 3));
    p.setBrush(Theme::Surface);
    p.drawEllipse(QRect(0, 0, side, side).adjusted(1, 1, -1, -1));
    CardPaint::avatar(&p, QRect(3, 3, side - 6, side - 6), name, group, address);
    return pixmap;
}

} // namespace

InfoPanel::InfoPanel(QWidget *parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
    , m_header(new QWidget(m_content))
    , m_avatar(new QLabel(this))
    , m_title(new QLabel(this))
    , m_subtitle(new QLabel(this))
    , m_actions(new QHBoxLayout)
    , m_body(new QVBoxLayout)
{
    setObjectName(QStringLiteral("InfoPanel"));
    setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(this, Theme::Look::InfoPanel);
    auto *outer = BoxLayout::column(this, {});
    outer->addWidget(m_content);
    auto *column = BoxLayout::column(m_content, {}, 0);

    // The header: its row over the cover picture, when the panel has one.
    auto *layers = new QStackedLayout(m_header);
    layers->setStackingMode(QStackedLayout::StackAll);
    auto *header = new QWidget(m_header);
    header->setObjectName(QStringLiteral("PanelHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    layers->addWidget(header);
    auto *row = new QHBoxLayout(header);
    m_row = row;
    row->setContentsMargins(16, 14, 12, 14);
    row->setSpacing(12);
    m_face = new QWidget(header);
    m_face->setObjectName(QStringLiteral("HeaderFace"));
    m_face->setAttribute(Qt::WA_StyledBackground);
    auto *face = BoxLayout::row(m_face, {}, 12);
    m_avatar->setFixedSize(AvatarSize, AvatarSize);
    face->addWidget(m_avatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Names come from the back-end and the devices: shown as written, never as markup.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setObjectName(QStringLiteral("Muted"));
    m_subtitle->installEventFilter(this);
    m_avatar->installEventFilter(this);
    texts->addStretch();
    m_titleRow = new QHBoxLayout;
    m_titleRow->setSpacing(6);
    m_titleRow->addWidget(m_title);
    m_titleRow->addStretch();
    texts->addLayout(m_titleRow);
    texts->addWidget(m_subtitle);
    texts->addStretch();
    face->addLayout(texts, 1);
    row->addWidget(m_face, 1);
    m_actions->setSpacing(4);
    row->addLayout(m_actions);
    column->addWidget(m_header);

    auto *scroll = new QScrollArea(m_content);
    m_scroll = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget(scroll);
    inner->setObjectName(QStringLiteral("InfoPanel"));
    inner->setAttribute(Qt::WA_StyledBackground);
    // The cards in a column, centred once the panel is wider than the column may be (centreColumn).
    m_centre = new QHBoxLayout(inner);
    m_centre->setContentsMargins(0, 0, 0, 0);
    m_column = new QWidget(inner);
    m_column->setLayout(m_body);
    m_centre->addWidget(m_column);
    inner->installEventFilter(this);
    m_body->setContentsMargins(16, 12, 16, 12);
    m_body->setSpacing(10);
    m_body->addStretch();
    scroll->setWidget(inner);
    column->addWidget(scroll, 1);
    m_content->hide();
    applyLook(true);
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeHeader(); });
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, this, [this](const QString &address) {
        if (address == m_avatarAddress)
            paintAvatar();
    });
}

void InfoPanel::setCover(const QString &address)
{
    if (m_cover && m_cover->address() == address)
        return;
    auto *layers = static_cast<QStackedLayout *>(m_header->layout());
    QWidget *row = layers->widget(layers->count() - 1);
    if (m_cover) {
        layers->removeWidget(m_cover);
        m_cover->deleteLater();
    }
    m_cover = new WsBgCover(address, m_header);
    layers->insertWidget(0, m_cover);
    layers->setCurrentWidget(row);
    m_cover->lower();
    // A widget added to a shown layout appears only on a later turn of the event loop; the cover
    // belongs under the row at once.
    m_cover->show();
    // The picture shows through the row.
    Theme::setLook(row, Theme::Look::PanelHeaderOverPicture);
}

void InfoPanel::setHeader(const QString &title, const QString &subtitle, bool group, const QString &avatar)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    m_avatarAddress = avatar;
    m_avatarGroup = group;
    paintAvatar();
}

void InfoPanel::paintAvatar()
{
    const QPixmap picture =
        avatarPixmap(m_title->text(), m_avatarGroup, m_avatarAddress, devicePixelRatioF(), m_avatarSide);
    m_avatar->setPixmap(picture);
    if (m_centredAvatar)
        m_centredAvatar->setPixmap(picture);
}

QLabel *InfoPanel::shownAvatar() const
{
    return m_centredAvatar && m_centredAvatar->isVisibleTo(this) ? m_centredAvatar : m_avatar;
}

void InfoPanel::placeAvatar()
{
    const bool centred = m_look.centredAvatar && m_expandedLook && !m_avatarHidden;
    if (centred && !m_centredAvatar) {
        m_centredAvatar = new QLabel(m_header);
        m_centredAvatar->setObjectName(QStringLiteral("CentredAvatar"));
        m_centredAvatar->installEventFilter(this);
        m_centredAvatar->setCursor(m_avatar->cursor());
        paintAvatar();
    }
    m_avatar->setVisible(!centred && !m_avatarHidden);
    if (!m_centredAvatar)
        return;
    m_centredAvatar->setVisible(centred);
    if (!centred)
        return;
    m_centredAvatar->setFixedSize(m_avatarSide, m_avatarSide);
    m_centredAvatar->move((m_header->width() - m_avatarSide) / 2, (m_header->height() - m_avatarSide) / 2);
    m_centredAvatar->raise();
}

void InfoPanel::setCollapsing(bool collapsing)
{
    if (collapsing == m_collapsing)
        return;
    m_collapsing = collapsing;
    auto *column = static_cast<QVBoxLayout *>(m_content->layout());
    if (collapsing) {
        // The header lies over the top of the body, which holds the room it takes when expanded:
        // the body's own size never changes as the header shrinks, so its scrolling stays as it is.
        column->removeWidget(m_header);
        m_headerSlot = new QWidget(m_content);
        m_headerSlot->setFixedHeight(CollapsedHeader);
        column->insertWidget(0, m_headerSlot);
        m_bodyTop = new QWidget(m_scroll->widget());
        m_bodyTop->setFixedHeight(ExpandedHeader - CollapsedHeader - m_body->spacing());
        m_body->insertWidget(0, m_bodyTop);
        m_content->installEventFilter(this);
        m_header->raise();
    }
    placeHeader();
}

void InfoPanel::placeHeader()
{
    if (!m_collapsing)
        return;
    const int height = qBound(CollapsedHeader, ExpandedHeader - m_scroll->verticalScrollBar()->value(), ExpandedHeader);
    m_header->setGeometry(0, 0, m_content->width(), height);
    // Low, the row has little room: a smaller avatar and tighter margins.
    const int margin = height > 100 ? 14 : 8;
    m_row->setContentsMargins(16, margin, 12, margin);
    applyLook(height > 100);
    placeAvatar();
}

void InfoPanel::setHeaderLook(const HeaderLook &look)
{
    m_look = look;
    m_avatarSide = 0; // drawn anew
    applyLook(m_expandedLook);
}

bool InfoPanel::stripShown() const
{
    return m_face->property("strip").toBool();
}

void InfoPanel::applyLook(bool expanded)
{
    m_expandedLook = expanded;
    const int scale = expanded ? std::max(m_look.expanded, 1) : 1;
    const int side = (expanded ? m_look.avatar : m_look.collapsedAvatar) * scale;
    // The strip lies under the expanded row; a low header keeps the row plain.
    const bool strip = m_look.strip && expanded;
    if (strip != stripShown()) {
        m_face->setProperty("strip", strip);
        m_face->style()->unpolish(m_face);
        m_face->style()->polish(m_face);
    }
    // Sizes and colours as style rules: the theme's own rule would outrank a font set directly.
    const auto rule = [](int px, bool bold, const QColor &color) {
        QString css = QStringLiteral("font-size: %1px;").arg(px);
        if (bold)
            css += QStringLiteral(" font-weight: 700;");
        if (color.isValid())
            css += QStringLiteral(" color: %1;").arg(color.name(QColor::HexArgb));
        return css;
    };
    const QColor &onStrip = Theme::OnDark;
    const QString title = rule(m_look.titlePx * scale, true, strip ? onStrip : m_look.titleColor);
    const QString subtitle = rule(m_look.subtitlePx * scale, false, strip ? Theme::OnDarkSoft : m_look.subtitleColor);
    if (m_title->styleSheet() != title)
        m_title->setStyleSheet(title);
    if (m_subtitle->styleSheet() != subtitle)
        m_subtitle->setStyleSheet(subtitle);
    // The pencil is drawn in the texts' colour on the strip, where the icon colour would vanish.
    m_pencilColor = strip ? onStrip : Theme::Icon;
    paintPencil();
    m_face->setContentsMargins(strip ? QMargins(10, 6, 14, 6) : QMargins());
    m_row->setAlignment(m_face, expanded ? m_look.expandedPlace : Qt::AlignVCenter);
    if (side != m_avatarSide) {
        m_avatarSide = side;
        m_avatar->setFixedSize(side, side);
        paintAvatar();
    }
    placeAvatar();
}

void InfoPanel::showTitlePencil()
{
    if (m_pencil)
        return;
    m_pencil = new QLabel(this);
    m_pencil->setObjectName(QStringLiteral("TitlePencil"));
    m_titleRow->insertWidget(1, m_pencil);
    paintPencil();
}

void InfoPanel::paintPencil()
{
    if (!m_pencil || m_pencil->property("color").value<QColor>() == m_pencilColor)
        return;
    m_pencil->setProperty("color", m_pencilColor);
    m_pencil->setPixmap(
        Icons::glyphPixmap(Icons::fontAwesome(11), Icons::Fa::Pen, 14, m_pencilColor, devicePixelRatioF()));
}

QColor InfoPanel::titlePencilColor() const
{
    return m_pencil ? m_pencil->property("color").value<QColor>() : QColor();
}

QString InfoPanel::title() const
{
    return m_title->text();
}

QString InfoPanel::subtitle() const
{
    return m_subtitle->text();
}

QPushButton *InfoPanel::addAction(char32_t glyph)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Link"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    if (glyph)
        button->setIcon(Icons::faIcon(glyph, 14, Theme::Primary));
    m_actions->insertWidget(m_menuButton ? m_actions->count() - 1 : m_actions->count(), button);
    return button;
}

QMenu *InfoPanel::menu()
{
    if (!m_menuButton) {
        m_menuButton = CardPaint::iconButton(Icons::Fa::EllipsisVertical, Theme::Icon, this, 30);
        m_menuButton->setPopupMode(QToolButton::InstantPopup);
        Theme::setLook(m_menuButton, Theme::Look::NoMenuIndicator);
        Ask::buttonMenu(m_menuButton, new QMenu(m_menuButton));
        m_actions->addWidget(m_menuButton);
    }
    return m_menuButton->menu();
}

QVBoxLayout *InfoPanel::addCard()
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("PanelCard"));
    auto *layout = BoxLayout::column(card, {14, 8, 14, 8}, 4);
    m_body->insertWidget(m_body->count() - 1, card);
    return layout;
}

QCheckBox *InfoPanel::addSwitch(QVBoxLayout *card, char32_t glyph, QLabel **text, QLabel **markOut)
{
    auto *row = new QHBoxLayout;
    auto *mark = new QLabel(this);
    setSwitchMark(mark, glyph);
    mark->setFixedWidth(22);
    if (markOut)
        *markOut = mark;
    auto *label = new QLabel(this);
    auto *box = new ToggleSwitch(this);
    box->setCursor(Qt::PointingHandCursor);
    row->addWidget(mark);
    row->addWidget(label, 1);
    row->addWidget(box);
    card->addLayout(row);
    if (text)
        *text = label;
    return box;
}

void InfoPanel::setBodyMaxWidth(int width)
{
    // The column's own margins come around the cards.
    const QMargins margins = m_body->contentsMargins();
    m_column->setMaximumWidth(width + margins.left() + margins.right());
    centreColumn();
}

void InfoPanel::setSwitchMark(QLabel *mark, char32_t glyph) const
{
    mark->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(14), glyph, 16, Theme::Icon, devicePixelRatioF()));
}

void InfoPanel::setFilled(bool filled)
{
    m_content->setVisible(filled);
}

bool InfoPanel::filled() const
{
    return m_content->isVisibleTo(this);
}

void InfoPanel::onSubtitleClick(std::function<void()> action)
{
    m_subtitleAction = std::move(action);
    m_subtitle->setCursor(m_subtitleAction ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void InfoPanel::onAvatarClick(std::function<void()> action)
{
    m_avatarAction = std::move(action);
    m_avatar->setCursor(m_avatarAction ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_centredAvatar)
        m_centredAvatar->setCursor(m_avatar->cursor());
}

void InfoPanel::hideAvatar()
{
    m_avatarHidden = true;
    placeAvatar();
}

bool InfoPanel::avatarShown() const
{
    return shownAvatar()->isVisibleTo(this);
}

void InfoPanel::centreColumn()
{
    const int side = std::max(0, (m_column->parentWidget()->width() - m_column->maximumWidth()) / 2);
    if (m_centre->contentsMargins().left() != side)
        m_centre->setContentsMargins(side, 0, side, 0);
}

bool InfoPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        placeHeader();
    if (m_column && watched == m_column->parentWidget() && event->type() == QEvent::Resize)
        centreColumn();
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_subtitle && m_subtitleAction)
            m_subtitleAction();
        if ((watched == m_avatar || watched == m_centredAvatar) && m_avatarAction)
            m_avatarAction();
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> InfoPanel::sendDeviceCommand(qint64 device, qint64 cmd, QString data)
{
    BrowserSendData command;
    command.deviceId = device;
    command.cmd = cmd;
    command.data = data;
    const auto send = [command] { return BrowserApi::apiBrowserCmdTask(command); };
    co_await CallToast::run(this, send, {.okText = &S::c11, .overlay = false});
}
