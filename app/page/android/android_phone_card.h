// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/android_model.h"

#include <optional>

// One phone of the list by its id, and whether it is the chosen phone. The card is painted from
// the phone's record in box `android` as it is when painted; without one it is an empty slot.
struct AndroidPhoneSlot
{
    qint64 id = 0;
    bool selected = false;
    bool operator==(const AndroidPhoneSlot &) const = default;
};

// Paints a phone's card, 100 high: the badge, the name, the small label chip and the uuid over a
// divider, then the online and accessibility icons, the last start, the proxy icon and the delay
// chip. No widget per card: a company of thousands of phones scrolls as a painted list, and a
// card's parts answer presses and tool tips from where they are drawn.
class AndroidPhoneCardDelegate : public CardDelegate<AndroidPhoneSlot>
{
public:
    static constexpr int CardHeight = 100;

    enum class Part {
        None,          // outside the card, or an empty slot
        Card,          // opens the phone's dashboard
        Label,         // the label chip: the phone's settings
        Online,        // the Wi-Fi icon (a tip only)
        Accessibility, // asks the phone to report its accessibility service
        LastStart,     // the last start (a tip only)
        Proxy,         // the per-app proxy screen
        Delay,         // asks for the proxy's delay again
    };

    // Where a card's parts lie within its rectangle.
    struct Layout
    {
        QRect badge;
        QRect name;
        QRect label; // empty without a label
        QRect uuid;
        int divider = 0;
        QRect online;
        QRect accessibility;
        QRect lastStart;
        QRect proxy;
        QRect delay; // empty without a delay chip
    };

    explicit AndroidPhoneCardDelegate(QObject *parent = nullptr);

    static Layout layout(const QRect &card, const AndroidModel &phone, const QFont &font);
    // The card's first row, above its divider: on the primary colour while the phone is chosen.
    static QRect firstRow(const QRect &card, const Layout &at);
    static Part partAt(const QRect &card, const AndroidModel &phone, const QFont &font, const QPoint &pos);
    // What a press on a part does: the label opens the phone's settings, the accessibility icon
    // and the delay chip ask the phone (told over context), the proxy icon opens the per-app
    // proxy screen, the rest of the card the phone's dashboard.
    static void press(const AndroidModel &phone, Part part, QWidget *context);
    // The delay chip's text ("1450ms"); none when the chip is not shown.
    static std::optional<QString> delayText(const AndroidModel &phone);
    // The name of the phone's label in box `label`; empty without one.
    static QString labelText(const AndroidModel &phone);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const AndroidPhoneSlot &slot) const override;
};
