// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_views.h"

#include "chat_icons.h"
#include "chat_palette.h"
#include "chat_texts.h"
#include "media_fetch.h"
#include "media_rules.h"

#include "util/view/confirm_dialog.h"
#include "util/view/icon_fonts.h"
#include "util/view/theme.h"
#include "generated/l10n.h"
#include "util/view/toasts.h"

#include <QAudioOutput>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace {

// Turns a message's media into widgets that obtain a local file and then show, open or play it.
// Downloads run in coroutines that carry on after the calling method has returned, so they hold
// the widget in a QPointer and test it after the wait, before touching any member. An empty path
// in the result is the sign of failure. A picture starts by itself when it is shown, while
// documents and audio wait for a click, and a flag on the widget keeps a second request from
// starting while one is running.
QCoro::Task<> loadImage(QPointer<ImageView> view, ChatMedia::Source source,
                        std::function<void(const ChatMedia::Fetched &)> done)
{
    const ChatMedia::Fetched fetched = co_await ChatMedia::fetchOrAsk(source, ChatMedia::View::Image);
    if (view)
        done(fetched);
}

} // namespace

ImageView::ImageView(const ChatMedia::Source &source, int width, QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_width(width)
    , m_picture(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The placeholder has a 3:2 shape, so a width of 180 gives 180 by 120; load() replaces this
    // size with that of the real picture.
    m_picture->setFixedSize(width, width * 2 / 3);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setObjectName(QStringLiteral("Muted"));
    m_picture->setText(QStringLiteral("…"));
    layout->addWidget(m_picture);
    setCursor(Qt::PointingHandCursor);
    // A copy already in the cache is drawn at once; m_path is then set, which also keeps
    // showEvent() from asking for the file again.
    if (const QString path = ChatMedia::cached(source.folder, source.key); !path.isEmpty()) {
        m_path = path;
        load();
    }
}

// Decodes m_path and draws it. The first failure starts a new fetch that ends by calling this
// method again; m_fetchedAgain is set by then, so a second failure shows the unavailable text
// instead of looping.
void ImageView::load()
{
    QPixmap picture(m_path);
    if (picture.isNull() && !m_fetchedAgain) {
        m_fetchedAgain = true;
        // Empties the pixmap cache of the whole application, so that the next decoding cannot be
        // answered from it; other pictures kept there are dropped too.
        QPixmapCache::clear();
        m_picture->setText(QStringLiteral("…"));
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // keeps its parameters but not the captures of a lambda that is gone once this statement
        // ends.
        [](QPointer<ImageView> self, ChatMedia::Source source) -> QCoro::Task<> {
            const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(source.folder, source.key, 180, true);
            if (!self)
                co_return;
            // When the new fetch fails the old path stays, and load() then meets the same
            // undecodable file and ends with the unavailable text.
            if (!fetched.path.isEmpty())
                self->m_path = fetched.path;
            self->load();
        }(this, m_source);
        return;
    }
    if (picture.isNull()) {
        m_picture->setText(ChatTexts::mediaUnavailable());
        return;
    }
    picture = picture.scaledToWidth(m_width, Qt::SmoothTransformation);
    // The height follows the picture's proportions: 600 by 800 at a width of 180 becomes 180 by
    // 240, so the widget grows from its placeholder height.
    m_picture->setFixedSize(picture.size());
    m_picture->setPixmap(picture);
}

void ImageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_path.isEmpty() || m_loading)
        return;
    // Set before the call, since the coroutine runs at once up to its first real wait and may
    // finish inside it; set afterwards, the flag could stay true and block later attempts.
    m_loading = true;
    // Capturing this is enough here, because loadImage() calls back only while the view exists.
    // After a failure both m_path and m_loading are clear, so the next show event tries again.
    loadImage(this, m_source, [this](const ChatMedia::Fetched &fetched) {
        m_loading = false;
        if (fetched.path.isEmpty()) {
            m_picture->setText(ChatTexts::mediaUnavailable());
            return;
        }
        m_path = fetched.path;
        load();
    });
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    // A click before the file has arrived does nothing, and neither does one on a file of an
    // executable kind: unlike FileView, this view has no question to ask first.
    if (!m_path.isEmpty() && !ChatMedia::isExecutable(m_path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_path));
    // The base class leaves the press unaccepted, so it can still travel up to the parent widgets.
    QWidget::mousePressEvent(event);
}

FileView::FileView(const ChatMedia::Source &source, const QString &fileName, QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_fileName(fileName)
    , m_open(ChatIcons::button(ChatIcons::Download, this, 32))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = ChatIcons::label(ChatIcons::File, 28, Theme::Muted, this);
    // One line, shortened with an ellipsis past 200 units; the whole name in the tip.
    const QString shown = fileName.isEmpty() ? source.key : fileName;
    auto *name = new QLabel(this);
    // Plain text keeps a file name that contains markup from being rendered as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setText(name->fontMetrics().elidedText(shown, Qt::ElideMiddle, 200));
    name->setToolTip(shown);
    layout->addWidget(icon);
    layout->addWidget(name, 1);
    layout->addWidget(m_open);
    connect(m_open, &QPushButton::clicked, this, &FileView::open);
}

// Fetches the document, then opens it. m_busy covers the fetch only and is cleared before the
// result is looked at, so a failed download can be tried again with another click.
void FileView::open()
{
    if (m_busy)
        return;
    m_busy = true;
    [](QPointer<FileView> self, ChatMedia::Source source, QString fileName) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetchOrAsk(source, ChatMedia::View::File);
        if (!self)
            co_return;
        self->m_busy = false;
        if (fetched.path.isEmpty()) {
            Tools::showWarnToast(ChatTexts::mediaUnavailable(), {.context = self});
            co_return;
        }
        // Both names are tested because the name shown in the message and the name of the local
        // file can differ; either one being of an executable kind is enough to ask.
        if (ChatMedia::isExecutable(fileName) || ChatMedia::isExecutable(fetched.path)) {
            const bool run = co_await ConfirmDialog::ask(self, ChatTexts::runWarningTitle(),
                                                         ChatTexts::runWarning(fileName), S::open());
            if (!run) {
                // path() drops the file name, so /cache/a/setup.exe opens /cache/a. The widget may
                // have gone while the dialog was open, but from here on only the coroutine's own
                // values are used.
                QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fetched.path).path()));
                co_return;
            }
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(fetched.path));
    }(this, m_source, m_fileName);
}

AudioView::AudioView(const ChatMedia::Source &source, QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_play(new QPushButton(QStringLiteral("0:00"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ChatIcons::label(ChatIcons::Microphone, 20, Theme::Muted, this));
    m_play->setIcon(Icons::faIcon(ChatIcons::Play, 12, Theme::Icon));
    layout->addWidget(m_play);
    m_play->setMinimumWidth(120);
    m_play->setCursor(Qt::PointingHandCursor);
    connect(m_play, &QPushButton::clicked, this, &AudioView::play);
}

// Fetches the audio and plays it from the start; each successful click makes a new player instead
// of resuming the old one. The button shows 0:00 until a player reports the duration.
void AudioView::play()
{
    if (m_busy)
        return;
    m_busy = true;
    [](QPointer<AudioView> self, ChatMedia::Source source) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetchOrAsk(source, ChatMedia::View::Audio);
        if (!self)
            co_return;
        self->m_busy = false;
        if (fetched.path.isEmpty()) {
            Tools::showWarnToast(ChatTexts::mediaUnavailable(), {.context = self});
            co_return;
        }
        auto *player = new QMediaPlayer(self);
        // The output belongs to the player and the player to the view, so deleting either owner
        // also ends what it holds.
        auto *output = new QAudioOutput(player);
        player->setAudioOutput(output);
        player->setSource(QUrl::fromLocalFile(fetched.path));
        // Milliseconds become minutes and two-digit seconds: 65000 gives 65000 / 60000 = 1 and 65
        // % 60 = 5, shown as 1:05.
        QObject::connect(player, &QMediaPlayer::durationChanged, self, [self](qint64 ms) {
            self->m_play->setText(
                QStringLiteral("%1:%2").arg(ms / 60000).arg((ms / 1000) % 60, 2, 10, QLatin1Char('0')));
        });
        // Deleting the previous player stops its sound before the new one starts, so two never
        // play over each other in one view; on the first click the pointer is null and delete does
        // nothing.
        delete self->m_player;
        self->m_player = player;
        player->play();
    }(this, m_source);
}
