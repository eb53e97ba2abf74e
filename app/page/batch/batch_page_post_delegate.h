// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_page_post_rules.h"
#include "kit/list/card_list.h"
#include "kit/list/viewport_view.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QString>

class QListView;

// The parts of a page's row a click works on.
enum class PagePostPart {
    None,
    Tick,
    PagePicture,
    PageId,
    ChooseFolder,
    ClearFolder
};

// Where a page row's parts lie: the tick, the device's picture, the link mark and the page's
// picture side by side; the tag chip and the page's name on the title line; under it the device's
// name, the page id's button, the folder button, the folder and, with one, its clear mark. The
// texts are those drawn, in the language of the moment and cut to their room.
struct PagePostRowLayout
{
    QRect tick;
    QRect deviceAvatar;
    QRect link;
    QRect pagePicture;
    QRect chip; // empty without a tag
    QString chipText;
    QRect name;
    QString nameText;
    QRect device;
    QString deviceText;
    QRect pageId; // the button: its mark and the page id
    QString pageIdText;
    QRect choose;
    QString chooseText;
    QRect folder;
    QString folderText;
    QRect clear; // empty without a folder

    static PagePostRowLayout of(const QRect &row, const Batch::PagePost::Row &page);
    PagePostPart at(const QPoint &point) const;
    QRect rectOf(PagePostPart part) const;
};

// Paints one row per listed page, rows divided by a thin line, and follows the pointer over them:
// the hand over a part a click works on, a button under it lit. Tips: the device's account over
// its picture, "open public homepage" over the page's, the whole folder over the folder.
class PagePostRowDelegate : public CardDelegate<Batch::PagePost::Row>
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 65; // the row and the divider under it
    static constexpr int AvatarWidth = 52;

    explicit PagePostRowDelegate(QObject *parent = nullptr);

    // Follows the pointer over the view's rows.
    void trackPointer(QListView *view);

protected:
    void paintRow(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const Batch::PagePost::Row &page) const override;
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const Batch::PagePost::Row &page,
                                   const QPoint &at) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHover(const QModelIndex &index, PagePostPart part);

    QPointer<QWidget> m_viewport;
    QPersistentModelIndex m_hoverIndex;
    PagePostPart m_hoverPart = PagePostPart::None;
};
