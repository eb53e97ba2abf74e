// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "media_ask.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The media of a message, loaded into the download cache on demand; a file the back-end lacks is
// asked of the device that holds it (media_ask.h).

// An image, sticker or video preview; loads as soon as it is shown. A copy that cannot be decoded
// is fetched again once. A click opens the local file.
class ImageView : public QWidget
{
    Q_OBJECT
public:
    ImageView(const ChatMedia::Source &source, int width, QWidget *parent = nullptr);
    QString localFile() const { return m_path; }

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void load();

    ChatMedia::Source m_source;
    int m_width;
    QString m_path;
    bool m_loading = false;
    bool m_fetchedAgain = false; // an undecodable copy is fetched again only once
    QLabel *m_picture;
};

// A document: its name and a button that downloads and opens it. A document of a kind that runs as
// a program asks first; refused, its folder is shown instead.
class FileView : public QWidget
{
    Q_OBJECT
public:
    FileView(const ChatMedia::Source &source, const QString &fileName, QWidget *parent = nullptr);
    QPushButton *openButton() const { return m_open; }

private:
    void open();

    ChatMedia::Source m_source;
    QString m_fileName;
    QPushButton *m_open;
    bool m_busy = false;
};

// A voice or audio message: a play button that downloads the file and plays it.
class AudioView : public QWidget
{
    Q_OBJECT
public:
    AudioView(const ChatMedia::Source &source, QWidget *parent = nullptr);
    QPushButton *playButton() const { return m_play; }

private:
    void play();

    ChatMedia::Source m_source;
    QPushButton *m_play;
    QObject *m_player = nullptr;
    bool m_busy = false;
};
