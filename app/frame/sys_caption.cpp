// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_caption.h"

#include "generated/l10n.h"
#include "util/config/mv.h"
#include "util/store/settings.h"
#include "util/config/tools_paths.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

namespace {

QString hex(QRgb rgb)
{
    return QColor::fromRgba(rgb).name();
}

// The three window buttons, drawn as small round dots the way desktop captions without a system
// title bar usually do.
QToolButton *windowButton(const QString &colour, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(12, 12);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tip);
    button->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 6px; }"
                                         "QToolButton:hover { border: 1px solid rgba(0,0,0,90); }")
                              .arg(colour));
    return button;
}

} // namespace

SysCaption::SysCaption(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setFixedHeight(Height);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("SysCaption"));
    setStyleSheet(QStringLiteral("#SysCaption { background: %1; }").arg(hex(Mv::color1().value(Mv::edition()))));

    auto *close = windowButton(QStringLiteral("#FF5F57"), QString(), this);
    auto *minimise = windowButton(QStringLiteral("#FEBC2E"), QString(), this);
    auto *maximise = windowButton(QStringLiteral("#28C840"), QString(), this);
    m_buttons = {close, minimise, maximise};
    connect(close, &QToolButton::clicked, this, [this] { window()->close(); });
    connect(minimise, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(maximise, &QToolButton::clicked, this,
            [this] { window()->isMaximized() ? window()->showNormal() : window()->showMaximized(); });

    m_label->setTextFormat(Qt::RichText);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(8);
    for (QToolButton *button : std::as_const(m_buttons))
        layout->addWidget(button);
    layout->addWidget(m_label, 1);

    Settings::net.listen(this, [this] { rebuild(); });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &SysCaption::rebuild);
    rebuild();
}

QString SysCaption::text() const
{
    return m_label->text();
}

void SysCaption::rebuild()
{
    // In full screen the caption stays empty.
    const bool fullScreen = window() && window()->isFullScreen();
    for (QToolButton *button : std::as_const(m_buttons))
        button->setVisible(!fullScreen);
    if (fullScreen) {
        m_label->clear();
        return;
    }
    const QString edition = Mv::edition();
    const auto package = Tools::packageInfo();
    const QString route = Settings::net.get() == QLatin1String("proxy") ? S::netProxy() : S::netDirect();
    m_label->setText(QStringLiteral("<span style='color:white; font-weight:700;'>%1</span>"
                                    "<span style='color:%2; font-size:12px;'> %3+%4 - %5&nbsp;&nbsp;</span>"
                                    "<span style='color:white; font-weight:700;'>-</span>"
                                    "<span style='color:%6; font-size:12px;'>&nbsp;&nbsp;%7&nbsp;&nbsp;&nbsp;</span>")
                         .arg(package.appName.toHtmlEscaped(), hex(Mv::fcolor1().value(edition)),
                              package.version.toHtmlEscaped(), package.buildNumber.toHtmlEscaped(),
                              S::subTitle().toHtmlEscaped(), hex(Mv::fcolor2().value(edition)), route.toHtmlEscaped()));
    m_buttons.at(0)->setToolTip(S::close());
}

void SysCaption::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void SysCaption::mouseDoubleClickEvent(QMouseEvent *event)
{
    window()->isMaximized() ? window()->showNormal() : window()->showMaximized();
    QWidget::mouseDoubleClickEvent(event);
}

bool SysCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::WindowStateChange)
        rebuild();
    return QWidget::eventFilter(watched, event);
}

void SysCaption::showEvent(QShowEvent *event)
{
    // Full screen and maximised states are window events; follow the window we ended up in.
    if (m_watched != window()) {
        if (m_watched)
            m_watched->removeEventFilter(this);
        m_watched = window();
        m_watched->installEventFilter(this);
        rebuild();
    }
    QWidget::showEvent(event);
}
