// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/ai_model.h"

#include <QRect>

#include <functional>

// One row of the local models: the model and whether it is the chosen one.
struct AiModelRow
{
    AiModel model;
    bool chosen = false;
    friend bool operator==(const AiModelRow &a, const AiModelRow &b)
    {
        return a.chosen == b.chosen && a.model.name == b.model.name && a.model.fullName == b.model.fullName
               && a.model.size == b.model.size && a.model.last == b.model.last;
    }
};

// Where the parts of a model's row lie: its two lines and its update button.
struct AiModelRowLayout
{
    static constexpr int Height = 58;

    QRect name;
    QRect tag;
    QRect update;

    static AiModelRowLayout of(const QRect &item);
};

// The local models as painted rows, no widget per model: the name (in the primary colour and
// marked at the left when chosen), the size and last change under it, and the update button whose
// tip says what it does. A click on the button calls update, elsewhere on a row choose.
class AiModelList : public CardList<AiModelRow>
{
    Q_OBJECT
public:
    using Action = std::function<void(const QString &name)>;

    AiModelList(Action choose, Action update, QWidget *parent = nullptr);

    void setModels(const QList<AiModel> &models, const QString &chosen);
    // The row of the model named name as laid out in the view's viewport; empty when not listed.
    AiModelRowLayout rowOf(const QString &name) const;

private:
    void tap(const QModelIndex &index, const QPoint &pos);

    Action m_choose;
    Action m_update;
};
