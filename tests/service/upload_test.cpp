// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/file_api.h"
#include "generated/l10n.h"
#include "service/uploads.h"
#include "util/log/logger.h"
#include "util/net/uploader.h"
#include "util/store/settings_records.h"
#include "util/text/json_order.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <upload_fixture.h>

namespace {

using namespace ApiTest;

class UploadTest : public UploadFixture
{
protected:

    // A file of pseudo-random bytes (so that parts differ and a mixed-up order shows).
    QString makeFile(const QString &name, qint64 size, quint32 seed = 1)
    {
        QByteArray bytes((size + 3) / 4 * 4, Qt::Uninitialized);
        QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        bytes.truncate(size);
        const QString path = writeFile(name, bytes);
        contents.insert(path, bytes);
        return path;
    }

    QString companyKey(const QString &md5, const QString &name) const
    {
        return QStringLiteral("%1/%2/%3").arg(Settings::user.find()->id).arg(md5, name);
    }

    QHash<QString, QByteArray> contents;
};

TEST_F(UploadTest, SmallFileGoesInOneRequestAndIsRecorded)
{
    signIn();
    const QString path = makeFile(QStringLiteral("photo.final.jpg"), 2000);
    std::optional<FileInfo> measured;
    Tools::UploadOptions options;
    options.uploadPre = [&](const FileInfo &info) { measured = info; };
    const UploadResult result = run(Tools::uploadFile(true, false, path, 2, 30, options));

    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(result.msg, S::success());
    const QString digest = md5(contents.value(path));
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->name, QStringLiteral("photo.final"));
    EXPECT_EQ(measured->ext, QStringLiteral("jpg"));
    EXPECT_EQ(measured->md5, digest);
    EXPECT_EQ(measured->size, 2000);
    ASSERT_TRUE(result.file);
    EXPECT_EQ(result.file->path, companyKey(digest, QStringLiteral("photo.final.jpg")));
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/put")), 1);
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/uploads")), 0);
    EXPECT_EQ(server->state().store.objects.value(result.file->path), contents.value(path));
    // The custom variables travel with the content.
    const auto put = server->requestsTo(QStringLiteral("/store/put")).first();
    EXPECT_EQ(put.query.queryItemValue(QStringLiteral("x:ftype")), QStringLiteral("2"));
    EXPECT_EQ(put.query.queryItemValue(QStringLiteral("x:public")), QStringLiteral("0"));
    EXPECT_EQ(put.query.queryItemValue(QStringLiteral("x:dtype")), QStringLiteral("3"));
}

TEST_F(UploadTest, TenMegabyteFileGoesInFourMegabyteParts)
{
    signIn();
    const QString path = makeFile(QStringLiteral("clip.mp4"), 10 * 1024 * 1024, 7);
    PutController controller;
    qint64 lastSent = 0;
    QObject::connect(&controller, &PutController::progress, [&](qint64 sent, qint64) { lastSent = sent; });
    Tools::UploadOptions options;
    options.putController = &controller;
    const UploadResult result = run(Tools::uploadFile(true, true, path, 1, 20, options));

    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(countOf(QStringLiteral("PUT"), QStringLiteral("/store/uploads/")), 3);
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/put")), 0);
    EXPECT_EQ(server->state().store.objects.value(result.file->path), contents.value(path));
    EXPECT_TRUE(result.file->isPublic);
    EXPECT_EQ(lastSent, 10 * 1024 * 1024);
    EXPECT_EQ(controller.status(), PutController::Status::Success);
}

TEST_F(UploadTest, AtMostTenPartRequestsAreUnderWayAtOnce)
{
    signIn();
    const QString path = makeFile(QStringLiteral("big.bin"), 10 * 1024 * 1024, 3);
    const QString digest = md5(contents.value(path));
    const QString key = companyKey(digest, QStringLiteral("big.bin"));
    const ApiValue<QString> credential = run(FileApi::apiFileUploadCred(key, false));
    ASSERT_TRUE(credential.ok);

    PutController controller;
    int most = 0;
    QObject::connect(&controller, &PutController::partsChanged, [&](int inFlight, int, int) { most = qMax(most, inFlight); });
    PutOptions options;
    options.key = key;
    options.partSize = 64 * 1024; // 160 parts
    options.controller = &controller;
    options.customVars = {{QStringLiteral("x:md5"), digest}};
    const PutResult result = run(ObjectStoreUploader().putFile(path, credential.value, options));

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(most, 10);
    EXPECT_EQ(server->state().store.objects.value(key), contents.value(path));
}

TEST_F(UploadTest, KnownDigestIsNotSentAgain)
{
    signIn();
    const QString path = makeFile(QStringLiteral("a.png"), 1000);
    ASSERT_TRUE(run(Tools::uploadFile(true, false, path, 1, 20)).ok);
    server->clearRequests();

    const QString copy = files.file(QStringLiteral("b.png"));
    ASSERT_TRUE(QFile::copy(path, copy));
    const UploadResult again = run(Tools::uploadFile(true, false, copy, 1, 20));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.msg, QString());
    ASSERT_TRUE(again.file);
    EXPECT_EQ(again.file->name, QStringLiteral("a.png"));
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/b/resource/replace_cred")), 0);
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/")), 0);
}

TEST_F(UploadTest, FailedPartIsReportedAndNothingIsRecorded)
{
    signIn();
    server->setFault(QStringLiteral("PUT /store/uploads/<id>/<part>"),
                     Standin::Fault{Standin::Fault::Kind::PlainStatus, 503, QStringLiteral("busy"), {}, 1});
    const QString path = makeFile(QStringLiteral("clip.mov"), 9 * 1024 * 1024);
    const UploadResult result = run(Tools::uploadFile(true, false, path, 1, 20));

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, S::fail());
    EXPECT_FALSE(result.file);
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/uploads/")), 0); // never completed
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/b/resource/upload_over")), 0);
    EXPECT_TRUE(server->state().store.objects.isEmpty());
}

// A credential call that succeeds without a credential fails the upload with the interface's
// "Fail", before anything is sent to the store.
TEST_F(UploadTest, AnAnswerWithoutACredentialFailsInTheInterfacesLanguage)
{
    signIn();
    server->setFault(QStringLiteral("POST /resource/replace_cred"), Standin::Fault::nonEnvelope(QStringLiteral(
                                                                         R"({"msg":"ok","data":"","time":0})")));
    const QString path = makeFile(QStringLiteral("photo.png"), 1024);
    const UploadResult result = run(Tools::uploadFile(true, false, path, 1, 20));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, S::fail());
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/")), 0);
}

// A path that is no readable file is refused before anything is asked, in the interface's language.
TEST_F(UploadTest, AnUnreadableFileIsToldInTheInterfacesLanguage)
{
    signIn();
    const QString missing = QDir::temp().filePath(QStringLiteral("mv-upload-missing-4711.png"));
    for (const char *lang : {"zh", "en"}) {
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        const UploadResult result = run(Tools::uploadFile(true, false, missing, 1, 20));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.msg, S::fileUnreadableAt(missing)) << lang;
        EXPECT_TRUE(result.msg.endsWith(missing));
    }
    EXPECT_TRUE(S::fileUnreadableAt(missing).startsWith(QStringLiteral("The file cannot be read")));
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/resource/replace_cred")), 0);
}

TEST_F(UploadTest, StoreRefusesWrongCredentialAndWrongDigest)
{
    signIn();
    const QString path = makeFile(QStringLiteral("x.txt"), 500);
    const QString digest = md5(contents.value(path));
    const QString key = companyKey(digest, QStringLiteral("x.txt"));
    struct Case
    {
        const char *what;
        bool goodCredential;
        QString announcedMd5;
    };
    const Case cases[] = {
        {"unknown credential", false, digest},
        {"digest that is not the content's", true, QString(32, QLatin1Char('0'))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ApiValue<QString> credential = run(FileApi::apiFileUploadCred(key, false));
        PutController controller;
        PutOptions options;
        options.key = key;
        options.controller = &controller;
        options.customVars = {{QStringLiteral("x:md5"), c.announcedMd5}};
        const PutResult result = run(ObjectStoreUploader().putFile(
            path, c.goodCredential ? credential.value : QStringLiteral("forged"), options));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(controller.status(), PutController::Status::Failed);
        EXPECT_TRUE(server->state().store.objects.isEmpty());
    }
}

TEST_F(UploadTest, SizeLimitAndSignIn)
{
    const QString path = makeFile(QStringLiteral("v.webm"), 20 * 1024 * 1024);
    EXPECT_EQ(run(Tools::uploadFile(true, false, path, 1, 20)).msg, S::rlogin());
    EXPECT_EQ(run(Tools::uploadChatMedia(path)).msg, S::c57());

    signIn();
    EXPECT_TRUE(run(Tools::uploadChatMedia(path)).ok); // exactly the limit passes
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x", 1);
    file.close();
    const Tools::ChatUpload over = run(Tools::uploadChatMedia(path));
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.msg, S::uploadLimit(20));
    // The limit holds only for the cloud: the library may still record the file.
    EXPECT_TRUE(run(Tools::uploadFile(false, true, path, 2, 20)).ok);
}

TEST_F(UploadTest, LocalFileIsOnlyRecorded)
{
    signIn();
    const QString path = makeFile(QStringLiteral("notes"), 300);
    const UploadResult result = run(Tools::uploadFile(false, true, path, 2, 1));
    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/")), 0);
    const QJsonObject sent = bodyOf(server->requestsTo(QStringLiteral("/b/resource/upload_over")).first()).toObject();
    EXPECT_EQ(sent.value(QStringLiteral("fsize")).toInteger(), 300);
    EXPECT_EQ(sent.value(QStringLiteral("ext")).toString(), QStringLiteral("notes"));
    EXPECT_EQ(sent.value(QStringLiteral("fname")).toString(), QStringLiteral("notes"));
    EXPECT_EQ(sent.value(QStringLiteral("public")).toString(), QStringLiteral("1"));
    EXPECT_EQ(sent.value(QStringLiteral("cid")).toString(), QString::number(Settings::user.find()->id));
    EXPECT_EQ(sent.value(QStringLiteral("did")).toString(), QStringLiteral("0"));
    // The library's record goes out with its keys in the order of its format.
    const QByteArray text = server->requestsTo(QStringLiteral("/b/resource/upload_over")).first().body;
    EXPECT_EQ(JsonOrder::memberNames(text, {}),
              QStringList({"key", "mimeType", "fsize", "fname", "ext", "cid", "did", "dtype", "ftype", "bucket", "md5",
                           "public"}));
}

// An object store that answers with a map of its own: the library records that map as it came,
// keys and their order unchanged, after asking for the credential by key and publicity.
TEST_F(UploadTest, TheStoresMapIsRecordedAsItCame)
{
    class OwnMapStore : public Uploader
    {
    public:
        QCoro::Task<PutResult> putFile(QString, QString, PutOptions options) override
        {
            options.controller->setStatus(PutController::Status::Success);
            co_return PutResult{true, QString(), map};
        }
        QByteArray map;
    };
    signIn();
    const QString path = makeFile(QStringLiteral("photo.png"), 1000);
    const QString key = companyKey(md5(contents.value(path)), QStringLiteral("photo.png"));
    auto store = std::make_unique<OwnMapStore>();
    store->map = QStringLiteral(R"({"public":"0","key":"%1","md5":"%2","fsize":1000,"fname":"photo.png","ext":"png",)"
                                R"("cid":"%3","did":"0","dtype":"3","ftype":"1","bucket":"b","mimeType":"image/png"})")
                     .arg(key, md5(contents.value(path)))
                     .arg(Settings::user.find()->id)
                     .toUtf8();
    const QByteArray answered = store->map;
    Uploader::setInstance(std::move(store));

    const UploadResult result = run(Tools::uploadFile(true, false, path, 1, 20));
    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(server->requestsTo(QStringLiteral("/b/resource/upload_over")).first().body, answered);
    const QByteArray asked = server->requestsTo(QStringLiteral("/b/resource/replace_cred")).first().body;
    EXPECT_EQ(JsonOrder::memberNames(asked, {}), QStringList({"name", "is_pub"}));
    Uploader::setInstance(nullptr);
}

TEST_F(UploadTest, ChatAttachmentAddressAndCredentialKeptOutOfTheLog)
{
    MvTest::TempFolder logs;
    logger().open(logs.file(QStringLiteral("log.txt")));
    signIn();
    const QString path = makeFile(QStringLiteral("voice.opus"), 1200);
    const Tools::ChatUpload result = run(Tools::uploadChatMediaUrl(path));
    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_TRUE(result.value.startsWith(server->baseUrl() + QStringLiteral("/store/object/")));

    const QByteArray header = server->requestsTo(QStringLiteral("/store/put")).first().header("Authorization");
    const QByteArray credential = header.mid(QByteArray("UpToken ").size());
    ASSERT_FALSE(credential.isEmpty());
    logger().info(QStringLiteral("a careless line with ") + QString::fromLatin1(credential));
    logger().flush();
    QFile log(logger().path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("start upload"));
    EXPECT_FALSE(text.contains(credential));
}

TEST(UploadName, SplitsNameExtensionAndBase)
{
    struct Case
    {
        QString path, fileName, ext, base;
    };
    const Case cases[] = {
        {QStringLiteral("/a/photo.final.jpg"), QStringLiteral("photo.final.jpg"), QStringLiteral("jpg"),
         QStringLiteral("photo.final")},
        {QStringLiteral("/a/README"), QStringLiteral("README"), QStringLiteral("README"), QStringLiteral("README")},
        {QStringLiteral("C:\\docs\\a.b.txt"), QStringLiteral("a.b.txt"), QStringLiteral("txt"), QStringLiteral("a.b")},
        {QStringLiteral("/a/x.txt.txt"), QStringLiteral("x.txt.txt"), QStringLiteral("txt"), QStringLiteral("x")},
    };
    for (const Case &c : cases) {
        const UploadName n = uploadName(c.path);
        EXPECT_EQ(n.fileName, c.fileName) << c.path.toStdString();
        EXPECT_EQ(n.ext, c.ext) << c.path.toStdString();
        EXPECT_EQ(n.baseName, c.base) << c.path.toStdString();
    }
}

} // namespace
