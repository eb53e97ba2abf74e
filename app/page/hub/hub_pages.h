// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "hub_cards.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QTabBar;
class QVBoxLayout;
class ScreenRegistry;

// A card page of the batch area (a batch-control, collection or filter page): the heading with the
// number of the platform's browser devices, taken once 300 ms after the page opens, then the cards
// two to a row. Every card is always enabled.
class HubCardPage : public QWidget
{
    Q_OBJECT
public:
    explicit HubCardPage(const HubCards::Menu &menu, QWidget *parent = nullptr);

    const HubCards::Menu &menu() const { return m_menu; }
    int deviceCount() const { return m_count; }
    QLabel *countLabel() const { return m_countLabel; }
    const QList<QAbstractButton *> &cardButtons() const { return m_cards; }

Q_SIGNALS:
    void counted();

private:
    QCoro::Task<> runCard(int index);

    const HubCards::Menu &m_menu;
    int m_count = 0;
    QLabel *m_countLabel = nullptr;
    QList<QAbstractButton *> m_cards;
};

// The hub page of one platform at "/betch/<platform>": its title, the segments "Batch control",
// "Collection" and "Filter" (the chosen one kept while the page lives) and the segment's card page,
// made anew at every change, or "No content yet" where the platform has none.
class HubPage : public QWidget
{
    Q_OBJECT
public:
    enum Segment { Batch, Fetch, Filter };

    explicit HubPage(const HubCards::Hub &hub, QWidget *parent = nullptr);

    const HubCards::Hub &hub() const { return m_hub; }
    Segment segment() const { return m_segment; }
    void choose(Segment segment);
    QTabBar *segments() const { return m_tabs; }
    // The body shown: a HubCardPage, or the placeholder.
    QWidget *body() const { return m_body; }
    HubCardPage *cardPage() const;
    // The title bar's action (the Facebook store, the Douyin hub); none on most hubs.
    QAbstractButton *actionButton() const { return m_action; }

private:
    void rebuild();

    const HubCards::Hub &m_hub;
    Segment m_segment = Batch;
    QTabBar *m_tabs = nullptr;
    QAbstractButton *m_action = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_body = nullptr;
};

// The batch area's frame (the platform rail beside the area's screen) and its hub pages.
void registerHubScreens(ScreenRegistry &registry);
