// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "box_create_state.h"

#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

// Creates containers on a box from one of that box's images, one per entered name.
class AndroidMytCreate : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidMytCreate(QWidget *parent = nullptr);

    BoxCreateState &state() { return m_state; }
    QComboBox *boxPicker() const { return m_box; }
    QComboBox *positionPicker() const { return m_position; }
    QComboBox *imagePicker() const { return m_image; }
    QPlainTextEdit *names() const { return m_names; }
    QPushButton *submitButton() const { return m_submit; }

    QCoro::Task<> initImages();
    QCoro::Task<> submit();

private:
    QCoro::Task<> chooseBox(QString box);
    void fillImages();

    BoxCreateState m_state;
    QComboBox *m_box;
    QComboBox *m_position;
    QComboBox *m_image;
    QPlainTextEdit *m_names;
    QPushButton *m_submit;
};
