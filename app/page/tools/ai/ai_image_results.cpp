// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_image_results.h"

#include "ai_download.h"
#include "kit/list/file_pictures.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/list/viewport_view.h"
#include "kit/theme/theme.h"

#include <QListView>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>

#include <cmath>

AiImagePreviews::AiImagePreviews(QSize box, QObject *parent)
    : QObject(parent)
    , get(&AiDownload::getPreview)
    , m_pictures(new FilePictures(box, 48 * 1024, this))
{
    connect(m_pictures, &FilePictures::arrived, this, &AiImagePreviews::changed);
}

AiImagePreviews::~AiImagePreviews() = default;

QPixmap AiImagePreviews::picture(const QString &address)
{
    if (m_failed.contains(address))
        return {};
    const auto file = m_files.constFind(address);
    if (file == m_files.constEnd()) {
        fetch(address);
        return {};
    }
    return m_pictures->picture(*file);
}

bool AiImagePreviews::loading(const QString &address) const
{
    if (m_failed.contains(address))
        return false;
    const auto file = m_files.constFind(address);
    if (file == m_files.constEnd())
        return true;
    return !m_pictures->failed(*file) && m_pictures->picture(*file).isNull();
}

void AiImagePreviews::fetch(const QString &address)
{
    if (m_fetching.contains(address) || !get)
        return;
    m_fetching.insert(address);
    QNetworkReply *reply = get(address);
    const QPointer<AiImagePreviews> self(this);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, address](qint64 got, qint64 total) {
        if (total > 0) {
            m_received.insert(address, std::clamp(double(got) / double(total), 0.0, 1.0));
            Q_EMIT changed();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, address, reply] {
        reply->deleteLater();
        m_fetching.remove(address);
        const QString path =
            m_folder.filePath(QString::number(m_files.size() + m_failed.size()) + QStringLiteral(".img"));
        QSaveFile file(path);
        if (reply->error() != QNetworkReply::NoError || !m_folder.isValid() || !file.open(QIODevice::WriteOnly)
            || file.write(reply->readAll()) < 0 || !file.commit()) {
            m_failed.insert(address);
        } else {
            m_files.insert(address, path);
            m_pictures->picture(path); // the decoding starts
        }
        Q_EMIT changed();
    });
}

void AiImagePreviews::paint(QPainter *p, const QRect &box, const QString &address)
{
    const QPixmap picture = this->picture(address);
    if (!picture.isNull()) {
        const QSize side = picture.deviceIndependentSize().toSize().scaled(box.size(), Qt::KeepAspectRatio);
        p->drawPixmap(QRect(box.center() - QPoint(side.width() / 2, side.height() / 2), side), picture);
    } else if (loading(address)) {
        const QRect ring(box.center() - QPoint(18, 18), QSize(36, 36));
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(Theme::PrimarySoft, 3));
        p->drawEllipse(ring);
        const double share = received(address);
        p->setPen(QPen(Theme::Primary, 3, Qt::SolidLine, Qt::RoundCap));
        // The share received once the size is known; a quarter arc while it is not.
        const double span = share >= 0 ? share : 0.25;
        p->drawArc(ring, 90 * 16, -int(std::lround(span * 360 * 16)));
    }
}

AiImageCardLayout AiImageCardLayout::of(const QRect &item)
{
    AiImageCardLayout out;
    out.picture = QRect(item.left(), item.top(), Side, Side);
    out.tick = QRect(item.left(), out.picture.bottom() + 4, 24, 24);
    return out;
}

namespace {

// Paints a result's card: its picture on a white tile, or the ring of its received share while
// it comes, and its tick.
class AiImageCardDelegate : public CardDelegate<AiImageCard>
{
public:
    AiImageCardDelegate()
        : CardDelegate<AiImageCard>(AiImageCardLayout::Height)
        , m_previews(new AiImagePreviews(QSize(AiImageCardLayout::Side, AiImageCardLayout::Side), this))
    {
    }

    AiImagePreviews *previews() const { return m_previews; }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {AiImageCardLayout::Side, AiImageCardLayout::Height};
    }

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const AiImageCard &card) const override
    {
        const AiImageCardLayout layout = AiImageCardLayout::of(option.rect);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Surface);
        p->drawRoundedRect(layout.picture, 6, 6);
        m_previews->paint(p, layout.picture, card.address);
        SysRowDelegate::paintCheck(p, layout.tick, card.ticked, option.widget);
    }

private:
    AiImagePreviews *m_previews;
};

// The hand over a result's picture and tick.
class AiImagePointer : public ViewportPointer
{
public:
    explicit AiImagePointer(QListView *view)
        : ViewportPointer(view, view)
    {
    }

protected:
    bool viewportEvent(QListView *view, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            const QModelIndex index = view->indexAt(pos);
            const AiImageCardLayout layout = AiImageCardLayout::of(view->visualRect(index));
            if (index.isValid() && (layout.picture.contains(pos) || layout.tick.contains(pos)))
                view->viewport()->setCursor(Qt::PointingHandCursor);
            else
                view->viewport()->unsetCursor();
        }
        return false;
    }

};

} // namespace

AiImageResultGrid::AiImageResultGrid(Action open, Action toggle, QWidget *parent)
    : CardList<AiImageCard>([](const AiImageCard &card) { return QString::number(card.index); },
                            new AiImageCardDelegate, parent)
    , m_open(std::move(open))
    , m_toggle(std::move(toggle))
{
    setObjectName(QStringLiteral("imageResults"));
    QListView *list = view();
    wrapIntoRows(AiImageCardLayout::Gap / 2);
    list->setUniformItemSizes(true);
    new AiImagePointer(list);
    setEmptyState(new QWidget(this));
    connect(this, &CardListBase::tapped, this, &AiImageResultGrid::tap);
    m_previews = static_cast<AiImageCardDelegate *>(delegate())->previews();
    // A share received or a picture decoded: the cards in view paint again.
    connect(m_previews, &AiImagePreviews::changed, list->viewport(), [list] { list->viewport()->update(); });
}

AiImageCardLayout AiImageResultGrid::cardAt(int row) const
{
    if (row < 0 || row >= model()->rowCount())
        return {};
    return AiImageCardLayout::of(view()->visualRect(model()->index(row)));
}

void AiImageResultGrid::tap(const QModelIndex &index, const QPoint &pos)
{
    const AiImageCard *shown = recordAt(index);
    if (!shown)
        return;
    const AiImageCard card = *shown;
    const AiImageCardLayout layout = AiImageCardLayout::of(view()->visualRect(index));
    if (layout.tick.contains(pos)) {
        if (m_toggle)
            m_toggle(card);
    } else if (layout.picture.contains(pos)) {
        if (m_open)
            m_open(card);
    }
}
