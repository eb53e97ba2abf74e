// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_proxy_state.h"
#include "kit/list/sys_table_model.h"

#include <QWidget>

class PickerField;
class QCheckBox;
class SysDataTable;
class QVBoxLayout;

// The proxy of one phone and which of its apps go through it.
class AndroidProxyPage : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidProxyPage(qint64 phoneId, QWidget *parent = nullptr);

    AndroidProxyState &state() { return m_work->state(); }
    AndroidProxyWork *work() const { return m_work; }
    // The phone's apps, one row each, ticked while the app's traffic goes through the proxy.
    SysDataTable *table() const { return m_table; }

    QCoro::Task<> loadApps(qint64 cTime = 1200);
    QCoro::Task<> lookUpProxies(qint64 cTime);
    QCoro::Task<> save();
    QCoro::Task<> refresh();
    QCoro::Task<> syncApps();
    QCoro::Task<> grant(QString package);

private:
    void rebuild();
    // The proxy fields show the state's proxies anew (after a look-up or a refresh).
    void showProxyFields();

    bool m_known = false;
    AndroidProxyWork *m_work = nullptr;
    QCheckBox *m_keepOn = nullptr;
    QVBoxLayout *m_fields = nullptr;
    PickerField *m_target = nullptr;
    PickerField *m_pres = nullptr;
    SysDataTable *m_table = nullptr;
    SysRowsModel<AndroidAppModel> *m_apps = nullptr;
};

// Proxies dealt out to many phones at once.
class AndroidProxyBetchSet : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidProxyBetchSet(QWidget *parent = nullptr);

    QList<AndroidModel> phones;
    QList<ProxyModel> targets;
    QList<ProxyModel> pres;

    QCoro::Task<> submit();

private:
    PickerField *m_phones = nullptr;
    PickerField *m_targets = nullptr;
    PickerField *m_pres = nullptr;
};
