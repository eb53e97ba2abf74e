// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_setting_state.h"

#include <QWidget>

class PickerField;
class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SecretField;

// The settings form of one browser device.
class BrowserSetting : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserSetting(qint64 deviceId, QWidget *parent = nullptr);

    BrowserSettingState &state() { return m_state; }
    // The controls into the state, and the state into the controls (the start-page rule applied).
    void readControls();
    void rebuild();
    // Save, then the device again from the back-end.
    QCoro::Task<> save();
    // The proxy and label fields show the state's choice anew (after the look-ups).
    void showPickerFields();

    QLabel *title = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *website = nullptr;
    // The web-address sign at the website's end; Facebook's start page goes without it.
    QAction *webSign = nullptr;
    QLineEdit *lang = nullptr;
    QToolButton *target = nullptr;
    PickerField *proxy = nullptr;
    PickerField *preProxy = nullptr;
    PickerField *label = nullptr;
    QToolButton *langMode = nullptr;
    QComboBox *timezone = nullptr;
    QCheckBox *blockSource = nullptr;
    QCheckBox *window = nullptr;
    QCheckBox *fixView = nullptr;
    SecretField *login = nullptr;
    SecretField *cookie = nullptr;
    QPushButton *saveButton = nullptr;

private:
    BrowserSettingState m_state;
    QFormLayout *m_fields = nullptr;
};
