// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"
#include "platform_page_spec.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class PlatformPageState;
class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
struct BrowserModel;

// The page of one browser device, for every platform: the header with its actions and menu, the
// header card (state, proxy, waiting tasks, task switch, start and stop), the live view with the
// window-mode switch and the notice, and the platform's tiles. A row of PlatformPageSpec says
// what the platform changes.
class PlatformPage : public QWidget
{
    Q_OBJECT
public:
    PlatformPage(const PlatformPageSpec &spec, qint64 deviceId, QWidget *parent = nullptr);
    ~PlatformPage() override;

    const PlatformPageSpec &spec() const { return m_spec; }
    PlatformPageState *state() const { return m_state; }

    // What is on the page now (it is rebuilt when the device's record changes).
    bool showsDevice() const { return m_showsDevice; }
    // A header action by its message key ("showWindow", "syncAccount", "task", "setting",
    // "settingFresh", a page button's key), or null when not shown.
    QAbstractButton *action(const QString &key) const;
    QStringList actionKeys() const;
    // The menu's entries; their data is the entry's value ("cleanFinger", "delete", ...).
    QList<QAction *> menuActions() const;
    QList<QAbstractButton *> tileButtons() const { return m_tiles; }
    QAbstractButton *startStopButton() const { return m_startStop; }
    QCheckBox *taskSwitch() const { return m_taskSwitch; }
    QAbstractButton *windowModeButton() const { return m_windowMode; }
    QLabel *waitingLabel() const { return m_waiting; }
    QWidget *delayChip() const { return m_delay; }
    QLabel *proxyLabel() const { return m_proxyLabel; }
    QWidget *homeMark() const { return m_homeMark; }
    // The batch screen opened over the page by a tile, or null; closeOpened goes back.
    QWidget *openedScreen() const;
    void closeOpened();

private:
    void rebuild();
    QWidget *buildEmpty();
    QWidget *buildBody(const BrowserModel &device);
    QWidget *buildHeaderBar(const BrowserModel &device);
    QWidget *buildCard(const BrowserModel &device);
    QWidget *buildSecondLine(const BrowserModel &device);
    QWidget *buildLiveColumn(const BrowserModel &device);
    QWidget *buildTiles();
    void addAction(QWidget *bar, char32_t glyph, const QString &key, Tr::Make text, std::function<void()> tap);
    void refreshWaiting();
    void refreshProxyText();

    QCoro::Task<> windowTop();
    QCoro::Task<> syncAccount();
    QCoro::Task<> refreshDevice();
    QCoro::Task<> openSetting();
    QCoro::Task<> menu(QString value);
    QCoro::Task<> removeDevice();
    QCoro::Task<> resetFingerprint();
    QCoro::Task<> relogin();
    QCoro::Task<> switchTaskRun(bool on);
    QCoro::Task<> startOrStop();
    QCoro::Task<> switchWindowMode();
    QCoro::Task<> runTile(int index);
    QCoro::Task<> openOver(QWidget *screen);

    PlatformPageSpec m_spec;
    qint64 m_id;
    PlatformPageState *m_state;
    QStackedWidget *m_stack;
    QWidget *m_body = nullptr;
    bool m_showsDevice = false;

    QHash<QString, QAbstractButton *> m_actions;
    QStringList m_actionOrder;
    QList<QAction *> m_menu;
    QList<QAbstractButton *> m_tiles;
    QAbstractButton *m_startStop = nullptr;
    QCheckBox *m_taskSwitch = nullptr;
    QAbstractButton *m_windowMode = nullptr;
    QLabel *m_waiting = nullptr;
    QWidget *m_delay = nullptr;
    QLabel *m_proxyLabel = nullptr;
    QWidget *m_homeMark = nullptr;
};

// Builds the device pages for their screen names.
class ScreenRegistry;
void registerPlatformScreens(ScreenRegistry &registry);
