// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Keeps the include direction of app/: each folder may include only the folders below it. A new
// wrong-way include fails here with the file and line, before it becomes a loop.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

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

// The branch of page/ a path lies in ("browser" of "page/browser/x.cpp"); empty outside page/ and
// for the route tables, which every branch may include.
QString branchOf(const QString &path)
{
    const QStringList parts = path.split(u'/');
    if (parts.size() < 3 || parts[0] != QLatin1String("page") || parts[1] == QLatin1String("routes"))
        return {};
    return parts[1];
}

// The branches that still include another branch. Shared pieces belong in the kit; a pair leaves
// this list when its last include goes, and no pair joins it.
const QSet<QString> &branchPairsAllowed()
{
    static const QSet<QString> pairs = {
        QStringLiteral("android -> selector"),  QStringLiteral("box -> android"),
        QStringLiteral("box -> selector"),      QStringLiteral("browser -> platform"),
        QStringLiteral("chat -> selector"),     QStringLiteral("chat -> task"),
        QStringLiteral("platform -> browser"),  QStringLiteral("selector -> proxy"),
        QStringLiteral("selector -> store"),    QStringLiteral("store -> platform"),
        QStringLiteral("store -> selector"),    QStringLiteral("store -> task"),
        QStringLiteral("timer -> android"),     QStringLiteral("timer -> platform"),
        QStringLiteral("timer -> selector"),    QStringLiteral("timer -> task"),
        QStringLiteral("workspace -> browser"), QStringLiteral("workspace -> chat"),
        QStringLiteral("workspace -> selector"),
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
