// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"
#include "media_ask.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;
class MediaPlayback;
class QPushButton;
class QVBoxLayout;
class QTimer;
class Spinner;

// The media of a message, kept in the download cache and fetched on demand; a file the back-end
// lacks is asked of the device that holds it (media_ask.h). Without a local copy each view shows a
// rounded box with a download button, or a turning mark while the file comes; a failed download
// shows the button again. Every view of the same folder and key shares the one cached copy.

// The box a media view shows without its file.
class MediaPlaceholder : public QWidget
{
    Q_OBJECT
public:
    MediaPlaceholder(QSize size, QWidget *parent = nullptr);
    QPushButton *downloadButton() const { return m_download; }
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_size;
    bool m_loading = false;
    QPushButton *m_download;
    Spinner *m_spinner;
};

// An image, a sticker or a video's still picture with a play mark, at most `width` wide with
// rounded corners. The download starts when the view is made without a local copy. A click opens
// the file (the video itself) with the system; a long press logs its path. A copy that cannot be
// decoded is fetched again (once per view) while the turning mark shows.
class ImageView : public QWidget
{
    Q_OBJECT
public:
    // savedPath: a local copy the caller already knows; it is shown and never downloaded.
    ImageView(const ChatMedia::Source &source, int width, QWidget *parent = nullptr, const QString &savedPath = {});

    static constexpr QSize PlaceholderSize{200, 300};
    static constexpr int PlayMark = 50;
    static constexpr int PressMs = 600; // a press this long is a long press

    // The local copy shown; empty while there is none.
    QString localFile() const { return m_path; }
    // The widest the picture is shown.
    int pictureWidth() const { return m_width; }
    bool downloading() const { return m_downloading; }
    MediaPlaceholder *placeholder() const { return m_placeholder; }
    QLabel *picture() const { return m_picture; }
    // Whether the path names a video, shown by its still picture "<path>.png" (for a video fetched
    // by address also "<name without .mp4>.png"); without one a plain tile carries the play mark.
    static bool isVideo(const QString &path);
    static QString stillOf(const QString &video);
    // Opens a local picture (a video: the video) with the system, as a click on the view does; a
    // path naming a program is not run.
    static void openFile(const QString &path);
    static constexpr QSize VideoTile{180, 120};
    static inline const QColor VideoTileColour = Theme::VideoTile;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString localPath() const;
    void redraw();
    void startDownload();
    void fetchAgain();
    void open();

    ChatMedia::Source m_source;
    int m_width;
    QString m_savedPath;
    QString m_path;
    bool m_downloading = false;
    bool m_fetchedAgain = false; // an undecodable copy is fetched again only once
    bool m_longPress = false;
    QVBoxLayout *m_stack;
    MediaPlaceholder *m_placeholder;
    QLabel *m_picture;
    QTimer *m_press;
};

// What a document and a voice note share: without the file the download box; with it a row of a
// mark and a name, and a click on the row acts on the file.
class MediaCardView : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize PlaceholderSize{200, 100};

    QString localFile() const { return m_path; }
    bool downloading() const { return m_downloading; }
    MediaPlaceholder *placeholder() const { return m_placeholder; }
    // The row shown with the file; a click on it acts on the file.
    QWidget *content() const { return m_content; }
    QLabel *nameLabel() const { return m_name; }

protected:
    MediaCardView(const ChatMedia::Source &source, ChatMedia::View view, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The row when the cache has the file (filled by drawContent), else the download box.
    void redraw();
    virtual void drawContent() = 0;
    virtual void activate() = 0;

    ChatMedia::Source m_source;
    QString m_path;
    QWidget *m_content;
    QLabel *m_mark;
    QLabel *m_name;
    MediaPlaceholder *m_placeholder;

private:
    void startDownload();

    ChatMedia::View m_view;
    bool m_downloading = false;
};

// A document: the row holds the file type's mark and the document's name; a click opens the file
// with the system. A document of a kind that runs as a program asks first; refused, its folder is
// shown instead.
class FileView : public MediaCardView
{
    Q_OBJECT
public:
    // fileName: the document's name; none shows the mark alone.
    FileView(const ChatMedia::Source &source, const std::optional<QString> &fileName, QWidget *parent = nullptr);

    // The mark of a file's type (from its path; "image/png" when the path tells nothing).
    static char32_t typeMark(const QString &path);

private:
    void drawContent() override;
    void activate() override;

    std::optional<QString> m_fileName;
};

// A voice note or audio file: the row holds a voice mark (blue while it plays) and the file's
// name. A click plays it: an Opus file on a player of its own, freed once it stops, anything else
// on the shared player (a click while that plays stops it). Without the media module a click
// says so.
class AudioView : public MediaCardView
{
    Q_OBJECT
public:
    AudioView(const ChatMedia::Source &source, QWidget *parent = nullptr);

    bool playing() const { return m_playing; }
    // The Opus file's own player while it plays.
    MediaPlayback *opusPlayer() const { return m_opus; }

private:
    void drawContent() override;
    void activate() override;
    void setPlaying(bool playing);
    void releaseOpus();
    void releaseLater(MediaPlayback *player);

    bool m_playing = false;
    MediaPlayback *m_opus = nullptr;
};
