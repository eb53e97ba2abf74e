// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/quenta_data_model.h"
#include "model/record.h"
#include "util/store/db_util.h"
#include "util/store/quenta_boxes.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>

namespace {

// A fully filled record that both tests start from. Its selected flag is left alone, so a fresh
// copy also serves as the expected value once a stored one has come back.
QuentaDataModel listing()
{
    QuentaDataModel l;
    l.id = 30;
    l.propertyId = "P-9";
    l.quentaInfo = "Sea view flat";
    l.propertyLabel = "Rent and Sale";
    l.imageList = {"a.jpg"};
    l.videoList = {"v.mp4"};
    l.md5 = "m";
    l.publishAt = 5;
    l.updateAt = 1767313100;
    l.imageListMd5 = {"d1", "d2"};
    l.videoListMd5 = {"d3"};
    l.send = true;
    l.imageListPath = {"/l/a.jpg"};
    l.videoListPath = {"/l/v.mp4"};
    return l;
}

TEST(QuentaData, RoundTripsThroughTheListingBox)
{
    MvTest::TempFolder folder;
    MvTest::openStore(folder.path());
    QuentaDataModel stored = listing();
    // The flag is set on the stored copy alone. It must not survive the store, which is checked by
    // itself further down, apart from the comparison of the whole record.
    stored.selected = true;
    Boxes::quentaData().put(stored.id, stored);
    DBUtil::close(); // a restart as far as the boxes go
    // The store must be open again before the box is read, so the wait comes first.
    MvTest::waitTask(DBUtil::getInstance());
    const std::optional<QuentaDataModel> back = Boxes::quentaData().find(30);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, listing());
    EXPECT_FALSE(back->selected);
    EXPECT_EQ(back->imageListPath, QStringList{"/l/a.jpg"});
    EXPECT_TRUE(back->send);
    MvTest::closeStore();
}

TEST(QuentaData, OptionalFieldsDefaultAndUnknownNumbersAreIgnored)
{
    QCborMap fields = Record::toCborFields(listing());
    // These five numbers carry the md5, both times and both path lists, the fields that are read
    // back as empty or 0 below.
    for (int number : {7, 8, 9, 13, 14})
        fields.remove(number);
    // A text under a number that the reader does not know: it has to be passed over, not refused.
    fields.insert(6, QStringLiteral("unused"));
    const QuentaDataModel read = Record::fromCbor<QuentaDataModel>(QCborValue(Record::Tag, QCborArray{156, fields}));
    EXPECT_EQ(read.md5, QString());
    EXPECT_EQ(read.publishAt, 0);
    EXPECT_EQ(read.updateAt, 0);
    EXPECT_TRUE(read.imageListPath.isEmpty());
    EXPECT_TRUE(read.videoListPath.isEmpty());
    EXPECT_EQ(read.quentaInfo, "Sea view flat");
    // a required field missing refuses the record
    fields.remove(2);
    // The same map was read without trouble a moment ago, so the refusal comes from number 2
    // alone.
    EXPECT_THROW(Record::fromCbor<QuentaDataModel>(QCborValue(Record::Tag, QCborArray{156, fields})), Record::RecordError);
    // JSON: the fourteen keys, no selection flag
    const QJsonObject json = Record::toJson(listing());
    // QJsonObject gives its keys sorted by character code, capitals before small letters, which
    // puts publishAt and updateAt last.
    EXPECT_EQ(json.keys(), (QStringList{"Id", "ImageList", "ImageListMd5", "ImageListPath", "Md5", "PropertyId",
                                        "PropertyLabel", "QuentaInfo", "Send", "VideoList", "VideoListMd5", "VideoListPath",
                                        "publishAt", "updateAt"}));
}

} // namespace
