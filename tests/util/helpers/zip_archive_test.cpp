// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "util/helpers/components_archive.h"
#include "util/helpers/zip_archive.h"
#include "util/tables/xlsx_reader.h"
#include "util/tables/xlsx_stream.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <temp_folder.h>

namespace {

// A package written through the module reads back through it: names, sizes, bytes, and an entry
// found by its name whatever its letter case, read as a device.
TEST(ZipArchive, APackageWrittenReadsBackEntryByEntry)
{
    MvTest::TempFolder folder;
    const QString path = folder.file(QStringLiteral("p.zip"));
    const QByteArray big(300 * 1024, 'x');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        Zip::Writer zip(&file);
        ASSERT_TRUE(zip.isOpen());
        EXPECT_TRUE(zip.add(QStringLiteral("a.txt"), "alpha"));
        ASSERT_TRUE(zip.begin(QStringLiteral("Dir/Part.xml")));
        EXPECT_TRUE(zip.write("<r><v>1</v>"));
        EXPECT_TRUE(zip.write("</r>"));
        EXPECT_TRUE(zip.end());
        EXPECT_TRUE(zip.add(QStringLiteral("big.bin"), big));
        EXPECT_TRUE(zip.close());
        EXPECT_TRUE(file.isOpen()) << "the device is its owner's to close";
    }
    Zip::Reader zip(path);
    ASSERT_TRUE(zip.isOpen());
    QStringList names;
    qint64 total = 0;
    for (bool more = zip.first(); more; more = zip.next()) {
        Zip::EntryInfo info;
        ASSERT_TRUE(zip.info(&info));
        names << info.name;
        total += info.size;
    }
    EXPECT_EQ(names, QStringList({"a.txt", "Dir/Part.xml", "big.bin"}));
    EXPECT_EQ(total, 5 + 15 + big.size());

    ASSERT_TRUE(zip.find(QStringLiteral("BIG.BIN")));
    ASSERT_TRUE(zip.begin());
    QByteArray read;
    for (QByteArray block; !(block = zip.read(64 * 1024)).isEmpty();)
        read += block;
    EXPECT_EQ(read, big);
    EXPECT_EQ(zip.end(), 0);

    ASSERT_TRUE(zip.find(QStringLiteral("dir/part.xml")));
    Zip::EntryDevice part(&zip);
    ASSERT_TRUE(part.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&part);
    QString value;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("v"))
            value = xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(value, QStringLiteral("1"));
    part.close();
    EXPECT_EQ(part.entryError(), 0);

    EXPECT_FALSE(zip.find(QStringLiteral("none")));
    Zip::Reader notZip(folder.file(QStringLiteral("none.zip")));
    EXPECT_FALSE(notZip.isOpen());
    EXPECT_FALSE(notZip.missing());
}

// Without the module no package opens and nothing crashes: each of its users says which part of
// the program is missing, in the interface language, and writes nothing.
TEST(ZipArchive, WithoutTheModuleEveryUserSaysWhatIsMissing)
{
    MvTest::TempFolder folder;
    const QString book = folder.file(QStringLiteral("book.xlsx"));
    {
        XlsxStream out;
        ASSERT_TRUE(out.open(book, {QStringLiteral("name")}));
        ASSERT_TRUE(out.addRow({QStringLiteral("Ann")}));
        ASSERT_TRUE(out.close());
    }
    Zip::setModuleFile("libmorvane_zip_gone.so");
    EXPECT_FALSE(Zip::available());
    const QString missing = Zip::missingText();
    EXPECT_EQ(missing, QStringLiteral("A part of Morvane is missing (libmorvane_zip_gone.so). Install Morvane again."));

    XlsxReader reader;
    EXPECT_FALSE(reader.read(book, [](int, qint64, const QStringList &) { return true; }));
    EXPECT_EQ(reader.error(), missing);

    XlsxStream out;
    const QString other = folder.file(QStringLiteral("other.xlsx"));
    EXPECT_FALSE(out.open(other, {QStringLiteral("name")}));
    EXPECT_EQ(out.error(), missing);
    EXPECT_FALSE(QFile::exists(other));

    const Components::UnpackResult unpacked
        = Components::unpack(book, folder.file(QStringLiteral("unpacked")), QStringLiteral("name"));
    EXPECT_FALSE(unpacked.ok);
    EXPECT_EQ(unpacked.error, missing);

    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(Zip::missingText(), QStringLiteral("Morvane 缺少一个组件（libmorvane_zip_gone.so），请重新安装 Morvane。"));
    S::load(S::localeForLang(QStringLiteral("en")));
    Zip::setModuleFile({});

    int rows = 0;
    EXPECT_TRUE(reader.read(book, [&](int, qint64, const QStringList &) { return ++rows > 0; }));
    EXPECT_EQ(rows, 2) << "the module of the build is found again";
}

} // namespace
