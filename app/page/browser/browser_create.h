// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_create_state.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class PickerField;
class QToolButton;
class QVBoxLayout;
class SecretField;

// One creation form (single, batch from names, batch from 2FA lines) bound to its inputs.
class BrowserCreateFormView : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserCreateFormView(BrowserCreateForm::Kind kind, QWidget *parent = nullptr);

    BrowserCreateForm &form() { return m_form; }
    BrowserCreateForm::Kind kind() const { return m_form.kind; }
    // The inputs as the controls show them, and back.
    void readControls();
    void showForm();
    // "Create now": the host name, then the creation; toasts its outcome.
    QCoro::Task<> createNow();

    QLineEdit *name = nullptr;
    QLineEdit *website = nullptr;
    QLineEdit *lang = nullptr;
    QPlainTextEdit *names = nullptr;
    QPlainTextEdit *cookie = nullptr;
    SecretField *accounts = nullptr; // 2FA lines: masked until revealed
    QComboBox *timezone = nullptr;
    QToolButton *target = nullptr;
    PickerField *proxy = nullptr;
    PickerField *preProxy = nullptr;
    PickerField *label = nullptr;
    QToolButton *langMode = nullptr;
    QCheckBox *blockSource = nullptr;
    QCheckBox *window = nullptr;
    QCheckBox *fixView = nullptr;
    QPushButton *create = nullptr;

private:
    BrowserCreateForm m_form;
};

// The creation screen: a switch between the three forms above a fixed note.
class BrowserCreate : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserCreate(QWidget *parent = nullptr);

    // "single", "mut" or "2fa"; anything else shows "single".
    void choose(const QString &key);
    BrowserCreateFormView *current() const { return m_current; }
    const QList<QPushButton *> &segments() const { return m_segments; }

private:
    QVBoxLayout *m_body;
    BrowserCreateFormView *m_current = nullptr;
    QList<QPushButton *> m_segments;
};
