// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "account_edit_page.h"

#include <QCoro/QCoroTask>

class QButtonGroup;
class QHBoxLayout;
class WsAvatar;

// The profile-photo page of an account: a picture uploaded from this computer (png, gif, jpeg or
// jpg, at most 10 MB) or chosen from the resource library is sent to the device (command 228).
// While a `WS_PROFILE_PHOTO` task waits on the device the page offers to cancel it instead. The
// preview shows the chosen picture, else the account's current one; Refresh fetches that anew.
class WsChangePhoto : public AccountEditPage
{
    Q_OBJECT
public:
    WsChangePhoto(qint64 device, const QString &number, QWidget *parent = nullptr);

    QString chosen() const { return m_chosen; }
    void choose(const QString &address);
    QPushButton *selectButton() const { return m_select; }
    QPushButton *localSource() const { return m_local; }
    QPushButton *resourceSource() const { return m_resource; }
    QPushButton *refreshButton() const { return m_refresh; }
    // The picture shown: the chosen one, else the account's current one.
    WsAvatar *preview() const { return m_preview; }
    static constexpr int PreviewWidth = 200;
    QCoro::Task<> submit() override;

private:
    void refresh() override;
    void showSelectText();
    // The chosen source's way to a picture: upload from this computer, or the library's picker.
    QCoro::Task<> selectFile();
    QCoro::Task<> uploadLocal();
    QCoro::Task<> selectResource();
    QCoro::Task<> syncAvatar();

    QString m_chosen;
    QPushButton *m_sync;
    QPushButton *m_refresh;
    QHBoxLayout *m_previewRow;
    WsAvatar *m_preview = nullptr;
    QButtonGroup *m_source;
    QPushButton *m_local;
    QPushButton *m_resource;
    QPushButton *m_select;
};
