// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/file_model.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

class QButtonGroup;
class ResourcePreviews;
class QNetworkAccessManager;
class QToolButton;

// The company's resource library, 50 files a page, by storage (-1 all, 0 cloud, 1 local) and
// category (-1 all): this computer's file server, category management and change, upload,
// download, copying a link (a long press gives the local link) and delete.
class ResourceListPage : public SubScreenStack
{
    Q_OBJECT
public:
    // The folder chooser of a download, replaceable by tests.
    using FolderPicker = std::function<QCoro::Task<QString>(QWidget *)>;
    // What shows a local file where it lies (its folder, the file selected), replaceable by tests.
    using FileShower = std::function<void(const QString &path)>;
    // The wait that keeps a download's overlay up once the transfer ended (DownloadLinger),
    // replaceable by tests.
    using Pause = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    static constexpr std::chrono::milliseconds DownloadLinger{3000};

    explicit ResourceListPage(QWidget *parent = nullptr);
    ~ResourceListPage() override;

    ListPage<FileModel> *list() const { return m_list; }
    ResourcePreviews *previews() const { return m_previews; }
    qint64 storage() const { return m_storage; }
    qint64 category() const { return m_category; }
    void setFolderPicker(FolderPicker picker) { m_folderPicker = std::move(picker); }
    void setFileShower(FileShower shower) { m_showFile = std::move(shower); }
    void setPause(Pause pause) { m_pause = std::move(pause); }

    QCoro::Task<> load(int cacheAge = CacheAge::PageChange);
    void setStorage(qint64 storage);
    void setCategory(qint64 tag);
    QCoro::Task<> changeCategory();
    QCoro::Task<> copyUrl(bool forceLocal);
    QCoro::Task<> download();
    QCoro::Task<> removeTicked();
    QCoro::Task<> openLocalMachine();
    void upload();

    // The link of a file on this computer's file server, each path segment percent-encoded.
    static QString localLink(const QString &address, quint16 port, const FileModel &file);
    // The name a download is saved under: the base name of the stored name, or empty when it is no
    // plain file name (separators, "..", control characters).
    static QString safeFileName(const QString &stored);

private:
    QCoro::Task<> showCategoryMenu();
    void redrawFilters();

    qint64 m_storage = -1;
    qint64 m_category = -1;
    ListPage<FileModel> *m_list = nullptr;
    ResourcePreviews *m_previews = nullptr;
    QButtonGroup *m_storageButtons = nullptr;
    QToolButton *m_categoryButton = nullptr;
    FolderPicker m_folderPicker;
    FileShower m_showFile;
    Pause m_pause;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
