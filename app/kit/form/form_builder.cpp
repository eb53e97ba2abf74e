// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "form_builder.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/toggle_switch.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The file dialog opens without blocking the window and closes with the form.
QCoro::Task<> browseFile(QWidget *form, QPointer<QLineEdit> path, FormEdit edit)
{
    // The coroutine keeps its own copies of path and edit while it waits. The form may be gone
    // when it resumes, so form is used only before the wait, and path is a QPointer that then
    // reads null.
    const QString file = co_await Ask::openFile(form);
    if (!path || file.isEmpty())
        co_return;
    // Setting the text from code does not emit textEdited, so the edit is reported by hand on the
    // next line. The path has to be put in here: the form does not show a value back to the editor
    // that reported it.
    path->setText(file);
    edit(file);
}

// Used both to write and to read a time, so that a stored text such as "07:05" comes back as the
// same time. Changing it changes the stored values too.
const QString FormTimeFormat = QStringLiteral("HH:mm");

// A text is a function, called again at each retranslation to get the words of the current
// language. One that is not set gives an empty string.
QString formText(const FieldText &text)
{
    return text ? text() : QString();
}

// Editors report an edit only when the user made it, not while they show a value.
class FormShowing
{
public:
    // Keeps a reference, so the flag must outlive the guard. The editors hold the flag through a
    // shared pointer captured by their show function, which ensures that.
    explicit FormShowing(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    // Clears the flag instead of restoring what it was, so guards on one flag must not be nested:
    // the inner one would end the showing for the outer one too. The whole form shares one flag.
    ~FormShowing() { m_flag = false; }

private:
    bool &m_flag;
};

using Showing = std::shared_ptr<bool>;

constexpr int FormMarkRoom = 24; // the strip a text of several lines keeps for its mark

// As the other glyphs inside fields: Font Awesome at 14, Material Icons at 16.
QPixmap formMarkPixmap(const FieldMark &mark)
{
    // Without an application object there is no screen ratio to ask for, and 1.0 is taken. The
    // ratio is read when the mark is made, not again later.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (mark.face == FieldMark::Face::Material)
        return Icons::glyphPixmap(Icons::material(16), mark.glyph, 16, Theme::FieldGlyph, ratio);
    return Icons::glyphPixmap(Icons::fontAwesome(14), mark.glyph, 14, Theme::FieldGlyph, ratio);
}

// A text of several lines with a mark in a strip at its start, on the text's ground, the text
// beside it; the mark stands at the first line.
class FormMarkedText : public QPlainTextEdit
{
public:
    // The mark is a child of the editor itself and not of its viewport, so it stays in place while
    // the text scrolls.
    FormMarkedText(const FieldMark &mark, const QString &id, QWidget *parent)
        : QPlainTextEdit(parent)
        , m_mark(new QLabel(this))
    {
        m_mark->setObjectName(id + QStringLiteral("_mark"));
        m_mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_mark->setContentsMargins(0, 5, 0, 0);
        // The strip lies outside the viewport, so it is filled with the palette's Base colour to
        // look like one ground with the text.
        m_mark->setBackgroundRole(QPalette::Base);
        m_mark->setAutoFillBackground(true);
        // A click on the mark goes through to the editor beneath it instead of ending at the
        // label.
        m_mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_mark->setPixmap(formMarkPixmap(mark));
        // Keeps the text out of the strip; resizeEvent lays the mark over the same width. Both use
        // FormMarkRoom and must go on agreeing, or the mark would cover the text or leave a gap.
        setViewportMargins(FormMarkRoom, 0, 0, 0);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QPlainTextEdit::resizeEvent(event);
        // The contents rectangle leaves out the frame but still includes the viewport margin, so
        // its left edge is where the strip begins.
        const QRect inner = contentsRect();
        m_mark->setGeometry(inner.left(), inner.top(), FormMarkRoom, inner.height());
    }

private:
    QLabel *m_mark;
};

// Needs no showing flag: textEdited comes only from the user's typing, while setText in the show
// function does not emit it. The placeholder is set by the retranslate function, which build also
// calls once at the end.
FormEditor textEditor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &)
{
    auto *line = new QLineEdit(parent);
    if (field.mark.glyph != 0)
        line->addAction(QIcon(formMarkPixmap(field.mark)), QLineEdit::LeadingPosition);
    QObject::connect(line, &QLineEdit::textEdited, line, [edit](const QString &text) { edit(text); });
    const FieldText placeholder = field.placeholder;
    return {line, [line](const QJsonValue &v) { line->setText(v.toString()); },
            [line, placeholder] { line->setPlaceholderText(formText(placeholder)); }};
}

// textChanged is emitted for changes from code as well as for typing, so this editor needs the
// showing flag to tell them apart.
FormEditor multilineEditor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &showing)
{
    auto *text = field.mark.glyph != 0 ? new FormMarkedText(field.mark, field.id, parent) : new QPlainTextEdit(parent);
    text->setTabChangesFocus(true);
    // Zero or a negative count means the default of four lines.
    const int lines = field.lines > 0 ? field.lines : 4;
    // The height is fixed, and longer text scrolls. With a line spacing of 16 and a frame of 1,
    // four lines give 64 + 2 + 8 = 74 pixels.
    text->setFixedHeight(text->fontMetrics().lineSpacing() * lines + 2 * text->frameWidth() + 8);
    QObject::connect(text, &QPlainTextEdit::textChanged, text, [text, showing, edit] {
        if (!*showing)
            edit(text->toPlainText());
    });
    const FieldText placeholder = field.placeholder;
    return {text,
            [text, showing](const QJsonValue &v) {
                FormShowing guard(*showing);
                // Setting the same text again would still move the cursor to the start and drop
                // the undo history, so an equal text is left alone.
                if (text->toPlainText() != v.toString())
                    text->setPlainText(v.toString());
            },
            [text, placeholder] { text->setPlaceholderText(formText(placeholder)); }};
}

// Zero decimals give a whole-number box that reports an int; more give a box that reports a
// double. Both emit valueChanged for setValue too, hence the guard in each show function. Neither
// has words to translate.
FormEditor numberEditor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &showing)
{
    if (field.decimals <= 0) {
        auto *spin = new QSpinBox(parent);
        // The limits are cut towards zero: a max of 9.8 becomes 9.
        spin->setRange(int(field.min), int(field.max));
        QObject::connect(spin, &QSpinBox::valueChanged, spin, [showing, edit](int value) {
            if (!*showing)
                edit(value);
        });
        return {spin,
                [spin, showing](const QJsonValue &v) {
                    // The box holds the value to its range, and may so show another number than it
                    // was given. Under the guard that number is not reported as an edit.
                    FormShowing guard(*showing);
                    spin->setValue(v.toInt());
                },
                {}};
    }
    auto *spin = new QDoubleSpinBox(parent);
    spin->setDecimals(field.decimals);
    spin->setRange(field.min, field.max);
    QObject::connect(spin, &QDoubleSpinBox::valueChanged, spin, [showing, edit](double value) {
        if (!*showing)
            edit(value);
    });
    return {spin,
            [spin, showing](const QJsonValue &v) {
                FormShowing guard(*showing);
                spin->setValue(v.toDouble());
            },
            {}};
}

// clicked comes from the user and not from setChecked, so showing a value reports nothing and the
// flag is not needed.
FormEditor switchEditor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &)
{
    QCheckBox *box = field.switchLook == FieldSpec::SwitchLook::Toggle ? new ToggleSwitch(parent)
                                                                       : new QCheckBox(parent);
    QObject::connect(box, &QCheckBox::clicked, box, [edit](bool on) { edit(on); });
    return {box, [box](const QJsonValue &v) { box->setChecked(v.toBool()); }, {}};
}

// The items are added in the order of the options, so an item's index is its option's index;
// reporting, showing and retranslating all rely on that. activated is emitted for the user's
// choice only, not for setCurrentIndex.
FormEditor singleChoiceEditor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &)
{
    auto *combo = new QComboBox(parent);
    const QList<FieldOption> options = field.options;
    for (const FieldOption &option : options)
        combo->addItem(formText(option.label));
    QObject::connect(combo, &QComboBox::activated, combo, [options, edit](int index) {
        if (index >= 0 && index < options.size())
            edit(options.at(index).value);
    });
    auto show = [combo, options](const QJsonValue &v) {
        // Stays -1 when no option matches, which leaves the box with nothing chosen. The
        // comparison includes the JSON type: the text "1" does not match the number 1. Among
        // options with equal values the last one is shown.
        int at = -1;
        for (qsizetype i = 0; i < options.size(); ++i)
            if (options.at(i).value == v)
                at = int(i);
        combo->setCurrentIndex(at);
    };
    // Changes the labels in place. Clearing and refilling the box would lose the current choice.
    auto retranslate = [combo, options] {
        for (qsizetype i = 0; i < options.size(); ++i)
            combo->setItemText(int(i), formText(options.at(i).label));
    };
    return {combo, show, retranslate};
}

// One segment of a row: its text wraps inside its share of the row, never cut; the chosen one
// is filled. The outer corners of the first and the last are rounded.
class FormSegment : public QAbstractButton
{
public:
    // Says which outer corners are rounded. Only is for a row with a single segment, rounded on
    // both sides.
    enum class Edge { First, Middle, Last, Only };

    FormSegment(const QString &text, Edge edge, QWidget *parent)
        : QAbstractButton(parent)
        , m_edge(edge)
    {
        setObjectName(QStringLiteral("FormSegment"));
        setText(text);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override
    {
        // The wish is the text on one line plus padding, up to MaxHint. A text 300 wide asks for
        // 320 and gets 260; the height is then that of the text wrapped in the 240 left between
        // the paddings.
        const int width = std::min(fontMetrics().horizontalAdvance(text()) + 2 * Pad, MaxHint);
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override
    {
        // Room for about six characters on one line, so that a row can shrink far below its hint
        // and its texts wrap.
        return {fontMetrics().averageCharWidth() * 6 + 2 * Pad, fontMetrics().height() + 2 * VPad};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The height of 100000 stands for no limit, so the text is measured in full. The width is
        // held to at least 1 because a layout may ask for a width smaller than the two paddings.
        // Padding and wrapping must match those in paintEvent, or the text drawn would not fit the
        // height given here.
        const QRect text = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - 2 * Pad), 100000),
                                                      Qt::TextWordWrap | Qt::AlignCenter, this->text());
        return text.height() + 2 * VPad;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moved in by half a pixel, so that the outline, one pixel wide and centred on the edge,
        // falls inside the widget instead of being half cut off.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        if (m_edge == Edge::Middle) {
            shape.addRect(box);
        } else {
            // All four corners are rounded first; then a plain rectangle over the inner half makes
            // the inner corners square again. For a First segment 100 wide the rectangle covers
            // the right 50, for a Last one the left 50. For Only it stays empty and changes
            // nothing.
            shape.addRoundedRect(box, Radius, Radius);
            QPainterPath square;
            if (m_edge == Edge::First)
                square.addRect(box.adjusted(box.width() / 2, 0, 0, 0));
            else if (m_edge == Edge::Last)
                square.addRect(box.adjusted(0, 0, -box.width() / 2, 0));
            shape = shape.united(square);
        }
        // Fill, outline and text are drawn in this order, as each would be covered by the one
        // before it if drawn earlier.
        painter.fillPath(shape, isChecked() ? Theme::Primary : Theme::Surface);
        painter.setPen(QPen(Theme::Primary, 1));
        painter.drawPath(shape);
        painter.setPen(isChecked() ? Theme::OnDark : Theme::Ink);
        painter.drawText(rect().adjusted(Pad, VPad, -Pad, -VPad), Qt::AlignCenter | Qt::TextWordWrap, text());
    }

private:
    static constexpr int Pad = 10;
    static constexpr int VPad = 5;
    static constexpr int Radius = 6;
    static constexpr int MaxHint = 260;
    Edge m_edge;
};

// A row of segments, one of them chosen; a value that matches no option leaves none chosen.
FormEditor segmentsEditor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &)
{
    auto *box = new QWidget(parent);
    auto *row = BoxLayout::row(box, {}, 0);
    auto *group = new QButtonGroup(box);
    group->setExclusive(true);
    const QList<FieldOption> options = field.options;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const FormSegment::Edge edge = options.size() == 1           ? FormSegment::Edge::Only
                                       : i == 0                      ? FormSegment::Edge::First
                                       : i == options.size() - 1     ? FormSegment::Edge::Last
                                                                     : FormSegment::Edge::Middle;
        auto *segment = new FormSegment(formText(options.at(i).label), edge, box);
        // The button's id in the group is its option's index. The click handler, show and
        // retranslate all find the option, or the button, by it.
        group->addButton(segment, int(i));
        // Equal stretch gives the segments equal claims on the row's width.
        row->addWidget(segment, 1);
    }
    // idClicked comes from a click and not from setChecked, so showing a value does not report an
    // edit.
    QObject::connect(group, &QButtonGroup::idClicked, box, [options, edit](int index) {
        if (index >= 0 && index < options.size())
            edit(options.at(index).value);
    });
    auto show = [group, options](const QJsonValue &v) {
        // As in the combo box: -1 when nothing matches, and the last of several equal values wins.
        int at = -1;
        for (qsizetype i = 0; i < options.size(); ++i)
            if (options.at(i).value == v)
                at = int(i);
        // An exclusive group keeps one button checked: lift it to clear them all.
        group->setExclusive(false);
        for (QAbstractButton *segment : group->buttons())
            segment->setChecked(group->id(segment) == at);
        // Must be set again before the user's next click, or several segments could stay chosen
        // together.
        group->setExclusive(true);
    };
    auto retranslate = [group, options] {
        for (qsizetype i = 0; i < options.size(); ++i)
            if (QAbstractButton *segment = group->button(int(i)))
                segment->setText(formText(options.at(i).label));
    };
    return {box, show, retranslate};
}

// The value is an array of the chosen options' values. Boxes and options share their indexes.
FormEditor multipleChoiceEditor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &)
{
    auto *box = new QWidget(parent);
    auto *column = BoxLayout::column(box, {}, 4);
    const QList<FieldOption> options = field.options;
    QList<QCheckBox *> ticks;
    for (const FieldOption &option : options) {
        auto *tick = new QCheckBox(formText(option.label), box);
        column->addWidget(tick);
        ticks << tick;
    }
    // Connected in a second loop, once all boxes exist: each handler copies the list, and a copy
    // taken while it was still being filled would miss the boxes after it.
    for (QCheckBox *tick : std::as_const(ticks))
        QObject::connect(tick, &QCheckBox::clicked, box, [options, ticks, edit] {
            // The whole array is built anew at each click, in the order of the options and not of
            // the clicks: with options a, b and c, ticking c and then a reports [a, c].
            QJsonArray chosen;
            for (qsizetype i = 0; i < ticks.size(); ++i)
                if (ticks.at(i)->isChecked())
                    chosen.append(options.at(i).value);
            edit(chosen);
        });
    auto show = [options, ticks](const QJsonValue &v) {
        // A value that is not an array reads as an empty one and clears every box.
        const QJsonArray chosen = v.toArray();
        for (qsizetype i = 0; i < ticks.size(); ++i)
            ticks.at(i)->setChecked(chosen.contains(options.at(i).value));
    };
    auto retranslate = [options, ticks] {
        for (qsizetype i = 0; i < ticks.size(); ++i)
            ticks.at(i)->setText(formText(options.at(i).label));
    };
    return {box, show, retranslate};
}

// The value is in seconds since the epoch, or null when no date is set.
FormEditor dateTimeEditor(const FieldSpec &, const FormEdit &edit, QWidget *parent, const Showing &showing)
{
    auto *time = new QDateTimeEdit(parent);
    // Must come before calendarWidget() is called below, which returns null while the popup is
    // off.
    time->setCalendarPopup(true);
    Tr::locale(time->calendarWidget()); // a window of its own: the edit's locale does not reach it
    time->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The lowest date stands for "not set", shown as a dash.
    const QDateTime unset(QDate(2000, 1, 1), QTime(0, 0));
    // The special text is shown just when the value equals the minimum, so the same date has to
    // serve as the minimum, as the value shown for "not set" and as the one compared in the
    // handler.
    time->setMinimumDateTime(unset);
    time->setSpecialValueText(QStringLiteral("—"));
    QObject::connect(time, &QDateTimeEdit::dateTimeChanged, time, [showing, unset, edit](const QDateTime &at) {
        if (!*showing)
            edit(at == unset ? QJsonValue() : QJsonValue(at.toSecsSinceEpoch()));
    });
    return {time,
            [time, showing, unset](const QJsonValue &v) {
                FormShowing guard(*showing);
                // Only a number is taken as a date. Null, or any other type, shows the dash.
                time->setDateTime(v.isDouble() ? QDateTime::fromSecsSinceEpoch(qint64(v.toDouble())) : unset);
            },
            {}};
}

// The value is an array of two texts, start and end, as in ["08:00", "17:30"]. The two are not
// compared, so a range over midnight such as ["22:00", "06:00"] is reported as it stands.
FormEditor timeRangeEditor(const FieldSpec &, const FormEdit &edit, QWidget *parent, const Showing &showing)
{
    auto *box = new QWidget(parent);
    auto *row = BoxLayout::row(box, {});
    auto *start = new QTimeEdit(box);
    auto *end = new QTimeEdit(box);
    auto *dash = new QLabel(QStringLiteral("–"), box);
    start->setDisplayFormat(FormTimeFormat);
    end->setDisplayFormat(FormTimeFormat);
    start->setObjectName(QStringLiteral("start"));
    end->setObjectName(QStringLiteral("end"));
    row->addWidget(start);
    row->addWidget(dash);
    row->addWidget(end);
    row->addStretch();
    // A change of either time reports both, since the field has one value.
    auto edited = [showing, start, end, edit] {
        if (!*showing)
            edit(QJsonArray{start->time().toString(FormTimeFormat), end->time().toString(FormTimeFormat)});
    };
    QObject::connect(start, &QTimeEdit::timeChanged, box, edited);
    QObject::connect(end, &QTimeEdit::timeChanged, box, edited);
    return {box,
            [start, end, showing](const QJsonValue &v) {
                // Held over both calls: otherwise setting the start would report the new start
                // together with the old end, before the end is set.
                FormShowing guard(*showing);
                const QJsonArray range = v.toArray();
                start->setTime(QTime::fromString(range.at(0).toString(), FormTimeFormat));
                end->setTime(QTime::fromString(range.at(1).toString(), FormTimeFormat));
            },
            {}};
}

// Typing and choosing a file both end in the same edit. Typing is reported through textEdited, a
// chosen file by browseFile.
FormEditor fileEditor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &)
{
    auto *box = new QWidget(parent);
    auto *row = BoxLayout::row(box, {});
    auto *path = new QLineEdit(box);
    auto *browse = new QPushButton(box);
    browse->setObjectName(QStringLiteral("Link"));
    row->addWidget(path, 1);
    row->addWidget(browse);
    QObject::connect(path, &QLineEdit::textEdited, box, [edit](const QString &text) { edit(text); });
    // The click does not wait for the dialog. The task is dropped here and the coroutine goes on
    // by itself, watching the line edit through its QPointer.
    QObject::connect(browse, &QPushButton::clicked, box, [box, path, edit] { browseFile(box, path, edit); });
    const FieldText placeholder = field.placeholder;
    // Objects are named by their owner: the box gets the field's id from build, being the widget
    // that is returned. The button has no text until the retranslate function first runs.
    return {box, [path](const QJsonValue &v) { path->setText(v.toString()); },
            [browse, path, placeholder] {
                browse->setText(S::selectFile());
                path->setPlaceholderText(formText(placeholder));
            }};
}

// The returned widget is never null for the kinds handled here, and build relies on it: it uses
// the widget without a check.
FormEditor editorFor(const FieldSpec &field, const FormEdit &edit, QWidget *parent, const Showing &showing)
{
    switch (field.kind) {
    case FieldKind::Text:
        return textEditor(field, edit, parent, showing);
    case FieldKind::MultilineText:
        return multilineEditor(field, edit, parent, showing);
    case FieldKind::Number:
        return numberEditor(field, edit, parent, showing);
    case FieldKind::Switch:
        return switchEditor(field, edit, parent, showing);
    case FieldKind::SingleChoice:
        return singleChoiceEditor(field, edit, parent, showing);
    case FieldKind::Segments:
        return segmentsEditor(field, edit, parent, showing);
    case FieldKind::MultipleChoice:
        return multipleChoiceEditor(field, edit, parent, showing);
    case FieldKind::DateTime:
        return dateTimeEditor(field, edit, parent, showing);
    case FieldKind::TimeRange:
        return timeRangeEditor(field, edit, parent, showing);
    case FieldKind::File:
        return fileEditor(field, edit, parent, showing);
    case FieldKind::Custom:
        // A custom field may have no maker, or its maker may return no widget; an empty widget
        // then takes the place. The maker is not given the showing flag, so its editor has to keep
        // apart by itself what it shows and what the user edits.
        if (field.make) {
            FormEditor made = field.make(edit, parent);
            if (made.widget)
                return made;
        }
        return {new QWidget(parent), {}, {}};
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn about a kind that is added and not handled.
    return textEditor(field, edit, parent, showing);
}

// Editors whose value is short keep a short width; texts and lists take the row's.
bool isCompact(FieldKind kind)
{
    // build gives these a minimum width of 220 and puts the stretch after them instead of into
    // them.
    return kind == FieldKind::Number || kind == FieldKind::SingleChoice || kind == FieldKind::DateTime;
}

// Editors taller than one line: their caption stands at their top.
bool isTall(FieldKind kind)
{
    return kind == FieldKind::MultilineText || kind == FieldKind::MultipleChoice;
}

// A plain line is drawn in the palette's WindowText colour, so the theme's line colour is set
// there.
QFrame *formRule(QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::WindowText, Theme::Line);
    rule->setPalette(palette);
    return rule;
}

// A section's title: as wide as its text on one line where the form has the room, wrapped
// inside the form's width where it has not, never cut at the edge.
class FormSectionTitle : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        const QSize wrapped = QLabel::sizeHint();
        // A label that wraps proposes a narrower, balanced shape of its own. Taking at least the
        // full line's width keeps a title on one line while there is room.
        const int line = fontMetrics().horizontalAdvance(text()) + contentsMargins().left() + contentsMargins().right();
        return {std::max(wrapped.width(), line), wrapped.height()};
    }
    // At most 80 wide, so the layout may squeeze a long title until it wraps. A title only 50 wide
    // keeps its 50 as the minimum.
    QSize minimumSizeHint() const override { return {std::min(sizeHint().width(), 80), QLabel::minimumSizeHint().height()}; }
};

// A section's heading: its title in the middle of a rule across the form, or the rule alone.
QWidget *sectionHeading(QLabel **title, QWidget *parent)
{
    auto *heading = new QWidget(parent);
    heading->setObjectName(QStringLiteral("FormSection"));
    auto *row = BoxLayout::row(heading, {0, 6, 0, 6});
    // This rule and the one after the title have the same stretch, which keeps the title in the
    // middle.
    row->addWidget(formRule(heading), 1);
    if (title) {
        *title = new FormSectionTitle(heading);
        (*title)->setObjectName(QStringLiteral("Muted"));
        // A long title wraps inside the form's width instead of being cut at its edge.
        (*title)->setWordWrap(true);
        (*title)->setAlignment(Qt::AlignCenter);
        row->addWidget(*title);
        row->addWidget(formRule(heading), 1);
    }
    return heading;
}

// The room inside a tile around its caption and editor. Every row of a form with tiles keeps it,
// so that captions and editors align whether or not their row is on a tile.
constexpr int FormTileInset = 12;

// What the signal handlers need to find a row again. The widgets belong to their Qt parents; the
// pointers here own nothing, so rows can be copied. caption and captionCell are null in a row that
// spans the form, ground without a tile, note without a note text. cell, error and the editor's
// widget are set in every row.
struct BuiltRow
{
    QString id;
    FieldSpec spec;
    FormEditor editor;
    QWidget *ground = nullptr; // its tile
    QLabel *caption = nullptr;
    QWidget *captionCell = nullptr;
    QWidget *cell = nullptr;
    QLabel *note = nullptr;
    QLabel *error = nullptr;
};

// Keeps the title's function beside its label, so that a change of language can fill the label
// again.
struct BuiltHeading
{
    FieldText title;
    QLabel *label = nullptr;
};

// A caption no wider than the form allows: a longer one wraps.
void fitCaption(QLabel *caption, int maxWidth)
{
    // No limit: the caption stays on one line with the minimum height build gave it.
    if (maxWidth <= 0)
        return;
    caption->setMaximumWidth(maxWidth);
    caption->ensurePolished(); // measured in the size the style sheet gives it
    const bool wraps = caption->fontMetrics().horizontalAdvance(caption->text()) > maxWidth;
    caption->setWordWrap(wraps);
    // A wrapped caption takes the width of its widest line, and the height its lines need there:
    // its cell is aligned, so the grid would neither widen it nor ask its height for a width. Only
    // as wide as its lines, it leaves the editors beside it the room its wrapping freed.
    const QMargins margins = caption->contentsMargins();
    // What the label itself takes from the width. The text is measured in the rest, so that its
    // lines break where the label will break them.
    const int frame = margins.left() + margins.right() + 2 * caption->margin();
    const QRect lines = caption->fontMetrics().boundingRect(QRect(0, 0, maxWidth - frame, QWIDGETSIZE_MAX),
                                                            Qt::TextWordWrap, caption->text());
    // With a limit of 120, no frame and a widest line of 96, the caption becomes 96 wide. One that
    // does not wrap gets 0, which also lifts a minimum left from an earlier language.
    const int width = wraps ? std::min(maxWidth, lines.width() + frame) : 0;
    caption->setMinimumWidth(width);
    // Set by build from the height of the editor. Kept as a property because this runs again at
    // each change of language and must start from the same base, not from the last wrapped height.
    const int base = caption->property("baseHeight").toInt();
    caption->setMinimumHeight(wraps ? std::max(base, caption->heightForWidth(width)) : base);
}

} // namespace

namespace FormBuilder {

// Makes the rows one by one in a two-column grid, captions in column 0 and editors in column 1,
// then connects the state's signals to them. Edits go from an editor to the state through edit;
// values, errors and hiding come back through the signals. The texts are filled last, by
// retranslate.
Form build(FormSpec spec, const QJsonObject &applied, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("Form"));
    // A child of the form's widget, so the returned state lives just as long as the widget.
    auto *state = new FormState(spec.fields(), applied, widget);
    auto *grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);

    // The height of a one-line editor: a caption beside a taller editor stands at its top.
    const int lineHeight = [widget] {
        // Made as a child of the form so that the form's style applies to it, and gone again
        // before the grid is filled.
        QLineEdit probe(widget);
        return probe.sizeHint().height();
    }();

    // Shared, because the handlers connected below go on using these lists after build has
    // returned.
    auto rows = std::make_shared<QList<BuiltRow>>();
    auto headings = std::make_shared<QList<BuiltHeading>>();
    auto showing = std::make_shared<bool>(false);
    // The row whose own editor is reporting: its editor is not shown the value it just gave.
    auto reporting = std::make_shared<QString>();
    const int captionMaxWidth = spec.captionMaxWidth;
    const QList<FieldSpec> fields = spec.fields();
    // One tile anywhere in the form gives every row the inset.
    const int inset = std::any_of(fields.cbegin(), fields.cend(),
                                  [](const FieldSpec &f) { return f.ground == FieldSpec::Ground::Tile; })
                          ? FormTileInset
                          : 0;
    // The next free grid row. Headings and gaps take rows of their own, so it is not the index of
    // a field.
    int line = 0;
    for (qsizetype s = 0; s < spec.sections.size(); ++s) {
        const FormSection &section = spec.sections.at(s);
        // The first section gets a heading only if it has a title; a later one without a title
        // still gets a rule to part it from the one above.
        if (section.title || s > 0) {
            QLabel *title = nullptr;
            grid->addWidget(sectionHeading(section.title ? &title : nullptr, widget), line++, 0, 1, 2);
            if (title)
                headings->append(BuiltHeading{section.title, title});
        }
        for (const FieldSpec &field : section.rows) {
            BuiltRow row;
            row.id = field.id;
            row.spec = field;
            const QString id = field.id;
            // Given to the editor to report the user's edits. A field without an id has no value
            // in the state, so its edits go nowhere.
            const FormEdit edit = [state, reporting, id](const QJsonValue &value) {
                if (id.isEmpty())
                    return;
                // Kept and put back, because one edit can set off another before setValue returns:
                // if reporting "a" makes the editor of "b" report, the name is "b" for that time
                // and "a" again afterwards.
                const QString before = *reporting;
                *reporting = id;
                state->setValue(id, value);
                *reporting = before;
            };
            const bool tiled = field.ground == FieldSpec::Ground::Tile;
            if (tiled) {
                // Made before the caption and the editor, so that it stands under them.
                row.ground = new QFrame(widget);
                row.ground->setObjectName(id.isEmpty() ? QString() : id + QStringLiteral("_tile"));
                Theme::setLook(row.ground, Theme::Look::FormTile);
                grid->addWidget(row.ground, line, 0, 1, 2);
                // A row's height is honoured only on a tile.
                if (field.height > 0)
                    grid->setRowMinimumHeight(line, field.height);
            }
            row.cell = new QWidget(widget);
            row.cell->setObjectName(id.isEmpty() ? QString() : id + QStringLiteral("_cell"));
            if (tiled)
                Theme::setLook(row.cell, Theme::Look::FormTileCell);
            // The cell keeps the inset at its right, the caption's cell at its left. A spanning
            // row has no caption and keeps neither.
            auto *cellColumn = BoxLayout::column(row.cell, {0, 0, field.span ? 0 : inset, 0}, 2);
            auto *editorLine = new QHBoxLayout;
            editorLine->setSpacing(6);
            cellColumn->addLayout(editorLine);
            row.editor = editorFor(field, edit, row.cell, showing);
            // A custom editor that came with a name of its own keeps it.
            if (row.editor.widget->objectName().isEmpty())
                row.editor.widget->setObjectName(id);
            row.editor.widget->setEnabled(field.enabled);
            const bool compact = isCompact(field.kind);
            if (compact)
                row.editor.widget->setMinimumWidth(220);
            // An on/off switch is as wide as its track, at the start of the row.
            const bool ownWidth = field.kind == FieldKind::Switch && field.switchLook == FieldSpec::SwitchLook::Toggle;
            editorLine->addWidget(row.editor.widget, compact ? 0 : 1,
                                  ownWidth ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
            if (field.note) {
                row.note = new QLabel(row.cell);
                row.note->setObjectName(QStringLiteral("Muted"));
                row.note->setWordWrap(true);
                cellColumn->addWidget(row.note);
            }
            // Made for every row, even one without an id, so that the handlers can use it without
            // a check. It is hidden while empty and takes no room.
            row.error = new QLabel(row.cell);
            if (!id.isEmpty())
                row.error->setObjectName(id + QStringLiteral("_error"));
            Theme::setTextStyle(row.error, Theme::TextStyle::Danger);
            row.error->setWordWrap(true);
            row.error->hide();
            cellColumn->addWidget(row.error);

            // Stays null in a spanning row, and is handed to decorate like that, as is the null
            // caption.
            QVBoxLayout *captionColumn = nullptr;
            // On a tile, the editor's cell stands in the middle of the row's height.
            const Qt::Alignment cellAlignment = tiled ? Qt::AlignVCenter : Qt::Alignment();
            if (field.span) {
                grid->addWidget(row.cell, line, 0, 1, 2, cellAlignment);
            } else {
                // The caption's cell is put into the grid further down, once the editor's height
                // is known, since its alignment depends on it.
                row.captionCell = new QWidget(widget);
                captionColumn = BoxLayout::column(row.captionCell, {inset, 0, 0, 0}, 4);
                row.caption = new QLabel(row.captionCell);
                row.caption->setObjectName(id + QStringLiteral("_caption"));
                QFont bold = row.caption->font();
                bold.setBold(true);
                row.caption->setFont(bold);
                row.caption->setBuddy(row.editor.widget);
                row.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                captionColumn->addWidget(row.caption);
                grid->addWidget(row.cell, line, 1, cellAlignment);
            }
            // Runs before the stretch is added, so that what it appends to the editor's line
            // stands right beside a compact editor, and before the editor is measured for the
            // caption.
            if (field.decorate)
                field.decorate(FormRow{id, row.caption, captionColumn, row.editor.widget, editorLine, state});
            if (compact)
                editorLine->addStretch(1);
            if (row.caption) {
                // Beside a one-line editor the caption is as high as the editor, its text centred
                // on the editor's; beside a taller one it keeps to the editor's first line.
                const int editorHeight = row.editor.widget->sizeHint().height();
                // Kinds not known to be tall are judged by their size: with a line height of 24,
                // an editor above 36 counts as tall.
                const bool tall = isTall(field.kind) || editorHeight > lineHeight * 3 / 2;
                // An editor of 28 beside a line height of 24 gives a caption of 28; a tall editor
                // of 90 gives one of 24.
                const int base = tall ? lineHeight : std::max(editorHeight, lineHeight);
                // Read again by fitCaption each time the texts are set.
                row.caption->setProperty("baseHeight", base);
                row.caption->setMinimumHeight(base);
                // On a tile, the caption of a one-line editor stands in the middle of the row's
                // height, as its editor does.
                grid->addWidget(row.captionCell, line, 0,
                                Qt::AlignLeft | (tiled && !tall ? Qt::AlignVCenter : Qt::AlignTop));
            }
            ++line;
            // The gap is an empty grid row of its own.
            if (field.gapAfter > 0)
                grid->setRowMinimumHeight(line++, field.gapAfter);
            // The first value is shown by hand, as the state's signals are not connected yet.
            if (!id.isEmpty() && row.editor.show)
                row.editor.show(state->value(id));
            // The list holds a copy, so the row must be complete by now.
            rows->append(row);
        }
    }
    // The empty row after the last one takes up spare height and keeps the fields together at the
    // top.
    grid->setRowStretch(line, 1);

    // Cell, caption and tile are hidden together, or an empty tile or a lone caption would stay
    // behind. Every row with the id is treated, should several share it.
    auto showHidden = [state, rows](const QString &id) {
        for (const BuiltRow &row : std::as_const(*rows)) {
            if (row.id != id)
                continue;
            const bool hidden = state->isHidden(id);
            row.cell->setHidden(hidden);
            if (row.captionCell)
                row.captionCell->setHidden(hidden);
            if (row.ground)
                row.ground->setHidden(hidden);
        }
    };
    // Fields hidden from the start were set so before the signal is connected below, so they are
    // dealt with here.
    for (const BuiltRow &row : std::as_const(*rows))
        if (!row.id.isEmpty() && state->isHidden(row.id))
            showHidden(row.id);
    QObject::connect(state, &FormState::hiddenChanged, widget, showHidden);
    // Shows all values anew, even in an editor that is just reporting, unlike fieldChanged below.
    QObject::connect(state, &FormState::reloaded, widget, [state, rows] {
        for (const BuiltRow &row : std::as_const(*rows))
            if (!row.id.isEmpty() && row.editor.show)
                row.editor.show(state->value(row.id));
    });
    // None of the editors made here sets a settle function; only one from a custom field's maker
    // can have it.
    QObject::connect(state, &FormState::settling, widget, [rows] {
        for (const BuiltRow &row : std::as_const(*rows))
            if (row.editor.settle)
                row.editor.settle();
    });
    QObject::connect(state, &FormState::fieldChanged, widget, [state, rows, reporting](const QString &id) {
        // Showing the value back would disturb the user: in a line edit, setText puts the cursor
        // at the end after each key typed in the middle.
        if (id == *reporting)
            return;
        for (const BuiltRow &row : std::as_const(*rows))
            if (row.id == id && row.editor.show)
                row.editor.show(state->value(id));
    });
    QObject::connect(state, &FormState::errorsChanged, widget, [state, rows] {
        // Only the first row with an error, in the order of the form, gets the focus.
        bool focused = false;
        for (const BuiltRow &row : std::as_const(*rows)) {
            const QString error = row.id.isEmpty() ? QString() : state->error(row.id);
            row.error->setText(error);
            row.error->setVisible(!error.isEmpty());
            if (!error.isEmpty() && !focused) {
                row.editor.widget->setFocus();
                focused = true;
            }
        }
    });
    auto retranslate = [state, rows, headings, captionMaxWidth] {
        // Comes first, because the rows read their error texts from the state further down.
        state->remakeErrors();
        for (const BuiltHeading &heading : std::as_const(*headings))
            heading.label->setText(formText(heading.title));
        for (const BuiltRow &row : std::as_const(*rows)) {
            if (row.caption) {
                // The text has to be set before the caption is fitted, as the fitting measures it.
                row.caption->setText(formText(row.spec.labelKey));
                fitCaption(row.caption, captionMaxWidth);
            }
            if (row.note)
                row.note->setText(formText(row.spec.note));
            if (!row.id.isEmpty()) {
                const QString error = state->error(row.id);
                row.error->setText(error);
                row.error->setVisible(!error.isEmpty());
            }
            if (row.editor.retranslate)
                row.editor.retranslate();
        }
    };
    // The first run fills the titles, captions, notes and placeholders, which have been left empty
    // so far.
    retranslate();
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, widget, retranslate);
    return Form{widget, state};
}

// For a form without sections: the fields become one section with no title, which gets no heading.
Form build(QList<FieldSpec> fields, const QJsonObject &applied, QWidget *parent)
{
    return build(FormSpec{{FormSection{{}, std::move(fields)}}}, applied, parent);
}

} // namespace FormBuilder
