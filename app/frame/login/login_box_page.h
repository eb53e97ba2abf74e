// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class FeatureCarousel;
class LoginFormPage;
class QLabel;
class QProgressBar;
class QStackedWidget;

// The login screen: on the left the component update's progress, this computer's device-manager
// state or the feature slides; on the right the sign-in form.
class LoginBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit LoginBoxPage(QWidget *parent = nullptr);

    enum class Panel {
        Update,
        Manager,
        Carousel
    };
    Panel panel() const;
    LoginFormPage *form() const { return m_form; }

    void updateDeviceId();

private:
    void showPanel();
    QWidget *buildUpdatePanel();
    QWidget *buildManagerPanel();

    QString m_deviceId;
    QStackedWidget *m_left;
    QWidget *m_update;
    QProgressBar *m_progress;
    QLabel *m_updateTitle;
    QLabel *m_target;
    QLabel *m_error;
    QWidget *m_manager;
    QLabel *m_host;
    QLabel *m_running;
    QLabel *m_runningDesc;
    FeatureCarousel *m_carousel;
    LoginFormPage *m_form;
};
