// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// The records of the ad module. None is kept in a box: they live in the screens that loaded them.
// Every writer emits every key, in the declared order, so a new record goes out with id 0.

// One row of campaign statistics: one promotion task on one day. Its owner must be a number and its
// task a text.
struct AdvChartModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString name;
    qint64 day = 0; // local midnight, Unix seconds
    double cost = 0;
    double cpm = 0;
    qint64 show = 0;
    qint64 click = 0;
    double clickRate = 0;
    double clickCostPer = 0;
    qint64 change = 0;
    double changeRate = 0;
    double changeCostPer = 0;
    qint64 createAt = 0;

    MV_RECORD(AdvChartModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(uid, "uid", -1, Record::Required | Record::Strict),
              MV_FIELD(name, "name", -1, Record::Required | Record::Strict),
              MV_FIELD(day, "day", -1),
              MV_FIELD(cost, "cost", -1),
              MV_FIELD(cpm, "cpm", -1),
              MV_FIELD(show, "show", -1),
              MV_FIELD(click, "click", -1),
              MV_FIELD(clickRate, "click_rate", -1),
              MV_FIELD(clickCostPer, "click_cost_per", -1),
              MV_FIELD(change, "change", -1),
              MV_FIELD(changeRate, "change_rate", -1),
              MV_FIELD(changeCostPer, "change_cost_per", -1),
              MV_FIELD(createAt, "create_at", -1))
};

// The members every item of the ad library starts with: its id, its name, when it was made, whose
// it is and its label.
struct AdvLibraryItem : SelectModel
{
    qint64 id = 0;
    QString name;
    qint64 createAt = 0;
    qint64 uid = 0;
    qint64 label = 0;

    MV_FIELD_GROUP(AdvLibraryItem,
                   MV_FIELD(id, "id", -1),
                   MV_FIELD(name, "name", -1, Record::Required),
                   MV_FIELD(createAt, "create_at", -1),
                   MV_FIELD(uid, "uid", -1, Record::Required),
                   MV_FIELD(label, "label", -1))
};

// An item that is a file of the resource library, named by its digest.
struct AdvLibraryFile : AdvLibraryItem
{
    bool isPng = true;
    QString md5;

    MV_FIELD_GROUP(AdvLibraryFile,
                   AdvLibraryItem::groupFields(),
                   MV_FIELD(isPng, "is_png", -1),
                   MV_FIELD(md5, "md5", -1))
};

// A named piece of ad copy.
struct AdvTextModel : AdvLibraryItem
{
    QString title;
    QString content;

    MV_RECORD(AdvTextModel, 0,
              AdvLibraryItem::groupFields(),
              MV_FIELD(title, "title", -1),
              MV_FIELD(content, "content", -1))
};

// An ad image or video: a file of the resource library named by its digest.
struct AdvMediaModel : AdvLibraryFile
{
    MV_RECORD(AdvMediaModel, 0, AdvLibraryFile::groupFields())
};

// An ad case image.
struct AdvInsModel : SelectModel
{
    qint64 id = 0;
    QString md5;
    qint64 createAt = 0;
    qint64 uid = 0;

    MV_RECORD(AdvInsModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(md5, "md5", -1),
              MV_FIELD(createAt, "create_at", -1),
              MV_FIELD(uid, "uid", -1, Record::Required))
};

// An ad audience: who a campaign aims at, as the operator notes it.
struct AdvTargetModel : AdvLibraryItem
{
    QString country;
    QString area;
    QString city;
    qint64 sex = 0; // 0 any, 1 male, 2 female
    qint64 ageMin = 18;
    qint64 ageMax = 50;
    QString like;
    QString nolike;
    QString action;
    QString personCount;

    MV_RECORD(AdvTargetModel, 0,
              AdvLibraryItem::groupFields(),
              MV_FIELD(country, "country", -1),
              MV_FIELD(area, "area", -1),
              MV_FIELD(city, "city", -1),
              MV_FIELD(sex, "sex", -1),
              MV_FIELD(ageMin, "age_min", -1),
              MV_FIELD(ageMax, "age_max", -1),
              MV_FIELD(like, "like", -1),
              MV_FIELD(nolike, "nolike", -1),
              MV_FIELD(action, "action", -1),
              MV_FIELD(personCount, "person_count", -1))
};

// WhatsApp mass-message material: a file, a copy text, a link and phone numbers.
struct AdvWsModel : AdvLibraryFile
{
    QString link;
    QString numbers;
    QString text;

    MV_RECORD(AdvWsModel, 0,
              AdvLibraryFile::groupFields(),
              MV_FIELD(link, "link", -1),
              MV_FIELD(numbers, "numbers", -1),
              MV_FIELD(text, "text", -1))
};
