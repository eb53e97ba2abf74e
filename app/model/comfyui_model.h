// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One entry of the company's image-workflow catalogue (settings key `comfyui`).
struct ComfyuiItemModel : SelectModel
{
    qint64 id = 0;
    QString name;
    QString desc;

    MV_RECORD(ComfyuiItemModel, 181,
              MV_FIELD(id, "id", 0, Record::Required | Record::Strict),
              MV_FIELD(name, "name", 1, Record::Required | Record::Strict),
              MV_FIELD(desc, "desc", 2, Record::Required | Record::Strict))
};

// One workflow in full. `workflow`, `models`, `exts` and `config` are JSON texts that the workflow
// runner decodes; they are kept and sent as texts.
struct ComfyuiWorkflowModel : SelectModel
{
    qint64 id = 0;
    QString name;
    QString desc;
    QString workflow;
    QString models;
    QString exts;
    QString seeds; // dotted paths separated by ","
    QString config;
    qint64 index = 0;
    qint64 createAt = 0;
    QString guid; // instructions in Markdown

    MV_RECORD(ComfyuiWorkflowModel, 179,
              MV_FIELD(id, "id", 1, Record::Required | Record::Strict),
              MV_FIELD(name, "name", 2, Record::Required | Record::Strict),
              MV_FIELD(desc, "desc", 3, Record::Required | Record::Strict),
              MV_FIELD(workflow, "workflow", 4, Record::Required | Record::Strict),
              MV_FIELD(models, "models", 5, Record::Required | Record::Strict),
              MV_FIELD(exts, "exts", 6, Record::Required | Record::Strict),
              MV_FIELD(seeds, "seeds", 7, Record::Required | Record::Strict),
              MV_FIELD(config, "config", 8, Record::Required | Record::Strict),
              MV_FIELD(index, "index", 9, Record::Required | Record::Strict),
              MV_FIELD(createAt, "create_at", 10, Record::Required | Record::Strict),
              MV_FIELD(guid, "guid", 11))
};
