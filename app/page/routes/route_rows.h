// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

// Route tables as data: a branch lists its routes as rows, and these helpers turn the rows into
// route nodes. A row whose pattern extends the pattern of another row of the same list (segment by
// segment) becomes the child of the longest such row, so its screen is stacked above that row's
// screen; a row marked Standalone stays beside it.
namespace RouteRows {

// One argument of a screen, read from the navigation.
struct Arg
{
    QString name;
    std::function<QVariant(const RouteState &)> read;
};

// An integer path parameter (0 when absent or not an integer).
Arg intArg(const QString &name, const QString &param);
// A text path parameter, unchanged; fallback when absent.
Arg textArg(const QString &name, const QString &param, const QString &fallback = {});
// A value that does not depend on the path.
Arg fixedArg(const QString &name, const QVariant &value);
// The object handed along with the navigation (invalid when none).
Arg extraArg(const QString &name);

using KeyRule = std::function<QString(const RouteState &)>;
// Keyed by a text parameter as it stands.
KeyRule keyText(const QString &param);
// Keyed by prefix followed by an integer parameter.
KeyRule keyId(const QString &param, const QString &prefix = {});
KeyRule keyFixed(const QString &key);

enum Flag : unsigned {
    Standalone = 1,        // never the child of another row
    OnBranchNavigator = 2, // shown on the branch's named navigator, above the section frame
    WayBack = 4,           // shown under a bar whose back arrow leads to the row it stands on
};

struct Row
{
    QString pattern; // absolute
    QString screen;
    QList<Arg> args = {};
    KeyRule key = {};
    // What the section frame around the row writes for it (see selectByRow); null leaves the key.
    const char *select = nullptr;
    unsigned flags = 0;
};

// The nodes of a list of rows; branchNavigator names the navigator of OnBranchNavigator rows.
RouteList nodes(const QList<Row> &rows, const QString &branchNavigator = {});

// A section frame taken from the screen registry by name, writing the given keys.
std::shared_ptr<RouteNode> frame(const QString &name, RouteList children, QList<SelectionWrite> writes = {});

// Selection writes of frames and routes.
SelectionWrite selectByRow(const QString &key, const QList<Row> &rows);
SelectionWrite selectFixed(const QString &key, const QVariant &value);
SelectionWrite selectIntParam(const QString &key, const QString &param);
SelectionWrite selectTextParam(const QString &key, const QString &param, const QString &fallback = {});
// The segment of the route's pattern at index (from 0), on routes whose pattern begins with prefix.
SelectionWrite selectSegment(const QString &key, const QString &prefix, int index);
// The last segment of the route's pattern.
SelectionWrite selectLastSegment(const QString &key);

// The route of a list (searched through children) with the pattern; null when none.
RouteNode *find(const RouteList &list, const QString &pattern);

} // namespace RouteRows
