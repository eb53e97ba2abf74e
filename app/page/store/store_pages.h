// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

class FbHostPage;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class QToolButton;
class SimpleSearch;
class ScreenRegistry;

// The Marketplace accounts the store lists: browser devices of BrowserIds in the box, Facebook
// (target 2) with the market flag, matching the search (nick, name, uuid; any case) and the online
// filter ("All", "Online", "Disonline").
QList<BrowserModel> marketAccounts(const QString &search, const QString &onlineFilter);

// The store's frame: its entries, the Marketplace accounts with search and online filter, and the
// routed store screen beside them.
class StoreBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit StoreBoxPage(QWidget *content, QWidget *parent = nullptr);

    FbHostPage *accounts() const { return m_accounts; }
    QLineEdit *search() const;
    QLabel *count() const { return m_count; }
    QToolButton *filterChip() const { return m_filterChip; }
    // The store's own entries: "Product entry" and "product list".
    QListWidget *entries() const { return m_entries; }
    void openAccount(qint64 id);

private:
    void redraw();

    QListWidget *m_entries = nullptr;
    FbHostPage *m_accounts = nullptr;
    SimpleSearch *m_search = nullptr;
    QLabel *m_count = nullptr;
    QToolButton *m_filterChip = nullptr;
};

// The shop location of an account, and the way to change it.
class MarketLocationPanel : public QWidget
{
    Q_OBJECT
public:
    explicit MarketLocationPanel(qint64 deviceId, QWidget *parent = nullptr);
    QString shown() const;
    // Opens the location form (a go to its location unless a test sets another opener).
    static void openForm(const QString &location);
    static void setFormOpener(std::function<void(const QString &)> open);

private:
    void redraw();
    qint64 m_device;
    QLabel *m_location = nullptr;
};

// How many of the account's product publications still wait (status below 2).
class WaitingPublishPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingPublishPanel(qint64 deviceId, QWidget *parent = nullptr);
    int pending() const;
    QCoro::Task<> load(int cacheAge);

private:
    void redraw();
    qint64 m_device;
    QLabel *m_count = nullptr;
    QTimer *m_timer = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The product manager of one account: its two panels and the one-account publish area.
class ProductManagerPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProductManagerPage(qint64 deviceId, QWidget *parent = nullptr);
};

// Sets the account's Marketplace location on the back-end.
class LocationChangePage : public QWidget
{
    Q_OBJECT
public:
    explicit LocationChangePage(qint64 deviceId, QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }
    QCoro::Task<> submit();

private:
    qint64 m_device;
    QLineEdit *m_field = nullptr;
};

// The store screens and frame.
void registerStoreScreens(ScreenRegistry &registry);
