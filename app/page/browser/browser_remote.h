// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_cmd_model.h"
#include "model/browser_model.h"
#include "model/fbrowser_model.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QTimer>
#include <QWidget>

#include <optional>

class QImage;
class QLabel;
class QStackedLayout;

// The picture element of the live view: it reports pointer and scroll positions relative to its
// own size.
class RemotePicture : public QWidget
{
    Q_OBJECT
public:
    explicit RemotePicture(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    // Where the picture is drawn inside the element (aspect kept).
    QRect pictureRect() const;

Q_SIGNALS:
    void pointer(int cmd, double x, double y);
    void scrolled(double height, double deltaY);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void send(int cmd, const QPointF &pos);
    QPixmap m_picture;
};

// The live view of a headless browser device hosted here: a screenshot refreshed from its helper
// and the operator's pointer and scroll forwarded as commands 94, 95 and 96. Otherwise a notice.
class BrowserRemote : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TickMs = 150;

    explicit BrowserRemote(qint64 deviceId, QWidget *parent = nullptr);

    // One tick of the refresh timer (ticks count from 1).
    void tick();
    QCoro::Task<> freshScreen();
    // Reads the record and the profile again and shows the picture or the notice.
    void rebuild();

    // The pointer command's data: {"x":..,"y":..} clamped into 0..1, written as real numbers.
    static QString pointerData(double x, double y);
    static QString scrollData(double height, double deltaY);
    // The screenshot interval in ticks: the setting's magnitude, at least 1.
    static qint64 interval();
    // A screenshot's picture from its base64 text (null when it is none); any thread.
    static QImage decode(const QByteArray &base64);

    RemotePicture *picture() const { return m_picture; }
    QLabel *notice() const { return m_notice; }
    // The sign above the notice; hidden for a device of another computer.
    QLabel *noticeIcon() const { return m_noticeIcon; }
    // The spinner that turns while a live device has sent no picture yet.
    QWidget *loading() const { return m_loading; }
    bool pictureShown() const;
    qint64 ticks() const { return m_ticks; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool live() const;
    void command(int cmd, QString data);

    qint64 m_id;
    std::optional<BrowserModel> m_record;
    std::optional<FBrowserModel> m_profile;
    QByteArray m_lastDigest; // of the last accepted screenshot's text
    quint64 m_arrivals = 0;  // screenshots come so far
    quint64 m_shownArrival = 0; // the place of the one shown among them
    QTimer m_timer;
    qint64 m_ticks = 0;
    QStackedLayout *m_stack;
    RemotePicture *m_picture;
    QWidget *m_noticeBox;
    QLabel *m_noticeIcon;
    QLabel *m_notice;
    QWidget *m_loading;
};
