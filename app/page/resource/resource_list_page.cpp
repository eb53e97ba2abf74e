// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "resource_list_page.h"

#include "api/file_api.h"
#include "api/file_ext.h"
#include "file_tag_menu.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/ask/file_manager.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/list_fetch.h"
#include "kit/list/list_warnings.h"
#include "kit/list/sys_table_style.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/tool_buttons.h"
#include "model/ftag_model.h"
#include "model/label_model.h"
#include "page/routes/navigation.h"
#include "resource_previews.h"
#include "upload_box.h"
#include "util/config/tools_paths.h"
#include "util/helpers/components_download.h"
#include "util/net/local_ip.h"
#include "util/net/media_address.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

QList<Column<FileModel>> resourceColumns(ResourcePreviews *previews)
{
    Column<FileModel> preview;
    preview.label = &S::preview;
    // A picture shows itself once read (an empty black box meanwhile); every other file, and a
    // picture that cannot be had, its name.
    preview.value = [previews](const FileModel &f) {
        return QVariant(ResourcePreviews::previewed(f) && !previews->failed(f) ? QString() : f.name);
    };
    preview.width = ColumnWidth::fixedAt(ResourcePreviews::Fit.width());
    preview.look = [previews](const FileModel &f, int role) -> QVariant {
        if (role == Qt::DecorationRole) {
            const QPixmap picture = previews->picture(f);
            return picture.isNull() ? QVariant() : QVariant(picture);
        }
        if (role == Qt::BackgroundRole)
            return Theme::ScreenGround;
        if (role == Qt::ForegroundRole)
            return Theme::OnDark;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role == Qt::ToolTipRole)
            return f.name;
        return {};
    };
    Column<FileModel> cloud;
    cloud.label = &S::cloud;
    cloud.value = [](const FileModel &f) { return QVariant(!f.local); };
    cloud.kind = CellKind::Icon;
    cloud.width = ColumnWidth::fixedAt(80);
    // The outlined cloud of a file kept on a computer, the green filled one of a file in the cloud:
    // the marks the document pickers show.
    cloud.look = [](const FileModel &f, int role) -> QVariant {
        if (role == Qt::DecorationRole)
            return ChipMarks::file(f, Theme::Subtle).icon;
        if (role == Qt::ToolTipRole)
            return ChipMarks::file(f, Theme::Subtle).tip;
        return {};
    };
    // The name takes the free width on one line, cut with an ellipsis; the whole name is its tip.
    Column<FileModel> name = Cols::longText(&S::name, &FileModel::name, 0);
    name.width = ColumnWidth::stretch();
    name.oneLine = true;
    // The last column shares the free width with the name instead of keeping 220: at the window's
    // least width the fixed columns and their gaps leave too little, and the table would scroll
    // sideways. Where the row is short the time takes two lines, date above the hour.
    Column<FileModel> created = Cols::time(&S::createAt, &FileModel::createAt, 220);
    created.width = ColumnWidth::stretch();
    return {
        Cols::id(&FileModel::id),
        preview,
        cloud,
        name,
        Cols::text(&S::type, &FileModel::ext, 100),
        Cols::text<FileModel>(
            &S::size, [](const FileModel &f) { return Tools::getPrintSize(f.size); }, 120),
        Cols::text<FileModel>(
            &S::cate, [](const FileModel &f) { return FileExt::getTagDesc(f); }, 120),
        created,
    };
}

} // namespace

ResourceListPage::ResourceListPage(QWidget *parent)
    : SubScreenStack(parent)
{
    setObjectName(QStringLiteral("ResourceListPage"));
    m_folderPicker = [](QWidget *p) { return Ask::folder(p); };
    m_showFile = [](const QString &path) { FileManager::showFile(path); };
    m_pause = [](std::chrono::milliseconds length) { return QCoro::sleepFor(length); };
    ListPage<FileModel>::Spec spec;
    spec.title = &S::resource;
    m_previews = new ResourcePreviews(this);
    spec.columns = resourceColumns(m_previews);
    spec.fetch = ListFetch::of(
        [this](ListFetch::Page p) {
            const QList<qint64> kinds{2}; // library files
            return FileApi::apiFileLocalList(kinds, m_storage, p.page, m_category);
        },
        this);
    spec.actions = {
        {&S::localComputer, Icons::Fa::Desktop, [this] { openLocalMachine(); }},
        {&S::filecate, Icons::Fa::Tags, [] { Navigation::push(QStringLiteral("/center/resource/ftag")); }},
        {&S::changeCategory, Icons::Fa::Tag, [this] { changeCategory(); }},
        {&S::resourceUpload, Icons::Fa::Upload, [this] { upload(); }},
        {&S::downloadFile, Icons::Fa::Download, [this] { download(); }},
        {&S::copyUrl, Icons::Fa::Copy, [] {}}, // press and long press, below
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(CacheAge::Refresh); }},
        {&S::delete_, Icons::Fa::Trash, [this] { removeTicked(); }},
    };
    m_list = new ListPage<FileModel>(std::move(spec), this);
    m_list->state().pageSize = int(FileApi::FilePageSize);
    m_list->pager()->setOnRefresh({});
    m_list->table()->setRowHeight(60);
    // Pictures are read as their rows are painted; each one that arrives paints the rows again.
    connect(m_previews, &ResourcePreviews::arrived, m_list->table()->view()->viewport(),
            [viewport = m_list->table()->view()->viewport()] { viewport->update(); });
    if (QToolButton *copy = m_list->actionButtons().value(5)) {
        auto *hold = new QTimer(copy);
        hold->setSingleShot(true);
        hold->setInterval(500);
        auto held = std::make_shared<bool>(false);
        connect(copy, &QToolButton::pressed, hold, [hold, held] {
            *held = false;
            hold->start();
        });
        connect(hold, &QTimer::timeout, this, [this, held] {
            *held = true;
            copyUrl(true);
        });
        connect(copy, &QToolButton::released, this, [this, hold, held] {
            hold->stop();
            if (!*held)
                copyUrl(false);
        });
    }
    ToolButtons::paintDanger(m_list->actionButtons().value(7));

    auto *filters = new QWidget(m_list);
    auto *row = BoxLayout::row(filters, {}, 0);
    m_storageButtons = new QButtonGroup(filters);
    const QList<QPair<MessageText, qint64>> segments = {{&S::all, -1}, {&S::cloud, 0}, {&S::local, 1}};
    for (const auto &[label, value] : segments) {
        auto *segment = new QToolButton(filters);
        segment->setObjectName(QStringLiteral("storage%1").arg(value + 1));
        segment->setCheckable(true);
        Tr::text(segment, label);
        // The group's ids are the storage values moved up by one: the id -1 would ask the group to
        // number the button itself.
        m_storageButtons->addButton(segment, int(value + 1));
        row->addWidget(segment);
    }
    connect(m_storageButtons, &QButtonGroup::idClicked, this, [this](int id) { setStorage(id - 1); });
    m_categoryButton = new QToolButton(m_list);
    m_categoryButton->setObjectName(QStringLiteral("categoryFilter"));
    m_categoryButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_categoryButton->setIcon(Icons::faIcon(Icons::Fa::Tag, 12, Theme::Icon));
    connect(m_categoryButton, &QToolButton::clicked, this, [this] { showCategoryMenu(); });
    // The filters stand on a line of their own under the tool bar (beside eight actions they would
    // squeeze the title away): the storage at the left, the category at the right.
    QHBoxLayout *filterBar = m_list->addFilterBar();
    filterBar->insertWidget(0, filters);
    filterBar->addWidget(m_categoryButton);
    redrawFilters();
    Tr::onSwitch(this, [this] { redrawFilters(); }); // "All" while no category is chosen
    Boxes::ftags().listen({}, this, [this] {
        redrawFilters();
        m_list->state().redraw();
    });

    addWidget(m_list);
    setReload([this] { load(CacheAge::OwnChange); });
    m_list->state().openLater();
}

ResourceListPage::~ResourceListPage() = default;

QString ResourceListPage::localLink(const QString &address, quint16 port, const FileModel &file)
{
    const auto segment = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    return QStringLiteral("http://%1:%2/vessa/files/%3/%4").arg(address).arg(port).arg(segment(file.md5), segment(file.name));
}

QString ResourceListPage::safeFileName(const QString &stored)
{
    if (stored.isEmpty() || stored == QLatin1String(".") || stored == QLatin1String("..")
        || stored.contains(QLatin1Char('/')) || stored.contains(QLatin1Char('\\')))
        return {};
    for (const QChar c : stored)
        if (c.category() == QChar::Other_Control)
            return {};
    return stored;
}

QCoro::Task<> ResourceListPage::load(int cacheAge)
{
    redrawFilters();
    co_await m_list->state().loadData(cacheAge);
}

void ResourceListPage::redrawFilters()
{
    if (QAbstractButton *segment = m_storageButtons->button(int(m_storage + 1)))
        segment->setChecked(true);
    m_categoryButton->setText(FileTagMenu::buttonText(m_category, S::all()));
}

void ResourceListPage::setStorage(qint64 storage)
{
    m_storage = storage;
    load();
}

void ResourceListPage::setCategory(qint64 tag)
{
    m_category = tag;
    load();
}

QCoro::Task<> ResourceListPage::showCategoryMenu()
{
    if (const std::optional<qint64> chosen = co_await FileTagMenu::ask(this, m_categoryButton, &S::selAll))
        setCategory(*chosen);
}

QCoro::Task<> ResourceListPage::changeCategory()
{
    const std::optional<QList<FileModel>> ticked = m_list->state().getMutItem(this);
    if (!ticked)
        co_return;
    const std::weak_ptr<int> alive = m_alive;
    PickerSpec<LabelModel> spec = PickerKinds::get().labels(PickerKinds::LabelKind::FileTag, true, Settings::userId());
    const std::optional<QList<LabelModel>> chosen = co_await pick(this, std::move(spec));
    // A dialog closed without Submit changes nothing; Submit with no tag ticked leaves the files
    // without a category.
    if (alive.expired() || !chosen)
        co_return;
    const qint64 tag = chosen->isEmpty() ? 0 : chosen->first().id;
    for (const FileModel &file : *ticked)
        co_await FileApi::apiFileTagChange(file.id, tag);
    if (!alive.expired())
        co_await load(CacheAge::OwnChange);
}

QCoro::Task<> ResourceListPage::copyUrl(bool forceLocal)
{
    const std::optional<FileModel> one = m_list->state().getOneItem(this);
    if (!one)
        co_return;
    const QPointer<ResourceListPage> self(this);
    if (one->local || forceLocal) {
        const QString address = co_await Tools::getLocalIp();
        if (!self)
            co_return;
        const QString host = address.isEmpty() ? QStringLiteral("127.0.0.1") : address;
        QGuiApplication::clipboard()->setText(localLink(host, Tools::lanOptions().robotPort, *one));
        Tools::showOkToast(S::success(), {.context = this});
        co_return;
    }
    const ApiValue<QString> url = co_await FileExt::downloadUrl(*one, 5);
    if (!self)
        co_return;
    if (!url.ok) {
        Tools::showWarnToast(url.msg, {.context = this});
        co_return;
    }
    QGuiApplication::clipboard()->setText(url.value);
    Tools::showOkToast(S::success(), {.context = this});
}

QCoro::Task<> ResourceListPage::download()
{
    const std::optional<FileModel> one = m_list->state().getOneItem(this);
    if (!one)
        co_return;
    const QPointer<ResourceListPage> self(this);
    if (one->local) {
        // The stored path was written by whichever computer added the file: it is only shown in
        // the file manager (its folder opened with the file selected), never opened itself.
        const QFileInfo saved(one->save);
        if (!one->save.isEmpty() && saved.isFile()) {
            if (m_showFile)
                m_showFile(saved.absoluteFilePath());
        } else {
            QGuiApplication::clipboard()->setText(one->save);
            Tools::showOkToast(S::localnofound(), {.context = this});
        }
        co_return;
    }
    const QString name = safeFileName(one->name);
    if (name.isEmpty()) {
        Tools::showFailToast(S::fail(), {.context = this});
        co_return;
    }
    const FolderPicker pickFolder = m_folderPicker;
    const QString folder = pickFolder ? co_await pickFolder(this) : QString();
    if (folder.isEmpty() || !self)
        co_return;
    const QString target = QDir(folder).filePath(name);
    if (QFileInfo::exists(target)) {
        const bool replace = co_await ConfirmDialog::ask(
            this, &S::notice, [target] { return target; }, &S::submit);
        if (!replace || !self)
            co_return;
    }
    const ApiValue<QString> url = co_await FileExt::downloadUrl(*one, 5);
    if (!self)
        co_return;
    if (!url.ok) {
        Tools::showFailToast(url.msg, {.context = this});
        co_return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    const Pause pause = m_pause;
    const QPointer<QWidget> overlay = Tools::showLoading({.context = this});
    const Components::DownloadResult got = co_await Components::download(*m_network, url.value, target);
    // "Success" once every announced byte arrived (it takes the overlay's place); the overlay stays
    // 3 s after the transfer ended otherwise, and a transfer that failed or was cut short says so
    // when it goes.
    const bool complete = got.ok && got.length.has_value();
    if (complete && self)
        Tools::showOkToast(S::success(), {.context = this});
    if (pause)
        co_await pause(DownloadLinger);
    Tools::dismissLoading(overlay);
    if (!got.ok && self)
        Tools::showFailToast(got.error.isEmpty() ? S::fail() : got.error, {.context = this});
}

QCoro::Task<> ResourceListPage::removeTicked()
{
    const std::optional<QList<FileModel>> ticked = m_list->state().getMutItem(this);
    if (!ticked)
        co_return;
    const QList<qint64> ids = ListRows::ids(*ticked);
    const std::weak_ptr<int> alive = m_alive;
    // The files go from the cloud for good: the operator is asked first.
    if (!co_await ListWarnings::confirmDeleteTicked(this) || alive.expired())
        co_return;
    const auto call = [ids] { return FileApi::apiFileDel(ids); };
    const bool done = co_await CallToast::run(this, call);
    if (!done || alive.expired())
        co_return;
    m_list->state().removeShown([&ids](const FileModel &f) { return ids.contains(f.id); });
}

QCoro::Task<> ResourceListPage::openLocalMachine()
{
    const QString address = co_await Tools::getLocalIp();
    if (address.isEmpty())
        co_return;
    Tools::launchWebURL(QStringLiteral("http://%1:%2/vessa/").arg(address).arg(Tools::lanOptions().robotPort));
}

void ResourceListPage::upload()
{
    push(new ResourceUploadPage(false), [this] { load(CacheAge::OwnChange); });
}
