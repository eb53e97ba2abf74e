// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/ai_model.h"
#include "model/ai_task_model.h"
#include "model/record_registry.h"
#include "model/record_types.h"

#include <QCborArray>
#include <QCborMap>
#include <gtest/gtest.h>

namespace {

// The AI task records: registered under their ids, written whole, and read back with the
// defaults of the fields an older record lacks; a required field missing fails the read.
TEST(AiRecords, TaskRecordsRoundTripAndFallBack)
{
    registerRecordTypes();
    for (int id : {90, 91, 116})
        ASSERT_NE(Record::Registry::instance().byId(id), nullptr) << id;

    AiImgModel image;
    image.id = 7;
    image.uid = 1001;
    image.taskId = 3;
    image.width = 1024;
    image.height = 768;
    image.imageNum = 2;
    image.url = QStringLiteral("https://x/a.png");
    image.changeDegree = 5;
    image.taskStatus = QStringLiteral("done");
    image.taskProgress = 100;
    image.imgs = QStringLiteral("a,b");
    image.createAt = 1767300000;
    image.prompt = QStringLiteral("a cat");
    image.selected = true;
    const QByteArray bytes = Record::encodeAny(QVariant::fromValue(image)).toCbor();
    const AiImgModel back = Record::decodeAny(QByteArrayView(bytes)).value<AiImgModel>();
    EXPECT_EQ(back, image);
    EXPECT_FALSE(back.selected) << "the tick is not stored";
    EXPECT_EQ(Record::toJson(image).size(), 13);
    EXPECT_FALSE(Record::toJson(image).contains(QStringLiteral("selected")));

    QCborMap fields = Record::toCbor(image).taggedValue().toArray().at(1).toMap();
    for (qint64 n : {10, 11, 12})
        fields.remove(n);
    const AiImgModel older = Record::fromCborFields<AiImgModel>(fields);
    EXPECT_TRUE(older.imgs.isEmpty());
    EXPECT_EQ(older.createAt, 0);
    EXPECT_TRUE(older.prompt.isEmpty());
    fields.remove(qint64(6));
    EXPECT_THROW(Record::fromCborFields<AiImgModel>(fields), Record::RecordError);

    AiVideoModel video;
    video.id = 1;
    video.taskStatus = QStringLiteral("run");
    video.url = QStringLiteral("u");
    QCborMap videoFields = Record::toCbor(video).taggedValue().toArray().at(1).toMap();
    EXPECT_EQ(Record::toJson(video).size(), 9);
    videoFields.remove(qint64(6));
    EXPECT_TRUE(Record::fromCborFields<AiVideoModel>(videoFields).url.isEmpty());
    videoFields.remove(qint64(4));
    EXPECT_THROW(Record::fromCborFields<AiVideoModel>(videoFields), Record::RecordError);
}

} // namespace
