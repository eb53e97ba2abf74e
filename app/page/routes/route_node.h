// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class BranchContainer;

// What a screen or frame builder is told about the navigation that built it.
struct RouteState
{
    QString location;       // the path navigated to
    QString fullPattern;    // the patterns of the whole match joined; empty when nothing matched
    QHash<QString, QString> params;
    QVariant extra;         // the object handed along with the navigation, if any
    // What the screen being built is given, by argument name (filled per screen, see ScreenCall).
    QVariantMap arguments;

    // An integer parameter: 0 when absent or not a decimal integer.
    qint64 intParam(const QString &name) const;
    // A text parameter, unchanged; fallback when absent.
    QString textParam(const QString &name, const QString &fallback = {}) const;
};

// A settings key a frame or route writes when it is built for a navigation. No value leaves the
// key as it was.
struct SelectionWrite
{
    QString key;
    std::function<std::optional<QVariant>(const RouteState &)> value;
};

// The screen a route builds for a navigation: its name in the screen registry (empty: an empty
// screen), its identity key (empty: not keyed) and its arguments.
struct ScreenCall
{
    QString screen;
    QString key;
    QVariantMap arguments;
};

struct RouteNode;
using RouteList = QList<std::shared_ptr<RouteNode>>;

struct Branch
{
    QString initialLocation;
    QString navigator; // named navigator key, empty for an anonymous one
    RouteList routes;
};

// One node of the route tree: a route (pattern, screen, redirect), a section frame (a frame with
// its own navigator around the screens of its children) or a branch frame (a frame around a
// container of branches, each with its own navigator and stack).
struct RouteNode
{
    enum class Kind { Route, Section, BranchFrame };
    Kind kind = Kind::Route;

    // Route
    QString pattern;
    QString screen; // screen name in the screen registry; empty for a route without a screen
    std::function<std::optional<QString>(const RouteState &)> redirect;
    // Identity of a keyed screen: a navigation that changes it builds a fresh screen.
    std::function<QString(const RouteState &)> screenKey;
    // Picks the screen when the route is built, for routes whose screen depends on stored data;
    // an empty name shows an empty screen.
    std::function<QString(const RouteState &)> chooseScreen;
    // The arguments the screen is given, read from the navigation.
    std::function<QVariantMap(const RouteState &)> arguments;
    // A screen of the routing itself, built here instead of through the screen registry.
    std::function<QWidget *(const RouteState &)> build;
    // The named navigator the route is shown on, above any section frame between it and the branch
    // owning that navigator; empty: the navigator of the frame around it.
    QString navigator;
    // The screen stands on the screen of the route above it and shows a way back to it.
    bool wayBack = false;

    // Section frame: builds the frame around the given content (its navigator), in the parent it
    // is shown in.
    std::function<QWidget *(QWidget *content, const RouteState &, QWidget *parent)> sectionFrame;
    QString frameName; // the frame's name, for frames taken from the screen registry

    // Branch frame: creates the frame around the container once, then is told of every
    // navigation inside it (with the index of the branch shown).
    std::function<QWidget *(BranchContainer *container, QWidget *parent)> createFrame;
    std::function<void(const RouteState &, int branch)> onFrameBuilt;
    QList<Branch> branches;
    // The settings key the router keeps the index of the branch shown under (empty: not kept).
    QString branchKey;

    QList<SelectionWrite> writes;
    RouteList children;

    // Filled when the tree is finished: the joined pattern of a route.
    QString fullPattern;

    bool hasScreen() const { return !screen.isEmpty() || chooseScreen || build; }
    // What this route builds for the navigation described by state.
    ScreenCall call(const RouteState &state) const;
};

// Builders of route-table entries, so tables read as data.
namespace Routes {

std::shared_ptr<RouteNode> route(const QString &pattern, const QString &screen, RouteList children = {});
std::shared_ptr<RouteNode> redirect(const QString &pattern, const QString &to);
std::shared_ptr<RouteNode> section(std::function<QWidget *(QWidget *, const RouteState &, QWidget *)> frame,
                                   RouteList children);

} // namespace Routes
