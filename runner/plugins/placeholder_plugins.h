// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <plugins.h>

// The update checker keeps its feed and interval; checking itself arrives with the update flow.
class FeedAutoUpdater : public Mv::Platform::AutoUpdater
{
    Q_OBJECT
public:
    using AutoUpdater::AutoUpdater;
    void setFeedUrl(const QUrl &feed) override { m_feed = feed; }
    QUrl feedUrl() const override { return m_feed; }
    void setScheduledCheckInterval(int seconds) override { m_interval = seconds; }
    int scheduledCheckInterval() const override { return m_interval; }
    void checkForUpdates() override;

private:
    QUrl m_feed;
    int m_interval = 0;
};

class DialogFilePicker : public Mv::Platform::FilePicker
{
    Q_OBJECT
public:
    using FilePicker::FilePicker;
    QStringList pickFiles(const QString &title, const QStringList &patterns, bool multiple) override;
    QString pickFolder(const QString &title) override;
    QString pickSaveFile(const QString &title, const QString &suggestedName) override;
};

// Kinds that are registered only: nothing in the application uses them on this platform.
class RegisteredDropTarget : public Mv::Platform::DropTarget
{
    Q_OBJECT
public:
    using DropTarget::DropTarget;
};

class RegisteredLocalAuth : public Mv::Platform::LocalAuth
{
    Q_OBJECT
public:
    using LocalAuth::LocalAuth;
    bool isAvailable() const override { return false; }
};

// Web pages are shown by the library's own web views; this kind only marks the platform's support.
class EmbeddedWebView : public Mv::Platform::WebView
{
    Q_OBJECT
public:
    using WebView::WebView;
};

class InProcessSqliteAccess : public Mv::Platform::SqliteAccess
{
    Q_OBJECT
public:
    using SqliteAccess::SqliteAccess;
};
