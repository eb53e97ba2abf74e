// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/quenta_data_model.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class FilePictures;
class QColor;
class QListView;
class QPainter;

// What the painted cards of the listing screens share: the part under the pointer drawn raised
// with a hand over what a click opens, and the strips of a card that a wheel scrolls (sideways
// with a horizontal wheel or Shift held, the listing's text up and down), each card's own.
class QuentaCardPointer
{
public:
    virtual ~QuentaCardPointer() = default;

    // The row and the point (in the viewport) under the pointer; none once it left.
    void setHover(const QString &key, const QPoint &pos);
    const QString &hoverKey() const { return m_hoverKey; }
    // Whether the pointer is over `rect` of the card of `key`.
    bool hovered(const QString &key, const QRect &rect) const;
    // How far a strip of a card is scrolled, in pixels.
    int offset(const QString &key, int strip) const { return m_offsets.value(stripKey(key, strip)); }
    // Scrolls a strip by delta within [0, most]; false when it could not move that way.
    bool scrollBy(const QString &key, int strip, int delta, int most);

    // Whether a click at pos on the card in row opens something (a hand shows).
    virtual bool clickable(const QModelIndex &index, const QRect &row, const QPoint &pos) const = 0;
    // A wheel at pos on the card in row; true when a strip of the card took it.
    virtual bool wheel(const QModelIndex &index, const QRect &row, const QPoint &pos, const QPoint &angle,
                       bool sideways) = 0;

private:
    static QString stripKey(const QString &key, int strip) { return key + QLatin1Char('#') + QString::number(strip); }

    QString m_hoverKey;
    QPoint m_hoverPos;
    QHash<QString, int> m_offsets;
};

// Makes the view's pointer follow a pointer delegate: hover, the hand, and the wheel over strips.
// The following ends with the delegate.
void followCardPointer(QListView *view, QObject *delegate, QuentaCardPointer *pointer);
template<typename Delegate>
void followCardPointer(QListView *view, Delegate *delegate)
{
    followCardPointer(view, delegate, delegate);
}

// The painting steps the cards share.
namespace QuentaPaint {
// The texts of the cards.
QFont font(bool bold = false);
// How far a wheel's angle moves a strip.
int wheelStep(int angle);
// Texts and bold values one after another ("ID : " 7), gap apart, cut with an ellipsis where
// the room ends.
void pairs(QPainter *p, const QRect &rect, const QList<QPair<QString, QString>> &pairs, int gap);
// The thin bar that tells a strip holds more than it shows.
void scrollMark(QPainter *p, const QRect &track, int offset, int content, bool sideways);
// A hovered button's ground, as a raised tool button shows it.
void hover(QPainter *p, const QRect &rect);
// One glyph centred in rect.
void glyph(QPainter *p, const QRect &rect, char32_t glyph, int size, const QColor &colour);
} // namespace QuentaPaint

// A listing's card: where its parts lie, for painting and for finding what a click hit.
struct ListingCardLayout
{
    enum class Part {
        None,
        Tick,
        Time,
        Delete,
        Info,
        Picture,
        Video
    };
    struct Hit
    {
        Part part = Part::None;
        int index = -1; // the picture's or video's place in its list
    };

    static constexpr int RowHeight = 138; // the card and the room between cards
    static constexpr int LeftWidth = 650;
    static constexpr int Tile = 100; // a picture's box and a video tile's width
    static constexpr int TileGap = 6;

    QRect card;
    QRect tick;
    QRect heading; // the texts of the top line
    QRect time;
    QRect remove;
    QRect info;            // the listing's text, which a click opens for editing
    QRect strip;           // the pictures and videos
    QList<QRect> pictures; // within the strip as scrolled; some may lie outside it
    QList<QRect> videos;
    int stripWidth = 0; // everything the strip holds

    // offset: how far the strip is scrolled.
    static ListingCardLayout of(const QRect &row, const QuentaDataModel &listing, int offset);
    Hit at(const QPoint &pos) const;
    static QFont font(bool bold = false);
};

// The listing's text as its card shows it: trimmed, at most 30 lines, an ellipsis after a cut.
QString listingCardText(const QString &text);

// Paints a listing's card: tick, numbers, label, time, delete; the text under a rule; after a
// vertical rule the pictures (read off the window's thread) and one film tile per video.
class ListingCardDelegate : public CardDelegate<QuentaDataModel>, public QuentaCardPointer
{
    Q_OBJECT
public:
    ListingCardDelegate(FilePictures *pictures, std::function<bool(qint64)> ticked, QObject *parent = nullptr);

    ListingCardLayout layoutOf(const QRect &row, const QuentaDataModel &listing) const;

    bool clickable(const QModelIndex &index, const QRect &row, const QPoint &pos) const override;
    bool wheel(const QModelIndex &index, const QRect &row, const QPoint &pos, const QPoint &angle,
               bool sideways) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    enum Strip {
        Media = 0,
        Text = 1
    };

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QuentaDataModel &listing) const override;

private:
    int textHeight(const QuentaDataModel &listing, int width) const;

    FilePictures *m_pictures;
    std::function<bool(qint64)> m_ticked;
};
