// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_dir_state.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QListWidget;

// The file manager of one phone: a breadcrumb over the entries of the current folder, with
// download, install, delete and upload.
class AndroidDirPage : public QWidget
{
    Q_OBJECT
public:
    // Asks where to save a download (suggested name) or which file to upload; "" for none.
    using AskPath = std::function<QCoro::Task<QString>(QWidget *parent, const QString &suggested)>;

    explicit AndroidDirPage(qint64 phoneId, QWidget *parent = nullptr);

    AndroidDirState *state() const { return m_state; }
    QListWidget *entries() const { return m_entries; }
    QWidget *breadcrumb() const { return m_crumbs; }
    void setAskSave(AskPath ask) { m_askSave = std::move(ask); }
    void setAskOpen(AskPath ask) { m_askOpen = std::move(ask); }

    QCoro::Task<> download(AndroidDirEntry entry);
    QCoro::Task<> upload();
    QCoro::Task<> remove(AndroidDirEntry entry);
    QCoro::Task<> install(AndroidDirEntry entry);

private:
    void rebuild();
    QWidget *row(const AndroidDirEntry &entry);

    AndroidDirState *m_state;
    QWidget *m_crumbs = nullptr;
    QHBoxLayout *m_crumbRow = nullptr;
    QListWidget *m_entries = nullptr;
    AskPath m_askSave;
    AskPath m_askOpen;
};
