// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_caption.h"

#include "generated/l10n.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "util/config/mv.h"
#include "util/config/tools_paths.h"
#include "util/store/settings.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include <optional>

namespace {

// The three window buttons, drawn as small round dots the way desktop captions without a system
// title bar usually do.
QToolButton *windowButton(const QColor &colour, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(12, 12);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tip);
    Theme::setLook(button, Theme::Look::WindowDot, colour);
    return button;
}

} // namespace

// The caption's line: a few runs of plain text in their own colours and weights, drawn from the
// right edge. Painted directly: a rich-text label lays its document out again in its first paint
// and asks for a second, which repainted the window under it.
class CaptionLine : public QWidget
{
public:
    struct Run
    {
        QString text;
        QColor colour;
        bool bold = false;
        int pixelSize = 0; // 0: the widget's own

        bool operator==(const Run &) const = default;
    };

    explicit CaptionLine(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    void setRuns(QList<Run> runs)
    {
        if (runs == m_runs)
            return;
        m_runs = std::move(runs);
        m_line.reset();
        updateGeometry();
        update();
    }
    QString text() const
    {
        QString out;
        for (const Run &run : m_runs)
            out += run.text;
        return out;
    }
    QSize sizeHint() const override
    {
        const Line &line = measured();
        int width = 0;
        for (const int advance : line.advances)
            width += advance;
        return {width, line.height};
    }
    // As a label's: the caption keeps room for its whole line.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            m_line.reset();
        QWidget::changeEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        // One baseline for every run, the line centred in the height.
        const Line &line = measured();
        const int baseline = (height() - line.ascent - line.descent) / 2 + line.ascent;
        QPainter painter(this);
        int right = width();
        for (qsizetype i = m_runs.size() - 1; i >= 0; --i) {
            const Run &run = m_runs.at(i);
            right -= line.advances.at(i);
            painter.setFont(fontOf(run));
            painter.setPen(run.colour);
            painter.drawText(QPoint(right, baseline), run.text);
        }
    }

private:
    // The runs' measures: a layout asks for the size many times while it settles, and each
    // question would shape every run again.
    struct Line
    {
        QList<int> advances;
        int ascent = 0;
        int descent = 0;
        int height = 0;
    };

    const Line &measured() const
    {
        if (!m_line) {
            Line line;
            for (const Run &run : m_runs) {
                const QFontMetrics metrics(fontOf(run));
                line.advances.append(metrics.horizontalAdvance(run.text));
                line.ascent = std::max(line.ascent, metrics.ascent());
                line.descent = std::max(line.descent, metrics.descent());
                line.height = std::max(line.height, metrics.height());
            }
            m_line = std::move(line);
        }
        return *m_line;
    }

    QFont fontOf(const Run &run) const
    {
        QFont out = font();
        if (run.bold)
            out.setWeight(QFont::Bold);
        if (run.pixelSize > 0)
            out.setPixelSize(run.pixelSize);
        return out;
    }

    QList<Run> m_runs;
    mutable std::optional<Line> m_line;
};

SysCaption::SysCaption(QWidget *parent)
    : QWidget(parent)
    , m_label(new CaptionLine(this))
{
    setFixedHeight(Height);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("SysCaption"));
    Theme::setLook(this, Theme::Look::CaptionBar, QColor::fromRgba(Mv::color1().value(Mv::edition())));

    auto *close = windowButton(Theme::CaptionClose, QString(), this);
    auto *minimise = windowButton(Theme::CaptionMinimise, QString(), this);
    auto *maximise = windowButton(Theme::CaptionMaximise, QString(), this);
    m_buttons = {close, minimise, maximise};
    connect(close, &QToolButton::clicked, this, [this] { window()->close(); });
    connect(minimise, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(maximise, &QToolButton::clicked, this,
            [this] { window()->isMaximized() ? window()->showNormal() : window()->showMaximized(); });


    auto *layout = BoxLayout::row(this, {10, 0, 0, 0}, 8);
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
    // In full screen there is no caption: the bar gives its height back to the screen under it.
    const bool fullScreen = window() && window()->isFullScreen();
    setFixedHeight(fullScreen ? 0 : Height);
    for (QToolButton *button : std::as_const(m_buttons))
        button->setVisible(!fullScreen);
    if (fullScreen) {
        m_label->setRuns({});
        return;
    }
    const QString edition = Mv::edition();
    const auto package = Tools::packageInfo();
    const QString route = Settings::net.get() == QLatin1String("proxy") ? S::netProxy() : S::netDirect();
    const QColor &white = Theme::OnDark;
    const QColor first = QColor::fromRgba(Mv::fcolor1().value(edition));
    const QColor second = QColor::fromRgba(Mv::fcolor2().value(edition));
    const QString gap = QStringLiteral("\u00A0\u00A0");
    m_label->setRuns({{package.appName, white, true},
                      {QStringLiteral(" %1+%2 - %3").arg(package.version, package.buildNumber, S::subTitle()) + gap,
                       first, false, Theme::Px::Caption},
                      {QStringLiteral("-"), white, true},
                      {gap + route + gap + QStringLiteral("\u00A0"), second, false, Theme::Px::Caption}});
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
