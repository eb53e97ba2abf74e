// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QWidget>

#include <memory>

class QLineEdit;
class BoxRowsModel;
class QListView;
class QPushButton;
class QToolButton;

// The known boxes: typed in by hand, found on the local network, checked for an answer.
class AndroidMytServer : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidMytServer(QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QPushButton *submitButton() const { return m_submit; }
    QListView *list() const { return m_list; }
    const QHash<QString, bool> &online() const { return *m_online; }

    QCoro::Task<> checkOnline();
    QCoro::Task<> autoFind();
    void submit();
    void redraw();

private:
    QLineEdit *m_field;
    QPushButton *m_submit;
    QListView *m_list;
    BoxRowsModel *m_rows;
    std::shared_ptr<QHash<QString, bool>> m_online = std::make_shared<QHash<QString, bool>>();
};
