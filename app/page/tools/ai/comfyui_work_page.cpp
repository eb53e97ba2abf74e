// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "comfyui_work_page.h"

#include "ai_widgets.h"
#include "api/derr_ext.h"
#include "comfyui_results.h"
#include "kit/ask/ask.h"
#include "kit/list/card_list.h"
#include "kit/list/file_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/press_guard.h"
#include "kit/widgets/spinners.h"
#include "util/net/web_links.h"
#include "util/text/emoji_codes.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSize>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using AiWidgets::clearLayout;
using AiWidgets::fieldLabel;
using AiWidgets::primaryButton;

namespace {

// The constructor makes this many text editors once, and textCard picks one by the input's index.
// Indexes 0 to 15 therefore find an editor, and 16 or more gets a card with a plain "-" instead.
constexpr int EditorCount = 16;
// Caps a text card's height. The cap is applied to the 64-bit line count before it is narrowed to
// int, so a huge count from the workflow cannot overflow.
constexpr qint64 MaxInputLines = 40;

// A task as a chip: its queue number on a round badge (as wide as the number needs, on one line)
// before the first group of its prompt id; the selected task's chip has a primary border, 2 wide,
// the others a grey one.
class ComfyTaskChipDelegate : public CardDelegate<ComfyuiWorkPage::TaskChip>
{
public:
    static constexpr int Height = 38; // the chip and the gap under it
    // The row is 38 high and the chip 32, which leaves 6 pixels between one chip and the next.
    static constexpr int Chip = 32;

    ComfyTaskChipDelegate()
        : CardDelegate<ComfyuiWorkPage::TaskChip>(Height)
    {
    }

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const ComfyuiWorkPage::TaskChip &chip) const override
    {
        // Drawn 1 pixel inside the chip's area, because a 2-wide pen reaches 1 pixel to each side
        // of its path. Without the inset the selected chip's border would be cut off at the row's
        // edge.
        const QRectF box =
            QRectF(option.rect.left(), option.rect.top(), option.rect.width(), Chip).adjusted(1, 1, -1, -1);
        p->setPen(QPen(chip.chosen ? Theme::Primary : Theme::Line, chip.chosen ? 2 : 1));
        p->setBrush(Theme::Surface);
        p->drawRoundedRect(box, 12, 12);

        // The queue number, auto-sized on one line.
        QFont small = option.font;
        small.setPixelSize(Theme::Px::Chip);
        // Takes what follows the first bar: "3fa9-77c1|12" gives "12". An entry without a bar
        // gives an empty string and so an empty badge.
        const QString number = chip.entry.section(QLatin1Char('|'), 1);
        const int disc = Chip - 10;
        // The badge is a 22-pixel disc (32 - 10) until the number with its 8 pixels of padding
        // needs more. A number 10 pixels wide stays on the disc, while one 30 pixels wide gives a
        // badge of 38, rounded at both ends because the corner radius stays 11.
        const int numberWidth = QFontMetrics(small).horizontalAdvance(number) + 8;
        const QRectF badge(box.left() + 6, box.center().y() - disc / 2.0, std::max(disc, numberWidth), disc);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Primary);
        p->drawRoundedRect(badge, disc / 2.0, disc / 2.0);
        p->setFont(small);
        p->setPen(Theme::OnDark);
        p->drawText(badge, Qt::AlignCenter, number);

        // The label: the prompt id up to its first "-".
        const QRectF label(badge.right() + 6, box.top(), box.right() - 8 - badge.right() - 6, box.height());
        p->setFont(option.font);
        p->setPen(Theme::Ink);
        // "3fa9-77c1|12" is labelled "3fa9". The label ends 8 pixels before the chip's right edge,
        // and a longer first group is elided to that width.
        p->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(option.font)
                        .elidedText(chip.entry.section(QLatin1Char('-'), 0, 0), Qt::ElideRight, int(label.width())));
    }
};

// One replaceable scheduler shared by all pages of the process. It starts empty, and download()
// then falls back to a Qt timer.
ComfyuiWorkPage::Later &later()
{
    static ComfyuiWorkPage::Later later;
    return later;
}

// Which download run holds the overlay: a run's late dismissal leaves a newer run's overlay.
int &downloadRun()
{
    static int run = 0;
    return run;
}

// The box a file input's chosen picture is fitted into.
constexpr QSize ComfyuiFilePictureBox{280, 160};

} // namespace

// Builds the loading page only; the form, the task list and the results come from buildLoaded()
// after the first successful load. Until then the pointers to those widgets are null, so whatever
// can run earlier has to allow for that.
ComfyuiWorkPage::ComfyuiWorkPage(qint64 workflowId, QWidget *parent)
    : QWidget(parent)
    , m_work(new ComfyuiWork(workflowId, this))
    , m_filePictures(new FilePictures(ComfyuiFilePictureBox, 16 * 1024, this))
{
    setObjectName(QStringLiteral("ComfyuiWorkPage"));
    // A chosen picture is read and fitted off the window's thread; its card shows it once it came.
    connect(m_filePictures, &FilePictures::arrived, this, [this] { redrawFileCards(); });
    // The editors are made once and lent to the form's cards, so rebuilding the form moves them
    // about and does not recreate them. They start hidden, since a child without a layout would
    // otherwise show at the page's corner.
    for (int i = 0; i < EditorCount; ++i) {
        auto *editor = new LineNumberEdit(this);
        editor->setObjectName(QStringLiteral("editor%1").arg(i));
        editor->hide();
        m_editors.append(editor);
    }
    // The default file picker. A type other than "image" or "video" gets the audio filter, and the
    // empty path of a cancelled dialog becomes nullopt, so that callers test for one thing only.
    askFile = [](QWidget *context, QString type) -> QCoro::Task<std::optional<QString>> {
        const QString filter = type == QLatin1String("image")   ? QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.bmp)")
                               : type == QLatin1String("video") ? QStringLiteral("Videos (*.mp4 *.mov *.avi *.mkv *.flv *.webm)")
                                                                : QStringLiteral("Audio (*.mp3 *.wav *.flac *.m4a *.ogg)");
        const QString file = co_await Ask::openFile(context, {QString(), QString(), filter});
        co_return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    };
    askFolder = AiWidgets::chooseFolder;

    auto *column = BoxLayout::column(this, {});
    // Page 0 is the loading page and page 1 the loaded one. buildLoaded() reads the number of
    // pages to tell whether the second one exists yet.
    m_pages = new QStackedWidget(this);
    column->addWidget(m_pages);
    auto *loading = new QWidget(m_pages);
    auto *loadColumn = new QVBoxLayout(loading);
    auto *loadTitle = new QLabel(QStringLiteral("AI"), loading);
    AiWidgets::makeBold(loadTitle);
    loadColumn->addWidget(loadTitle);
    loadColumn->addStretch();
    loadColumn->addWidget(new InkDropSpinner(48, Theme::Primary, Theme::Line, loading), 0, Qt::AlignCenter);
    m_loadText = new QLabel(loading);
    m_loadText->setObjectName(QStringLiteral("loadError"));
    m_loadText->setTextFormat(Qt::PlainText); // the back-end's or the server's message
    m_loadText->setWordWrap(true);
    m_loadText->setAlignment(Qt::AlignCenter);
    m_loadText->hide();
    loadColumn->addWidget(m_loadText);
    m_retry = primaryButton(&S::settingFresh, loading);
    m_retry->setObjectName(QStringLiteral("retry"));
    m_retry->hide();
    loadColumn->addWidget(m_retry, 0, Qt::AlignCenter);
    loadColumn->addStretch();
    m_pages->addWidget(loading);
    connect(m_retry, &QPushButton::clicked, this, [this] { initData(3); });

    m_timer = new QTimer(this);
    m_timer->setInterval(PollSeconds * 1000);
    connect(m_timer, &QTimer::timeout, this, [this] { updateQueueStatue(); });
    m_timer->start();
    // The page is the timer's context object, so the first load is dropped if the page is
    // destroyed within these 200 ms.
    QTimer::singleShot(200, this, [this] { initData(600); });
    // This signal is the route by which changes in the work object reach the output tab: choosing,
    // ticking or deleting a task repaints nothing by itself. It can come before the tab is built,
    // which redrawOutput() checks for.
    connect(m_work, &ComfyuiWork::outputChanged, this, [this] { redrawOutput(); });
}

// Destroying the page releases m_alive, its one strong reference. Coroutines still waiting hold
// weak pointers to it, find them expired when they resume, and return without touching the page.
ComfyuiWorkPage::~ComfyuiWorkPage() = default;

// Returns null for an index outside 0 to 15, since QList::value() gives a default value there.
QPlainTextEdit *ComfyuiWorkPage::editor(int index) const
{
    return m_editors.value(index);
}

void ComfyuiWorkPage::showLoadFailure(const QString &message)
{
    // The client's own sentence follows a language switch; the back-end's words stay as they came.
    Tr::text(m_loadText, DerrExt::remade(message));
    m_loadText->show();
    m_retry->show();
}

// Used for the first load, the retry button and refresh(). The weak pointer is taken before the
// wait and tested right after it, because the page may be destroyed while the load runs, and
// members may be used only once that test has passed.
QCoro::Task<> ComfyuiWorkPage::initData(qint64 sec)
{
    std::weak_ptr<int> alive = m_alive;
    const std::optional<QString> failure = co_await m_work->load(sec);
    if (alive.expired())
        co_return;
    if (failure) {
        // The loading look stays, with the reason and a way to try again.
        showLoadFailure(*failure);
        co_return;
    }
    buildLoaded();
    // Checks the selected task at once instead of leaving it to the next tick of the 6-second
    // timer. The returned task is not awaited.
    updateQueueStatue();
}

// The first call creates the whole loaded page and makes its connections. Later calls, after a
// refresh, only refill the widgets that exist, so no connection is made twice. The workflow has to
// be loaded, since its name and guide are read without a check.
void ComfyuiWorkPage::buildLoaded()
{
    if (m_pages->count() > 1) {
        buildForm();
        m_title->setText(m_work->workflow()->name);
        showGuide();
        redrawOutput();
        return;
    }
    auto *page = new QWidget(m_pages);
    auto *column = BoxLayout::column(page, {}, 0);
    QHBoxLayout *barRow = nullptr;
    QWidget *bar = AiWidgets::headingBar(m_work->workflow()->name, page, &barRow);
    // The label is found by its object name inside the heading bar and kept, because a later
    // reload writes the new workflow name into it.
    m_title = bar->findChild<QLabel *>(QStringLiteral("headingText"));
    auto *check = new QPushButton(Icons::faIcon(Icons::Fa::Check, 12, Theme::Primary), QString(), bar);
    Tr::text(check, &S::depCheck);
    check->setObjectName(QStringLiteral("depCheck"));
    check->setFlat(true);
    auto *refreshButton = new QPushButton(Icons::faIcon(Icons::Fa::ArrowsRotate, 12, Theme::Primary), QString(), bar);
    Tr::text(refreshButton, &S::settingFresh);
    refreshButton->setObjectName(QStringLiteral("settingFresh"));
    refreshButton->setFlat(true);
    barRow->addWidget(check);
    barRow->addWidget(refreshButton);
    column->addWidget(bar);
    connect(check, &QPushButton::clicked, this, [this] { tellOutcome(envCheck()); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    auto *left = new QWidget(page);
    left->setFixedWidth(320);
    auto *leftColumn = BoxLayout::column(left, {});
    auto *scroll = new QScrollArea(left);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *formBox = new QWidget(scroll);
    m_form = BoxLayout::column(formBox, {12, 10, 12, 10}, 10);
    scroll->setWidget(formBox);
    leftColumn->addWidget(scroll, 1);
    auto *foot = new QWidget(left);
    auto *footRow = BoxLayout::row(foot, {12, 8, 12, 12});
    m_submit = primaryButton(&S::pushAiTask, foot);
    m_submit->setObjectName(QStringLiteral("pushAiTask"));
    footRow->addWidget(m_submit);
    leftColumn->addWidget(foot);
    connect(m_submit, &QPushButton::clicked, this, [this] { submitTask(); });
    body->addWidget(left);
    body->addWidget(AiWidgets::rule(Qt::Vertical, page));

    auto *right = new QWidget(page);
    auto *rightColumn = BoxLayout::column(right, {12, 10, 12, 10});
    m_tabs = new AiWidgets::Segments(QList<Tr::Make>{&S::output, &S::guid}, 0, right);
    m_tabs->setObjectName(QStringLiteral("runnerTabs"));
    m_tabs->setMaximumWidth(260);
    rightColumn->addWidget(m_tabs);
    m_tabPages = new QStackedWidget(right);
    rightColumn->addWidget(m_tabPages, 1);
    // The segment's index is used directly as the page's index, so the pages must be added in the
    // order of the segments: output first, then the guide.
    connect(m_tabs, &AiWidgets::Segments::chosenChanged, m_tabPages, &QStackedWidget::setCurrentIndex);

    // The output tab: the tasks at the left, the selected task and its results beside them.
    auto *output = new QWidget(m_tabPages);
    auto *outputRow = BoxLayout::row(output, {0, 8, 0, 0});
    auto *taskColumn = new QWidget(output);
    taskColumn->setFixedWidth(138);
    auto *taskLayout = BoxLayout::column(taskColumn, {0, 0, 6, 0});
    m_chips =
        new CardList<TaskChip>([](const TaskChip &chip) { return chip.entry; }, new ComfyTaskChipDelegate, taskColumn);
    m_chips->setObjectName(QStringLiteral("tasks"));
    m_chips->view()->viewport()->setCursor(Qt::PointingHandCursor);
    // The chips lie on the tab's own background.
    m_chips->view()->viewport()->setAutoFillBackground(false);
    auto *leaf = new QLabel(m_chips);
    leaf->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    leaf->setObjectName(QStringLiteral("noTasks"));
    leaf->setPixmap(
        QPixmap(QStringLiteral(":/assets/img/leaf.png")).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_chips->setEmptyState(leaf);
    // A tap that maps to no record is ignored. A tap on a chip hands its whole entry, queue number
    // included, to the work object.
    connect(m_chips, &CardListBase::tapped, this, [this](const QModelIndex &index) {
        if (const TaskChip *chip = m_chips->recordAt(index))
            chooseTask(chip->entry);
    });
    taskLayout->addWidget(m_chips, 1);
    auto *clear = new QPushButton(taskColumn);
    Tr::text(clear, &S::clearAll);
    clear->setObjectName(QStringLiteral("clearAll"));
    taskLayout->addWidget(clear);
    connect(clear, &QPushButton::clicked, this, [this] { clearTasks(); });
    outputRow->addWidget(taskColumn);
    auto *resultColumn = new QVBoxLayout;
    m_card = new QWidget(output);
    m_card->setObjectName(QStringLiteral("taskCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_card, Theme::Look::TaskCard);
    // Given m_card as its parent, the layout installs itself there. redrawOutput() fetches it
    // through layout() and casts it to QHBoxLayout, so it has to stay of that type.
    new QHBoxLayout(m_card);
    resultColumn->addWidget(m_card);
    // The results area: the finished task's outputs, a busy mark while it runs, or the ask to
    // choose a task.
    m_results = new QStackedWidget(output);
    m_results->setObjectName(QStringLiteral("resultsArea"));
    // The three callbacks open a result, flip its tick and download it alone. The new tick is the
    // opposite of the state the tile was last drawn with.
    m_grid = new ComfyuiResultGrid([](const ComfyuiOutputTile &tile) { Tools::launchWebURL(tile.address); },
                                   [this](const ComfyuiOutputTile &tile) { tick(tile.address, !tile.ticked); },
                                   [this](const ComfyuiOutputTile &tile) { download({tile.address}); }, m_results);
    // The order in which pages are added here matters: redrawOutput() selects them by number, 0
    // for the grid, 1 for the busy mark and 2 for the request to choose a task.
    m_results->addWidget(m_grid);
    auto *busy = new QWidget(m_results);
    auto *busyColumn = BoxLayout::column(busy, {});
    busyColumn->addWidget(new InkDropSpinner(48, Theme::Primary, Theme::Line, busy), 0, Qt::AlignCenter);
    m_results->addWidget(busy);
    auto *none = new QWidget(m_results);
    auto *noneColumn = BoxLayout::column(none, {});
    noneColumn->addStretch();
    auto *photos = new QLabel(none);
    photos->setObjectName(QStringLiteral("noTaskPicture"));
    photos->setAlignment(Qt::AlignCenter);
    photos->setPixmap(Icons::faIcon(Icons::Fa::Image, 80, Theme::Muted).pixmap(80, 80));
    noneColumn->addWidget(photos);
    auto *pleaseSelect = new QLabel(none);
    Tr::text(pleaseSelect, &S::pleaseSelTask);
    pleaseSelect->setObjectName(QStringLiteral("pleaseSelTask"));
    pleaseSelect->setAlignment(Qt::AlignCenter);
    noneColumn->addWidget(pleaseSelect);
    noneColumn->addStretch();
    m_results->addWidget(none);
    resultColumn->addWidget(m_results, 1);
    auto *downloads = new QHBoxLayout;
    downloads->addStretch();
    auto *selected = new QPushButton(Icons::faIcon(Icons::Fa::Download, 12, Theme::Primary), QString(), output);
    Tr::text(selected, &S::downloadSel);
    selected->setObjectName(QStringLiteral("downloadSel"));
    auto *all = new QPushButton(Icons::faIcon(Icons::Fa::Download, 12, Theme::Primary), QString(), output);
    Tr::text(all, &S::downloadAll);
    all->setObjectName(QStringLiteral("downloadAll"));
    downloads->addWidget(selected);
    downloads->addWidget(all);
    resultColumn->addLayout(downloads);
    outputRow->addLayout(resultColumn, 1);
    connect(selected, &QPushButton::clicked, this, [this] { downloadSelected(); });
    connect(all, &QPushButton::clicked, this, [this] { downloadAll(); });
    m_tabPages->addWidget(output);

    m_guide = new QTextBrowser(m_tabPages);
    m_guide->setObjectName(QStringLiteral("guide"));
    // Stops the text browser from following links itself, which would replace the guide with the
    // link's target. It still emits anchorClicked, which is handled below.
    m_guide->setOpenLinks(false);
    showGuide();
    // Only web and mail links leave the application; anything else in the guide is ignored.
    connect(m_guide, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        const QString target = url.toString();
        Tools::launchWebURL(target.isEmpty() ? QStringLiteral("https://www.morvane.com") : target);
    });
    m_tabPages->addWidget(m_guide);
    body->addWidget(right, 1);
    column->addLayout(body, 1);
    // From here on the stack holds two pages, so the next buildLoaded() takes the short path. The
    // form and the output are filled last, as they need the layouts and widgets stored above.
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    buildForm();
    redrawOutput();
}

// Called for the first build and after each reload. Emoji codes are expanded in the source text,
// before it is parsed as Markdown.
void ComfyuiWorkPage::showGuide()
{
    // The back-end's text: its raw HTML shows as written, never read as markup.
    m_guide->document()->setMarkdown(
        EmojiCodes::expand(m_work->workflow()->guid),
        QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML));
}

// Builds the frame shared by text and file cards. The button and the column go back through the
// two pointers, which are written unconditionally and so must not be null. The head row is already
// in the column, so what the caller adds lands below it.
QWidget *ComfyuiWorkPage::inputCard(const QString &name, const QIcon &icon, QToolButton **actionOut,
                                    QVBoxLayout **columnOut)
{
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("inputCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(card, Theme::Look::InputCard);
    // The fixed vertical policy keeps a card at its own height when the form is taller than its
    // cards; the stretch at the form's end takes the spare room.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *column = BoxLayout::column(card, {10, 6, 10, 8});
    auto *head = new QHBoxLayout;
    head->addWidget(fieldLabel(name, card), 1);
    auto *action = new QToolButton(card);
    action->setAutoRaise(true);
    action->setIcon(icon);
    head->addWidget(action);
    column->addLayout(head);
    *actionOut = action;
    *columnOut = column;
    return card;
}

// Makes the card of an "input" entry by borrowing the pooled editor at the entry's index. A
// borrowed editor may still carry the text, the look and the connection of an earlier form, so
// each of these is set anew here.
QWidget *ComfyuiWorkPage::textCard(const ComfyuiConfigModel &input)
{
    QToolButton *paste = nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *card = inputCard(input.name, Icons::faIcon(Icons::Fa::Paste, 12, Theme::Primary), &paste, &column);
    LineNumberEdit *editor = m_editors.value(int(input.index));
    // Reached for an index outside the pool. The card still shows the input's name, but offers
    // nothing to type into.
    if (!editor) {
        column->addWidget(new QLabel(QStringLiteral("-"), card));
        return card;
    }
    // Holds back the editor's signals until the function returns. Filling in the text would
    // otherwise fire the connection left by the previous form and store this input's text under
    // that form's node.
    const QSignalBlocker block(editor);
    // Changing a widget's parent hides it, so show() has to come after setParent().
    editor->setParent(card);
    editor->show();
    // A value already held for the node wins over the workflow's own, so a rebuilt form keeps what
    // was entered unless refresh() has dropped it first.
    const std::optional<QVariant> stored = getConfigVal(input.node);
    const QJsonValue value = stored ? QJsonValue::fromVariant(*stored) : input.value;
    // A string is shown as it is and a whole number such as 20 as "20". Other kinds, such as a
    // boolean or a list, leave the field empty.
    editor->setPlainText(value.isString() ? value.toString() : value.isDouble() ? QString::number(value.toInteger()) : QString());
    editor->setPlaceholderText(input.desc);
    // One line: a plain field on a card 70 high; more: line numbers and fold markers, 30 a line
    // (the workflow's own number, kept within bounds).
    const bool numbered = input.inputLine >= 2;
    const int lines = numbered ? int(std::min<qint64>(input.inputLine, MaxInputLines)) : 1;
    editor->setLineNumbers(numbered);
    editor->setFoldMarkers(numbered);
    // Five lines give 5 * 30 + 20 = 170 pixels, and 40 lines or more stop at 1220. An input of 0
    // or 1 lines takes the plain 70.
    card->setFixedHeight(numbered ? lines * 30 + 20 : 70);
    column->addWidget(editor);
    // Copied because the connection outlives this call, while the input is a reference into a list
    // that a reload can replace.
    const QString node = input.node;
    // The editor is reused, so its earlier connections to this page must go before the new one is
    // made. Otherwise each rebuild would add another, and typing would also be written to nodes of
    // earlier forms.
    disconnect(editor, &QPlainTextEdit::textChanged, this, nullptr);
    connect(editor, &QPlainTextEdit::textChanged, this, [this, editor, node] { m_work->setTypedText(node, editor->toPlainText()); });
    // Replaces the whole text with the clipboard's. This runs on a later click, when signals are
    // no longer blocked, so textChanged stores the pasted text like typed text.
    connect(paste, &QToolButton::clicked, editor, [editor] { editor->setPlainText(QApplication::clipboard()->text()); });
    return card;
}

// Makes the card with an empty body and registers that body; redrawFileCards() fills it according
// to whether a file is chosen. buildForm() therefore calls that method once its cards are made.
QWidget *ComfyuiWorkPage::fileCard(const ComfyuiConfigModel &input)
{
    QToolButton *clear = nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *card = inputCard(input.name, Icons::faIcon(Icons::Fa::Trash, 12, Theme::Danger), &clear, &column);
    clear->setObjectName(QStringLiteral("clear_") + input.node);
    auto *body = new QVBoxLayout;
    column->addLayout(body);
    // The layout belongs to the card, so this pointer holds only until the form is cleared.
    // buildForm() empties the list at that point.
    m_fileBodies.append({input.node, body});
    const QString node = input.node;
    // Clearing stores an empty string for the node, which redrawFileCards() treats as no choice,
    // so the add button returns.
    connect(clear, &QToolButton::clicked, this, [this, node] {
        setConfigVal(node, QString());
        redrawFileCards();
    });
    return card;
}

// Both strings are taken by value, so they live in the coroutine and stay valid while the dialog
// is open, even if the button that started it is gone.
QCoro::Task<> ComfyuiWorkPage::addFile(QString node, QString type)
{
    // A member, not the button's closure: a redraw while the dialog is open deletes the button.
    std::weak_ptr<int> alive = m_alive;
    // The copy lives in the coroutine's frame, so the picker's function object still exists if the
    // page is destroyed while the dialog is open.
    const auto ask = askFile;
    const std::optional<QString> file = co_await ask(this, type);
    // A cancelled dialog leaves the node's value as it was.
    if (alive.expired() || !file)
        co_return;
    setConfigVal(node, *file);
    redrawFileCards();
}

// Rebuilds the contents of the file cards from the stored values; the cards themselves stay. It
// runs when the form is built, a file is chosen or cleared, and a picture arrives. That last case
// completes an image card: the first pass asks for the picture and may get none, and its arrival
// brings a second pass that shows it.
void ComfyuiWorkPage::redrawFileCards()
{
    for (const auto &[node, body] : std::as_const(m_fileBodies)) {
        clearLayout(body);
        // Only the node is kept with the body, so its type is looked up again among the current
        // inputs.
        QString type;
        for (const ComfyuiConfigModel &input : m_work->inputs())
            if (input.node == node)
                type = input.type;
        // A node without a value, a null value and an empty string all end up as the empty string
        // here, and all lead to the add button.
        const QString chosen = getConfigVal(node).value_or(QVariant()).toString();
        if (chosen.isEmpty()) {
            auto *add = new QPushButton(Icons::faIcon(Icons::Fa::Plus, 14, Theme::Primary), QString(), this);
            add->setObjectName(QStringLiteral("add_") + node);
            add->setFixedHeight(90);
            add->setCursor(Qt::PointingHandCursor);
            body->addWidget(add);
            connect(add, &QPushButton::clicked, this, [this, node, type] { addFile(node, type); });
        } else if (type == QLatin1String("image")) {
            auto *picture = new QLabel(this);
            picture->setObjectName(QStringLiteral("picture_") + node);
            picture->setAlignment(Qt::AlignCenter);
            // None while it is read; fitted again to its box, a small picture too.
            const QPixmap fitted = m_filePictures->picture(chosen);
            // Until the picture has been read the label stays blank. A pixmap of 20 by 10 is
            // enlarged to 280 by 140, since the width reaches the box's limit of 280 by 160 first.
            if (!fitted.isNull())
                picture->setPixmap(fitted.scaled(ComfyuiFilePictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            body->addWidget(picture);
        } else {
            auto *tile = new QPushButton(
                Icons::faIcon(type == QLatin1String("video") ? Icons::Fa::CirclePlay : Icons::Fa::VolumeHigh, 16,
                              Theme::OnDark),
                ComfyuiWork::fileNameOf(chosen), this);
            Theme::setLook(tile, Theme::Look::BlackButton);
            // Opens the file in the system's default application. The path is captured by value,
            // so the tile opens the file it was drawn for.
            connect(tile, &QPushButton::clicked, this, [chosen] { QDesktopServices::openUrl(QUrl::fromLocalFile(chosen)); });
            body->addWidget(tile);
        }
    }
}

// Rebuilds the form in a fixed order: take back the editors, drop the old cards, forget their
// bodies, add the new cards, then fill the file cards. It is used both for the first build and
// after a reload.
void ComfyuiWorkPage::buildForm()
{
    // The editors stay ours: they are taken back before the cards go.
    for (LineNumberEdit *editor : std::as_const(m_editors)) {
        editor->hide();
        editor->setParent(this);
    }
    clearLayout(m_form);
    // The bodies belonged to the cards just cleared. Entries left here would make the next
    // redrawFileCards() use deleted layouts.
    m_fileBodies.clear();
    // Cards follow the order of the inputs. An input whose type is none of the four named below
    // gets no card.
    for (const ComfyuiConfigModel &input : m_work->inputs()) {
        if (input.type == QLatin1String("input"))
            m_form->addWidget(textCard(input));
        else if (input.type == QLatin1String("image") || input.type == QLatin1String("video") ||
                 input.type == QLatin1String("audio"))
            m_form->addWidget(fileCard(input));
    }
    m_form->addStretch();
    redrawFileCards();
}

// Runs the environment check, queues the task, refreshes the selected task's state and then
// reports success. A failure in either of the first two steps shows its message and ends the run.
// The page may go away during each wait, so that is tested again after each one.
QCoro::Task<> ComfyuiWorkPage::submitTask()
{
    if (!loaded())
        co_return;
    // The environment check runs before the overlay shows: a second press meanwhile is refused.
    const PressGuard running(m_submit);
    // The guard is a local of the coroutine, so it lasts across the waits below until the
    // submission has ended.
    if (running.refused())
        co_return;
    std::weak_ptr<int> alive = m_alive;
    const ApiResult check = co_await m_work->envCheck();
    if (alive.expired())
        co_return;
    if (!check.ok) {
        Tools::showFailToast(check.msg, {this});
        co_return;
    }
    Tools::showLoading({this});
    const ApiResult queued = co_await m_work->queue();
    // Comes before the test for the page, so that the overlay goes even when the page was
    // destroyed during the call.
    Tools::dismissLoading();
    if (alive.expired())
        co_return;
    if (!queued.ok) {
        Tools::showFailToast(queued.msg, {this});
        co_return;
    }
    // Awaited, unlike the timer's call, so the success message appears only after the check of the
    // selected task has finished.
    co_await updateQueueStatue();
    if (!alive.expired())
        Tools::showOkToast(queued.msg, {this});
}

QCoro::Task<> ComfyuiWorkPage::deleteSelected()
{
    return tellOutcome(m_work->deleteSelected());
}

QCoro::Task<> ComfyuiWorkPage::clearTasks()
{
    return tellOutcome(m_work->clearTasks());
}

// Takes the running call by value and moves it into the wait, as a QCoro task cannot be copied. It
// only shows the message; changes to the task list reach the screen through outputChanged.
QCoro::Task<> ComfyuiWorkPage::tellOutcome(QCoro::Task<ApiResult> call)
{
    std::weak_ptr<int> alive = m_alive;
    const ApiResult result = co_await std::move(call);
    if (alive.expired())
        co_return;
    if (result.ok)
        Tools::showOkToast(result.msg, {this});
    else
        Tools::showFailToast(result.msg, {this});
}

// Redraws the chips, the selected task's card and the results area from the work object's current
// state. It changes nothing in that object.
void ComfyuiWorkPage::redrawOutput()
{
    // The signal that leads here is connected in the constructor, before the output tab exists.
    // The list pointer stands for the whole tab, which is built in one go.
    if (!m_chips)
        return;
    const QString selected = selection();
    const QStringList list = tasks();
    QList<TaskChip> chips;
    chips.reserve(list.size());
    for (const QString &entry : list)
        chips.append({entry, entry == selected});
    m_chips->setRows(std::move(chips));

    // The selected task's card.
    QLayout *cardRow = m_card->layout();
    clearLayout(cardRow);
    // An entry such as "3fa9-77c1|12" gives two parts, and only then is the card shown. With
    // nothing selected the split gives a single empty part, which hides it.
    const QStringList parts = selected.split(QLatin1Char('|'));
    m_card->setVisible(parts.size() == 2);
    // True only when a history entry is loaded and marked completed. A selected task without an
    // entry yet counts as still running.
    const bool done = m_work->history() && m_work->history()->status.completed;
    if (parts.size() == 2) {
        if (done) {
            auto *mark = new QLabel(m_card);
            mark->setPixmap(Icons::faIcon(Icons::Fa::CircleCheck, 18, Theme::Go).pixmap(18, 18));
            cardRow->addWidget(mark);
        } else {
            cardRow->addWidget(new InkDropSpinner(18, Theme::Primary, Theme::Line, m_card));
        }
        // The prompt id, then its queue number on a badge (0 for one that is no whole number).
        bool ok = false;
        const qint64 number = parts.at(1).toLongLong(&ok);
        auto *title = new QLabel(m_card);
        title->setTextFormat(Qt::PlainText);
        title->setText(parts.at(0));
        title->setObjectName(QStringLiteral("taskTitle"));
        cardRow->addWidget(title);
        auto *badge =
            new PlatformWidgets::Chip(QString::number(ok ? number : 0), Theme::OnDark, Theme::Primary, m_card);
        badge->setObjectName(QStringLiteral("taskNumber"));
        cardRow->addWidget(badge);
        // The cast is needed because QLayout has no addStretch(). The stretch pushes the delete
        // button to the card's right end.
        static_cast<QHBoxLayout *>(cardRow)->addStretch(1);
        auto *remove = new QToolButton(m_card);
        remove->setObjectName(QStringLiteral("deleteTask"));
        remove->setAutoRaise(true);
        remove->setIcon(Icons::faIcon(Icons::Fa::Trash, 14, Theme::Danger));
        // The button carries no entry of its own: it deletes whatever is selected in the work
        // object at the time of the click.
        connect(remove, &QToolButton::clicked, this, [this] { deleteSelected(); });
        cardRow->addWidget(remove);
    }

    // The results area: the grid once the entry is finished, busy while a task is selected.
    if (done) {
        // The tiles keep the order of the outputs, and their ticks come from the work object, so a
        // redraw does not lose them.
        const QStringList addresses = outputs();
        QList<ComfyuiOutputTile> tiles;
        tiles.reserve(addresses.size());
        for (const QString &address : addresses)
            tiles.append({address, m_work->ticked().contains(address)});
        m_grid->setRows(std::move(tiles));
        m_results->setCurrentIndex(0);
    } else {
        // No selection shows the request to choose a task; a selected task that has not finished
        // shows the busy mark.
        m_results->setCurrentIndex(selected.isEmpty() ? 2 : 1);
    }
}

// Asks for a folder, shows the overlay, saves the files and then schedules the overlay's
// dismissal. The addresses are taken by value, so a change of ticks or of the selected task during
// the dialog does not alter what is downloaded.
QCoro::Task<> ComfyuiWorkPage::download(QStringList addresses)
{
    std::weak_ptr<int> alive = m_alive;
    const std::optional<QString> folder = co_await askFolder(this);
    // Cancelling ends here, before a run number is taken, so an overlay held by an earlier run is
    // not affected.
    if (alive.expired() || !folder)
        co_return;
    // If run 1 has ended and a second download starts within its 3-second hold, the counter
    // becomes 2. Run 1's dismissal then finds 1 != 2 and leaves the overlay to run 2.
    const int run = ++downloadRun();
    Tools::showLoading({this});
    // Each file tells its own outcome as its transfer ends, while the screen is shown.
    QPointer<ComfyuiWorkPage> self(this);
    // An error passed to the callback shows a failure message, and none means that the file was
    // saved. The callback holds a QPointer, which turns null when the page is destroyed.
    co_await m_work->save(addresses, *folder, [self](const std::optional<QString> &error) {
        if (!self || !self->isVisible())
            return;
        if (error)
            Tools::showFailToast(*error, {self.data()});
        else
            Tools::showOkToast(S::success(), {self.data()});
    });
    // The overlay goes some time after the last transfer, so that the run ends with it dismissed
    // even when the screen has gone.
    const auto dismiss = [run] {
        // Captures only the run's number, never the page, so it can still run after the page has
        // gone.
        if (run == downloadRun())
            Tools::dismissLoading();
    };
    // After the transfers no member of the page is used. The fallback timer takes the application
    // as its context for the same reason: with the page as context, destroying it would cancel the
    // dismissal and leave the overlay up.
    if (later())
        later()(OverlayHold, dismiss);
    else
        QTimer::singleShot(OverlayHold, qApp, dismiss);
}

// The replacement applies to all pages and stays until it is set again; an empty function brings
// the timer back.
void ComfyuiWorkPage::setLaterForTest(Later run)
{
    later() = std::move(run);
}

// The ticked addresses are fixed at the moment of the press, before the folder dialog opens.
QCoro::Task<> ComfyuiWorkPage::downloadSelected()
{
    return download(m_work->ticked());
}

// This is no coroutine itself, so it has to return a task on both paths. Without a loaded history
// entry it returns one that finishes at once, and no folder is asked for.
QCoro::Task<> ComfyuiWorkPage::downloadAll()
{
    if (!m_work->history())
        return []() -> QCoro::Task<> { co_return; }();
    return download(outputs());
}

// The held values are dropped before the load starts, because textCard() prefers them to the
// workflow's own. In the other order the rebuilt form could still show the old entries.
void ComfyuiWorkPage::refresh()
{
    m_work->forgetValues();
    initData(3);
}
