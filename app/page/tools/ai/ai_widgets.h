// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "tool_notice.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

// The Font Awesome glyphs of the AI screens.
namespace AiGlyphs {
inline constexpr char32_t Chat = 0xF075;
inline constexpr char32_t Robot = 0xF086;
inline constexpr char32_t User = 0xF007;
inline constexpr char32_t Tree = 0xF1BB;
inline constexpr char32_t Server = 0xF233;
inline constexpr char32_t Chevron = 0xF054;
} // namespace AiGlyphs

// Small views the AI tools share.
namespace AiWidgets {

// A row of a few labelled segments, one chosen.
class Segments : public QWidget
{
    Q_OBJECT
public:
    Segments(const QStringList &labels, int chosen, QWidget *parent = nullptr);
    int chosen() const;
    void choose(int index);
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
    EntryCard(char32_t glyph, QWidget *parent = nullptr);
    void setTexts(const QString &title, const QString &description = {});
    void setTag(const QString &tag, const QColor &color);
    void setTrailing(char32_t glyph);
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

// Removes and deletes every item of the layout (nested layouts included).
void clearLayout(QLayout *layout);
// The label over a form field.
QLabel *fieldLabel(const QString &text, QWidget *parent);
// The filled button that starts a tool's run.
QPushButton *primaryButton(const QString &text, QWidget *parent);

// A heading bar of a panel: bold text on the page colour, widgets may be added at its end.
QWidget *headingBar(const QString &text, QWidget *parent, QHBoxLayout **row = nullptr);

// The toast a tool's state asked for, over the screen.
void showNotice(const ToolNotice &notice, QWidget *over);

} // namespace AiWidgets
