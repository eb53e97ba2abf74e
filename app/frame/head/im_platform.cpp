// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "im_platform.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"
#include "util/store/settings.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSvgRenderer>

// Q_INIT_RESOURCE declares an external function, so it has to be expanded in a function outside
// any namespace; inside the anonymous one below, linking would fail. Calling it repeatedly does no
// harm.
static void initPlatformIcons()
{
    Q_INIT_RESOURCE(platform_icons);
}

namespace {

constexpr int Diameter = 30;
constexpr int Gap = 8;

// How a platform's button looks inactive and active: an icon file (or the API glyph) on a ground.
struct Look
{
    QString icon; // empty: the API glyph
    QColor ground;
    // Used only when icon is empty; the SVG files bring their own colours.
    QColor glyph;
    int iconSize = 18;
};

struct PlatformLooks
{
    const char *platform;
    Look inactive;
    Look active;
};

// The row order is the button order: platforms() and m_buttons are both filled from this table and
// paired by index. The platform string is also the value stored in the settings, so after a
// renaming a stored old value matches no button. The table is static and reads the theme colours
// once, at the first call.
const QList<PlatformLooks> &looks()
{
    const QColor &white = Theme::OnDark;
    const QColor &primary = Theme::Primary;
    const QColor &green = Theme::WhatsApp;
    static const QList<PlatformLooks> table{
        {"website", {QStringLiteral("web"), white, {}, 20}, {QStringLiteral("web"), primary, {}, 26}},
        {"facebook", {QStringLiteral("facebook2"), white, {}, 20}, {QStringLiteral("facebook"), primary, {}, 22}},
        {"instagram", {QStringLiteral("instagram2"), white, {}, 20}, {QStringLiteral("instagram"), primary, {}, 22}},
        {"vk", {QStringLiteral("vk2"), white, {}, 20}, {QStringLiteral("vk"), white, {}, 22}},
        {"twitter", {QStringLiteral("twitter2"), white, {}, 20}, {QStringLiteral("x"), white, {}, 22}},
        {"whatsapp", {QStringLiteral("whatsapp"), white, {}, 22}, {QStringLiteral("whatsapp"), green, {}, 22}},
        {"waapi", {QString(), white, green, 20}, {QString(), Theme::Plain, green, 20}},
    };
    return table;
}

// The active state is kept apart from the checked state of QAbstractButton because it comes from
// the settings through refresh(), not from the click itself.
class PlatformButton : public QAbstractButton
{
public:
    PlatformButton(const PlatformLooks &looks, QWidget *parent)
        : QAbstractButton(parent)
        , m_looks(looks)
    {
        setFixedSize(Diameter, Diameter);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QString::fromLatin1(looks.platform));
        setAccessibleName(objectName());
    }

    bool active() const { return m_active; }
    // refresh() calls this for every button on each settings change; only those whose state
    // differs repaint.
    void setActive(bool active)
    {
        if (active != m_active) {
            m_active = active;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Look &look = m_active ? m_looks.active : m_looks.inactive;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.ground);
        painter.drawEllipse(rect());
        const int side = look.iconSize;
        // Centres the icon in the disc: an icon of 20 in a button of 30 starts at (30 - 20) / 2 =
        // 5, one of 26 at 2.
        const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        if (look.icon.isEmpty()) {
            painter.drawPixmap(box.topLeft(), Icons::glyphPixmap(Icons::material(side), Icons::Md::Api, side,
                                                                 look.glyph, devicePixelRatioF()));
            return;
        }
        QSvgRenderer svg(QStringLiteral(":/head/img/%1.svg").arg(look.icon));
        svg.render(&painter, box);
    }

private:
    PlatformLooks m_looks;
    bool m_active = false;
};

} // namespace

ImPlatform::ImPlatform(QWidget *parent)
    : QScrollArea(parent)
{
    initPlatformIcons();
    // Seven buttons of 30, six gaps of 8 and a margin of 8 at each end take 274 of the 279 pixels,
    // so the row fits without scrolling; one more platform would bring up the horizontal scroll
    // bar.
    setFixedWidth(Width);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Theme::setLook(horizontalScrollBar(), Theme::Look::ThinScrollBar);
    setWidgetResizable(true);
    Theme::setLook(this, Theme::Look::ImPlatformStrip);
    viewport()->setAutoFillBackground(false);

    // The strip fills the viewport and carries the translucent ground.
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("ImPlatformStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    auto *row = BoxLayout::row(strip, {Gap, 0, Gap, 0}, Gap);
    for (const PlatformLooks &platform : looks()) {
        auto *button = new PlatformButton(platform, strip);
        const QString value = QString::fromLatin1(platform.platform);
        // Storing the same platform again still opens the workspace afresh.
        connect(button, &QAbstractButton::clicked, this, [value] {
            // Stored before navigating, so that the workspace opens with the new platform already
            // in the settings. The listener below moves the highlight.
            Settings::imPlatform.set(value);
            Navigation::go(QStringLiteral("/workspace"));
        });
        row->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons << button;
    }
    row->addStretch();
    setWidget(strip);

    // The highlight depends on both settings, so a change of either refreshes it; the direct call
    // after them applies the values already stored.
    Settings::imPlatform.listen(this, [this] { refresh(); });
    Settings::menu.listen(this, [this] { refresh(); });
    refresh();
}

const QStringList &ImPlatform::platforms()
{
    static const QStringList values = [] {
        QStringList out;
        for (const PlatformLooks &platform : looks())
            out << QString::fromLatin1(platform.platform);
        return out;
    }();
    return values;
}

// Menu 0 is the workspace. With menu 0 and vk stored, only the vk button qualifies; with any other
// menu none does.
bool ImPlatform::isActive(const QString &platform, qint64 menu, const QString &imPlatform)
{
    return menu == 0 && imPlatform == platform;
}

QPixmap ImPlatform::platformIcon(const QString &name, int side)
{
    // Being static, this can be called before any ImPlatform exists, so it registers the resources
    // itself.
    initPlatformIcons();
    return QIcon(QStringLiteral(":/head/img/%1.svg").arg(name)).pixmap(side, side);
}

bool ImPlatform::highlighted(const QString &platform) const
{
    // The cast holds because the constructor puts only PlatformButtons in m_buttons. An unknown
    // platform gives null here and so false.
    auto *b = static_cast<PlatformButton *>(button(platform));
    return b && b->active();
}

QAbstractButton *ImPlatform::button(const QString &platform) const
{
    const qsizetype at = platforms().indexOf(platform);
    return at < 0 ? nullptr : m_buttons.at(at);
}

void ImPlatform::refresh()
{
    // The bar reads its own defaults: outside a stored menu no entry is the workspace, and the
    // switch shows Facebook when no platform was chosen yet.
    const qint64 menu = Settings::menu.get(1);
    const QString stored = Settings::imPlatform.get(QStringLiteral("facebook"));
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        static_cast<PlatformButton *>(m_buttons.at(i))->setActive(isActive(platforms().at(i), menu, stored));
}
