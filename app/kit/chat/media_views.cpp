// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_views.h"

#include "chat_icons.h"
#include "chat_palette.h"
#include "chat_texts.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/media/sound_player.h"
#include "kit/media/sounds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/spinners.h"
#include "media_fetch.h"
#include "media_rules.h"
#include "round_box.h"
#include "util/helpers/media_playback.h"
#include "util/log/logger.h"

#include <QCoro/QCoroTask>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shows chat media: a picture or video in its own view, a document or voice note as a clickable
// card, each trading places with a placeholder that holds a download button or a turning mark.
// Control runs through redraw(), which looks the local path up anew and picks the face to show. A
// download sets m_downloading, and its coroutine clears the flag and redraws whatever the outcome.
// The coroutines check a QPointer after the wait, so a view may be destroyed meanwhile. The cards
// leave drawing and clicks to drawContent() and activate() of their subclasses.
constexpr int Radius = 8;
constexpr int NameWidth = 200;
constexpr int CardWidth = 250;

// Opens a local file with the system; a refusal goes to the log only.
void openWithSystem(const QString &path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        logger().warning(QStringLiteral("can not open ") + path);
}

// The picture with rounded corners, as wide as it is but never wider than width.
QPixmap rounded(const QPixmap &picture, int width, qreal ratio)
{
    // Counted in logical pixels: a picture 800 pixels wide at ratio 2 counts as 400, and is shown
    // at 250 when that is the limit.
    const int shownWidth = std::min(width, int(picture.width() / picture.devicePixelRatio()));
    // Keeps the proportions with a height of at least 1: 1000 x 1 shown 250 wide would round to 0.
    // The division needs a picture that is not null, which redraw() has made sure of.
    const QSize shown(shownWidth, qMax(1, int(std::lround(double(picture.height()) * shownWidth / picture.width()))));
    QPixmap out = PaintedMarks::clear(shown, ratio);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(shown)), Radius, Radius);
    p.setClipPath(clip);
    p.drawPixmap(QRect(QPoint(0, 0), shown), picture);
    return out;
}

// The rounded card a voice note or document shows with its file.
QWidget *mediaCard(QLabel *mark, QLabel *name, QWidget *parent)
{
    auto *card = new RoundFrame(ChatPalette::Placeholder, Radius, parent);
    card->setObjectName(QStringLiteral("MediaCard"));
    card->setMaximumWidth(CardWidth);
    card->setCursor(Qt::PointingHandCursor);
    auto *row = BoxLayout::row(card, {10, 8, 12, 8}, 8);
    // The labels come without a parent; from here the card owns them.
    mark->setParent(card);
    name->setParent(card);
    // Markup characters in a file name are shown as written instead of being read as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setMaximumWidth(NameWidth);
    row->addWidget(mark);
    row->addWidget(name, 1);
    return card;
}

// Shows one of a view's two faces: its file, or the box without it.
void showPage(QWidget *on, QWidget *off)
{
    // Hidden first, so that the two faces are not both visible in the layout they share.
    off->hide();
    on->show();
}

// One line, cut with an ellipsis at the name width; the whole text in the tip when cut.
void setElided(QLabel *label, const QString &text)
{
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideMiddle, NameWidth);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : PlainTip::of(text));
}

} // namespace

MediaPlaceholder::MediaPlaceholder(QSize size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
    , m_download(ChatIcons::button(Icons::Fa::Download, this, 40))
    , m_spinner(nullptr)
{
    setObjectName(QStringLiteral("MediaPlaceholder"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_download, 0, Qt::AlignCenter);
}

void MediaPlaceholder::setLoading(bool loading)
{
    // redraw() calls this with an unchanged state too; returning here keeps a turning mark from
    // being replaced by a second one.
    if (loading == m_loading)
        return;
    m_loading = loading;
    m_download->setVisible(!loading);
    // The turning mark lives only while it turns: a chat holds many placeholders.
    if (loading) {
        m_spinner = new InkDropSpinner(32, Theme::Primary, Theme::Line, this);
        // The base layout's addWidget() takes no alignment, and setAlignment() finds the widget
        // only once it is in the layout.
        layout()->addWidget(m_spinner);
        layout()->setAlignment(m_spinner, Qt::AlignCenter);
        // A child made after its parent was shown stays hidden until it is shown itself.
        m_spinner->show();
    } else {
        // Deleting the mark also takes it out of the layout.
        delete m_spinner;
        m_spinner = nullptr;
    }
}

void MediaPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ChatPalette::Placeholder);
    p.drawRoundedRect(QRectF(rect()), Radius, Radius);
}

// ImageView

ImageView::ImageView(const ChatMedia::Source &source, int width, QWidget *parent, const QString &savedPath)
    : QWidget(parent)
    , m_source(source)
    , m_width(width)
    , m_savedPath(savedPath)
    , m_stack(new QVBoxLayout(this))
    , m_placeholder(new MediaPlaceholder(PlaceholderSize, this))
    , m_picture(new QLabel(this))
    , m_press(new QTimer(this))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_placeholder);
    m_stack->addWidget(m_picture);
    m_picture->hide();
    // Clicks pass through the label to this view, whose press and release handlers tell a click
    // from a long press.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_press->setSingleShot(true);
    m_press->setInterval(PressMs);
    // Firing means the button was held for PressMs, so the release that follows does not open the
    // file.
    connect(m_press, &QTimer::timeout, this, [this] {
        m_longPress = true;
        logger().info(m_path);
    });
    connect(m_placeholder->downloadButton(), &QPushButton::clicked, this, &ImageView::startDownload);
    redraw();
    // redraw() has just set m_path. A picture without a copy is fetched unasked, while the cards
    // wait for their button. A broken copy has a path and is already being fetched by redraw().
    if (m_path.isEmpty())
        startDownload();
}

// Goes by the end of the name in any case of letters; the content is not looked at.
bool ImageView::isVideo(const QString &path)
{
    const QString lower = path.toLower();
    return lower.endsWith(QLatin1String(".mp4")) || lower.endsWith(QLatin1String(".mov"))
           || lower.endsWith(QLatin1String(".avi"));
}

QString ImageView::stillOf(const QString &video)
{
    // Beside the video under its whole name; a video fetched by its address has it under its name
    // with ".png" in place of ".mp4".
    const QString whole = video + QStringLiteral(".png");
    // For clip.mp4 the names tried are clip.mp4.png, then clip.png. When neither exists the first
    // is returned, and redraw() gets a null picture from it and draws the tile.
    if (QFileInfo::exists(whole) || !video.endsWith(QLatin1String(".mp4")))
        return whole;
    const QString replaced = video.left(video.size() - 4) + QStringLiteral(".png");
    return QFileInfo::exists(replaced) ? replaced : whole;
}

QString ImageView::localPath() const
{
    // A saved path wins over the cache and is returned without a look at the disk.
    return !m_savedPath.isEmpty() ? m_savedPath : ChatMedia::cached(m_source.folder, m_source.key);
}

// Rebuilds the view from the file on disk, so it is called after each change of state. No path
// gives the placeholder, a picture that does not load gives one forced fetch, and the rest gives
// the rounded picture with a pointing cursor.
void ImageView::redraw()
{
    // Reads m_downloading when it runs, not when it is defined: fetchAgain() below sets the flag
    // first, and the placeholder then shows the turning mark.
    const auto showPlaceholder = [this] {
        m_placeholder->setLoading(m_downloading);
        showPage(m_placeholder, m_picture);
        unsetCursor();
    };
    m_path = localPath();
    if (m_path.isEmpty()) {
        showPlaceholder();
        return;
    }
    const bool video = isVideo(m_path);
    QPixmap picture(video ? stillOf(m_path) : m_path);
    if (video && picture.isNull()) {
        // A video the platform could make no still of (no picture stream, a codec it lacks) is
        // still a video: a plain tile with the play mark, which opens it like any other.
        const QSize tile(std::min(m_width, VideoTile.width()), VideoTile.height() * std::min(m_width, VideoTile.width())
                                                                     / VideoTile.width());
        QImage blank(tile, QImage::Format_RGB32);
        blank.fill(VideoTileColour);
        // From here the tile is treated like a still: rounded, then given the play mark.
        picture = QPixmap::fromImage(blank);
    }
    // Only pictures get here without an image, since a video has its tile by now. The flag allows
    // one new fetch: fetchAgain() ends in redraw(), and a second broken copy would otherwise start
    // another round without end.
    if (picture.isNull()) {
        // A broken copy: fetched again while the turning mark shows in the picture's place.
        if (!m_fetchedAgain)
            fetchAgain();
        showPlaceholder();
        return;
    }
    QPixmap shown = rounded(picture, m_width, devicePixelRatioF());
    if (video) {
        QPainter p(&shown);
        // The mark is centred in logical units: a 300 x 200 pixmap at ratio 2 measures 150 x 100
        // here.
        const QSizeF size = shown.deviceIndependentSize();
        const QPixmap mark = Icons::glyphPixmap(Icons::fontAwesome(PlayMark), Icons::Fa::CirclePlay, PlayMark,
                                                Theme::QuietGlyph, shown.devicePixelRatio());
        p.drawPixmap(QPointF((size.width() - PlayMark) / 2, (size.height() - PlayMark) / 2), mark);
    }
    m_picture->setPixmap(shown);
    // The label takes the logical size, so a picture drawn for a dense screen does not get extra
    // room.
    m_picture->setFixedSize(shown.deviceIndependentSize().toSize());
    showPage(m_picture, m_placeholder);
    setCursor(Qt::PointingHandCursor);
}

void ImageView::startDownload()
{
    if (m_downloading)
        return;
    // Set before redraw(), which shows the turning mark by it, and kept until the coroutine ends,
    // so that further clicks start nothing.
    m_downloading = true;
    redraw();
    // The view and source go in as parameters, not captures: captures belong to the lambda object,
    // which is gone after this statement, while parameters are kept in the coroutine's own frame.
    [](QPointer<ImageView> self, ChatMedia::Source source) -> QCoro::Task<> {
        // The result is not used, because redraw() looks for the file itself. Asking the device
        // can take 20 looks of 3 s, a minute of waiting; after a failure the download button comes
        // back.
        co_await ChatMedia::fetchOrAsk(source, ChatMedia::View::Image);
        if (!self)
            co_return;
        self->m_downloading = false;
        self->redraw();
    }(this, m_source);
}

// Called from redraw() and so does not redraw at its start as startDownload() does; the caller
// shows the placeholder next.
void ImageView::fetchAgain()
{
    m_fetchedAgain = true;
    m_downloading = true;
    // QPixmap loads a path through this cache, so it is emptied to have redraw() read the new
    // file.
    QPixmapCache::clear();
    [](QPointer<ImageView> self, ChatMedia::Source source) -> QCoro::Task<> {
        // Forced, because the broken file is still in the cache and an ordinary fetch would return
        // it. The device is not asked here.
        co_await ChatMedia::fetch(source.folder, source.key, 180, true);
        if (!self)
            co_return;
        self->m_downloading = false;
        self->redraw();
    }(this, m_source);
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    // On the placeholder no timer is started, so a release there opens nothing.
    if (event->button() == Qt::LeftButton && !m_picture->isHidden()) {
        m_longPress = false;
        m_press->start();
    }
    QWidget::mousePressEvent(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the timer still running: a release after PressMs, outside the view or without
    // a press on the picture is none. It is read before stop(), after which isActive() is false.
    const bool click = m_press->isActive() && !m_longPress && rect().contains(event->position().toPoint());
    m_press->stop();
    if (event->button() == Qt::LeftButton && click)
        open();
    QWidget::mouseReleaseEvent(event);
}

void ImageView::open()
{
    openFile(m_path);
}

void ImageView::openFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // A picture is never a program; a name that says otherwise is not run.
    if (ChatMedia::isExecutable(path)) {
        logger().warning(QStringLiteral("can not open ") + path);
        return;
    }
    openWithSystem(path);
}

// MediaCardView

MediaCardView::MediaCardView(const ChatMedia::Source &source, ChatMedia::View view, QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_mark(new QLabel)
    , m_name(new QLabel)
    , m_placeholder(new MediaPlaceholder(PlaceholderSize, this))
    , m_view(view)
{
    m_content = mediaCard(m_mark, m_name, this);
    m_content->installEventFilter(this);
    auto *stack = BoxLayout::column(this, {});
    stack->addWidget(m_placeholder);
    stack->addWidget(m_content);
    // The subclass constructors call redraw(), not this one: drawContent() is virtual, and the
    // subclass part does not exist yet here.
    m_content->hide();
    connect(m_placeholder->downloadButton(), &QPushButton::clicked, this, &MediaCardView::startDownload);
}

void MediaCardView::redraw()
{
    // Only the file's presence counts. Unlike a picture, the file is not decoded, so no new fetch
    // starts from here.
    m_path = ChatMedia::cached(m_source.folder, m_source.key);
    if (m_path.isEmpty()) {
        m_placeholder->setLoading(m_downloading);
        showPage(m_placeholder, m_content);
        return;
    }
    // Drawn before the card is shown, so it does not appear with the mark or name of an earlier
    // state.
    drawContent();
    showPage(m_content, m_placeholder);
}

void MediaCardView::startDownload()
{
    if (m_downloading)
        return;
    m_downloading = true;
    redraw();
    [](QPointer<MediaCardView> self, ChatMedia::Source source, ChatMedia::View view) -> QCoro::Task<> {
        // The turning mark can stay for a while: a phone is looked to after 6, 5, 4, 3 and 2 s, 20
        // s in all, a browser device 30 times 3 s, 90 s, besides the time of the requests.
        co_await ChatMedia::fetchOrAsk(source, view);
        if (!self)
            co_return;
        self->m_downloading = false;
        self->redraw();
    }(this, m_source, m_view);
}

bool MediaCardView::eventFilter(QObject *watched, QEvent *event)
{
    // Labels pass on the mouse events they do not handle, so a click on the mark or the name
    // reaches the card too. The event is not consumed.
    if (watched == m_content && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        activate();
    return QWidget::eventFilter(watched, event);
}

// FileView

FileView::FileView(const ChatMedia::Source &source, const std::optional<QString> &fileName, QWidget *parent)
    : MediaCardView(source, ChatMedia::View::File, parent)
    , m_fileName(fileName)
{
    // A missing name hides the label and leaves the mark alone; an empty name counts as given.
    m_name->setVisible(fileName.has_value());
    if (fileName) {
        setElided(m_name, *fileName);
        // Before the download the box shows only its button: the name is in its tip.
        m_placeholder->setToolTip(PlainTip::of(*fileName));
    }
    redraw();
}

// Returns the glyph of the first entry whose text begins the type's name, so the order matters:
// "text/csv" must stand ahead of "text/", which would match a table as well. The type comes from
// the extension, without opening the file.
char32_t FileView::typeMark(const QString &path)
{
    QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // An unknown extension is treated as a PNG picture and gets the picture mark; the plain mark
    // at the end is for known types that no entry matches.
    if (!type.isValid() || type.isDefault())
        type = QMimeDatabase().mimeTypeForName(QStringLiteral("image/png"));
    const QString name = type.name();
    struct Mark
    {
        const char *kind;
        char32_t glyph;
    };
    // Font Awesome's file marks: by the type's family first, then by well-known kinds.
    static const Mark byKind[] = {
        {"application/pdf", Icons::Fa::FilePdf},
        {"application/msword", Icons::Fa::FileWord},
        {"application/vnd.openxmlformats-officedocument.wordprocessingml", Icons::Fa::FileWord},
        {"application/vnd.oasis.opendocument.text", Icons::Fa::FileWord},
        {"application/vnd.ms-excel", Icons::Fa::FileExcel},
        {"application/vnd.openxmlformats-officedocument.spreadsheetml", Icons::Fa::FileExcel},
        {"application/vnd.oasis.opendocument.spreadsheet", Icons::Fa::FileExcel},
        {"text/csv", Icons::Fa::FileExcel},
        {"application/vnd.ms-powerpoint", Icons::Fa::FilePowerpoint},
        {"application/vnd.openxmlformats-officedocument.presentationml", Icons::Fa::FilePowerpoint},
        {"application/zip", Icons::Fa::FileZipper},
        {"application/x-7z", Icons::Fa::FileZipper},
        {"application/x-rar", Icons::Fa::FileZipper},
        {"application/x-tar", Icons::Fa::FileZipper},
        {"application/gzip", Icons::Fa::FileZipper},
        {"image/", Icons::Fa::FileImage},
        {"audio/", Icons::Fa::FileAudio},
        {"video/", Icons::Fa::FileVideo},
        {"text/", Icons::Fa::FileLinesOutline},
    };
    for (const Mark &mark : byKind)
        if (name.startsWith(QLatin1String(mark.kind)))
            return mark.glyph;
    return Icons::Fa::FileOutline; // a plain file
}

void FileView::drawContent()
{
    m_mark->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(26), typeMark(m_path), 26, ChatPalette::Media,
                                         devicePixelRatioF()));
}

void FileView::activate()
{
    if (m_path.isEmpty())
        return;
    [](QPointer<FileView> self, QString path, QString name) -> QCoro::Task<> {
        // The name shown and the name of the cached file can differ, so either one being a program
        // is enough to ask.
        if (ChatMedia::isExecutable(name) || ChatMedia::isExecutable(path)) {
            const bool run = co_await ConfirmDialog::ask(
                self, &ChatTexts::runWarningTitle, [name] { return ChatTexts::runWarning(name); }, &S::open);
            // When the view went while the question was open, neither the file nor its folder is
            // opened.
            if (!self)
                co_return;
            // After a refusal the folder holding the file is opened in place of the file.
            if (!run) {
                openWithSystem(QFileInfo(path).path());
                co_return;
            }
        }
        openWithSystem(path);
    }(this, m_path, m_fileName.value_or(QFileInfo(m_path).fileName()));
}

// AudioView

AudioView::AudioView(const ChatMedia::Source &source, QWidget *parent)
    : MediaCardView(source, ChatMedia::View::Audio, parent)
{
    redraw();
}

void AudioView::drawContent()
{
    // The colour of the microphone is what tells a playing note from a silent one.
    m_mark->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(22), Icons::Fa::Microphone, 22,
                                         m_playing ? ChatPalette::Media : Theme::Icon, devicePixelRatioF()));
    setElided(m_name, QFileInfo(m_path).fileName());
}

void AudioView::setPlaying(bool playing)
{
    // The redraw also looks the file up again: if the copy has left the cache, m_path becomes
    // empty and the placeholder returns.
    m_playing = playing;
    redraw();
}

void AudioView::activate()
{
    if (m_path.isEmpty())
        return;
    const bool opus = m_path.endsWith(QLatin1String("opus"));
    // Paths ending in "opus" go to a MediaPlayback of this view, others to the player shared by
    // the application, and just the one needed is tested.
    if (opus ? !MediaPlayback::available() : !Tools::audio().canPlay()) {
        Tools::showFailToast(MediaPlayback::missingText(), {.context = this});
        return;
    }
    // Set before the player starts, so that an end or failure reported at once clears the mark
    // instead of being overwritten by it.
    setPlaying(true);
    if (!opus) {
        // The shared player: a click while it plays stops it, and a stopped playback does not
        // report its end, so the mark is cleared here.
        const bool stops = Tools::audio().isPlaying();
        // The shared player can outlive this view, so its callback checks that the view is still
        // there.
        QPointer<AudioView> self = this;
        Tools::audioTogglePlay(m_path, [self] {
            if (self)
                self->setPlaying(false);
        });
        // Uses the state read before the toggle, which itself changes what isPlaying() answers.
        if (stops)
            setPlaying(false);
        return;
    }
    // A new player for every click; the one before stops. A player is freed once it is idle.
    releaseOpus();
    m_opus = MediaPlayback::make(MediaPlayback::Kind::Sound, this);
    // No player could be made, so the mark set above is taken back.
    if (!m_opus) {
        setPlaying(false);
        return;
    }
    // The handlers compare this pointer with m_opus, so a late signal from a replaced player
    // cannot clear the mark of the new one. Both are connected before play(), so an early signal
    // is not missed.
    MediaPlayback *player = m_opus;
    connect(player, &MediaPlayback::failed, this, [this, player] {
        if (player != m_opus)
            return;
        setPlaying(false);
        // A note the player fails on is handed to the system's own program.
        openWithSystem(m_path);
        releaseLater(player);
    });
    connect(player, &MediaPlayback::idle, this, [this, player] {
        if (player != m_opus)
            return;
        setPlaying(false);
        releaseLater(player);
    });
    player->play(QUrl::fromLocalFile(m_path));
}

// Works without a player too, as deleting null does nothing. The pointer is cleared because the
// signal handlers and releaseLater() compare against it.
void AudioView::releaseOpus()
{
    delete m_opus; // stopped and freed on the media module's thread
    m_opus = nullptr;
}

void AudioView::releaseLater(MediaPlayback *player)
{
    // Never inside the player's own signal.
    QTimer::singleShot(0, this, [this, player] {
        // By the time this runs a new click may have put another player in place, which must not
        // be deleted. If both signals came from one player, the second call finds m_opus null and
        // does nothing.
        if (player == m_opus)
            releaseOpus();
    });
}
