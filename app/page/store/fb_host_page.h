// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/browser_model.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>

class QToolButton;

namespace FbHost {
// The Facebook account last opened; shared by the store and the Facebook inbox.
inline const Settings::Key<qint64> saveSel{QStringLiteral("browser_device_fb_save_sel"), 0};
// The account search; shared by the store and the Facebook inbox.
inline const Settings::Key<QString> search{QStringLiteral("search_fb_host"), QString()};
} // namespace FbHost

class FbHostState;

// Paints the card of one Facebook account: avatar with its online mark, nick (or a placeholder),
// device name and label chip; the chosen account's card on a tinted ground with a bar at its left.
class FbHostCardDelegate : public CardDelegate<BrowserModel>
{
    Q_OBJECT
public:
    static constexpr int CardHeight = 61; // a 60-high card and the line between cards
    enum class Part {
        None,
        Card,
        Label
    };

    explicit FbHostCardDelegate(std::function<qint64()> chosen, QObject *parent = nullptr);

    // The part of the account's card at rect under pos.
    Part hit(const BrowserModel &device, const QRect &rect, const QPoint &pos) const;
    // The label chip's text on the account's card at rect; empty when it shows none.
    QString labelOf(const BrowserModel &device, const QRect &rect) const { return geometry(device, rect).labelName; }
    // The tool tip of the part of the account's card at rect under pos; empty where none.
    QString tipAt(const BrowserModel &device, const QRect &rect, const QPoint &pos) const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const BrowserModel &device) const override;

private:
    struct Geometry
    {
        QRect card, avatar, badge, title, name, label;
        QString nameText;  // the device name, cut to its room
        QString labelName; // as the chip shows it; empty: no chip
    };
    Geometry geometry(const BrowserModel &device, const QRect &rect) const;

    std::function<qint64()> m_chosen;
};

// The Facebook accounts as painted cards, one per device id in the order given: avatar, nick,
// device name, online mark and label chip. The selected id's card is highlighted. Tapping a card
// keeps its id as the chosen Facebook account and then hands it to the tap action; tapping its
// label chip opens the device's settings. Pulling down past the top (or the refresh button)
// synchronises the browser devices again.
class FbHostPage : public QWidget
{
    Q_OBJECT
public:
    FbHostPage(std::function<void(qint64)> onTap, qint64 selected, QList<qint64> ids, QWidget *parent = nullptr);

    void setAccounts(QList<qint64> ids, qint64 selected);
    // The ids of the accounts listed (those in the box), in order.
    QList<qint64> ids() const;
    qint64 selected() const { return m_selected; }
    CardList<BrowserModel> *cards() const { return m_cards; }
    FbHostCardDelegate *delegate() const { return m_delegate; }
    // Where the card of an id is drawn, in the list's viewport; empty when it is not listed.
    QRect cardRect(qint64 id) const;
    void tap(qint64 id);
    // Synchronises the browser devices (answers up to 60 s old will do); a failure is told.
    QCoro::Task<> refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redraw();
    void redrawSoon();
    void tapped(const QModelIndex &index, const QPoint &pos);

    std::function<void(qint64)> m_onTap;
    qint64 m_selected = 0;
    QList<qint64> m_wanted; // the ids given, listed or not
    FbHostState *m_state = nullptr;
    QSet<qint64> m_listed; // m_wanted, to look up
    CardList<BrowserModel> *m_cards = nullptr;
    FbHostCardDelegate *m_delegate = nullptr;
    QToolButton *m_refresh = nullptr;
    bool m_redrawPending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
