// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStackedWidget>

// The map-search job of one phone, inside a frame naming the phone with links to its task list and
// proxy screen. It follows the phone's record; without one it shows the placeholder.
class AndroidGoogleMapPage : public QStackedWidget
{
    Q_OBJECT
public:
    explicit AndroidGoogleMapPage(qint64 phoneId, QWidget *parent = nullptr);

private:
    void refresh();
    qint64 m_id = 0;
    QWidget *m_placeholder = nullptr;
    QWidget *m_page = nullptr;
};
