// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_service.h"
#include "ai_service_fixture.h"
#include "api/bus_api_company.h"
#include "api_fixture.h"
#include "page/tools/ai/ai_download.h"
#include "page/tools/ai/ai_image_work.h"
#include "util/config/deployment.h"

#include <generated/l10n.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <temp_folder.h>

using namespace ApiTest;

namespace {

using Kind = AiImageWork::Kind;

// Signed in with the company's AI credential and the AI service's stand-in; no window.
class AiImageState : public WithAiService<ApiFixture>
{
protected:
    void SetUp() override
    {
        WithAiService::SetUp();
        signIn();
        ASSERT_TRUE(fetchCredential());
    }
};

// Only square pictures are taken, and a refused one leaves the earlier choice.
TEST_F(AiImageState, PicturesMustBeSquare)
{
    AiImageWork work(Kind::Img2Img);
    const QString square = png("mask.png", 64, 64);
    QFile text(folder.file("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const struct
    {
        QString file;
        bool taken;
        QString reason; // empty: any text
    } cases[] = {
        {square, true, {}},
        {png("wide.png", 64, 63), false, S::imgQuere()},
        {text.fileName(), false, {}},
        {folder.file("missing.png"), false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const std::optional<QString> refused = work.setImage(1, c.file);
        EXPECT_EQ(!refused, c.taken);
        if (refused && !c.reason.isEmpty())
            EXPECT_EQ(*refused, c.reason);
        if (refused)
            EXPECT_FALSE(refused->isEmpty());
        EXPECT_EQ(work.imagePath(1), square);
    }
}

// A picture larger than the service is sent is refused when chosen, keeping the earlier choice; one
// that grows past that after it was chosen fails the run before anything is sent.
TEST_F(AiImageState, PicturesPastTheLimitAreRefused)
{
    constexpr qint64 limit = AiImageWork::MaxImageMb * 1'048'576;
    const QString tooLarge = S::uploadLimit(AiImageWork::MaxImageMb);
    AiImageWork work(Kind::Img2Img);
    const QString product = png("product.png", 64, 64);
    ASSERT_FALSE(work.setImage(0, product));
    const QString large = png("large.png", 64, 64);
    ASSERT_TRUE(QFile::resize(large, limit + 1));
    EXPECT_EQ(work.setImage(0, large), tooLarge);
    EXPECT_EQ(work.imagePath(0), product);
    ASSERT_TRUE(QFile::resize(large, limit));
    EXPECT_FALSE(work.setImage(1, large)) << "a picture of the limit itself is taken";

    ASSERT_TRUE(QFile::resize(large, limit + 1));
    EXPECT_EQ(run(work.run("on a beach", 2)), tooLarge);
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_FALSE(work.running());
}

// A run asks for one image a request with both pictures, grows the results as answers come and
// ends at the first failure; a missing picture fails before anything is sent.
TEST_F(AiImageState, ARunSendsOneRequestAnImage)
{
    AiImageWork work(Kind::Img2Img);
    ASSERT_FALSE(work.setImage(0, png("product.png", 64, 64)));
    std::optional<QString> failure = run(work.run("on a beach", 2));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(S::selectImg())) << "no mask";
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_FALSE(work.running());

    ASSERT_FALSE(work.setImage(1, png("mask.png", 64, 64)));
    work.setSize("512x512");
    QSignalSpy changed(&work, &AiImageWork::resultsChanged);
    EXPECT_FALSE(run(work.run("on a beach", 2)));
    ASSERT_EQ(service.requests().size(), 2);
    QFile product(work.imagePath(0));
    QFile mask(work.imagePath(1));
    ASSERT_TRUE(product.open(QIODevice::ReadOnly) && mask.open(QIODevice::ReadOnly));
    const QByteArray expected = AiImageWork::body(Kind::Img2Img, "on a beach", "512x512", product.readAll(), mask.readAll());
    for (const auto &request : service.requests()) {
        EXPECT_EQ(request.path, "/images/edits");
        EXPECT_EQ(request.body, expected);
    }
    EXPECT_EQ(work.results().size(), 2);
    EXPECT_EQ(changed.size(), 3) << "cleared, then one answer each";

    service.failNext(500, 1, 1);
    failure = run(work.run("on a beach", 3));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains("500"));
    EXPECT_EQ(work.results().size(), 1) << "the answers before the failure stay";
    EXPECT_EQ(service.requests().size(), 4);
}

// Each request of a run takes the description as it reads when the request is made: a change
// typed after the first answer goes with the requests still to come.
TEST_F(AiImageState, EachRequestTakesTheDescriptionAsItReadsThen)
{
    AiImageWork work(Kind::Font2Img);
    QObject::connect(&work, &AiImageWork::resultsChanged, &work, [&work] {
        if (work.results().size() == 1)
            work.setDescription(QStringLiteral("a dog"));
    });
    EXPECT_FALSE(run(work.run(QStringLiteral("a cat"), 3)));
    QStringList prompts;
    for (const auto &request : service.requests())
        prompts << request.json.value(QStringLiteral("prompt")).toString();
    EXPECT_EQ(prompts, (QStringList{"a cat", "a dog", "a dog"}));
}

// The ticked results are saved under their own names; a failed one is counted with its reason; a
// work deleted while it runs does nothing more.
TEST_F(AiImageState, TickedResultsAreSaved)
{
    auto work = std::make_unique<AiImageWork>(Kind::Font2Img);
    service.imagesPerAnswer = 2;
    ASSERT_FALSE(run(work->run("a red helmet", 1)));
    ASSERT_EQ(work->results().size(), 2);
    work->tickAll(false);
    EXPECT_TRUE(work->tickedValues().isEmpty());
    work->setTicked(1, true);
    work->setTicked(5, true);
    ASSERT_EQ(work->tickedValues().size(), 1);
    const QString output = folder.file("out");
    ASSERT_TRUE(QDir().mkpath(output));
    AiImageWork::Saved saved = run(work->save(work->tickedValues(), output));
    EXPECT_EQ(saved.failed, 0);
    EXPECT_EQ(QDir(output).entryList(QDir::Files), QStringList{AiDownload::nameOfAddress(work->results().at(1).value)});

    saved = run(work->save({service.baseUrl() + "/no/such.png"}, output));
    EXPECT_EQ(saved.failed, 1);
    EXPECT_FALSE(saved.lastError.isEmpty());

    auto pending = work->run("a red helmet", 2);
    work.reset();
    EXPECT_FALSE(run(std::move(pending)));
}

} // namespace
