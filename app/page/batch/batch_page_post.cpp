// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_page_post.h"

#include "batch_page_post_delegate.h"
#include "batch_page_post_rules.h"
#include "batch_page_post_state.h"
#include "batch_rows.h"
#include "batch_rules.h"
#include "batch_submit.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/tool_buttons.h"
#include "page/routes/navigation.h"
#include "service/t_betch.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/tools_text.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QCheckBox>
#include <QCoro/QCoroFuture>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace Batch::PagePost;

QToolButton *pagePostFlatButton(char32_t glyph, const QColor &colour, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(Icons::faIcon(glyph, 13, colour));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFrame *pagePostDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    Theme::setLook(line, Theme::Look::LineFill);
    return line;
}

} // namespace

BrowserBetchPagePostPage::BrowserBetchPagePostPage(QString command, QWidget *parent)
    : QWidget(parent)
    , m_command(std::move(command))
    , m_state(new BatchPagePostState(m_command, this))
    , m_folderPicker([](QWidget *over) { return Ask::folder(over); })
{
    setObjectName(QStringLiteral("BrowserBetchPagePostPage"));
    auto *column = BoxLayout::column(this, {}, 0);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(16, 8, 16, 8);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    m_title->setTextFormat(Qt::PlainText); // the task kind's name, as the back-end wrote it
    bar->addWidget(m_title);
    bar->addStretch();
    m_jobs = ToolButtons::titleBar(QString(), Icons::Fa::LayerGroup, this);
    m_jobs->setObjectName(QStringLiteral("jobsButton"));
    m_refresh = ToolButtons::titleBar(QString(), Icons::Fa::ArrowsRotate, this);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_submit = ToolButtons::titleBar(QString(), Icons::Fa::Check, this);
    m_submit->setObjectName(QStringLiteral("submitButton"));
    bar->addWidget(m_jobs);
    bar->addWidget(m_refresh);
    bar->addWidget(m_submit);
    column->addLayout(bar);

    // The job's name and the gap, centred.
    auto *fields = new QHBoxLayout;
    fields->setContentsMargins(16, 4, 16, 8);
    fields->addStretch();
    auto *nameBox = new QVBoxLayout;
    m_nameCaption = new QLabel(this);
    nameBox->addWidget(m_nameCaption);
    auto *nameRow = new QHBoxLayout;
    m_jobName = new QLineEdit(this);
    m_jobName->setObjectName(QStringLiteral("jobName"));
    nameRow->addWidget(m_jobName, 1);
    QToolButton *paste = BatchRows::pasteButton(this);
    paste->setObjectName(QStringLiteral("jobNamePaste"));
    connect(paste, &QToolButton::clicked, this, [this] { m_jobName->setText(BatchRows::clipboardText()); });
    nameRow->addWidget(paste);
    nameBox->addLayout(nameRow);
    auto *nameHolder = new QWidget(this);
    nameHolder->setLayout(nameBox);
    nameHolder->setFixedWidth(350);
    fields->addWidget(nameHolder);
    fields->addSpacing(24);
    auto *intervalBox = new QVBoxLayout;
    m_intervalCaption = new QLabel(this);
    intervalBox->addWidget(m_intervalCaption);
    m_interval = new QLineEdit(QStringLiteral("1440"), this);
    m_interval->setObjectName(QStringLiteral("intervalMinutes"));
    m_interval->addAction(Icons::faIcon(Icons::Fa::Clock, 14, Theme::FieldGlyph), QLineEdit::LeadingPosition);
    intervalBox->addWidget(m_interval);
    auto *intervalHolder = new QWidget(this);
    intervalHolder->setLayout(intervalBox);
    intervalHolder->setFixedWidth(350);
    fields->addWidget(intervalHolder);
    fields->addStretch();
    column->addLayout(fields);

    // The page panel.
    auto *panel = new QWidget(this);
    auto *panelColumn = BoxLayout::column(panel, {16, 0, 16, 8});
    auto *head = new QHBoxLayout;
    m_panelTitle = new QLabel(panel);
    Theme::setLook(m_panelTitle, Theme::Look::BoldText);
    head->addWidget(m_panelTitle);
    m_badge = BatchRows::tickedBadge(panel);
    head->addWidget(m_badge);
    head->addSpacing(8);
    m_tagButton = pagePostFlatButton(Icons::Fa::Tag, Theme::Icon, panel);
    m_tagButton->setObjectName(QStringLiteral("tagMenuButton"));
    connect(m_tagButton, &QToolButton::clicked, this, [this] { showTagMenu(); });
    head->addWidget(m_tagButton);
    head->addStretch();
    m_selectAllCaption = new QLabel(panel);
    head->addWidget(m_selectAllCaption);
    m_selectAllBox = new QCheckBox(panel);
    m_selectAllBox->setObjectName(QStringLiteral("selectAllBox"));
    connect(m_selectAllBox, &QCheckBox::clicked, this, [this](bool on) { setSelectAll(on); });
    head->addWidget(m_selectAllBox);
    panelColumn->addLayout(head);
    panelColumn->addWidget(pagePostDivider(panel));
    auto *delegate = new PagePostRowDelegate;
    m_list = new CardList<Row>([](const Row &row) { return QString::number(row.id); }, delegate, panel);
    m_list->setObjectName(QStringLiteral("pageList"));
    // The rows lie on the panel's own ground, as the page list always did.
    m_list->view()->viewport()->setBackgroundRole(QPalette::Window);
    delegate->trackPointer(m_list->view());
    connect(m_list, &CardListBase::tapped, this, &BrowserBetchPagePostPage::tap);
    m_list->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    m_empty = new QLabel;
    m_empty->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_empty, Theme::TextStyle::Muted);
    m_list->setEmptyState(m_empty);
    panelColumn->addWidget(m_list, 1);
    column->addWidget(panel, 1);

    // The scan's overlay: up for as long as the folders are read and registered, with a cancel.
    m_overlay = new QWidget(this);
    m_overlay->setObjectName(QStringLiteral("scanOverlay"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_overlay, Theme::Look::ScanOverlay);
    auto *overlayColumn = new QVBoxLayout(m_overlay);
    overlayColumn->addStretch();
    auto *card = new QWidget(m_overlay);
    card->setObjectName(QStringLiteral("scanCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(card, Theme::Look::ScanCard);
    card->setFixedWidth(280);
    auto *cardColumn = new QVBoxLayout(card);
    m_progress = new QLabel(card);
    m_progress->setObjectName(QStringLiteral("scanProgress"));
    m_progress->setAlignment(Qt::AlignCenter);
    cardColumn->addWidget(m_progress);
    m_cancelButton = new QPushButton(card);
    m_cancelButton->setObjectName(QStringLiteral("scanCancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &BrowserBetchPagePostPage::cancelScan);
    cardColumn->addWidget(m_cancelButton);
    overlayColumn->addWidget(card, 0, Qt::AlignHCenter);
    overlayColumn->addStretch();
    m_overlay->hide();

    connect(m_jobs, &QToolButton::clicked, this, [this] { Navigation::go(QStringLiteral("/timerTask/") + m_command); });
    connect(m_refresh, &QToolButton::clicked, this, [this] { loadPages(5); });
    connect(m_submit, &QToolButton::clicked, this, [this] { submit(); });
    retranslate();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &BrowserBetchPagePostPage::retranslate);
    redraw();

    const QPointer<BrowserBetchPagePostPage> self(this);
    QTimer::singleShot(300, this, [self] {
        if (!self)
            return;
        self->loadPages(1200);
        self->loadKind();
    });
}

bool BrowserBetchPagePostPage::kindLoaded() const
{
    return m_state->kind().has_value();
}

bool BrowserBetchPagePostPage::pagesLoaded() const
{
    return m_state->loads() > 0;
}

const QList<FacebookPageModel> &BrowserBetchPagePostPage::pages() const
{
    return m_state->pages();
}

const QStringList &BrowserBetchPagePostPage::pageTags() const
{
    return m_state->pageTags();
}

const QString &BrowserBetchPagePostPage::tagFilter() const
{
    return m_state->tagFilter();
}

BrowserBetchPagePostPage::~BrowserBetchPagePostPage()
{
    if (m_cancel)
        m_cancel->store(true); // a scan still running ends at its next file
}

QCoro::Task<> BrowserBetchPagePostPage::loadKind()
{
    const QPointer<BrowserBetchPagePostPage> self(this);
    const bool read = co_await m_state->loadKind();
    if (!self || !read)
        co_return;
    retranslate();
}

QCoro::Task<> BrowserBetchPagePostPage::loadPages(qint64 cacheAge)
{
    const QPointer<BrowserBetchPagePostPage> self(this);
    const QString failure = co_await m_state->loadPages(cacheAge);
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        Tools::showFailToast(failure, {.context = this});
        co_return;
    }
    m_selected.clear();
    for (const FacebookPageModel &page : m_state->pages()) {
        const QString folder = Settings::box().get(folderKey(page.id)).toString();
        if (!folder.isEmpty())
            m_pageFolders.insert(page.id, folder);
    }
    redraw();
    Q_EMIT pagesChanged();
}

void BrowserBetchPagePostPage::setSelected(qint64 recordId, bool on)
{
    m_selected.tick(recordId, on);
    redraw();
}

void BrowserBetchPagePostPage::setSelectAll(bool on)
{
    m_selected.setAll(on, m_state->pages(), &FacebookPageModel::id);
    redraw();
}

QCoro::Task<> BrowserBetchPagePostPage::showTagMenu()
{
    const QPointer<BrowserBetchPagePostPage> self(this);
    auto *menu = new QMenu(this);
    QAction *all = menu->addAction(QString());
    all->setData(QString());
    Tr::text(all, &S::selAll);
    for (const QString &tag : m_state->pageTags())
        menu->addAction(Tools::menuText(tag))->setData(tag); // a tag's "&" is no shortcut
    const QAction *chosen = co_await Ask::menu(this, menu, m_tagButton->mapToGlobal(QPoint(0, m_tagButton->height())));
    if (!self)
        co_return;
    chooseTag(chosen ? chosen->data().toString() : QString()); // dismissed: every tag again
}

QCoro::Task<> BrowserBetchPagePostPage::chooseFolder(qint64 recordId)
{
    const QPointer<BrowserBetchPagePostPage> self(this);
    const FolderPicker pickFolder = m_folderPicker;
    const QString folder = pickFolder ? co_await pickFolder(this) : QString();
    if (!self || folder.isEmpty())
        co_return;
    m_pageFolders.insert(recordId, folder);
    Settings::box().put(folderKey(recordId), folder);
    redraw();
}

void BrowserBetchPagePostPage::clearFolder(qint64 recordId)
{
    m_pageFolders.remove(recordId);
    Settings::box().remove(folderKey(recordId));
    redraw();
}

void BrowserBetchPagePostPage::chooseTag(const QString &tag)
{
    m_state->setTagFilter(tag);
    loadPages(1200);
}

void BrowserBetchPagePostPage::openPage(const QString &pageId)
{
    const QString address = pageAddress(pageId);
    const Tools::LaunchResult opened = address.isEmpty() ? Tools::LaunchResult{false, S::c62()}
                                                         : Tools::launchWebURL(address);
    if (!opened.ok)
        Tools::showFailToast(opened.msg, {.context = this});
}

void BrowserBetchPagePostPage::cancelScan()
{
    if (m_cancel)
        m_cancel->store(true);
}

void BrowserBetchPagePostPage::showScan(bool on)
{
    m_overlay->setGeometry(rect());
    m_overlay->setVisible(on);
    if (on)
        m_overlay->raise();
}

QCoro::Task<> BrowserBetchPagePostPage::submit()
{
    if (m_submitting)
        co_return;
    bool anyTicked = false;
    for (const FacebookPageModel &page : m_state->pages())
        anyTicked = anyTicked || (m_selected.contains(page.id) && !m_pageFolders.value(page.id).isEmpty());
    const QString jobName = m_jobName->text();
    if (jobName.isEmpty() || !anyTicked || !m_state->kind()) {
        Tools::showWarnToast(S::pifm(), {.context = this});
        Q_EMIT submitEnded();
        co_return;
    }
    const qint64 interval = intervalOf(m_interval->text());
    const QPointer<BrowserBetchPagePostPage> self(this);
    m_submitting = true;
    m_submit->setEnabled(false);
    m_cancel = MediaScan::cancelFlag();
    m_progress->setText(S::loading());
    showScan(true);
    QList<FacebookPageModel> ticked;
    for (const FacebookPageModel &page : m_state->pages())
        if (m_selected.contains(page.id) && !m_pageFolders.value(page.id).isEmpty())
            ticked << page;
    const BatchPagePostState::Registration registered = co_await m_state->registerFolders(
        ticked, m_pageFolders, m_cancel, [self](int done) {
            if (self)
                self->m_progress->setText(QStringLiteral("%1 … %2").arg(S::loading()).arg(done));
        });
    if (!self)
        co_return;
    showScan(false);
    m_cancel.reset();
    const auto end = [this] {
        m_submitting = false;
        m_submit->setEnabled(true);
        Q_EMIT submitEnded();
    };
    if (!registered.whole) { // cancelled: no job; what was registered stays in the library
        end();
        co_return;
    }
    const QList<Betch::PageMedia> map = publishMap(registered.files);
    if (map.isEmpty()) {
        Tools::showWarnToast(S::noPubFile(), {.context = this});
        end();
        co_return;
    }
    const ApiValue<qint64> added = co_await m_state->createJob(jobName);
    if (!self)
        co_return;
    if (!added.ok) {
        Tools::showWarnToast(added.msg, {.context = this});
        end();
        co_return;
    }
    Tools::showLoading({.context = this});
    const BetchResult sent = co_await m_state->postTasks(added.value, map, interval);
    Tools::dismissLoading();
    if (!sent.ok) {
        co_await BatchSubmit::rollBack(added.value, sent.msg, sent.accepted, QPointer<QWidget>(self.data()));
        if (self)
            end();
        co_return;
    }
    if (!self)
        co_return;
    Tools::showOkToast(sent.msg.isEmpty() ? S::success() : sent.msg, {.context = this});
    end();
}

void BrowserBetchPagePostPage::redraw()
{
    // Each device is read once, however many of its pages are listed; rows whose page, tick or
    // folder did not change stay as drawn.
    QHash<qint64, std::optional<BrowserModel>> devices;
    QList<Row> rows;
    rows.reserve(m_state->pages().size());
    int ticked = 0;
    for (const FacebookPageModel &page : m_state->pages()) {
        auto device = devices.find(page.deviceId);
        if (device == devices.end())
            device = devices.insert(page.deviceId, Boxes::browsers().find(page.deviceId));
        const bool on = m_selected.contains(page.id);
        ticked += on ? 1 : 0;
        rows << rowOf(page, *device ? &**device : nullptr, on, m_pageFolders.value(page.id));
    }
    m_list->setRows(std::move(rows));
    m_badge->setText(QString::number(ticked));
    m_tagButton->setText(Tools::menuText(m_state->tagFilter()));
    m_selectAllBox->setChecked(m_selected.all());
}

void BrowserBetchPagePostPage::tap(const QModelIndex &index, const QPoint &pos)
{
    const Row *shown = m_list->recordAt(index);
    if (!shown)
        return;
    const Row row = *shown; // what the click does redraws the list
    switch (PagePostRowLayout::of(m_list->view()->visualRect(index), row).at(pos)) {
    case PagePostPart::Tick:
        setSelected(row.id, !row.ticked);
        break;
    case PagePostPart::PagePicture:
    case PagePostPart::PageId:
        openPage(row.pageId);
        break;
    case PagePostPart::ChooseFolder:
        chooseFolder(row.id);
        break;
    case PagePostPart::ClearFolder:
        clearFolder(row.id);
        break;
    case PagePostPart::None:
        break;
    }
}

void BrowserBetchPagePostPage::retranslate()
{
    m_title->setText((m_state->kind() ? m_state->kind()->name : QString()) + QStringLiteral(" - ") + S::genBetchTask());
    m_jobs->setText(S::betchTaskList());
    m_refresh->setText(S::settingFresh());
    m_submit->setText(S::submit());
    m_nameCaption->setText(S::betchTaskName());
    m_intervalCaption->setText(S::perDuring());
    m_panelTitle->setText(S::selPublicPage());
    m_selectAllCaption->setText(S::selAll());
    m_empty->setText(S::dataNoData());
    m_cancelButton->setText(S::cancel());
    redraw();
    m_list->redraw(); // the rows' texts and tips are drawn in the new language
}
