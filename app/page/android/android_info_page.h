// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_dashboard_rules.h"

#include <QStackedWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QHBoxLayout;
class QToolButton;
class AndroidFeaturePane;
class AndroidInfoState;
namespace AndroidViews {
class Badge;
class Chip;
class TitleBar;
} // namespace AndroidViews

// One phone's dashboard: its state, its actions and sub-screens, the remote screen and the feature
// cards. It follows the phone's record in box `android` and its waiting count; without a record it
// shows the placeholder.
class AndroidInfoPage : public QStackedWidget
{
    Q_OBJECT
public:
    explicit AndroidInfoPage(qint64 phoneId, QWidget *parent = nullptr);

    qint64 phoneId() const { return m_id; }
    const AndroidDashboardView &view() const { return m_view; }
    AndroidInfoState *state() const { return m_state; }
    AndroidFeaturePane *features() const { return m_features; }

    QCoro::Task<> initProxy();
    QCoro::Task<> toggleTaskRun(bool on);
    QCoro::Task<> startOrStop();
    QCoro::Task<> goReconnect();
    QCoro::Task<> refreshRecord();
    QCoro::Task<> deletePhone();
    QCoro::Task<> chooseCamera();
    QCoro::Task<> updateCamera(QString source);
    // The per-app proxy screen over the dashboard; once it closes, the phone's proxy is looked up again.
    QCoro::Task<> openProxy();
    QToolButton *proxyAction() const { return m_proxyAction; }
    QLabel *proxyText() const { return m_proxyText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void refresh();
    QWidget *header();
    QWidget *body();

    qint64 m_id = 0;
    AndroidDashboardView m_view;
    AndroidInfoState *m_state = nullptr;
    QWidget *m_placeholder = nullptr;
    QWidget *m_page = nullptr;
    AndroidViews::TitleBar *m_title = nullptr;
    QToolButton *m_camera = nullptr;
    QToolButton *m_proxyAction = nullptr;
    AndroidViews::Badge *m_badge = nullptr;
    QLabel *m_name = nullptr;
    QHBoxLayout *m_labelSlot = nullptr;
    AndroidViews::Chip *m_delay = nullptr;
    QLabel *m_proxyText = nullptr;
    QToolButton *m_manager = nullptr;
    QToolButton *m_wifi = nullptr;
    QToolButton *m_waiting = nullptr;
    QLabel *m_ids = nullptr;
    QLabel *m_uuid = nullptr;
    QLabel *m_mip = nullptr;
    QCheckBox *m_taskRun = nullptr;
    QToolButton *m_startStop = nullptr;
    AndroidFeaturePane *m_features = nullptr;
};

// The introduction of the phone branch, shown while no phone is chosen.
QWidget *newAndroidInfoIntro(QWidget *parent = nullptr);
