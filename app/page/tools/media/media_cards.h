// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"
#include "model/media_models.h"

#include <QColor>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace Media {
class ToolJob;
}

namespace MediaCards {

// The leaf and "No content yet".
QWidget *emptyState(QWidget *parent);

// A tool page's column under its heading bar (`title`); the bar's row, for its buttons, in `heading`.
QVBoxLayout *headedColumn(QWidget *page, Tr::Make title, QHBoxLayout **heading);

// A flat button of a tool page's heading bar: its glyph, then a space and its text.
QPushButton *barButton(QWidget *page, int glyph, const QColor &color, Tr::Make text, const QString &objectName);
// The heading bar's "clear" with the clear-all mark (Material Icons': Font Awesome has none).
QPushButton *clearAllButton(QWidget *page, const QString &objectName);

// A tool page's main button, with its glyph, floating in the corner (see placeCornerButton):
// clicked calls start, and it is greyed while job runs, one run at a time.
QPushButton *startButton(QWidget *page, Tr::Make text, const QString &objectName, int glyph,
                         Media::ToolJob &job, std::function<void()> start);

// A setting field of a tool page: the page's member it goes in, its first text and its object name.
struct SettingField
{
    QLineEdit **field;
    const char *text;
    const char *name;
};

// Makes a tool page's setting fields, in their order; the answer lists them.
QList<QLineEdit *> settingFields(QWidget *page, std::initializer_list<SettingField> fields);

// The button of a tool's transition: "Random" or the chosen transition's name, the engine's
// transitions in its menu; a choice goes into `chosen` and onto the button. context: the page.
QToolButton *transitionButton(QWidget *parent, QObject *context, const QString &objectName,
                              std::optional<QString> &chosen);

// Keeps a page's main button floating in its bottom right corner; called from the page's
// resizeEvent.
void placeCornerButton(QWidget *page, QPushButton *button);

// The bar of a tool run: its progress ("Done 3 of 10") and the stop button; shown while the
// run is under way.
class JobBar : public QWidget
{
    Q_OBJECT
public:
    JobBar(Media::ToolJob &job, const QString &runnerName, QWidget *parent = nullptr);
    QProgressBar *bar() const { return m_bar; }
    QPushButton *stopButton() const { return m_stop; }
    QString text() const;

private:
    void refresh(Media::ToolJob &job);
    QProgressBar *m_bar;
    QLabel *m_text;
    QPushButton *m_stop;
};

// Opens the file with the system's program; when the system cannot, a video or sound plays in
// ffplay beside ffmpeg (looping, in its own window). Tests replace the opener.
void openMedia(const QString &path, bool playable);
// Plays the file in ffplay beside ffmpeg, looping, in its own window. The player is the
// application's: it is recorded with the helpers, so quitting ends it. False when ffplay is not
// there or did not start.
bool playLooping(const QString &path);
void setOpenerForTest(std::function<bool(const QString &)> opener);

} // namespace MediaCards
