// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;
class Router;
class RouterView;

// The root of the application: the theme, the interface language following the settings key
// `lang`, the router and its view, and the background jobs. The view and every screen go with it.
class AppRoot : public QObject
{
    Q_OBJECT
public:
    // Builds the router and its view; nothing is shown until start.
    explicit AppRoot(QWidget *hostView, QObject *parent = nullptr);
    ~AppRoot() override;

    // Schedules the background jobs and shows the initial location.
    void start();

    Router *router() const { return m_router; }
    RouterView *view() const;

    // The language the interface starts in: `lang`, or the system language stored under it.
    static QString languageForStart();
    // Loads the catalogue of the settings value (English for a language without one).
    static void applyLanguage();

private:
    Router *m_router;
    // In the host view's layout; the host view may have deleted it first.
    QPointer<RouterView> m_view;
    QTimer m_periodic;
};
