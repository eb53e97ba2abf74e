// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/file_model.h"
#include "model/whatsapp_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// What the template editor knows and does, without a window: the template it changes (none for a
// new one of an owner) and its save, one at a time. A save that waits finds the object gone when
// it was deleted meanwhile and changes nothing.
class WsTemplateEditorState : public QObject
{
    Q_OBJECT
public:
    // A new template of ownerId.
    explicit WsTemplateEditorState(qint64 ownerId, QObject *parent = nullptr);
    // A stored template.
    explicit WsTemplateEditorState(WsMessageTemplateModel stored, QObject *parent = nullptr);
    ~WsTemplateEditorState() override;

    const std::optional<WsMessageTemplateModel> &stored() const { return m_stored; }
    bool sending() const { return m_sending; }

    // The record a save sends: the stored template (or a new one of the owner) with the title and
    // the content given.
    WsMessageTemplateModel record(const QString &title, const QString &content) const;
    // Changes the stored template or creates the new one; answers the back-end's answer. While a
    // save is out a second one sends nothing and answers none.
    QCoro::Task<std::optional<ApiResult>> save(QString title, QString content);

    // The file a message part names by its digest; none when the back-end knows none.
    static QCoro::Task<std::optional<FileModel>> fileOf(QString digest);

private:
    std::optional<WsMessageTemplateModel> m_stored;
    qint64 m_ownerId = 0;
    bool m_sending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
