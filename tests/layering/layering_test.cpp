// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Keeps the include direction of app/: each folder may include only the folders below it. A new
// wrong-way include fails here with the file and line, before it becomes a loop.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Layers from the bottom up, each a folder of app/ and a library of its own. A file may include its
// own layer and any layer listed before it.
struct Layer
{
    const char *name;
    QStringList folders;
};

const QList<Layer> &layers()
{
    static const QList<Layer> table = {
        {"messages", {QStringLiteral("generated")}},
        {"bridge", {QStringLiteral("bridge")}},
        {"records", {QStringLiteral("model")}},
        {"foundation", {QStringLiteral("util")}},
        {"client", {QStringLiteral("api")}},
        {"channels", {QStringLiteral("websocket")}},
        {"services", {QStringLiteral("service")}},
        {"kit", {QStringLiteral("kit")}},
        {"routes", {QStringLiteral("page/routes")}},
        {"screens", {QStringLiteral("page")}},
        {"shell", {QStringLiteral("frame")}},
        {"root", {QStringLiteral("main")}},
    };
    return table;
}

// The layer of a path below app/: the longest folder prefix that names one.
int layerOf(const QString &path)
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < layers().size(); ++i) {
        for (const QString &folder : layers()[i].folders) {
            if ((path == folder || path.startsWith(folder + u'/')) && folder.size() > bestLength) {
                best = i;
                bestLength = folder.size();
            }
        }
    }
    return best;
}

struct Include
{
    QString file;
    int line;
    QString target;
};

// Every `#include "folder/..."` of app/ that names a folder of the table.
QList<Include> appIncludes()
{
    const QString root = QStringLiteral(MV_SOURCE_DIR "/app");
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"]+)\")"));
    QList<Include> found;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString relative = path.mid(root.size() + 1);
        int number = 0;
        while (!file.atEnd()) {
            ++number;
            const auto match = include.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch())
                found.append({relative, number, match.captured(1)});
        }
    }
    return found;
}

TEST(Layering, EveryFolderOfAppHasALayer)
{
    QDirIterator it(QStringLiteral(MV_SOURCE_DIR "/app"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = it.next().mid(QStringLiteral(MV_SOURCE_DIR "/app").size() + 1);
        if (relative.startsWith(QStringLiteral("assets/")))
            continue;
        EXPECT_GE(layerOf(relative), 0) << qPrintable(relative) << " lies in no layer";
    }
}

// The kit's folders from the bottom up: a folder may include its own and those before it.
const QStringList &kitFolders()
{
    static const QStringList order = {
        QStringLiteral("theme"), QStringLiteral("widgets"), QStringLiteral("toast"), QStringLiteral("dialogs"),
        QStringLiteral("ask"),   QStringLiteral("list"),    QStringLiteral("form"),  QStringLiteral("pick"),
        QStringLiteral("media"), QStringLiteral("web"),     QStringLiteral("chat"),  QStringLiteral("inbox"),
        QStringLiteral("collect"), QStringLiteral("charts"),
    };
    return order;
}

// The kit folder of a path ("list" of "kit/list/x.h"), -1 outside the kit's folders.
int kitFolderOf(const QString &path)
{
    const QStringList parts = path.split(u'/');
    return parts.size() < 3 || parts[0] != QLatin1String("kit") ? -1 : int(kitFolders().indexOf(parts[1]));
}

// Why the include runs the wrong way, empty when it doesn't.
QString wrongWay(const Include &inc)
{
    const int from = layerOf(inc.file);
    const int to = layerOf(inc.target);
    if (from < 0 || to < 0)
        return {}; // same-folder includes and outside headers
    if (to > from)
        return QStringLiteral("%1:%2 (%3) includes %4 (%5)")
            .arg(inc.file)
            .arg(inc.line)
            .arg(QLatin1String(layers()[from].name), inc.target, QLatin1String(layers()[to].name));
    const int kitFrom = kitFolderOf(inc.file);
    const int kitTo = kitFolderOf(inc.target);
    if (kitFrom >= 0 && kitTo > kitFrom)
        return QStringLiteral("%1:%2 (kit/%3) includes %4 (kit/%5, above it)")
            .arg(inc.file)
            .arg(inc.line)
            .arg(kitFolders()[kitFrom], inc.target, kitFolders()[kitTo]);
    return {};
}

TEST(Layering, NoIncludeRunsUpwards)
{
    const QList<Include> includes = appIncludes();
    ASSERT_FALSE(includes.isEmpty());
    for (const Include &inc : includes) {
        const QString why = wrongWay(inc);
        EXPECT_TRUE(why.isEmpty()) << qPrintable(why);
    }
}

TEST(Layering, EveryKitFolderHasItsPlace)
{
    QDirIterator it(QStringLiteral(MV_SOURCE_DIR "/app/kit"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString folder = QFileInfo(it.next()).fileName();
        EXPECT_TRUE(kitFolders().contains(folder)) << "kit/" << qPrintable(folder) << " has no place in the kit's order";
    }
}

// A screen that reaches into the shell, and a kit folder that reaches above itself, are seen.
TEST(Layering, TheRuleSeesAnUpwardInclude)
{
    const QList<Include> planted = {
        {QStringLiteral("page/center/company/company_forms.cpp"), 7, QStringLiteral("frame/login/login_box_page.h")},
        {QStringLiteral("kit/list/list_page.cpp"), 4, QStringLiteral("kit/pick/picker_field.h")},
        {QStringLiteral("frame/hall_page.cpp"), 5, QStringLiteral("page/routes/router.h")},
        {QStringLiteral("kit/pick/picker_field.cpp"), 6, QStringLiteral("kit/list/list_page.h")},
        {QStringLiteral("kit/widgets/side_menu_shell.cpp"), 5, QStringLiteral("page/routes/navigation.h")},
    };
    EXPECT_FALSE(wrongWay(planted[0]).isEmpty());
    EXPECT_FALSE(wrongWay(planted[1]).isEmpty());
    EXPECT_TRUE(wrongWay(planted[2]).isEmpty()) << "the shell may use the screens";
    EXPECT_TRUE(wrongWay(planted[3]).isEmpty());
    EXPECT_FALSE(wrongWay(planted[4]).isEmpty()) << "the kit's side menu is handed its navigation";
}

TEST(Layering, TheCoreIncludesNoWidgets)
{
    static const QRegularExpression widgets(
        QStringLiteral(R"(<(QWidget|QDialog|QLabel|QPushButton|QLayout|QApplication|QtWidgets/.*)>)"));
    const int firstView = layerOf(QStringLiteral("kit"));
    const QString root = QStringLiteral(MV_SOURCE_DIR "/app");
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        const int layer = layerOf(relative);
        if (layer < 0 || layer >= firstView)
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(widgets.match(text).hasMatch()) << qPrintable(relative) << " includes a widget header";
    }
}

// Where the helper programs are (config) and how they run (helpers): the second may read the
// first, never the reverse.
TEST(Layering, TheHelperPathsDoNotIncludeTheHelpers)
{
    for (const Include &inc : appIncludes())
        EXPECT_FALSE(inc.file.startsWith(QStringLiteral("util/config/")) && inc.target.startsWith(QStringLiteral("util/helpers/")))
            << qPrintable(inc.file) << ':' << inc.line << " includes " << qPrintable(inc.target);
}

// The start-up opens and closes the store; everything else reaches the boxes through the typed
// tables and the settings keys, so the store's owner is for the store itself and the start-up.
TEST(Layering, OnlyTheStoreAndTheStartUpReachTheStoreOwner)
{
    for (const Include &inc : appIncludes()) {
        if (inc.target != QLatin1String("util/store/db_util.h") && inc.target != QLatin1String("util/store/store_access.h"))
            continue;
        EXPECT_TRUE(inc.file.startsWith(QStringLiteral("util/store/")) || inc.file.startsWith(QStringLiteral("main/")))
            << qPrintable(inc.file) << ':' << inc.line << " includes " << qPrintable(inc.target)
            << ": use the tables of util/store/boxes.h";
    }
}

// The files of app/ (.h and .cpp), as paths below it.
QSet<QString> appFiles()
{
    const QString root = QStringLiteral(MV_SOURCE_DIR "/app");
    QSet<QString> files;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(it.next().mid(root.size() + 1));
    return files;
}

// A file and its header are one unit ("util/box/sealed_box"): a .cpp that includes a header
// depends on what that header's .cpp does.
QString unitOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'.'));
}

// The file of app/ an include names: beside the including file, else below app/; empty for a
// header from outside.
QString includedFile(const Include &inc, const QSet<QString> &files)
{
    const QString beside = QDir::cleanPath(QFileInfo(inc.file).path() + u'/' + inc.target);
    if (files.contains(beside))
        return beside;
    const QString below = QDir::cleanPath(inc.target);
    return files.contains(below) ? below : QString();
}

// Every circle of units (more than one unit that reach each other through includes), each sorted.
QList<QStringList> includeCircles(const QList<Include> &includes, const QSet<QString> &files)
{
    QMap<QString, QSet<QString>> edges;
    for (const QString &file : files)
        edges[unitOf(file)];
    for (const Include &inc : includes) {
        const QString target = includedFile(inc, files);
        if (!target.isEmpty() && unitOf(target) != unitOf(inc.file))
            edges[unitOf(inc.file)].insert(unitOf(target));
    }
    // Tarjan's strongly connected components.
    QMap<QString, int> index;
    QMap<QString, int> low;
    QStringList stack;
    QSet<QString> onStack;
    QList<QStringList> circles;
    int next = 0;
    std::function<void(const QString &)> visit = [&](const QString &unit) {
        index[unit] = low[unit] = next++;
        stack.append(unit);
        onStack.insert(unit);
        for (const QString &to : std::as_const(edges[unit])) {
            if (!index.contains(to)) {
                visit(to);
                low[unit] = std::min(low[unit], low[to]);
            } else if (onStack.contains(to)) {
                low[unit] = std::min(low[unit], index[to]);
            }
        }
        if (low[unit] != index[unit])
            return;
        QStringList circle;
        QString member;
        do {
            member = stack.takeLast();
            onStack.remove(member);
            circle.append(member);
        } while (member != unit);
        if (circle.size() > 1) {
            circle.sort();
            circles.append(circle);
        }
    };
    for (const QString &unit : edges.keys())
        if (!index.contains(unit))
            visit(unit);
    return circles;
}

TEST(Layering, NoIncludeCircle)
{
    for (const QStringList &circle : includeCircles(appIncludes(), appFiles()))
        ADD_FAILURE() << "include circle: " << qPrintable(circle.join(QStringLiteral(" <-> ")))
                      << ": move what they share into a file both include";
}

// A header and its .cpp count as one, so two files that include each other's header close a circle;
// a chain of includes that never comes back does not.
TEST(Layering, TheCircleRuleSeesACircle)
{
    const QSet<QString> files = {QStringLiteral("util/box/sealed_box.h"),    QStringLiteral("util/box/sealed_box.cpp"),
                                 QStringLiteral("util/box/box_write_group.h"), QStringLiteral("util/box/box_write_group.cpp"),
                                 QStringLiteral("util/box/box_file.h"),       QStringLiteral("util/box/box_file.cpp")};
    const QList<Include> chain = {
        {QStringLiteral("util/box/sealed_box.cpp"), 3, QStringLiteral("sealed_box.h")},
        {QStringLiteral("util/box/sealed_box.h"), 6, QStringLiteral("box_write_group.h")},
        {QStringLiteral("util/box/box_write_group.cpp"), 4, QStringLiteral("util/box/box_file.h")},
        {QStringLiteral("util/box/sealed_box.cpp"), 5, QStringLiteral("QObject")},
    };
    EXPECT_TRUE(includeCircles(chain, files).isEmpty());
    QList<Include> circle = chain;
    circle.append({QStringLiteral("util/box/box_file.cpp"), 5, QStringLiteral("../box/sealed_box.h")});
    const QList<QStringList> found = includeCircles(circle, files);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0], QStringList({QStringLiteral("util/box/box_file"), QStringLiteral("util/box/box_write_group"),
                                     QStringLiteral("util/box/sealed_box")}));
}

// The branch of page/ a path lies in ("browser" of "page/browser/x.cpp"); empty outside page/ and
// for the route tables, which every branch may include.
QString branchOf(const QString &path)
{
    const QStringList parts = path.split(u'/');
    if (parts.size() < 3 || parts[0] != QLatin1String("page") || parts[1] == QLatin1String("routes"))
        return {};
    return parts[1];
}

// The branches that still include another branch, each with the reason it stays. Shared pieces
// belong in the kit (or in the lower branch); a pair leaves this list when its last include goes,
// no pair joins it, and no pair runs both ways.
const QSet<QString> &branchPairsAllowed()
{
    static const QSet<QString> pairs = {
        // The Deze send screen opens the task editor's common task form for its device.
        QStringLiteral("chat -> task"),
        // A platform page opens its device's settings and remote view, the browser branch's screens.
        QStringLiteral("platform -> browser"),
        // The proxy pickers' "Add Proxy" and import buttons open the proxy branch's forms over them.
        QStringLiteral("selector -> proxy"),
        // The store's publish queue is the task branch's device queue of one device.
        QStringLiteral("store -> task"),
        // A timer's robot embeds the task settings form; its job screens push the device queue.
        QStringLiteral("timer -> task"),
        // The workspace hosts the WhatsApp inbox and changes a chat's category through its marks.
        QStringLiteral("workspace -> chat"),
    };
    return pairs;
}

QMap<QString, Include> branchPairs(const QList<Include> &includes)
{
    QMap<QString, Include> found;
    for (const Include &inc : includes) {
        const QString from = branchOf(inc.file);
        const QString to = branchOf(inc.target);
        if (!from.isEmpty() && !to.isEmpty() && from != to)
            found.insert(from + QStringLiteral(" -> ") + to, inc);
    }
    return found;
}

TEST(Layering, NoBranchIncludesAnotherBranch)
{
    const QMap<QString, Include> found = branchPairs(appIncludes());
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        EXPECT_TRUE(branchPairsAllowed().contains(it.key()))
            << qPrintable(it->file) << ':' << it->line << " includes " << qPrintable(it->target)
            << ": the branch " << qPrintable(it.key()) << " is a new join; put what both use in the kit";
    for (const QString &pair : branchPairsAllowed())
        EXPECT_TRUE(found.contains(pair)) << qPrintable(pair)
                                          << " no longer occurs: take it off the allowed list";
}

TEST(Layering, NoJoinRunsBothWays)
{
    for (const QString &pair : branchPairsAllowed()) {
        const QStringList ends = pair.split(QStringLiteral(" -> "));
        ASSERT_EQ(ends.size(), 2) << qPrintable(pair);
        EXPECT_FALSE(branchPairsAllowed().contains(ends[1] + QStringLiteral(" -> ") + ends[0]))
            << qPrintable(pair) << " runs both ways: move what the two share into the kit or the lower branch";
    }
}

TEST(Layering, BranchRuleSeesAJoin)
{
    const QList<Include> planted = {{QStringLiteral("page/proxy/proxy_list_page.cpp"), 7,
                                     QStringLiteral("page/workspace/ws_hosts_box.h")},
                                    {QStringLiteral("page/proxy/proxy_list_page.cpp"), 8,
                                     QStringLiteral("page/routes/router.h")},
                                    {QStringLiteral("page/proxy/proxy_list_page.cpp"), 9,
                                     QStringLiteral("page/proxy/proxy_import.h")},
                                    {QStringLiteral("page/hub/ws_tools.h"), 9,
                                     QStringLiteral("page/collect/collect_pages.h")}};
    const QMap<QString, Include> found = branchPairs(planted);
    const QStringList joins = {QStringLiteral("hub -> collect"), QStringLiteral("proxy -> workspace")};
    EXPECT_EQ(found.keys(), joins);
    for (const QString &join : joins)
        EXPECT_FALSE(branchPairsAllowed().contains(join)) << qPrintable(join);
}

} // namespace
