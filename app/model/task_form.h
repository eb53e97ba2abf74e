// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QJsonValue>
#include <QString>

// One item of a task settings form, as the back-end describes it in a task kind's `extra`.
struct TaskForm
{
    QString name;   // key of the item's value in the configuration
    qint64 index = 0; // slot of the item within its kind
    QString uiType;
    QJsonValue def; // default value; for input items its type decides the stored value's type
    bool show = false;
    bool post = false;
    QString label;
    QString tip;
    QString suffix;
    QString prefix;
    QString inputType;
    qint64 cityCountryIndex = 0;
    bool space = true;
    bool selectSingle = true;
    qint64 inputLine = 1;
    qint64 browserType = 0; // platform target code the device picker lists; 0: all

    MV_RECORD(TaskForm, 0,
              MV_FIELD(name, "name", -1),
              MV_FIELD(index, "index", -1),
              MV_FIELD(uiType, "ui_type", -1),
              MV_FIELD(def, "def", -1),
              MV_FIELD(show, "show", -1),
              MV_FIELD(post, "post", -1),
              MV_FIELD(label, "label", -1),
              MV_FIELD(tip, "tip", -1),
              MV_FIELD(suffix, "suffix", -1),
              MV_FIELD(prefix, "prefix", -1),
              MV_FIELD(inputType, "input_type", -1),
              MV_FIELD(cityCountryIndex, "city_country_index", -1),
              MV_FIELD(space, "space", -1),
              MV_FIELD(selectSingle, "select_single", -1),
              MV_FIELD(inputLine, "input_line", -1),
              MV_FIELD(browserType, "browser_type", -1))
};
