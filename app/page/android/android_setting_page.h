// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_setting_state.h"
#include "model/myt_sim_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class PickerField;
class QToolButton;
class QVBoxLayout;

// The settings of one phone: name, kind, managing computer, box address, seat and label.
class AndroidSettingPage : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidSettingPage(qint64 phoneId, QWidget *parent = nullptr);

    AndroidSettingState &state() { return m_work->state(); }
    AndroidSettingWork *work() const { return m_work; }
    QLineEdit *nameField() const { return m_name; }
    QLineEdit *addressField() const { return m_address; }
    QLineEdit *seatField() const { return m_seat; }
    QListWidget *containers() const { return m_containers; }
    // Null for a phone unknown at opening; hidden once the phone's record is gone.
    QWidget *body() const { return m_body; }

    PickerField *labelField() const { return m_label; }

    QCoro::Task<> submit();
    QCoro::Task<> scan(bool fromField);
    // The phone's label, looked up among the company's labels (its name is what the field shows).
    QCoro::Task<> lookUpLabel();

private:
    void rebuild();
    QCoro::Task<> chooseManager();

    qint64 m_id = 0;
    bool m_known = false;
    AndroidSettingWork *m_work = nullptr;
    QWidget *m_body = nullptr;
    QPushButton *m_phoneKind = nullptr;
    QPushButton *m_boxKind = nullptr;
    PickerField *m_label = nullptr;
    QLineEdit *m_name = nullptr;
    QWidget *m_boxSection = nullptr;
    QWidget *m_scanCard = nullptr;
    QToolButton *m_manager = nullptr;
    QLineEdit *m_address = nullptr;
    QLineEdit *m_seat = nullptr;
    QWidget *m_history = nullptr;
    QLineEdit *m_filter = nullptr;
    QListWidget *m_containers = nullptr;
};
