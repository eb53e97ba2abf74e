// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/tr.h"
#include "tool_notice.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

// The glyphs of the AI screens, from the two icon fonts the application ships: Font Awesome
// unless a glyph says Material Icons (Font Awesome's installed edition has no robot).
namespace AiGlyphs {
struct Glyph
{
    char32_t code = 0;
    bool material = false;
    constexpr Glyph() = default;
    constexpr Glyph(char32_t fontAwesome) // NOLINT(google-explicit-constructor): a plain code is Font Awesome's
        : code(fontAwesome)
    {
    }
    constexpr Glyph(char32_t materialCode, bool fromMaterial)
        : code(materialCode)
        , material(fromMaterial)
    {
    }
    constexpr explicit operator bool() const { return code != 0; }
    friend constexpr bool operator==(const Glyph &, const Glyph &) = default;
};
// The glyph drawn in a square of `size` pixels.
QIcon icon(Glyph glyph, int size, const QColor &color);

inline constexpr Glyph Robot{Icons::Md::SmartToy, true};
inline constexpr Glyph Sweep{Icons::Md::CleaningServices, true}; // clearing a conversation
} // namespace AiGlyphs

// Small views the AI tools share.
namespace AiWidgets {

// A row of a few labelled segments, one chosen.
class Segments : public QWidget
{
    Q_OBJECT
public:
    Segments(const QStringList &labels, int chosen, QWidget *parent = nullptr);
    // Labels from the catalogue, made again after every language switch.
    Segments(const QList<Tr::Make> &labels, int chosen, QWidget *parent = nullptr);
    int chosen() const;
    void choose(int index);
    // Marks the segment chosen without telling (chosenChanged is not emitted).
    void setChosen(int index);
    void setLabels(const QStringList &labels);
    QWidget *segment(int index) const;

Q_SIGNALS:
    void chosenChanged(int index);

private:
    QButtonGroup *m_group;
};

// A card of the side lists: an icon in a circle, a title (a description under it when given),
// an optional tag and a trailing glyph; a click calls onTap. Drawn shaded when current.
class EntryCard : public QWidget
{
    Q_OBJECT
public:
    EntryCard(AiGlyphs::Glyph glyph, QWidget *parent = nullptr);
    void setTexts(const QString &title, const QString &description = {});
    void setTag(const QString &tag, const QColor &color);
    void setTrailing(AiGlyphs::Glyph glyph);
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }
    QString title() const;
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_icon;
    QLabel *m_title;
    QLabel *m_description;
    QLabel *m_tag;
    QLabel *m_trailing;
    bool m_current = false;
};

// A text of a result or a message: a left click copies the whole text and says so.
class CopyLabel : public QLabel
{
    Q_OBJECT
public:
    CopyLabel(const QString &text, QWidget *parent);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A side panel of the AI screens: `width` pixels wide on the background of `look`, named `name`;
// its column (no margins, no spacing) in `column`.
QWidget *sidePanel(QWidget *owner, int width, Theme::Look look, const QString &name, QVBoxLayout **column);

// A thin line in the rule colour: across a column (horizontal) or between two columns (vertical).
QFrame *rule(Qt::Orientation orientation, QWidget *parent);
// Lays `owner` out as two columns with a rule between them: `left` at its own width, `right`
// taking the rest.
void besideRule(QWidget *owner, QWidget *left, QWidget *right);

// Draws the label's text in the bold of its font.
void makeBold(QLabel *label);

// A tool page's heading: bold, and larger than the body by the style sheet's rule of `toolHeading`.
void makeHeading(QLabel *label);

// Removes and deletes every item of the layout (nested layouts included).
void clearLayout(QLayout *layout);
// The label over a form field.
// The forms that take a `Tr::Make` show a catalogue text and follow the language; the others show
// the text as it is.
QLabel *fieldLabel(const QString &text, QWidget *parent);
QLabel *fieldLabel(Tr::Make text, QWidget *parent);
// The filled button that starts a tool's run.
QPushButton *primaryButton(const QString &text, QWidget *parent);
QPushButton *primaryButton(Tr::Make text, QWidget *parent);

// A heading bar of a panel: bold text on the page colour, widgets may be added at its end.
QWidget *headingBar(const QString &text, QWidget *parent, QHBoxLayout **row = nullptr);
QWidget *headingBar(Tr::Make text, QWidget *parent, QHBoxLayout **row = nullptr);

// The output panel of a tool's results: a heading bar ("AI output") with one action and a box that
// ticks or unticks every result at its end, over a scrolling column the results are laid in.
struct OutputPanel
{
    QWidget *panel = nullptr;
    QPushButton *action = nullptr;
    QCheckBox *all = nullptr;   // ticked at first
    QVBoxLayout *list = nullptr; // where the results go
};
struct OutputLook
{
    char32_t actionGlyph = 0;
    Tr::Make actionText;
    const char *actionName = "";
    const char *allName = "";
    int margin = 12;       // around the results
    int spacing = -1;      // between them: the style's when negative
    bool listScrolls = false; // the results are one view that scrolls itself: no scrolling column
};
OutputPanel outputPanel(const OutputLook &look, QWidget *parent);

// The form column of a tool that makes texts or images: a heading bar ("Start creating") over a
// scrolling column of fields, and a foot under it for the run button. `fill` lays the fields into
// the column (`inner` is the column's widget); the column's stretch follows them.
struct FormColumn
{
    QWidget *box = nullptr;
    QWidget *foot = nullptr;
    QHBoxLayout *footRow = nullptr;
};
struct FormLook
{
    int width = 0;
    bool scrollsAcross = true; // false: the fields never scroll sideways
};
FormColumn formColumn(const FormLook &look, QWidget *parent,
                      const std::function<void(QVBoxLayout *column, QWidget *inner)> &fill);

// The system's folder picker: the folder chosen, none when the operator cancelled.
QCoro::Task<std::optional<QString>> chooseFolder(QWidget *context);

// The toast a tool's state asked for, over the screen.
void showNotice(const ToolNotice &notice, QWidget *over);

} // namespace AiWidgets
