// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The round avatar of a contact, group or device account, from its address in the user's file
// store. The picture is fetched into the download cache shortly after the view is made when no
// copy is there; until then (or without an address) a person or group mark shows. A small mark
// (a platform, a contact flag) may sit in the lower right corner.
class WsAvatar : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        int width = 52;
        bool group = false;
        char32_t badge = 0; // none
        QColor badgeColor{};
        QString badgeTip{};
    };
    WsAvatar(const QString &address, const Options &options, QWidget *parent = nullptr);

    const QString &address() const { return m_address; }
    const QString &path() const { return m_path; }
    QLabel *badge() const { return m_badge; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadFile();
    void setPath(const QString &path);

    QString m_address;
    Options m_options;
    QString m_path;
    QPixmap m_picture;
    QLabel *m_badge = nullptr;
};
