// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_fixture.h"
#include "ai_service.h"
#include "ai_service_fixture.h"
#include "api/bus_api_company.h"
#include "kit/toast/toasts.h"
#include "page/tools/ai/ai_download.h"
#include "page/tools/ai/ai_image_results.h"
#include "page/tools/ai/ai_img_pages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <temp_folder.h>
#include <wait.h>

namespace {

using Kind = AiImageToolPage::Kind;

// Compares whole byte strings, so the order of the members counts as well. A QJsonObject would
// sort its keys and could not give "prompt" before "model".
TEST(AiImageBodies, MembersInTheServiceOrder)
{
    // Only this kind carries "style", and it has no picture members.
    EXPECT_EQ(AiImageToolPage::body(Kind::Font2Img, "a cat", "1792x1024", {}, {}),
              QByteArray(R"({"prompt":"a cat","model":"dall-e-3","n":1,"response_format":"url","size":"1792x1024","style":"natural"})"));
    // The blank description is sent as it stands. Pictures go as Base64: "ab" becomes "YWI=" and
    // "cd" becomes "Y2Q=".
    EXPECT_EQ(AiImageToolPage::body(Kind::Img2Img, " ", "256x256", "ab", "cd"),
              QByteArray(R"({"prompt":" ","model":"dall-e-2","n":1,"response_format":"url","size":"256x256","image":"YWI=","mask":"Y2Q="})"));
    // This kind drops the description, so "ignored" appears nowhere in the body, and there is no
    // mask.
    EXPECT_EQ(AiImageToolPage::body(Kind::Change, "ignored", "512x512", "xyz", {}),
              QByteArray(R"({"model":"dall-e-2","n":1,"response_format":"url","size":"512x512","image":"eHl6"})"));
}

TEST(AiDownloadNames, ServerNamesAreCutToTheirLastSegment)
{
    // The query is cut before the last segment is taken; otherwise the slash in "sig=a/b" would
    // make the name "b".
    EXPECT_EQ(AiDownload::nameOfAddress("http://h/img/ai_3.png?sig=a/b"), "ai_3.png");
    EXPECT_EQ(AiDownload::safeName("../../etc/passwd"), std::optional<QString>("passwd"));
    // Backslashes separate segments too, whatever the platform.
    EXPECT_EQ(AiDownload::safeName("..\\..\\evil.png"), std::optional<QString>("evil.png"));
    // No usable name is left here: a parent folder, an empty segment after the slash, and an empty
    // string.
    EXPECT_FALSE(AiDownload::safeName(".."));
    EXPECT_FALSE(AiDownload::safeName("dir/"));
    EXPECT_FALSE(AiDownload::safeName(""));
}

// The name is built from the given stem, the index and the extension, so "clip.MP4" with
// "comfyui_4" and 1 becomes "comfyui_4_1.mp4". The extension is lower-cased, and an unknown or
// missing one becomes "bin".
TEST(AiDownloadNames, OutputsAreNamedHereKeepingOnlyAKnownExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        {"ComfyUI_00001_.png", "comfyui_4_1.png"},
        {"clip.MP4", "comfyui_4_1.mp4"},
        {".bashrc", "comfyui_4_1.bin"},
        {"../../.ssh/authorized_keys", "comfyui_4_1.bin"},
        {"run.sh", "comfyui_4_1.bin"},
        {"", "comfyui_4_1.bin"},
    };
    for (const auto &[server, made] : cases) {
        SCOPED_TRACE(server);
        EXPECT_EQ(AiDownload::outputName("comfyui_4", 1, QString::fromUtf8(server)), QString::fromLatin1(made));
    }
}

// Unlike outputName(), this keeps the server's own name with its letter case, and a name without
// an extension passes. The path is cut off first, so "../.profile" becomes ".profile", counts as
// hidden and falls back to stem, index and "bin".
TEST(AiDownloadNames, ServerNamesAreKeptUnlessHiddenOrUnusable)
{
    const std::pair<const char *, const char *> cases[] = {
        {"ComfyUI_00001_.png", "ComfyUI_00001_.png"},
        {"img-Ab3.webp", "img-Ab3.webp"},
        {"poster", "poster"},
        {"..\\sub\\clip.MP4", "clip.MP4"},
        {".bashrc", "comfyui_4_2.bin"},
        {"../.profile", "comfyui_4_2.bin"},
        {"..", "comfyui_4_2.bin"},
        {"", "comfyui_4_2.bin"},
    };
    for (const auto &[server, kept] : cases) {
        SCOPED_TRACE(server);
        EXPECT_EQ(AiDownload::keptName(QString::fromUtf8(server), "comfyui_4", 2), QString::fromLatin1(kept));
    }
}

// A picture server that announces `length` bytes and sends three.
class AnnouncingServer
{
public:
    // Listens on a free port of the local host. The socket stays open after the three bytes, so a
    // client can give up only on the announced length, not on a closed connection.
    explicit AnnouncingServer(qint64 length)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, length] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, length] {
                socket->readAll();
                socket->write(QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: ")
                              + QByteArray::number(length) + QByteArrayLiteral("\r\n\r\nabc"));
            });
        });
    }
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/view?filename=a.png").arg(m_server.serverPort());
    }

private:
    QTcpServer m_server;
};

// A server that announces a file larger than any output: the download is given up, nothing kept.
TEST(AiDownloadSize, AnOversizedFileIsGivenUp)
{
    // One byte past the limit is the smallest size that must be refused.
    const AnnouncingServer server(AiDownload::MaxDownloadBytes + 1);
    MvTest::TempFolder folder;
    const std::optional<QString> error =
        MvTest::waitTask(AiDownload::save(server.address(), folder.path(), QStringLiteral("a.png")));
    ASSERT_TRUE(error);
    // The limit is told in whole megabytes, while the constant counts bytes.
    EXPECT_EQ(*error, S::downloadTooBig(AiDownload::MaxDownloadBytes / (1024 * 1024)));
    // A partly written file would fail this too.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A server that answers every request with the given bytes.
class RawServer
{
public:
    // The answer is copied into the handlers, so it outlives the constructor's argument.
    explicit RawServer(QByteArray answer)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, answer] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                socket->readAll();
                socket->write(answer);
                // Closes only once the queued bytes are written, so the client gets the whole
                // answer.
                socket->disconnectFromHost();
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

// A failed download tells the operator in the interface language, and names no address (its
// query may carry the store's signature); nothing is left in the folder.
TEST(AiDownloadFailures, TheOperatorReadsASentenceWithoutTheAddress)
{
    MvTest::TempFolder folder;
    // Content-Length matches the nine characters of "not found", so the answer is complete and the
    // status alone makes the download fail.
    const RawServer notFound(QByteArrayLiteral("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found"));
    const QString missing = QStringLiteral("http://127.0.0.1:%1/img/a.png?token=s3cr3t-value").arg(notFound.port());
    std::optional<QString> error = MvTest::waitTask(AiDownload::save(missing, folder.path(), QStringLiteral("a.png")));
    ASSERT_TRUE(error);
    // Comparing the whole sentence also shows that neither the address nor its token got into it.
    EXPECT_EQ(*error, S::serverErr());

    // The probe takes a free port and gives it up at the end of the block, leaving a port number
    // where nothing listens and a connection is refused.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const QString nobody = QStringLiteral("http://127.0.0.1:%1/img/b.png?token=s3cr3t-value").arg(closedPort);
    error = MvTest::waitTask(AiDownload::save(nobody, folder.path(), QStringLiteral("b.png")));
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, S::netUnreachable());

    // The same address gave serverErr() above; the different sentence here comes from the name
    // "..", which cannot be used as a file name.
    error = MvTest::waitTask(AiDownload::save(missing, folder.path(), QStringLiteral("..")));
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, S::netBadAnswer());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A result's preview that announces more than a preview holds is given up, with nothing read in.
TEST(AiDownloadSize, AnOversizedPreviewIsGivenUp)
{
    const AnnouncingServer server(AiDownload::MaxPreviewBytes + 1);
    QNetworkReply *reply = AiDownload::getPreview(server.address());
    bool finished = false;
    // Connected before the event loop runs again, so the signal cannot be missed.
    QObject::connect(reply, &QNetworkReply::finished, [&finished] { finished = true; });
    MvTest::waitUntil([&] { return finished; });
    ASSERT_TRUE(finished);
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    // The reply belongs to the caller.
    delete reply;
}

class AiImageToolsTest : public WithAiService<AiToolsFixture>
{
protected:
    // The tool's screen, its pickers answered by the test.
    AiImageToolPage *openTool(const QString &location, Kind kind)
    {
        // Null when the screen did not open, hence the check here and the ASSERT_TRUE in each
        // test.
        AiImageToolPage *page = WithAiService::openTool<AiImageToolPage>(location, kind);
        if (page) {
            // Reads nextPng when asked, so a test can change the picture between two choices
            // without setting the picker again.
            page->askPng = [this](QWidget *) -> QCoro::Task<std::optional<QString>> { co_return nextPng; };
            page->askFolder = [this](QWidget *) -> QCoro::Task<std::optional<QString>> {
                ++foldersAsked;
                co_return folder.path();
            };
        }
        return page;
    }

    std::optional<QString> nextPng;
    // Counts the questions, not the saved files; tests set it back to 0 between steps.
    int foldersAsked = 0;
};

TEST_F(AiImageToolsTest, EditSendsBothImagesAndDownloadsEachIntoTheFolderAskedForIt)
{
    auto *page = openTool(QStringLiteral("/ai/ai_img/img2img"), Kind::Img2Img);
    ASSERT_TRUE(page);
    EXPECT_EQ(Settings::aiTabSel.get(), "img2img");

    // Without both pictures nothing is sent.
    nextPng = png("product.png", 64, 64);
    run(page->chooseImage(0));
    // The card shows the chosen picture once it has been read, off the window's thread.
    const auto *card = page->findChild<QPushButton *>(QStringLiteral("imageCard0"));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->text().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return !card->icon().isNull(); }));
    // Two images are asked for, but the mask is still missing, so the run must stop before its
    // first request.
    page->countField()->setText(QStringLiteral("2"));
    run(page->genWord());
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_FALSE(toastText().isEmpty());

    // A mask that is not square is refused and the earlier choice stays.
    nextPng = png("mask.png", 64, 64);
    run(page->chooseImage(1));
    const QString mask = page->imagePath(1);
    // One pixel short of square is enough to be refused.
    nextPng = png("wide.png", 64, 63);
    run(page->chooseImage(1));
    EXPECT_EQ(toastText(), S::imgQuere());
    EXPECT_EQ(page->imagePath(1), mask);

    page->descriptionField()->setPlainText(QStringLiteral("on a beach"));
    page->setSize(QStringLiteral("512x512"));
    run(page->genWord());
    ASSERT_EQ(service.requests().size(), 2);
    QFile product(page->imagePath(0));
    ASSERT_TRUE(product.open(QIODevice::ReadOnly));
    QFile maskFile(mask);
    ASSERT_TRUE(maskFile.open(QIODevice::ReadOnly));
    // Built from the files on disk, so the pictures must go out byte for byte as chosen.
    const QByteArray expected = AiImageToolPage::body(Kind::Img2Img, "on a beach", "512x512", product.readAll(), maskFile.readAll());
    for (const auto &request : service.requests()) {
        EXPECT_EQ(request.path, "/images/edits");
        EXPECT_EQ(request.body, expected);
        EXPECT_EQ(request.authorization, service.credential.toUtf8());
    }
    ASSERT_EQ(page->results().size(), 2);

    // "DownloadFile" asks for a folder per ticked image and saves it under its own name, without
    // the query.
    page->setSelected(0, false);
    // Results arrive ticked: unticking the first leaves one image, and so one question.
    run(page->downloadSelected());
    EXPECT_EQ(foldersAsked, 1);
    const QString name = AiDownload::nameOfAddress(page->results().at(1).value);
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(name))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(AiDownload::nameOfAddress(page->results().at(0).value))));
    EXPECT_EQ(toastText(), S::success());

    // Two ticked images: two questions, each image into the folder given for it.
    const MvTest::TempFolder second;
    QStringList folders{folder.path(), second.path()};
    // Hands out the folders in order; once the list is empty it answers with nothing, which stands
    // for a cancelled question.
    page->askFolder = [&](QWidget *) -> QCoro::Task<std::optional<QString>> {
        ++foldersAsked;
        co_return folders.isEmpty() ? std::nullopt : std::optional<QString>(folders.takeFirst());
    };
    // Removes the copy saved earlier, so that its absence below shows the image went to the second
    // folder only.
    QFile::remove(QDir(folder.path()).filePath(name));
    page->setSelected(0, true);
    foldersAsked = 0;
    run(page->downloadSelected());
    EXPECT_EQ(foldersAsked, 2);
    const QString first = AiDownload::nameOfAddress(page->results().at(0).value);
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(first)));
    EXPECT_TRUE(QFile::exists(QDir(second.path()).filePath(name)));
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(name)));
    EXPECT_EQ(toastText(), S::success());
    // A cancelled question stops the run: the images after it are not saved.
    QFile::remove(QDir(folder.path()).filePath(first));
    QFile::remove(QDir(second.path()).filePath(name));
    foldersAsked = 0;
    // Both folders were used up by the run before, so the first question is already answered with
    // nothing, and the second ticked image is never asked about.
    run(page->downloadSelected());
    EXPECT_EQ(foldersAsked, 1);
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(first)));
    EXPECT_TRUE(QDir(second.path()).entryList(QDir::Files).isEmpty());
    // Nothing ticked: no question, and "Success" at once.
    page->selectAll(false);
    foldersAsked = 0;
    // Replaces the toast on show, so the "Success" read below cannot be one left from an earlier
    // run.
    Tools::showInfoToast(QStringLiteral("before"), {page});
    run(page->downloadSelected());
    EXPECT_EQ(foldersAsked, 0);
    EXPECT_EQ(toastText(), S::success());
}

TEST_F(AiImageToolsTest, GenerationCountsAndFailures)
{
    auto *page = openTool(QStringLiteral("/ai/ai_img/font2img"), Kind::Font2Img);
    ASSERT_TRUE(page);
    page->descriptionField()->setPlainText(QStringLiteral("a red helmet"));
    service.imagesPerAnswer = 2;
    // A count that is no number is taken as 1: one request, whose answer brings two images.
    page->countField()->setText(QStringLiteral("x"));
    run(page->genWord());
    ASSERT_EQ(service.requests().size(), 1);
    EXPECT_EQ(service.requests().at(0).path, "/images/generations");
    EXPECT_EQ(page->results().size(), 2);

    // A negative count sends nothing, so the total stays at 1, yet the run still clears the
    // earlier results.
    page->countField()->setText(QStringLiteral("-1"));
    run(page->genWord());
    EXPECT_EQ(service.requests().size(), 1);
    EXPECT_TRUE(page->results().isEmpty());

    // An answer without the list fails the run; earlier results of the run stay.
    service.imagesPerAnswer = 1;
    page->countField()->setText(QStringLiteral("3"));
    service.brokenImageAnswer = false;
    // The first request passes and the second fails, so the third is never sent: 1 request from
    // before plus 2 makes 3, with one result kept.
    service.failNext(500, 1, 1);
    run(page->genWord());
    EXPECT_EQ(service.requests().size(), 3);
    EXPECT_EQ(page->results().size(), 1);
    EXPECT_TRUE(toastText().contains("500"));
    service.brokenImageAnswer = true;
    // The new run drops the result kept above before its own answer fails, so the list ends empty.
    run(page->genWord());
    EXPECT_TRUE(page->results().isEmpty());
    EXPECT_FALSE(toastText().isEmpty());
}

} // namespace

// The results are painted cards: each preview comes off the window's thread, a click on a tick
// turns it, a click on a picture saves that one image; a preview that cannot be had stops loading.
TEST_F(AiImageToolsTest, ResultCardsShowPreviewsAndAnswerClicks)
{
    auto *page = openTool(QStringLiteral("/ai/ai_img/font2img"), Kind::Font2Img);
    ASSERT_TRUE(page);
    // The clicks below are aimed at card positions, so the grid needs a real size and has to be
    // shown.
    page->resize(1000, 700);
    page->show();
    service.imagesPerAnswer = 2;
    run(page->genWord());
    AiImageResultGrid *grid = page->resultGrid();
    ASSERT_EQ(grid->rows().size(), 2);
    AiImagePreviews *previews = grid->previews();
    const QString first = page->results().at(0).value;
    // The first call for an address returns an empty picture and starts the load; later calls
    // return the picture once it is there.
    EXPECT_TRUE(previews->picture(first).isNull());
    EXPECT_TRUE(previews->loading(first));
    ASSERT_TRUE(MvTest::waitUntil([&] {
        return !previews->picture(first).isNull() && !previews->picture(page->results().at(1).value).isNull();
    }));
    EXPECT_FALSE(previews->loading(first));
    // Previews are held no wider than a card's side.
    EXPECT_LE(previews->picture(first).width(), AiImageCardLayout::Side);

    QWidget *viewport = grid->view()->viewport();
    // The cards are painted, not widgets, so the click goes to the viewport at the place the
    // layout gives for the tick.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, grid->cardAt(0).tick.center());
    EXPECT_FALSE(page->results().at(0).ticked);
    // The page's results and the grid's rows must agree after a click, and the other card keeps
    // its tick.
    EXPECT_FALSE(grid->rows().at(0).ticked);
    EXPECT_TRUE(grid->rows().at(1).ticked);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, grid->cardAt(1).picture.center());
    const QString saved = QDir(folder.path()).filePath(AiDownload::nameOfAddress(page->results().at(1).value));
    // The click only starts the save, so the file has to be waited for.
    ASSERT_TRUE(MvTest::waitUntil([&] { return QFile::exists(saved); }));
    EXPECT_EQ(foldersAsked, 1);

    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const QString nobody = QStringLiteral("http://127.0.0.1:%1/img/gone.png").arg(closedPort);
    // Called for its effect of starting the load; the returned picture is still empty.
    previews->picture(nobody);
    // A failed load must end the loading state too, or the card would go on showing it.
    ASSERT_TRUE(MvTest::waitUntil([&] { return !previews->loading(nobody); }));
    EXPECT_TRUE(previews->picture(nobody).isNull());
}
