// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

// The one window of the application: frameless, hidden until the library shows it, hosting the
// library's view.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    QWidget *hostView() const { return m_hostView; }

Q_SIGNALS:
    void closeRequested();
    void focusChanged(bool focused);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *m_hostView = nullptr;
};
