// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_cards.h"

#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/media/media_files.h"
#include "util/media/video_mix.h"

#include <generated/l10n.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace MediaCards {
namespace {

std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> value;
    return value;
}

QImage readFitted(const QString &path, const QSize &box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Decoding at the shown size keeps large photos cheap.
    if (size.isValid())
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (!image.isNull() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// A file's name cut to `room` pixels, the whole name in its tip.
QLabel *nameLabel(const QString &name, int room, QWidget *parent)
{
    auto *title = new QLabel(parent);
    title->setTextFormat(Qt::PlainText);
    title->setToolTip(PlainTip::of(name));
    title->setText(title->fontMetrics().elidedText(name, Qt::ElideRight, room));
    return title;
}

// The red cross that takes a file out of the list.
QToolButton *removeButton(QWidget *parent)
{
    auto *close = new QToolButton(parent);
    close->setObjectName(QStringLiteral("mediaCardClose"));
    close->setIcon(Icons::faIcon(Icons::Fa::Xmark, 12, Theme::Danger));
    close->setAutoRaise(true);
    Tr::toolTip(close, &S::delete_);
    return close;
}

} // namespace

FlowLayout::FlowLayout(QWidget *parent, int spacing)
    : QLayout(parent)
    , m_gap(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + m_gap;
            rowHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_gap;
        rowHeight = std::max(rowHeight, hint.height());
    }
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}

ThumbView::ThumbView(const QSize &box, QWidget *parent)
    : QLabel(parent)
    , m_box(box)
{
    setFixedSize(box);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(this, Theme::Look::Black);
    setCursor(Qt::PointingHandCursor);
}

void ThumbView::load(const QString &path)
{
    const int generation = ++m_generation;
    m_loaded = false;
    clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        const QImage image = watcher->result();
        if (image.isNull())
            return;
        setPixmap(QPixmap::fromImage(image));
        m_loaded = true;
    });
    watcher->setFuture(QtConcurrent::run(readFitted, path, m_box));
}

void ThumbView::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

MediaCard::MediaCard(const QSize &box, const QString &picture, const QString &name, Tr::Make detail, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
{
    setObjectName(QStringLiteral("mediaCard"));
    setFixedWidth(box.width());
    auto *column = BoxLayout::column(this, {}, 2);
    m_thumb = new ThumbView(box, this);
    m_thumb->load(picture);
    column->addWidget(m_thumb);
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    const int room = box.width() - 28;
    QLabel *title = nameLabel(name, room, this);
    title->setObjectName(QStringLiteral("mediaCardName"));
    title->setFixedWidth(room);
    texts->addWidget(title);
    if (detail) {
        auto *small = new QLabel(this);
        Tr::text(small, std::move(detail));
        small->setTextFormat(Qt::PlainText);
        Theme::setLook(small, Theme::Look::Note);
        texts->addWidget(small);
    }
    row->addLayout(texts, 1);
    m_close = removeButton(this);
    m_close->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_close, 0, Qt::AlignTop);
    column->addLayout(row);
}

AudioRow::AudioRow(const QString &name, double seconds, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("audioRow"));
    setCursor(Qt::PointingHandCursor);
    auto *row = BoxLayout::row(this, {4, 2, 0, 2});
    auto *icon = new QLabel(this);
    icon->setPixmap(Icons::faIcon(Icons::Fa::VolumeHigh, 16, Theme::Primary).pixmap(16, 16));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(nameLabel(name, 220, this));
    auto *length = new QLabel(this);
    Tr::text(length, [seconds] { return S::duringTime(QString::number(seconds, 'f', 2)); });
    Theme::setLook(length, Theme::Look::Note);
    texts->addWidget(length);
    row->addLayout(texts, 1);
    m_close = removeButton(this);
    row->addWidget(m_close, 0, Qt::AlignVCenter);
}

void AudioRow::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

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

QPushButton *barButton(QWidget *page, int glyph, const QColor &color, Tr::Make text, const QString &objectName)
{
    auto *button = new QPushButton(Icons::faIcon(glyph, 14, color), QString(), page);
    Tr::text(button, [text = std::move(text)] { return QStringLiteral(" ") + text(); });
    button->setObjectName(objectName);
    button->setFlat(true);
    return button;
}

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
    const auto follow = [button, &job] { button->setEnabled(!job.running()); };
    QObject::connect(&job, &Media::ToolJob::changed, button, follow);
    follow();
    return button;
}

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

QToolButton *transitionButton(QWidget *parent, QObject *context, const QString &objectName,
                              std::optional<QString> &chosen)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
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
            Tr::text(button, [name] { return name; });
        });
    Ask::buttonMenu(button, menu);
    return button;
}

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
    QPointer<Media::ToolJob> watched(&job);
    connect(m_stop, &QPushButton::clicked, this, [watched, runnerName] {
        if (watched)
            watched->stop(runnerName);
    });
    connect(&job, &Media::ToolJob::changed, this, [this, &job] { refresh(job); });
    refresh(job);
}

QString JobBar::text() const
{
    return m_text->text();
}

void JobBar::refresh(Media::ToolJob &job)
{
    setVisible(job.running());
    m_bar->setRange(0, std::max(job.total(), 1));
    m_bar->setValue(std::min(job.done(), std::max(job.total(), 1)));
    Tr::text(m_text, [done = job.done(), total = job.total(), percent = job.percent()] {
        return S::toolProgress(done, total) + QStringLiteral("  ·  ") + QString::number(percent, 'f', 1) + QLatin1Char('%');
    });
    m_stop->setEnabled(job.running() && !job.stopRequested());
}

void openMedia(const QString &path, bool playable)
{
    if (opener()) {
        opener()(path);
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)) || !playable)
        return;
    const QString ffmpeg = Media::programs().ffmpeg;
    if (ffmpeg.isEmpty())
        return;
#ifdef Q_OS_WIN
    const QString ffplay = QFileInfo(ffmpeg).absolutePath() + QStringLiteral("/ffplay.exe");
#else
    const QString ffplay = QFileInfo(ffmpeg).absolutePath() + QStringLiteral("/ffplay");
#endif
    if (QFileInfo(ffplay).isExecutable())
        QProcess::startDetached(ffplay, {QStringLiteral("-loop"), QStringLiteral("0"), path});
}

void setOpenerForTest(std::function<bool(const QString &)> value)
{
    opener() = std::move(value);
}

} // namespace MediaCards
