// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>

class QScrollArea;
class QToolButton;

namespace FbHost {
// The Facebook account last opened; shared by the store and the Facebook inbox.
inline const Settings::Key<qint64> saveSel{QStringLiteral("browser_device_fb_save_sel"), 0};
// The account search; shared by the store and the Facebook inbox.
inline const Settings::Key<QString> search{QStringLiteral("search_fb_host"), QString()};
} // namespace FbHost

class FbHostState;

// The Facebook accounts as cards, one per device id in the order given: avatar, nick, device name,
// online mark and label chip. The selected id's card is highlighted. Tapping a card keeps its id as
// the chosen Facebook account and then hands it to the tap action. Pulling down past the top (or
// the refresh button) synchronises the browser devices again.
class FbHostPage : public QWidget
{
    Q_OBJECT
public:
    FbHostPage(std::function<void(qint64)> onTap, qint64 selected, QList<qint64> ids, QWidget *parent = nullptr);

    void setAccounts(QList<qint64> ids, qint64 selected);
    const QList<qint64> &ids() const { return m_ids; }
    qint64 selected() const { return m_selected; }
    // The card of an id; none when it is not listed.
    QWidget *card(qint64 id) const;
    void tap(qint64 id);
    // Synchronises the browser devices (answers up to 60 s old will do); a failure is told.
    QCoro::Task<> refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redraw();
    void redrawSoon();
    QWidget *makeCard(qint64 id);

    std::function<void(qint64)> m_onTap;
    qint64 m_selected = 0;
    QList<qint64> m_ids;
    FbHostState *m_state = nullptr;
    QSet<qint64> m_listed; // m_ids, to look up
    QScrollArea *m_scroll = nullptr;
    QToolButton *m_refresh = nullptr;
    bool m_redrawPending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
