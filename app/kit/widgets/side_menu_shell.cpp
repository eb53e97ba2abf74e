// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "side_menu_shell.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/clickable_widget.h"
#include "util/store/settings.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A row that goes to its entry's route when pressed.
class EntryRow : public ClickableWidget
{
public:
    EntryRow(std::function<void()> press, QColor chosenGround, QWidget *parent)
        : ClickableWidget(parent)
        , m_chosenGround(chosenGround)
    {
        setCursor(Qt::PointingHandCursor);
        connect(this, &ClickableWidget::clicked, this, std::move(press));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The chosen entry on a tinted ground (the theme's sheet would cover a palette colour).
        QPainter painter(this);
        painter.fillRect(rect(), property("chosen").toBool() ? m_chosenGround : Theme::Surface);
    }

private:
    QColor m_chosenGround;
};

// A one-pixel rule in the theme's line colour (a bare frame line is drawn in the text colour).
QFrame *thinRule(QWidget *parent, QFrame::Shape shape = QFrame::HLine)
{
    auto *rule = new QFrame(parent);
    rule->setFrameShape(shape);
    rule->setFrameShadow(QFrame::Plain);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::WindowText, Theme::Line);
    rule->setPalette(palette);
    if (shape == QFrame::HLine)
        rule->setFixedHeight(1);
    else
        rule->setFixedWidth(1);
    return rule;
}

constexpr int MarkSide = 32;
constexpr int MarkInner = 18;

// An entry's mark: its picture, else its glyph, centred on the menu's disc when the menu has one.
QPixmap markPixmap(const SideMenuShell::Entry &entry, const QColor &disc, qreal ratio)
{
    QPixmap out = PaintedMarks::clear(QSize(MarkSide, MarkSide), ratio);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    if (disc.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QRect(0, 0, MarkSide, MarkSide));
    }
    const QRect inner((MarkSide - MarkInner) / 2, (MarkSide - MarkInner) / 2, MarkInner, MarkInner);
    if (!entry.mark.isNull())
        entry.mark.paint(&painter, inner);
    else if (entry.glyph)
        painter.drawPixmap(inner.topLeft(),
                           Icons::glyphPixmap(Icons::fontAwesome(MarkInner, entry.brand ? Icons::FaStyle::Brands
                                                                                        : Icons::FaStyle::Solid),
                                              entry.glyph, MarkInner, Theme::Ink, ratio));
    return out;
}

} // namespace

SideMenuShell::SideMenuShell(Spec spec, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_spec(std::move(spec))
{
    auto *row = BoxLayout::row(this, {}, 0);
    auto *menu = new QWidget(this);
    menu->setObjectName(QStringLiteral("sideMenu"));
    menu->setFixedWidth(280);
    menu->setAutoFillBackground(true);
    QPalette white = menu->palette();
    white.setColor(QPalette::Window, Theme::Surface);
    menu->setPalette(white);
    auto *column = BoxLayout::column(menu, {}, 0);
    m_title = new QLabel(menu);
    setBoldType(m_title, Theme::Px::MenuTitle);
    m_title->setContentsMargins(16, 14, 16, 14);
    column->addWidget(m_title);
    column->addWidget(thinRule(menu));

    auto *scroll = new QScrollArea(menu);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget(scroll);
    auto *entries = BoxLayout::column(list, {}, 0);
    for (int i = 0; i < m_spec.entries.size(); ++i) {
        const Entry &entry = m_spec.entries.at(i);
        auto *entryRow = new EntryRow([this, i] { open(i); },
                                      m_spec.chosenGround.isValid() ? m_spec.chosenGround : Theme::Row, list);
        entryRow->setObjectName(QStringLiteral("entry_") + entry.key);
        auto *line = BoxLayout::row(entryRow, {16, 10, 16, 10});
        auto *icon = new QLabel(entryRow);
        icon->setObjectName(QStringLiteral("mark"));
        icon->setFixedSize(MarkSide, MarkSide);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(markPixmap(entry, m_spec.markDisc, icon->devicePixelRatioF()));
        line->addWidget(icon);
        auto *texts = new QVBoxLayout;
        auto *name = new QLabel(entryRow);
        QFont medium = name->font();
        medium.setWeight(QFont::Medium);
        name->setFont(medium);
        texts->addWidget(name);
        m_names << name;
        QLabel *sub = nullptr;
        if (entry.subtitle) {
            sub = new QLabel(entryRow);
            sub->setWordWrap(true);
            QPalette muted = sub->palette();
            muted.setColor(QPalette::WindowText, Theme::Muted);
            sub->setPalette(muted);
            texts->addWidget(sub);
        }
        m_subtitles << sub;
        line->addLayout(texts, 1);
        entries->addWidget(entryRow);
        entries->addWidget(thinRule(list));
        m_rows << entryRow;
    }
    entries->addStretch();
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    row->addWidget(menu);
    row->addWidget(thinRule(this, QFrame::VLine));
    if (content)
        row->addWidget(content, 1);
    else
        row->addStretch(1);
    if (m_spec.selection)
        m_spec.selection->listen(this, [this] { redraw(); });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, [this] { retext(); });
    retext();
    redraw();
}

void SideMenuShell::retext()
{
    m_title->setText(m_spec.title ? m_spec.title() : QString());
    for (int i = 0; i < m_spec.entries.size(); ++i) {
        const Entry &entry = m_spec.entries.at(i);
        m_names.at(i)->setText(entry.text ? entry.text() : entry.title);
        if (m_subtitles.at(i))
            m_subtitles.at(i)->setText(entry.subtitle());
    }
}

QString SideMenuShell::titleText() const
{
    return m_title->text();
}

QString SideMenuShell::selected() const
{
    return m_spec.selection ? m_spec.selection->get() : QString();
}

void SideMenuShell::open(int entry)
{
    if (entry >= 0 && entry < m_spec.entries.size() && m_spec.go)
        m_spec.go(m_spec.entries.at(entry).route);
}

void SideMenuShell::redraw()
{
    const QString chosen = selected();
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows.at(i)->setProperty("chosen", m_spec.entries.at(i).key == chosen);
        m_rows.at(i)->update();
    }
}
