// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "temp_folder.h"
#include "util/helpers/components_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <sys/stat.h>

using namespace MvTest;

namespace {

// Builds zip archives and checks that Components::unpack installs them, or refuses them and leaves
// no target folder behind. writeZip turns a list of Entry values into files, folders and links,
// and contents lists what is on disk afterwards. Each test works in a TempFolder of its own and
// hands unpack the archive, the target folder and a path inside that target. The last one also
// covers the MD5 helper.
struct Entry
{
    QString name;
    QByteArray content; // for a link: its target
    bool link = false;
};

void writeZip(const QString &file, const QList<Entry> &entries)
{
    QuaZip zip(file);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    zip.setOsCode(3); // Unix: the mode in the external attributes counts
    for (const Entry &e : entries) {
        QuaZipNewInfo info(e.name);
        // The Unix mode sits in the upper 16 bits: a link's 0120777 gives 0xA1FF0000, a file's
        // 0100644 gives 0x81A40000. Names ending in a slash get the file mode too, so the slash
        // alone marks them as folders.
        info.externalAttr = quint32(e.link ? (S_IFLNK | 0777) : (S_IFREG | 0644)) << 16;
        QuaZipFile out(&zip);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, info));
        out.write(e.content);
        out.close();
    }
    zip.close();
}

QStringList contents(const QString &folder)
{
    // Hidden and System make leftovers show up too, dangling links among them. The names come
    // sorted, which the comparisons of whole lists rely on.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

} // namespace

TEST(Unpack, RefusesEntriesThatLeaveTheFolderAndWritesNothing)
{
    // Each archive begins with a harmless entry, so a refusal must leave that one unwritten too.
    // bin/../../evil goes into bin, back to the root and then one above it; the links lead out
    // through their targets instead.
    const QList<QList<Entry>> archives{
        {{"bin/tool", "x"}, {"/etc/evil", "x"}},
        {{"bin/tool", "x"}, {"../evil", "x"}},
        {{"bin/tool", "x"}, {"bin/../../evil", "x"}},
        {{"bin/tool", "x"}, {"bin\\..\\..\\evil", "x"}},
        {{"bin/tool", "x"}, {"C:/evil", "x"}},
        {{"bin/tool", "x"}, {"up", "..", true}},
        {{"bin/tool", "x"}, {"up", "bin/../..", true}},
        {{"bin/tool", "x"}, {"abs", "/tmp", true}},
    };
    for (const QList<Entry> &entries : archives) {
        SCOPED_TRACE(qPrintable(entries.last().name + QStringLiteral(" -> ") + QString::fromUtf8(entries.last().content)));
        TempFolder cache;
        const QString archive = cache.file(QStringLiteral("c.zip"));
        writeZip(archive, entries);
        const QString target = cache.file(QStringLiteral("c/inner"));

        const Components::UnpackResult result = Components::unpack(archive, target, target + QStringLiteral("/bin/tool"));

        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(target)) << "nothing half-installed";
        // c is the target's parent, where ../evil would land; it stays, but must be empty.
        EXPECT_EQ(contents(cache.file(QStringLiteral("c"))), QStringList());
        EXPECT_EQ(contents(cache.path()), QStringList{QStringLiteral("c")} + QStringList{QStringLiteral("c.zip")});
    }
}

TEST(Unpack, RefusesAnArchiveThatUnpacksPastTheBound)
{
    TempFolder cache;
    const QString archive = cache.file(QStringLiteral("big.zip"));
    // Four megabytes of zeros pack into a few kilobytes.
    writeZip(archive, {{"bin/tool", "x"}, {"data/zeros", QByteArray(4 << 20, '\0')}});
    // The archive itself is far below the 1 MiB bound used next, so only its 4 MiB of unpacked
    // data can exceed it.
    ASSERT_LT(QFileInfo(archive).size(), 64 << 10);
    const QString target = cache.file(QStringLiteral("c/inner"));

    const Components::UnpackResult refused = Components::unpack(archive, target, target + QStringLiteral("/bin/tool"), 1 << 20);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("more than"))) << refused.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));

    // The same archive fits under 5 MiB, and the refusal left nothing in the way of a second try.
    EXPECT_TRUE(Components::unpack(archive, target, target + QStringLiteral("/bin/tool"), 5 << 20).ok);
    EXPECT_EQ(QFileInfo(target + QStringLiteral("/data/zeros")).size(), 4 << 20);
}

TEST(Unpack, MergesIntoAnExistingFolderAndKeepsLinksThatStayInside)
{
    TempFolder cache;
    const QString target = cache.file(QStringLiteral("ffmpeg"));
    QDir().mkpath(target + QStringLiteral("/old-version"));
    QFile old(target + QStringLiteral("/old-version/ffmpeg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    QFile stale(target + QStringLiteral("/new/readme"));
    QDir().mkpath(target + QStringLiteral("/new"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // "stale" and "fresh" have the same length, so only the content tells whether the file was
    // replaced.
    stale.write("stale");
    stale.close();

    const QString archive = cache.file(QStringLiteral("a.zip"));
    // A relative link starts from its own folder, so current leads to new/ffmpeg and stays inside
    // the target.
    writeZip(archive, {{"new/", ""}, {"new/readme", "fresh"}, {"new/ffmpeg", "#!/bin/sh\n"},
                       {"new/current", "ffmpeg", true}, {"empty/", ""}});
    const Components::UnpackResult result = Components::unpack(archive, target, target + QStringLiteral("/new/ffmpeg"));

    ASSERT_TRUE(result.ok) << qPrintable(result.error);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/old-version/ffmpeg"))) << "other versions stay";
    QFile readme(target + QStringLiteral("/new/readme"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_EQ(readme.readAll(), "fresh");
    EXPECT_EQ(QFileInfo(target + QStringLiteral("/new/current")).symLinkTarget(),
              QFileInfo(target + QStringLiteral("/new/ffmpeg")).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/empty")).isDir());
    EXPECT_EQ(contents(cache.path()), (QStringList{"a.zip", "ffmpeg"}));

    QString error;
    // writeZip stores ffmpeg as 0644, without execute permission; after this call it has to be
    // there.
    EXPECT_TRUE(Components::makeExecutable(target + QStringLiteral("/new"), &error)) << qPrintable(error);
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/new/ffmpeg")).isExecutable());
}

TEST(Unpack, DamagedArchiveIsAnErrorAndDigestsStream)
{
    TempFolder cache;
    QFile junk(cache.file(QStringLiteral("junk.zip")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The first four bytes are a zip entry's signature, but no central directory follows, so a
    // look at the start alone wouldn't reveal the damage.
    junk.write("PK\x03\x04 not really an archive");
    junk.close();
    const QString target = cache.file(QStringLiteral("t"));
    EXPECT_FALSE(Components::unpack(junk.fileName(), target, target + QStringLiteral("/x")).ok);
    EXPECT_FALSE(QFileInfo::exists(target));

    QFile known(cache.file(QStringLiteral("abc")));
    ASSERT_TRUE(known.open(QIODevice::WriteOnly));
    known.write("abc");
    known.close();
    EXPECT_EQ(Components::fileMd5(known.fileName()), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // A missing file gives an empty string, not the digest of zero bytes.
    EXPECT_EQ(Components::fileMd5(cache.file(QStringLiteral("missing"))), QString());
}
