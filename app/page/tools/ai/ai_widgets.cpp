// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_widgets.h"

#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Builds the small widgets and layouts that the AI tool screens have in common, from segment rows
// and clickable cards to whole form and output panels. Most builders create a widget under the
// given parent, give it a look through the theme, and hand back the inner layout or struct for the
// caller to fill. Texts come in two forms: a plain string is shown as it is, while a catalogue
// text goes through the plain form with an empty string and is then bound with Tr::text. Cards and
// copyable labels act when the left mouse button is released.
QIcon AiGlyphs::icon(Glyph glyph, int size, const QColor &color)
{
    return glyph.material ? Icons::materialIcon(glyph.code, size, color) : Icons::faIcon(glyph.code, size, color);
}

namespace AiWidgets {

// Each button's id in the group is its index in labels, and the other methods look segments up by
// that id. The group is exclusive by Qt's default, so checking one segment unchecks the last.
Segments::Segments(const QStringList &labels, int chosen, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    auto *row = BoxLayout::row(this, {}, 0);
    for (int i = 0; i < labels.size(); ++i) {
        auto *button = new QPushButton(labels.at(i), this);
        button->setObjectName(QStringLiteral("segment%1").arg(i));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        // With three labels, index 0 gets the first look, 1 the middle one and 2 the last. A
        // single label counts as first, because that test comes before the one for the last.
        Theme::setLook(button, i == 0                       ? Theme::Look::AiSegmentFirst
                               : i == labels.size() - 1 ? Theme::Look::AiSegmentLast
                                                        : Theme::Look::AiSegment);
        m_group->addButton(button, i);
        row->addWidget(button, 1);
    }
    // An index without a button checks nothing, and chosen() then gives -1.
    if (auto *button = m_group->button(chosen))
        button->setChecked(true);
    // idClicked follows a click by the operator or a call of click(), but not setChecked(). That
    // is why choose() is reported and setChosen() is silent. A click on the segment already chosen
    // is reported too.
    connect(m_group, &QButtonGroup::idClicked, this, &Segments::chosenChanged);
}

// One empty string per label makes the other constructor create all the buttons first; the loop
// then binds each text to its button.
Segments::Segments(const QList<Tr::Make> &labels, int chosen, QWidget *parent)
    : Segments(QStringList(labels.size(), QString()), chosen, parent)
{
    for (int i = 0; i < labels.size(); ++i)
        if (auto *button = qobject_cast<QAbstractButton *>(m_group->button(i)))
            Tr::text(button, labels.at(i));
}

int Segments::chosen() const
{
    return m_group->checkedId();
}

// Acts like the operator's own click, so chosenChanged is emitted. An unknown index does nothing,
// and neither does a disabled segment.
void Segments::choose(int index)
{
    if (auto *button = m_group->button(index))
        button->click();
}

void Segments::setChosen(int index)
{
    if (auto *button = m_group->button(index))
        button->setChecked(true);
}

// Only texts change; no segment is added or removed. Surplus labels are ignored, and segments
// beyond the list keep their old text.
void Segments::setLabels(const QStringList &labels)
{
    for (int i = 0; i < labels.size(); ++i)
        if (auto *button = m_group->button(i))
            button->setText(labels.at(i));
}

// Null when no segment has this index.
QWidget *Segments::segment(int index) const
{
    return m_group->button(index);
}

EntryCard::EntryCard(AiGlyphs::Glyph glyph, QWidget *parent)
    : QWidget(parent)
{
    // Without this attribute a QWidget subclass does not paint a background given by a style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    auto *row = BoxLayout::row(this, {12, 8, 12, 8}, 10);
    m_icon = new QLabel(this);
    m_icon->setFixedSize(30, 30);
    m_icon->setAlignment(Qt::AlignCenter);
    Theme::setLook(m_icon, Theme::Look::AiIcon);
    // A glyph with code 0 means no icon. The hidden label takes no room in the row, so the texts
    // move to the left edge.
    if (glyph)
        m_icon->setPixmap(AiGlyphs::icon(glyph, 14, Theme::Primary).pixmap(14, 14));
    else
        m_icon->hide();
    row->addWidget(m_icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Workflow names and descriptions come from the back-end: shown as they are written.
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("entryTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_description = new QLabel(this);
    m_description->setTextFormat(Qt::PlainText);
    m_description->setWordWrap(true);
    Theme::setLook(m_description, Theme::Look::AiDescription);
    m_description->hide();
    texts->addWidget(m_title);
    texts->addWidget(m_description);
    // The texts take all the spare width, which keeps the tag and the trailing glyph at the right
    // end.
    row->addLayout(texts, 1);
    m_tag = new QLabel(this);
    m_tag->hide();
    row->addWidget(m_tag, 0, Qt::AlignVCenter);
    m_trailing = new QLabel(this);
    m_trailing->hide();
    row->addWidget(m_trailing);
    // Gives the card and its title their first looks, which nothing above has set.
    setCurrent(false);
}

// Both texts are replaced on each call, so leaving out the description also hides one set earlier.
void EntryCard::setTexts(const QString &title, const QString &description)
{
    m_title->setText(title);
    m_description->setText(description);
    m_description->setVisible(!description.isEmpty());
}

// An empty tag hides the label again.
void EntryCard::setTag(const QString &tag, const QColor &color)
{
    m_tag->setText(tag);
    Theme::setLook(m_tag, Theme::Look::EntryTag, color);
    m_tag->setVisible(!tag.isEmpty());
}

void EntryCard::setTrailing(AiGlyphs::Glyph glyph)
{
    m_trailing->setPixmap(AiGlyphs::icon(glyph, 12, Theme::Muted).pixmap(12, 12));
    m_trailing->show();
}

// The card and its title have separate looks for the current state, so both must change together.
void EntryCard::setCurrent(bool current)
{
    m_current = current;
    setProperty("current", current);
    Theme::setLook(this, current ? Theme::Look::EntryCardCurrent : Theme::Look::EntryCard);
    Theme::setLook(m_title, current ? Theme::Look::EntryTitleCurrent : Theme::Look::EntryTitle);
}

QString EntryCard::title() const
{
    return m_title->text();
}

void EntryCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging off the card before letting go cancels the tap. onTap may be unset, and calling an
    // empty std::function would throw.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap)
        onTap();
}

CopyLabel::CopyLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    // An answer of the AI service is text, whatever markup it holds.
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    // Text can't be selected with the mouse, which leaves the click free for copying.
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void CopyLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QApplication::clipboard()->setText(text());
    Tools::showOkToast(S::copySuccess(), {this});
}

// The column pointer is required: it is written without a check. The layout belongs to the
// returned panel.
QWidget *sidePanel(QWidget *owner, int width, Theme::Look look, const QString &name, QVBoxLayout **column)
{
    auto *panel = new QWidget(owner);
    panel->setObjectName(name);
    panel->setFixedWidth(width);
    panel->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(panel, look);
    *column = new QVBoxLayout(panel);
    (*column)->setContentsMargins(0, 0, 0, 0);
    (*column)->setSpacing(0);
    return panel;
}

QFrame *rule(Qt::Orientation orientation, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
    Theme::setLook(line, Theme::Look::Rule);
    return line;
}

void besideRule(QWidget *owner, QWidget *left, QWidget *right)
{
    auto *row = BoxLayout::row(owner, {}, 0);
    row->addWidget(left);
    row->addWidget(rule(Qt::Vertical, owner));
    // The owner now holds the right widget and deletes it along with itself.
    right->setParent(owner);
    row->addWidget(right, 1);
}

void makeBold(QLabel *label)
{
    // Starts from the label's current font, so family and size stay and only the weight changes.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

void makeHeading(QLabel *label)
{
    makeBold(label);
    // Qt matches property selectors when it polishes a widget, not when the property changes, so
    // call this before the label is first shown.
    label->setProperty("toolHeading", true);
}

void clearLayout(QLayout *layout)
{
    // Taking an item moves the rest down, so index 0 is always the next one; null ends the loop.
    // Widgets go through deleteLater, so one of them may clear the layout from its own signal
    // handler.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        else if (QLayout *inner = item->layout())
            clearLayout(inner);
        // takeAt hands over ownership of the item. For a nested layout the item is the layout
        // itself, and it is emptied first because deleting a layout does not delete its widgets.
        delete item;
    }
}

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // also the names of a workflow's inputs
    label->setText(text);
    label->setWordWrap(true);
    Theme::setLook(label, Theme::Look::AiSection);
    return label;
}

QLabel *fieldLabel(Tr::Make text, QWidget *parent)
{
    // The explicit QString() selects the plain-text overload, which does the building.
    QLabel *label = fieldLabel(QString(), parent);
    Tr::text(label, std::move(text));
    return label;
}

QPushButton *primaryButton(Tr::Make text, QWidget *parent)
{
    QPushButton *button = primaryButton(QString(), parent);
    Tr::text(button, std::move(text));
    return button;
}

QWidget *headingBar(Tr::Make text, QWidget *parent, QHBoxLayout **row)
{
    QWidget *bar = headingBar(QString(), parent, row);
    // Finds the label by the object name the other overload gives it, so the two names must stay
    // the same.
    Tr::text(bar->findChild<QLabel *>(QStringLiteral("headingText")), std::move(text));
    return bar;
}

OutputPanel outputPanel(const OutputLook &look, QWidget *parent)
{
    OutputPanel made;
    made.panel = new QWidget(parent);
    auto *column = BoxLayout::column(made.panel, {}, 0);
    QHBoxLayout *barRow = nullptr;
    column->addWidget(headingBar(&S::aiout, made.panel, &barRow));
    made.action = new QPushButton(Icons::faIcon(look.actionGlyph, 12, Theme::Primary), QString(), made.panel);
    Tr::text(made.action, look.actionText);
    made.action->setObjectName(QString::fromLatin1(look.actionName));
    made.action->setFlat(true);
    made.action->setCursor(Qt::PointingHandCursor);
    made.all = new QCheckBox(made.panel);
    made.all->setObjectName(QString::fromLatin1(look.allName));
    // Ticked before the panel is returned, so no handler of the caller runs for this first tick.
    made.all->setChecked(true);
    barRow->addWidget(made.action);
    barRow->addWidget(made.all);
    made.list = new QVBoxLayout;
    // Zero is a real spacing that packs the results together; only a negative value keeps the
    // style's.
    if (look.spacing >= 0)
        made.list->setSpacing(look.spacing);
    // The single view gets the remaining height directly, since a scroll area around it would put
    // one scrolling view inside another.
    if (look.listScrolls) {
        made.list->setContentsMargins(look.margin, look.margin, look.margin, look.margin);
        column->addLayout(made.list, 1);
        return made;
    }
    auto *scroll = new QScrollArea(made.panel);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the viewport, so long texts can wrap.
    scroll->setWidgetResizable(true);
    auto *inner = new QWidget(scroll);
    auto *outer = BoxLayout::column(inner, {look.margin, look.margin, look.margin, look.margin});
    // Results have a layout of their own, apart from the stretch that keeps a few of them at the
    // top. The caller can append to the list or clear it without disturbing that stretch.
    outer->addLayout(made.list);
    outer->addStretch();
    scroll->setWidget(inner);
    column->addWidget(scroll, 1);
    return made;
}

// fill runs once, before this function returns, so it may capture the caller's locals by
// reference. It must not be empty.
FormColumn formColumn(const FormLook &look, QWidget *parent,
                      const std::function<void(QVBoxLayout *column, QWidget *inner)> &fill)
{
    FormColumn made;
    made.box = new QWidget(parent);
    // The width has to be set in the look: its default of 0 would leave the column with no width.
    made.box->setFixedWidth(look.width);
    auto *outer = BoxLayout::column(made.box, {}, 0);
    outer->addWidget(headingBar(&S::startAi, made.box));
    auto *scroll = new QScrollArea(made.box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    if (!look.scrollsAcross)
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget(scroll);
    auto *column = BoxLayout::column(inner, {14, 8, 14, 8}, 4);
    fill(column, inner);
    column->addStretch();
    // The layout is in place before this call because Qt does not show a scroll area's content if
    // its layout is added later.
    scroll->setWidget(inner);
    outer->addWidget(scroll, 1);
    made.foot = new QWidget(made.box);
    made.footRow = BoxLayout::row(made.foot, {14, 8, 14, 12});
    // The foot lies outside the scroll area, so it stays in view however long the form is.
    outer->addWidget(made.foot);
    return made;
}

QPushButton *primaryButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(36);
    Theme::setLook(button, Theme::Look::AiRun);
    return button;
}

QWidget *headingBar(const QString &text, QWidget *parent, QHBoxLayout **rowOut)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("aiHeading"));
    bar->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(bar, Theme::Look::AiHeading);
    bar->setFixedHeight(44);
    auto *row = BoxLayout::row(bar, {14, 0, 10, 0});
    auto *label = new QLabel(bar);
    label->setTextFormat(Qt::PlainText); // also a workflow's name
    label->setText(text);
    label->setObjectName(QStringLiteral("headingText"));
    makeBold(label);
    row->addWidget(label, 1);
    // The row already holds the stretched title, so widgets the caller adds line up at the right
    // end.
    if (rowOut)
        *rowOut = row;
    return bar;
}

QCoro::Task<std::optional<QString>> chooseFolder(QWidget *context)
{
    const QString folder = co_await Ask::folder(context);
    // An empty path becomes no value, so callers need only test the optional. The context is not
    // used here after the wait.
    co_return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
}

void showNotice(const ToolNotice &notice, QWidget *over)
{
    // There is no default case, so a compiler can warn when a new look is left out; a value
    // outside these four shows nothing.
    switch (notice.look) {
    case ToolNotice::Ok:
        Tools::showOkToast(notice.text, {over});
        return;
    case ToolNotice::Info:
        Tools::showInfoToast(notice.text, {over});
        return;
    case ToolNotice::Warn:
        Tools::showWarnToast(notice.text, {over});
        return;
    case ToolNotice::Fail:
        Tools::showFailToast(notice.text, {over});
        return;
    }
}

} // namespace AiWidgets
