// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_cards.h"

#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/helpers/process_registry.h"
#include "util/media/media_files.h"
#include "util/media/video_mix.h"

#include <generated/l10n.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace MediaCards {
namespace {

// Holds the replacement opener, empty until a test sets one. As a function's static it is built on
// first use, so static initialization order does not matter.
std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> value;
    return value;
}

} // namespace

// The stretches above and below keep leaf and text in the middle of whatever height the box gets.
// With a null parent the caller has to give the widget an owner.
QWidget *emptyState(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("mediaEmpty"));
    auto *column = new QVBoxLayout(box);
    column->setSpacing(10);
    column->addStretch();
    auto *leaf = new QLabel(box);
    leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png")).scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    leaf->setAlignment(Qt::AlignCenter);
    column->addWidget(leaf);
    auto *text = new QLabel(box);
    Tr::text(text, &S::noContent);
    text->setAlignment(Qt::AlignCenter);
    Theme::setLook(text, Theme::Look::GreyText);
    column->addWidget(text);
    column->addStretch();
    return box;
}

QVBoxLayout *headedColumn(QWidget *page, Tr::Make title, QHBoxLayout **heading)
{
    auto *column = BoxLayout::column(page, {}, 0);
    column->addWidget(AiWidgets::headingBar(std::move(title), page, heading));
    return column;
}

namespace {

QPushButton *headingButton(QWidget *page, const QIcon &icon, Tr::Make text, const QString &objectName)
{
    auto *button = new QPushButton(icon, QString(), page);
    // The space is added inside the text function, so every text made by it keeps its gap from the
    // icon.
    Tr::text(button, [text = std::move(text)] { return QStringLiteral(" ") + text(); });
    button->setObjectName(objectName);
    button->setFlat(true);
    return button;
}

} // namespace

QPushButton *barButton(QWidget *page, int glyph, const QColor &color, Tr::Make text, const QString &objectName)
{
    return headingButton(page, Icons::faIcon(glyph, 14, color), std::move(text), objectName);
}

QPushButton *clearAllButton(QWidget *page, const QString &objectName)
{
    return headingButton(page, Icons::materialIcon(Icons::Md::ClearAll, 16, Theme::Primary), &S::clearAll, objectName);
}

// Floats outside any layout, so the page has to call placeCornerButton for it. The button watches
// the job itself: start need not grey it, but the job has to emit changed when it starts and ends.
QPushButton *startButton(QWidget *page, Tr::Make text, const QString &objectName, int glyph,
                         Media::ToolJob &job, std::function<void()> start)
{
    QPushButton *button = AiWidgets::primaryButton([text = std::move(text)] { return QStringLiteral(" ") + text(); }, page);
    button->setObjectName(objectName);
    button->setIcon(Icons::faIcon(glyph, 16, Theme::OnDark));
    button->setMinimumHeight(44);
    Theme::setLook(button, Theme::Look::AiRunStart);
    button->raise();
    QObject::connect(button, &QPushButton::clicked, page, std::move(start));
    // Holding the job by reference works because, after the first call below, this runs from the
    // job's own signal, and the button as context ends the connection with it.
    const auto follow = [button, &job] { button->setEnabled(!job.running()); };
    QObject::connect(&job, &Media::ToolJob::changed, button, follow);
    // The signal tells of later changes only; this call greys the button when the page opens
    // during a run.
    follow();
    return button;
}

// Writes each new field through the pointer to the page's member, so those members must not be
// used before this call. The texts are read as Latin-1.
QList<QLineEdit *> settingFields(QWidget *page, std::initializer_list<SettingField> fields)
{
    QList<QLineEdit *> made;
    for (const SettingField &setting : fields) {
        *setting.field = new QLineEdit(QLatin1String(setting.text), page);
        (*setting.field)->setObjectName(QLatin1String(setting.name));
        made << *setting.field;
    }
    return made;
}

// The menu's actions write to chosen by reference, so it has to live as long as context, whose
// deletion disconnects them.
QToolButton *transitionButton(QWidget *parent, QObject *context, const QString &objectName,
                              std::optional<QString> &chosen)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    // Room for the longest name and, beside it, the arrow of the menu.
    button->setMinimumWidth(110);
    // A transition's name is the engine's own; "Random" is the catalogue's.
    if (chosen)
        button->setText(*chosen);
    else
        Tr::text(button, &S::random);
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    for (const QString &name : Media::transitions())
        menu->addAction(name, context, [&chosen, button, name] {
            chosen = name;
            // Replaces the text source set above, so a "Random" from the catalogue does not come
            // back over the chosen name.
            Tr::text(button, [name] { return name; });
        });
    Ask::buttonMenu(button, menu);
    return button;
}

// Places the button by hand from the page's current size, hence the call on every resize. On a
// 1000 x 700 page a hint of 120 x 40 grows to 150 x 44 and lands at 822, 632.
void placeCornerButton(QWidget *page, QPushButton *button)
{
    const QSize hint = button->sizeHint().expandedTo(QSize(150, 44));
    button->setGeometry(page->width() - hint.width() - 28, page->height() - hint.height() - 24, hint.width(), hint.height());
    button->raise();
}

JobBar::JobBar(Media::ToolJob &job, const QString &runnerName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("jobBar"));
    auto *row = BoxLayout::row(this, {16, 6, 16, 6}, 12);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(8);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("jobText"));
    m_stop = new QPushButton(Icons::faIcon(Icons::Fa::Stop, 12, Theme::Danger), QString(), this);
    Tr::text(m_stop, [] { return QStringLiteral(" ") + S::stop(); });
    m_stop->setObjectName(QStringLiteral("jobStop"));
    m_stop->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_bar, 1);
    row->addWidget(m_text);
    row->addWidget(m_stop);
    // The stop button can be clicked after the job is gone; the guarded pointer then reads null
    // and the click does nothing.
    QPointer<Media::ToolJob> watched(&job);
    connect(m_stop, &QPushButton::clicked, this, [watched, runnerName] {
        if (watched)
            watched->stop(runnerName);
    });
    connect(&job, &Media::ToolJob::changed, this, [this, &job] { refresh(job); });
    // Shows the state of a run already under way when the bar is made, and hides the bar when
    // there is none.
    refresh(job);
}

QString JobBar::text() const
{
    return m_text->text();
}

void JobBar::refresh(Media::ToolJob &job)
{
    setVisible(job.running());
    // At least 1, since a QProgressBar with the range 0 to 0 shows a busy animation instead of a
    // value.
    m_bar->setRange(0, std::max(job.total(), 1));
    // QProgressBar ignores values outside its range, so the count is capped: 4 done of 3 shows a
    // full bar instead of leaving the old value.
    m_bar->setValue(std::min(job.done(), std::max(job.total(), 1)));
    // The numbers are captured by value, so the text can be made again without reaching for the
    // job.
    Tr::text(m_text, [done = job.done(), total = job.total(), percent = job.percent()] {
        return S::toolProgress(done, total) + QStringLiteral("  ·  ") + QString::number(percent, 'f', 1) + QLatin1Char('%');
    });
    // Greyed from the first stop request until the run has ended, so a stop is asked for once.
    m_stop->setEnabled(job.running() && !job.stopRequested());
}

void openMedia(const QString &path, bool playable)
{
    // A replaced opener takes every call, whatever playable says, and its answer is not used.
    if (opener()) {
        opener()(path);
        return;
    }
    // The system's program is tried first for every file. Only when that fails and the file is
    // playable does ffplay get its turn; if that fails too, nothing is reported.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)) || !playable)
        return;
    playLooping(path);
}

bool playLooping(const QString &path)
{
    const QString ffmpeg = Media::programs().ffmpeg;
    if (ffmpeg.isEmpty())
        return false;
#ifdef Q_OS_WIN
    // Looked up in ffmpeg's own folder, not on the search path, so an ffplay installed elsewhere
    // is not found.
    const QString ffplay = QFileInfo(ffmpeg).absolutePath() + QStringLiteral("/ffplay.exe");
#else
    const QString ffplay = QFileInfo(ffmpeg).absolutePath() + QStringLiteral("/ffplay");
#endif
    qint64 pid = 0;
    // The check for an executable file comes first, so nothing is launched without one. In ffplay,
    // -loop 0 repeats without end. The path is an argument of its own, so spaces in it need no
    // quotes.
    if (!QFileInfo(ffplay).isExecutable()
        || !QProcess::startDetached(ffplay, {QStringLiteral("-loop"), QStringLiteral("0"), path}, QString(), &pid))
        return false;
    // A detached process is not ended with the application by Qt, so its pid is recorded here once
    // the start has succeeded.
    ProcessRegistry::instance().record(pid, ffplay);
    return true;
}

// An empty function brings the normal opening back, since openMedia tests for one.
void setOpenerForTest(std::function<bool(const QString &)> value)
{
    opener() = std::move(value);
}

} // namespace MediaCards
