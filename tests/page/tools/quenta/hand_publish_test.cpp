// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Hand publishing of listings through the real start-up against the stand-in: opened from the
// listing box with ticked listings, submitted, and what reached /common/betch_task checked.
#include "app_fixture.h"
#include "toast_log.h"

#include "kit/form/form_state.h"
#include "model/browser_model.h"
#include "page/batch/batch_pages.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/tools/quenta/quenta_data_box_page.h"
#include "util/store/quenta_boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class HandPublish : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        AppTest::AppFixture::SetUp();
        // The accounts on the stand-in too, so that the synchronisation at sign-in keeps them.
        for (const auto &[id, target] : {std::pair<qint64, qint64>{301, 2}, {302, 2}, {501, 9}})
            server.state().tables[QStringLiteral("browsers")] << QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("uid"), 1001},
                {QStringLiteral("uuid"), QStringLiteral("b-%1").arg(id)},
                {QStringLiteral("target"), target},
                {QStringLiteral("name"), QStringLiteral("Device %1").arg(id)},
                {QStringLiteral("nick"), QStringLiteral("Account %1").arg(id)}};
        signIn();
        QList<qint64> ids;
        for (const auto &[id, target] : {std::pair<qint64, qint64>{301, 2}, {302, 2}, {501, 9}}) {
            BrowserModel b;
            b.id = id;
            b.uuid = QStringLiteral("b-%1").arg(id);
            b.name = QStringLiteral("Device %1").arg(id);
            b.nick = QStringLiteral("Account %1").arg(id);
            b.target = target;
            MvTest::store().browser->putRecord(QString::number(id), b);
            ids << id;
        }
        Settings::browserIds.set(ids);
        const auto listing = [](qint64 id, QStringList images, QStringList videos) {
            QuentaDataModel l;
            l.id = id;
            l.propertyLabel = QStringLiteral("Sale");
            l.quentaInfo = QStringLiteral("Listing %1").arg(id);
            l.imageListMd5 = images;
            l.videoListMd5 = videos;
            Boxes::quentaData().put(id, l);
        };
        listing(7, {"i1", "i2"}, {"v1"});
        listing(12, {}, {"v2", "v3"});
        listing(30, {}, {});
        qApp->installEventFilter(&toasts);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        AppTest::AppFixture::TearDown();
    }

    BatchFrame *openFromBox(const QString &action, const QList<qint64> &ticked)
    {
        Navigation::go(QStringLiteral("/ai/quenta_data"));
        QuentaDataBoxPage *box = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (box = view->findChild<QuentaDataBoxPage *>()) && box->isVisible(); }));
        if (!box)
            return nullptr;
        for (qint64 id : ticked)
            box->setSelected(id, true);
        box->findChild<QPushButton *>(action)->click();
        BatchFrame *frame = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (BatchFrame *f : view->findChildren<BatchFrame *>())
                if (f->isVisible() && f->kindLoaded())
                    frame = f;
            return frame != nullptr;
        }));
        if (frame)
            frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("listings"));
        return frame;
    }

    BatchSubmit::Result submitted(BatchFrame *frame)
    {
        server.clearRequests();
        return MvTest::waitTask(frame->submit());
    }
    QList<QJsonObject> postedTasks() const
    {
        QList<QJsonObject> tasks;
        for (const Standin::LoggedRequest &r : server.requestsTo(QStringLiteral("/b/common/betch_task")))
            for (const QJsonValue &task : QJsonDocument::fromJson(r.body).array())
                tasks << task.toObject();
        return tasks;
    }
    bool jobAdded() const { return !server.requestsTo(QStringLiteral("/b/task/time_task/add")).isEmpty(); }

    ToastLog toasts;
};

TEST_F(HandPublish, EveryTickedAccountPostsEveryListing)
{
    BatchFrame *frame = openFromBox(QStringLiteral("quenta_FBHand"), {30, 12, 7});
    ASSERT_TRUE(frame);
    EXPECT_EQ(Navigation::router()->location(), "/ai/quenta_data/hand_puiblish/30,12,7/DEZE_FACEBOOK_POST");
    EXPECT_EQ(frame->spec().screen, std::string("QuentaHandPublishPage"));
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 302})) << "the Facebook accounts, all ticked";
    EXPECT_EQ(frame->form().value().value("minGap").toString(), "3600");
    frame->form().state->setValue("position", "Old Town");
    frame->form().state->setValue("minGap", "5000");
    frame->form().state->setValue("maxGap", "100");
    const BatchSubmit::Result result = submitted(frame);
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 6) << "two accounts, three listings";
    QStringList got;
    for (const QJsonObject &task : tasks) {
        const QJsonObject config = QJsonDocument::fromJson(task.value("config").toString().toUtf8()).object();
        EXPECT_EQ(config.value("position").toString(), "Old Town");
        got << QStringLiteral("%1:%2:%3").arg(task.value("device_id").toInteger()).arg(config.value("text").toString(),
                                                                                         config.value("url").toString());
    }
    // per account in the listed order, the listings in ascending Id order; media: images, else videos
    QStringList expected;
    for (qint64 device : frame->listedIds())
        for (const char *post : {"Listing 7:i1,i2", "Listing 12:v2,v3", "Listing 30:"})
            expected << QStringLiteral("%1:%2").arg(device).arg(QLatin1String(post));
    EXPECT_EQ(got, expected);
    // the gaps: the smaller of the two, so exactly 100 s between one account's posts
    EXPECT_EQ(tasks.at(1).value("next_start_at").toInteger() - tasks.at(0).value("next_start_at").toInteger(), 100);
}

TEST_F(HandPublish, XHasNoPositionAndUnknownListingsMakeNoJob)
{
    BatchFrame *frame = openFromBox(QStringLiteral("quenta_XHand"), {7});
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->form().value().contains("position"));
    EXPECT_EQ(frame->ticked(), QSet<qint64>{501});
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    ASSERT_EQ(postedTasks().size(), 1);

    Boxes::quentaData().remove(7);
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused) << "the listing is gone";
    EXPECT_FALSE(jobAdded());
    EXPECT_EQ(toasts.texts.last(), S::pifm());
}

} // namespace
