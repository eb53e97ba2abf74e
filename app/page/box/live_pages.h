// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/android_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

class EmptyState;
class LivePreview;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

// The live branch's frame: the rooms on the left, the open room on the right.
class LiveBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit LiveBoxPage(QWidget *content, QWidget *parent = nullptr);
    QListWidget *rooms() const { return m_rooms; }
    void redraw();

private:
    QCoro::Task<> addRoom();
    QListWidget *m_rooms;
};

// One room: its push server and code, the phones whose cameras can play it, and its preview.
class LiveRoomPage : public QWidget
{
    Q_OBJECT
public:
    explicit LiveRoomPage(const QString &room, QWidget *parent = nullptr);

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QList<AndroidModel> &phones() { return m_phones; }
    QList<bool> &marks() { return m_marks; }
    QLabel *serverLabel() const { return m_server; }
    QPushButton *pushButton() const { return m_push; }
    QListWidget *phoneList() const { return m_list; }
    // Shown in place of the phone list while no phone can play the room.
    EmptyState *noPhones() const { return m_noPhones; }
    LivePreview *getPriview() const { return m_preview; }

    void refreshDevice();
    QCoro::Task<> push();
    void remove();

private:
    void redraw();

    QString m_room;
    QString m_kind = QStringLiteral("webrtc");
    QList<AndroidModel> m_phones;
    QList<bool> m_marks;
    QLabel *m_server;
    LivePreview *m_preview = nullptr;
    QCheckBox *m_all;
    QListWidget *m_list;
    QStackedWidget *m_phoneStack;
    EmptyState *m_noPhones;
    QPushButton *m_push;
};
