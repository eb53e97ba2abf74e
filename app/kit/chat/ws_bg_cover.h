// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class FetchedPicture;

// The background picture behind the header of an account or chat info panel. The picture of the
// address is fetched into the download cache (folder "cover") shortly after the view is made when
// no copy is there; until then, and always for an empty address, the built-in chat background
// shows. The copy is decoded on a worker, the built-in background showing meanwhile; a copy that
// cannot be decoded is fetched again (once per view). A faint white band lies over the top edge,
// under the panel's tool row.
class WsBgCover : public QWidget
{
    Q_OBJECT
public:
    explicit WsBgCover(const QString &address, QWidget *parent = nullptr);

    static constexpr int BandHeight = 58;

    const QString &address() const { return m_address; }
    const QString &path() const;
    bool hasPicture() const { return !m_picture.isNull(); }
    // The built-in chat background.
    static QImage builtIn();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_address;
    FetchedPicture *m_fetched = nullptr;
    QPixmap m_picture;
};
