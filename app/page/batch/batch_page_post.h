// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_media_scan.h"
#include "batch_page_post_rules.h"
#include "kit/list/card_list.h"
#include "kit/list/tick_set.h"
#include "model/facebook_asset_model.h"
#include "model/task_model.h"
#include "util/tbetch/betch_records.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class BatchPagePostState;
class PagePostRowDelegate;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

// The widget-free rules of the public-page post screen.
// The batch screen of Facebook public-page posts from local media folders: the company's public
// pages held by devices hosted here, a folder chosen per page (kept in the settings box), the job
// name and the gap between two posts of a page. Submit scans the ticked pages' folders off the
// window's thread, registers every media file in the resource library and makes one queue task
// per page and file. The pages are painted rows of a list view (no widget per row).
class BrowserBetchPagePostPage : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserBetchPagePostPage(QString command, QWidget *parent = nullptr);
    ~BrowserBetchPagePostPage() override;

    const QString &command() const { return m_command; }
    bool kindLoaded() const;
    bool pagesLoaded() const;
    const QList<FacebookPageModel> &pages() const;
    const QStringList &pageTags() const;
    const QString &tagFilter() const;
    const QHash<qint64, QString> &pageFolders() const { return m_pageFolders; }
    bool isSelected(qint64 recordId) const { return m_selected.contains(recordId); }
    bool scanning() const { return m_cancel != nullptr; }
    bool submitting() const { return m_submitting; }
    // The painted list of the pages.
    CardList<Batch::PagePost::Row> *pageList() const { return m_list; }

    // The system folder picker; tests put their own.
    using FolderPicker = std::function<QCoro::Task<QString>(QWidget *)>;
    void setFolderPicker(FolderPicker picker) { m_folderPicker = std::move(picker); }

    void setSelected(qint64 recordId, bool on);
    void setSelectAll(bool on);
    QCoro::Task<> chooseFolder(qint64 recordId);
    void clearFolder(qint64 recordId);
    void chooseTag(const QString &tag); // empty: every tag
    void openPage(const QString &pageId);
    QCoro::Task<> loadPages(qint64 cacheAge);
    QCoro::Task<> submit();
    void cancelScan();

Q_SIGNALS:
    void pagesChanged();
    void submitEnded();

private:
    QCoro::Task<> showTagMenu();
    QCoro::Task<> loadKind();
    void redraw();
    void tap(const QModelIndex &index, const QPoint &pos);
    void retranslate();
    void showScan(bool on);

    QString m_command;
    BatchPagePostState *m_state = nullptr;
    QHash<qint64, QString> m_pageFolders;
    TickSet<qint64> m_selected;
    bool m_submitting = false;
    MediaScan::Cancel m_cancel;
    FolderPicker m_folderPicker;

    QLabel *m_title = nullptr;
    QToolButton *m_jobs = nullptr;
    QToolButton *m_refresh = nullptr;
    QToolButton *m_submit = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLabel *m_intervalCaption = nullptr;
    QLineEdit *m_jobName = nullptr;
    QLineEdit *m_interval = nullptr;
    QLabel *m_panelTitle = nullptr;
    QLabel *m_badge = nullptr;
    QToolButton *m_tagButton = nullptr;
    QLabel *m_selectAllCaption = nullptr;
    QCheckBox *m_selectAllBox = nullptr;
    CardList<Batch::PagePost::Row> *m_list = nullptr;
    QLabel *m_empty = nullptr;
    QWidget *m_overlay = nullptr;
    QLabel *m_progress = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
