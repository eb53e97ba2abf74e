// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class FilePictures;
class QNetworkReply;
class QPainter;

// The previews of the made images: each address is fetched once (its share received so far known
// while it comes, when the server tells the size), kept in a folder of the screen's own, and
// decoded and fitted off the window's thread by a FilePictures. `changed` asks the views to paint
// again.
class AiImagePreviews : public QObject
{
    Q_OBJECT
public:
    explicit AiImagePreviews(QSize box, QObject *parent = nullptr);
    ~AiImagePreviews() override;

    // The picture of the address, fitted into the box; a null pixmap while it comes (the first ask
    // starts the fetch) and when it could not be had.
    QPixmap picture(const QString &address);
    // Whether the address's picture is still on its way (fetched or decoded).
    bool loading(const QString &address) const;
    // The share of the address's bytes received, 0 to 1; negative while the total is unknown.
    double received(const QString &address) const { return m_received.value(address, -1); }
    // Paints the address's picture centred in box, fitted; while it comes a ring of the share
    // received; nothing when it could not be had.
    void paint(QPainter *p, const QRect &box, const QString &address);

    // Starts a fetch (the preview download by default; tests serve their own).
    std::function<QNetworkReply *(const QString &address)> get;

Q_SIGNALS:
    void changed();

private:
    void fetch(const QString &address);

    QTemporaryDir m_folder;
    FilePictures *m_pictures;
    QHash<QString, QString> m_files; // by address, once fetched
    QHash<QString, double> m_received;
    QSet<QString> m_fetching;
    QSet<QString> m_failed;
};

// Where the parts of a result's card lie: its picture, and its tick under it.
struct AiImageCardLayout
{
    static constexpr int Side = 220;
    static constexpr int Height = Side + 30;
    static constexpr int Gap = 12;

    QRect picture;
    QRect tick;

    static AiImageCardLayout of(const QRect &item);
};

// One result as its card shows it.
struct AiImageCard
{
    int index = 0;
    QString address;
    bool ticked = true;
    friend bool operator==(const AiImageCard &, const AiImageCard &) = default;
};

// The results of an image run as painted cards that wrap into rows, no widget per result: the
// picture (a ring of the received share in its place while it comes) and its tick. A click on a
// picture calls open, on a tick toggle.
class AiImageResultGrid : public CardList<AiImageCard>
{
    Q_OBJECT
public:
    using Action = std::function<void(const AiImageCard &)>;

    AiImageResultGrid(Action open, Action toggle, QWidget *parent = nullptr);

    AiImagePreviews *previews() const { return m_previews; }
    // The card of row as laid out in the view's viewport; empty for a row that is not there.
    AiImageCardLayout cardAt(int row) const;

private:
    void tap(const QModelIndex &index, const QPoint &pos);

    AiImagePreviews *m_previews;
    Action m_open;
    Action m_toggle;
};
