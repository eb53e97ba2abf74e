// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_feature_cards.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QListWidget;

// The right column of a dashboard: the platform switch over the cards of the chosen platform.
class AndroidFeaturePane : public QWidget
{
    Q_OBJECT
public:
    // openBatch shows a batch-job screen over the dashboard.
    AndroidFeaturePane(qint64 phoneId, std::function<void(const AndroidFeatureCard &)> openBatch,
                       QWidget *parent = nullptr);

    QListWidget *cards() const { return m_cards; }
    QButtonGroup *platforms() const { return m_platforms; }
    void run(const AndroidFeatureCard &card);

private:
    void rebuild();

    qint64 m_phone = 0;
    std::function<void(const AndroidFeatureCard &)> m_openBatch;
    QButtonGroup *m_platforms = nullptr;
    QListWidget *m_cards = nullptr;
};
