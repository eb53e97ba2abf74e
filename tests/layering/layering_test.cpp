// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Keeps the include direction of app/: each folder may include only the folders below it. A new
// wrong-way include fails here with the file and line, before it becomes a loop.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// Layers from the bottom up. A file may include its own layer and any layer listed before it.
// util/ as a whole is one layer except service/ (above the client) and view/ (widgets).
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
        {"foundation",
         {QStringLiteral("util/box"), QStringLiteral("util/config"), QStringLiteral("util/helpers"),
          QStringLiteral("util/log"), QStringLiteral("util/net"), QStringLiteral("util/store"),
          QStringLiteral("util/tables"), QStringLiteral("util/tbetch"), QStringLiteral("util/text")}},
        {"client", {QStringLiteral("api")}},
        {"channels", {QStringLiteral("websocket")}},
        {"services", {QStringLiteral("util/service")}},
        {"shared views", {QStringLiteral("util/view")}},
        {"routes", {QStringLiteral("page/routes")}},
        {"screens", {QStringLiteral("page"), QStringLiteral("frame")}},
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

TEST(Layering, NoIncludeRunsUpwards)
{
    const QList<Include> includes = appIncludes();
    ASSERT_FALSE(includes.isEmpty());
    for (const Include &inc : includes) {
        const int from = layerOf(inc.file);
        const int to = layerOf(inc.target);
        if (from < 0 || to < 0)
            continue; // same-folder includes and outside headers
        EXPECT_LE(to, from) << qPrintable(inc.file) << ':' << inc.line << " (" << layers()[from].name
                            << ") includes " << qPrintable(inc.target) << " (" << layers()[to].name
                            << ')';
    }
}

TEST(Layering, TheCoreIncludesNoWidgets)
{
    static const QRegularExpression widgets(
        QStringLiteral(R"(<(QWidget|QDialog|QLabel|QPushButton|QLayout|QApplication|QtWidgets/.*)>)"));
    const int firstView = layerOf(QStringLiteral("util/view"));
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

} // namespace
