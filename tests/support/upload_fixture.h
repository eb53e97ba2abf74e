// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "temp_folder.h"
#include "util/net/uploader.h"

#include <QCryptographicHash>
#include <QFile>

namespace ApiTest {

// Uploads into the stand-in's object store, with no uploader left from an earlier test; the files
// to upload are made in `files`.
class UploadFixture : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        useStandinStore();
        Uploader::setInstance(nullptr);
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.file(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    static QString md5(const QByteArray &bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    }

    // How many requests of the method went to paths under the prefix.
    int countOf(const QString &method, const QString &prefix) const
    {
        int n = 0;
        for (const auto &r : server->requests())
            n += r.method == method && r.path.startsWith(prefix);
        return n;
    }

    MvTest::TempFolder files;
};

} // namespace ApiTest
