// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/company_model.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

#include <memory>

class AdvAdminState;
class CellPictures;
class AdvInsState;
class AdvInsWallModel;
class AdvSegments;
class AdvSubListModel;
class ListBar;
class QListView;
class QTimer;
class QVBoxLayout;

// The material libraries: the lists of texts, media, audiences and WhatsApp material as tabs, and
// the way to the ad labels.
class AdvResourcePage : public QWidget
{
    Q_OBJECT
public:
    explicit AdvResourcePage(QWidget *parent = nullptr);
    QString tab() const { return m_tab; }
    void chooseTab(const QString &key);
    QWidget *body() const { return m_body; }
    AdvSegments *tabs() const { return m_tabs; }

private:
    void showTab();

    QString m_tab = QStringLiteral("text");
    AdvSegments *m_tabs = nullptr;
    ListBar *m_bar = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_body = nullptr;
};

// The ad cases: a wall of the case images, two a row, painted rows of one view. A tap on a picture
// opens its cached copy; a picture that could not be had offers its download button.
class AdvInsPage : public QWidget
{
    Q_OBJECT
public:
    explicit AdvInsPage(QWidget *parent = nullptr);
    QCoro::Task<> initAdv(qint64 sec = 3600);
    const QStringList &keys() const { return m_keys; }
    QListView *wall() const { return m_wall; }
    CellPictures *pictures() const { return m_pictures; }
    // The widest a tile is for the view's width: two a row, 4 between them.
    static int tileWidth(int viewWidth);
    static constexpr int RefitMs = 150;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redraw();

    AdvInsState *m_state = nullptr;
    QStringList m_keys;
    QListView *m_wall = nullptr;
    AdvInsWallModel *m_model = nullptr;
    CellPictures *m_pictures = nullptr;
    QTimer *m_refit = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The agent centre: the sub-accounts on the left; on the right, for the chosen one, its
// statistics (with the import) or one kind of its material, read only.
class AdvAdminPage : public QWidget
{
    Q_OBJECT
public:
    explicit AdvAdminPage(QWidget *parent = nullptr);
    QCoro::Task<> syncSubs(qint64 sec = 3600);
    const QList<CompanyModel> &subs() const { return m_subs; }
    qint64 chosen() const { return m_chosen; }
    void choose(qint64 subId);
    void chooseTab(const QString &key);
    QWidget *main() const { return m_main; }
    // The segments over the tab's content.
    QWidget *tabs() const;
    // The sub-accounts' column: "+" and the phone number a row, the chosen one filled. Besides
    // its text, a row gives its sub-account's id and whether it is the chosen one.
    enum SubRole {
        SubIdRole = Qt::UserRole + 1,
        SubChosenRole,
    };
    QListView *subView() const { return m_subView; }

private:
    void drawSubs();
    void freshData();

    AdvAdminState *m_state = nullptr;
    QList<CompanyModel> m_subs;
    qint64 m_chosen = 0;
    QString m_tab = QStringLiteral("chart");
    AdvSegments *m_tabs = nullptr;
    QListView *m_subView = nullptr;
    AdvSubListModel *m_subModel = nullptr;
    QVBoxLayout *m_right = nullptr;
    QWidget *m_main = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
