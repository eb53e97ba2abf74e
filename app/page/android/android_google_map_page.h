// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStackedWidget>

namespace AndroidViews {
class TitleBar;
}

// The map-search job of one phone, inside a frame naming the phone with links to its task list and
// proxy screen. The frame follows the phone's record; without one it shows the placeholder. The job
// page is built once, so what the operator entered survives the record's changes.
class AndroidGoogleMapPage : public QStackedWidget
{
    Q_OBJECT
public:
    explicit AndroidGoogleMapPage(qint64 phoneId, QWidget *parent = nullptr);

private:
    void refresh();
    void build();
    qint64 m_id = 0;
    QWidget *m_placeholder = nullptr;
    QWidget *m_page = nullptr;
    AndroidViews::TitleBar *m_title = nullptr;
};
