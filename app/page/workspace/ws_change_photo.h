// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "info_panel.h"

#include <QCoro/QCoroTask>

class PendingTask;
class PendingView;
class QButtonGroup;
class QLabel;
class QStackedWidget;

// The profile-photo page of an account: a picture uploaded from this computer (png, gif, jpeg or
// jpg, at most 10 MB) or chosen from the resource library is sent to the device (command 228).
// While a `WS_PROFILE_PHOTO` task waits on the device the page offers to cancel it instead.
class WsChangePhoto : public InfoPanel
{
    Q_OBJECT
public:
    WsChangePhoto(qint64 device, const QString &number, QWidget *parent = nullptr);

    QString chosen() const { return m_chosen; }
    void choose(const QString &address);
    QPushButton *submitButton() const { return m_submit; }
    QPushButton *selectButton() const { return m_select; }
    QPushButton *localSource() const { return m_local; }
    QPushButton *resourceSource() const { return m_resource; }
    bool pendingShown() const;
    PendingTask *pending() const { return m_pending; }
    QCoro::Task<> submit();

private:
    void refresh();
    // The chosen source's way to a picture: upload from this computer, or the library's picker.
    QCoro::Task<> selectFile();
    QCoro::Task<> uploadLocal();
    QCoro::Task<> selectResource();
    QCoro::Task<> syncAvatar();

    qint64 m_device;
    QString m_number;
    QString m_chosen;
    PendingTask *m_pending;
    QPushButton *m_sync;
    QPushButton *m_submit;
    QStackedWidget *m_stack;
    PendingView *m_pendingView;
    QLabel *m_picture;
    QButtonGroup *m_source;
    QPushButton *m_local;
    QPushButton *m_resource;
    QPushButton *m_select;
};
