// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "util/domain/domain_results.h"

#include <QWidget>

#include <functional>

class LineNumberEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class ScreenRegistry;
class SysTip;
class DomainZoneModel;

// The results of the domain search: the table `search`, newest first, 50 rows a page, reloaded
// every 10 seconds while shown. A tap on a value copies it; the domain opens in the browser.
class DomainDataBox : public ListPage<DomainSearchModel>
{
    Q_OBJECT
public:
    explicit DomainDataBox(QWidget *parent = nullptr);
};

// The job panel: the settings of a search, Start and Stop, the scan position, Clear and the
// Excel export, beside the results.
class DomainWorkBox : public QWidget
{
    Q_OBJECT
public:
    explicit DomainWorkBox(QWidget *parent = nullptr);

    // Where the export writes; the save dialog by default (tests answer it).
    std::function<QCoro::Task<QString>(const QString &proposed)> askPath;
    // Opens the finished workbook; the system's default program by default.
    std::function<void(const QString &path)> openFile;

    DomainDataBox *results() const { return m_results; }
    QPushButton *startButton() const { return m_start; }

    void start();
    void stop();
    QCoro::Task<> clear();
    QCoro::Task<> exportResults();

private:
    QCoro::Task<> chooseTech();
    void redraw();
    void redrawProgress();
    QWidget *settingsColumn();

    QPushButton *m_start = nullptr;
    QPushButton *m_tech = nullptr;
    QLineEdit *m_startNo = nullptr;
    QToolButton *m_progress = nullptr;
    DomainDataBox *m_results = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The domain search screen: where the domains come from (an own list or the global domain list
// restricted to chosen endings), the install of the global list, and the job panel.
class DomainBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit DomainBoxPage(QWidget *parent = nullptr);

    DomainWorkBox *workBox() const { return m_work; }
    void chooseSource(const QString &source);
    void selectAll(bool all);
    void toggleZone(const QString &zone);
    QCoro::Task<> install();

private:
    QWidget *header();
    QWidget *picker();
    void redrawSource();
    void redrawPicker();
    void redrawInstall();
    void writeChosen();

    QPushButton *m_self = nullptr;
    QPushButton *m_global = nullptr;
    QStackedWidget *m_source = nullptr;
    LineNumberEdit *m_list = nullptr;
    QLabel *m_badge = nullptr;
    QCheckBox *m_all = nullptr;
    QTableView *m_zones = nullptr;
    DomainZoneModel *m_zoneModel = nullptr;
    QToolButton *m_installButton = nullptr;
    SysTip *m_installTip = nullptr;
    QLabel *m_installText = nullptr;
    DomainWorkBox *m_work = nullptr;
    QStringList m_chosen;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The domain search screens.
void registerDomainScreens(ScreenRegistry &registry);
