// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "upload_box.h"

#include "api/file_api.h"
#include "file_tag_menu.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/toggle_switch.h"
#include "model/ftag_model.h"
#include "page/routes/navigation.h"
#include "service/uploads.h"
#include "util/config/tools_paths.h"
#include "util/net/uploader.h"
#include "util/store/boxes.h"

#include <QCheckBox>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

// The progress ring: the sent share of the file in indigo on white.
class UploadRing : public QWidget
{
public:
    UploadRing(int radius, int line, QWidget *parent)
        : QWidget(parent)
        , m_radius(radius)
        , m_line(line)
    {
        setFixedSize(2 * (radius + line), 2 * (radius + line));
    }
    void setShare(double share)
    {
        m_share = share;
        update();
    }
    double share() const { return m_share; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(m_line / 2.0 + m_line / 2.0, m_line, 2.0 * m_radius, 2.0 * m_radius);
        QPen pen(Theme::Surface, m_line);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box);
        pen.setColor(Theme::Ring);
        pen.setWidthF(1);
        p.setPen(pen);
        // A hairline along the outer edge of the white stroke, half a line width outside the
        // circle.
        p.drawEllipse(box.adjusted(-m_line / 2.0, -m_line / 2.0, m_line / 2.0, m_line / 2.0));
        if (m_share > 0) {
            pen.setColor(Theme::Primary);
            pen.setWidth(m_line);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            // Qt counts arcs in sixteenths of a degree: the start is twelve o'clock and the
            // negative span runs clockwise. A share of 0.25 gives -1440, a quarter turn.
            p.drawArc(box, 90 * 16, -int(std::round(m_share * 360 * 16)));
        }
    }

private:
    int m_radius;
    int m_line;
    double m_share = 0;
};

// What the worker hands back to pickFile(). With Problem::None both md5 and path are filled;
// otherwise where names what failed, and path is set only for NotCopied.
struct UploadCopy
{
    // What kept the file from the served folder; the text is made on the window's thread, in the
    // interface's language of the moment.
    enum class Problem {
        None,
        Unreadable,
        NoFolder,
        NotCopied
    };
    QString md5;
    QString path;
    Problem problem = Problem::None;
    QString where; // the file, folder or copy the problem names

    QString error() const
    {
        switch (problem) {
        case Problem::None:
            break;
        case Problem::Unreadable:
            return S::fileUnreadableAt(where);
        case Problem::NoFolder:
            return S::xlsxFolderFailed(where);
        case Problem::NotCopied:
            return S::fileNotCopiedTo(where);
        }
        return {};
    }
};

// The digest of the picked file and its copy under <cache>/server/files/<md5>/ (off the event loop).
UploadCopy copyForServer(const QString &picked)
{
    using Problem = UploadCopy::Problem;
    UploadCopy out;
    out.md5 = Tools::fileMd5(picked);
    // An empty digest counts as an unreadable file. Going on would drop the file straight into
    // server/files, since the digest is the last part of the folder's path.
    if (out.md5.isEmpty()) {
        out.problem = Problem::Unreadable;
        out.where = picked;
        return out;
    }
    // Only the file's own name: the folder served to the network holds nothing else.
    const QString name = QFileInfo(picked).fileName();
    // The digest as folder name keeps two different files of the same name apart, while the same
    // file picked again lands on its earlier copy.
    const QDir folder(QDir(Tools::cachePath()).filePath(QStringLiteral("server/files/") + out.md5));
    // mkpath also makes the missing parent folders and succeeds when the folder is already there.
    if (!folder.mkpath(QStringLiteral("."))) {
        out.problem = Problem::NoFolder;
        out.where = folder.path();
        return out;
    }
    out.path = folder.filePath(name);
    // The user may pick the served copy itself; without this test the remove below would delete
    // the source before it is copied.
    if (QFileInfo(out.path) != QFileInfo(picked)) {
        // QFile::copy does not overwrite, so a copy from an earlier pick has to go first.
        QFile::remove(out.path);
        if (!QFile::copy(picked, out.path)) {
            out.problem = Problem::NotCopied;
            out.where = out.path;
        }
    }
    return out;
}

} // namespace

// Gives the enum's key with a prefix, so succ becomes "UploadStatue.succ"; redraw() stores it as
// the notice's "statue" property. A value outside the enum leaves the bare prefix.
QString UploadBoxPage::statueText(UploadStatue statue)
{
    return QStringLiteral("UploadStatue.") + QString::fromLatin1(QMetaEnum::fromType<UploadStatue>().valueToKey(int(statue)));
}

// Stacks the counter, the ring with its notice, hint and category, and the cloud card. m_cloud
// starts from m_options because the parameter has been moved from by then. The first redraw()
// comes last, as it touches widgets built throughout.
UploadBoxPage::UploadBoxPage(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_cloud(m_options.cloud)
{
    setObjectName(QStringLiteral("UploadBoxPage"));
    // The default chooser, used until another is set. Extensions "pdf" and "png" become the filter
    // "*.pdf *.png"; an empty list leaves the filter empty.
    m_picker = [](QWidget *p, const QStringList &extensions) {
        QString filter;
        if (!extensions.isEmpty()) {
            QStringList patterns;
            for (const QString &ext : extensions)
                patterns << QStringLiteral("*.") + ext;
            filter = patterns.join(QLatin1Char(' '));
        }
        return Ask::openFiles(p, {QString(), QString(), filter});
    };
    const bool compact = m_options.compact;
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignHCenter);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("uploadCounter"));
    m_counter->setAlignment(Qt::AlignCenter);
    column->addWidget(m_counter, 0, Qt::AlignHCenter);

    auto *ring = new UploadRing(compact ? 45 : 80, compact ? 6 : 10, this);
    ring->setObjectName(QStringLiteral("uploadRing"));
    m_ring = ring;
    auto *inside = new QVBoxLayout(ring);
    inside->setAlignment(Qt::AlignCenter);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(compact ? 2 : 6);
    m_notice = new QToolButton(ring);
    m_notice->setObjectName(QStringLiteral("uploadNotice"));
    // The style sheet sizes the state, the hint under it and the category by their names, smaller
    // in the compact box.
    m_notice->setProperty("compact", compact);
    m_notice->setAutoRaise(true);
    m_notice->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(m_notice, &QToolButton::clicked, this, [this] { tap(); });
    // Under "Uploading", smaller and in blue; a tap on it is a tap on the notice.
    m_cancelHint = new QToolButton(ring);
    m_cancelHint->setObjectName(QStringLiteral("uploadCancelHint"));
    m_cancelHint->setAutoRaise(true);
    m_cancelHint->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Theme::setLook(m_cancelHint, Theme::Look::BlueToolButton);
    m_cancelHint->setProperty("compact", compact);
    m_cancelHint->hide();
    connect(m_cancelHint, &QToolButton::clicked, this, [this] { tap(); });
    auto *line = new QFrame(ring);
    line->setFrameShape(QFrame::HLine);
    line->setFixedWidth(compact ? 50 : 100);
    m_categoryButton = new QToolButton(ring);
    m_categoryButton->setObjectName(QStringLiteral("uploadCategory"));
    m_categoryButton->setAutoRaise(true);
    m_categoryButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_categoryButton->setIcon(Icons::faIcon(Icons::Fa::Tag, compact ? 12 : 18, Theme::Icon));
    m_categoryButton->setProperty("compact", compact);
    connect(m_categoryButton, &QToolButton::clicked, this, [this] { showCategoryMenu(); });
    inside->addWidget(m_notice, 0, Qt::AlignHCenter);
    inside->addWidget(m_cancelHint, 0, Qt::AlignHCenter);
    inside->addWidget(line, 0, Qt::AlignHCenter);
    inside->addWidget(m_categoryButton, 0, Qt::AlignHCenter);
    column->addWidget(ring, 0, Qt::AlignHCenter);
    column->addSpacing(compact ? 4 : 12); // the ring's white edge clear of the card below

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("syncCloudCard"));
    card->setFixedWidth(600);
    Theme::setLook(card, Theme::Look::SyncCloudCard);
    auto *cardRow = new QHBoxLayout(card);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(card);
    Tr::text(title, &S::syncCloud);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *subtitle = new QLabel(card);
    Tr::text(subtitle, &S::syncCloudDesc);
    subtitle->setWordWrap(true);
    Theme::setTextStyle(subtitle, Theme::TextStyle::Muted);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    m_cloudSwitch = new ToggleSwitch(card);
    m_cloudSwitch->setObjectName(QStringLiteral("syncCloud"));
    Tr::toolTip(m_cloudSwitch, &S::syncCloud);
    m_cloudSwitch->setChecked(m_cloud);
    // Only the field changes here. pickFile() reads it before each file's upload, so switching
    // during a pick affects the files not yet started.
    connect(m_cloudSwitch, &QCheckBox::toggled, this, [this](bool on) { m_cloud = on; });
    cardRow->addLayout(texts, 1);
    cardRow->addWidget(m_cloudSwitch);
    column->addWidget(card, 0, Qt::AlignHCenter);

    Boxes::ftags().listen({}, this, [this] { redraw(); });
    redraw();
    Tr::onSwitch(this, [this] { redraw(); }); // the status line and the category's "Category"
}

// pickFile() reads the category after a file's upload has finished, so a change made meanwhile
// still applies to that file.
void UploadBoxPage::setCategory(qint64 tag)
{
    m_category = tag;
    redraw();
}

// Shows the state held in the fields: counts, sent share, status and category. Changing one of
// them alters nothing on screen until this runs, so each change is followed by a call.
void UploadBoxPage::redraw()
{
    const bool compact = m_options.compact;
    m_counter->setText(QStringLiteral("%1/%2").arg(m_done).arg(m_picked));
    // A total of 0, before a size is known or after a reset, gives an empty ring instead of a
    // division by zero. 50 of 200 bytes gives 0.25, and the share is capped at a full circle.
    static_cast<UploadRing *>(m_ring)->setShare(m_total > 0 ? qMin(1.0, double(m_sent) / double(m_total)) : 0.0);
    // Each state below sets only some of these, so they are cleared first; otherwise the cancel
    // tip would remain after a success.
    m_notice->setIcon({});
    m_notice->setText({});
    m_notice->setToolTip({});
    switch (m_statue) {
    case UploadStatue::noSelect: {
        const int size = compact ? 20 : 50;
        m_notice->setIcon(Icons::faIcon(Icons::Fa::FolderOpen, size, Theme::Plain));
        m_notice->setIconSize(QSize(size, size));
        break;
    }
    case UploadStatue::wattingUpload:
        m_notice->setText(S::loading());
        break;
    case UploadStatue::uploading:
        m_notice->setText(S::b84());
        m_notice->setToolTip(S::b85());
        m_cancelHint->setText(S::b85());
        break;
    case UploadStatue::succ:
        m_notice->setText(S::success());
        break;
    case UploadStatue::fail: {
        const int size = compact ? 20 : 50;
        m_notice->setIcon(Icons::faIcon(Icons::Fa::CircleXmark, size, Theme::Danger));
        m_notice->setIconSize(QSize(size, size));
        break;
    }
    }
    m_cancelHint->setVisible(m_statue == UploadStatue::uploading);
    // The states drawn as an icon leave the text empty, which is what picks the button style here.
    m_notice->setToolButtonStyle(m_notice->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    m_notice->setObjectName(QStringLiteral("uploadNotice"));
    m_notice->setProperty("statue", statueText(m_statue));
    m_categoryButton->setText(FileTagMenu::buttonText(m_category, S::cate()));
}

// The result is empty only once this box has gone, so members are touched only when there is a
// value.
QCoro::Task<> UploadBoxPage::showCategoryMenu()
{
    // Closing the menu without a choice sets the category back to none.
    if (const std::optional<qint64> chosen = co_await FileTagMenu::ask(this, m_categoryButton, &S::cate))
        setCategory(*chosen);
}

// The notice starts a pick when idle and cancels one while uploading. In the waiting, success and
// failure states a tap does nothing.
void UploadBoxPage::tap()
{
    if (m_statue == UploadStatue::noSelect) {
        pickFile();
    } else if (m_statue == UploadStatue::uploading) {
        if (m_controller)
            m_controller->cancel();
        // Set after cancel(), so that a status signal raised during that call cannot leave the box
        // on uploading. pickFile() sees the cancelled controller and ends its loop.
        m_statue = UploadStatue::noSelect;
        redraw();
    }
}

// Takes the picked files one after another: copy to the served folder on a worker, upload, save
// the category, look up by digest. The coroutine can outlive the box and then finishes the
// remaining files, so after each co_await members may be touched only once self has been checked.
QCoro::Task<> UploadBoxPage::pickFile()
{
    const QPointer<UploadBoxPage> asked(this);
    // A local copy, so that replacing the picker or losing the box while the chooser is open does
    // not destroy the function being run.
    const Picker picker = m_picker;
    const QStringList paths = picker ? co_await picker(this, m_options.extensions) : QStringList();
    if (!asked)
        co_return;
    // A chooser closed without a choice and a missing picker both end here, before the counters or
    // the status change.
    if (paths.isEmpty()) {
        Tools::showInfoToast(S::b83(), {.context = this});
        co_return;
    }
    const std::weak_ptr<int> alive = m_alive;
    const QPointer<UploadBoxPage> self(this);
    // Numbers this pick, so that its delayed reset at the end can tell whether a newer one has
    // begun.
    const int pick = ++m_picks;
    // One controller for the whole pick; a cancel ends the pick.
    auto controller = std::make_shared<PutController>();
    // A plain pointer for tap() to cancel through; the shared pointer in this coroutine is what
    // keeps the controller.
    m_controller = controller.get();
    // The transfer's own counts are scaled to the file's size, as the two totals may differ: with
    // m_total 1000, 50 of 200 sent gives 250. A total of 0 leaves m_sent as it was.
    connect(controller.get(), &PutController::progress, this, [this](qint64 sent, qint64 total) {
        if (total > 0)
            m_sent = qint64(std::ceil(double(m_total) * double(sent) / double(total)));
        redraw();
    });
    // tap() sets noSelect on a cancel, and a late status signal must not turn that back into
    // uploading.
    connect(controller.get(), &PutController::statusChanged, this, [this](PutController::Status) {
        if (m_statue != UploadStatue::noSelect)
            m_statue = UploadStatue::uploading;
        redraw();
    });
    m_picked = int(paths.size());
    m_done = 0;
    redraw();
    // Copied because the limit, the cloud default and the hook are still needed if the box goes
    // before the pick ends.
    const Options options = m_options;
    for (const QString &picked : paths) {
        if (controller->isCancelled())
            break;
        // Hashing and copying a large file would freeze the window, so they run on a worker; the
        // loop goes on when the result is in.
        QFuture<UploadCopy> copying = QtConcurrent::run([picked] { return copyForServer(picked); });
        const UploadCopy copy = co_await copying;
        // A cancel does not interrupt the copying, so it is checked again before an upload starts.
        if (controller->isCancelled())
            break;
        // A file that could not be copied is skipped and the next one follows. m_done does not
        // rise for it, so three files with one failure end at 2/3.
        if (copy.problem != UploadCopy::Problem::None) {
            if (self) {
                m_statue = UploadStatue::fail;
                redraw();
                Tools::showFailToast(copy.error(), {.context = this});
            }
            continue;
        }
        // Read anew for each file; once the box has gone, the option it was built with decides.
        const bool cloud = self ? m_cloud : options.cloud;
        if (self) {
            m_total = m_sent = 0;
            m_statue = UploadStatue::wattingUpload;
            redraw();
        }
        Tools::UploadOptions upload;
        upload.putController = controller.get();
        // Supplies the size that the progress handler scales against. It holds the guarded pointer
        // rather than this, because the upload can call it after the box has gone.
        upload.uploadPre = [self](const FileInfo &info) {
            if (!self)
                return;
            self->m_total = info.size;
            self->m_sent = 0;
            self->m_statue = UploadStatue::wattingUpload;
            self->redraw();
        };
        // The served copy is sent, not the picked file, so the upload matches the path recorded
        // below.
        const UploadResult result = co_await Tools::uploadFile(cloud, true, copy.path, 2, options.limitMb, upload);
        // Checked before result.ok: a cancelled upload may come back as not ok, and the user would
        // get a failure toast for their own cancel.
        if (controller->isCancelled()) {
            // Cancelled: the pick ends here, once.
            if (self) {
                m_statue = UploadStatue::noSelect;
                m_total = m_sent = 0;
                redraw();
            }
            break;
        }
        if (!result.ok) {
            if (self) {
                m_statue = UploadStatue::fail;
                redraw();
                Tools::showFailToast(result.msg, {.context = this});
            }
            continue;
        }
        const qint64 id = result.file ? result.file->id : 0;
        // No category is -1 in this box but 0 in the call below; category 7 stays 7.
        const qint64 tag = self ? (m_category < 0 ? 0 : m_category) : 0;
        co_await FileApi::apiFileTagSaveLocalChange(id, tag, copy.path, !cloud);
        // The digest reported by the upload comes first; the one computed while copying stands in
        // when the result carries no file info.
        co_await FileApi::apiFileByMd5s(result.info ? result.info->md5 : copy.md5, 0);
        // Run from the copied options and ahead of the self check, so the hook is called even when
        // the box closed during the upload.
        if (options.hook && result.info)
            options.hook(*result.info);
        if (!self)
            continue;
        m_statue = UploadStatue::succ;
        ++m_done;
        redraw();
        // Keeps the success on screen for a moment before the next file takes over the status
        // line.
        co_await QCoro::sleepFor(std::chrono::milliseconds(m_pauses.afterFileMs));
        if (!self || alive.expired())
            continue;
        // The status may have changed during the pause; only a success still showing is cleared.
        if (m_statue == UploadStatue::succ) {
            m_total = m_sent = 0;
            m_statue = UploadStatue::noSelect;
            redraw();
        }
    }
    // Reached after a cancelled pick as well, since the breaks above only leave the loop.
    if (!self || alive.expired())
        co_return;
    const int afterPick = m_pauses.afterPickMs;
    // The last result stays visible until this fires. With this as context the timer does nothing
    // once the box has gone. If pick 1's timer fires after pick 2 began, 1 differs from 2 and the
    // newer pick's counters stay.
    QTimer::singleShot(afterPick, this, [this, pick] {
        if (pick != m_picks)
            return;
        m_total = m_sent = 0;
        m_picked = m_done = 0;
        m_statue = UploadStatue::noSelect;
        redraw();
    });
}

// The full page around an upload box: a title bar with a link to category management, and the box
// below. syncCloud sets only the switch's starting position.
ResourceUploadPage::ResourceUploadPage(bool syncCloud, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ResourceUploadPage"));
    auto *column = BoxLayout::column(this, {16, 12, 16, 12});
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(this);
    Tr::text(title, &S::resourceUpload);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *manage = new QToolButton(this);
    manage->setObjectName(QStringLiteral("categoryManagement"));
    manage->setAutoRaise(true);
    manage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    manage->setIcon(Icons::faIcon(Icons::Fa::Tags, 14, Theme::Primary));
    Tr::text(manage, &S::filecate);
    connect(manage, &QToolButton::clicked, this, [] { Navigation::push(QStringLiteral("/center/resource/ftag")); });
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(manage);
    column->addLayout(bar);
    // This stretch and the equal one after the box keep it centred in the height left under the
    // bar.
    column->addStretch();
    // No extensions means the chooser gets no filter, and with no hook nothing further runs after
    // an upload. The limit of 300 is handed to uploadFile for each file, not for the pick as a
    // whole.
    m_box = new UploadBoxPage({.extensions = {}, .hook = {}, .compact = false, .limitMb = 300, .cloud = syncCloud}, this);
    column->addWidget(m_box, 0, Qt::AlignHCenter);
    column->addStretch();
}
