// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_template_editor_state.h"

#include "api/file_api.h"
#include "api/whatsapp_api.h"

WsTemplateEditorState::WsTemplateEditorState(qint64 ownerId, QObject *parent)
    : QObject(parent)
    , m_ownerId(ownerId)
{
}

WsTemplateEditorState::WsTemplateEditorState(WsMessageTemplateModel stored, QObject *parent)
    : QObject(parent)
    , m_stored(std::move(stored))
{
}

WsTemplateEditorState::~WsTemplateEditorState() = default;

WsMessageTemplateModel WsTemplateEditorState::record(const QString &title, const QString &content) const
{
    WsMessageTemplateModel record;
    if (m_stored)
        record = Record::fromJson<WsMessageTemplateModel>(Record::toJson(*m_stored));
    else
        record.uid = m_ownerId;
    record.title = title;
    record.content = content;
    return record;
}

QCoro::Task<std::optional<ApiResult>> WsTemplateEditorState::save(QString title, QString content)
{
    // One save at a time: a second press while the first is out sends nothing.
    if (m_sending)
        co_return std::nullopt;
    m_sending = true;
    const std::weak_ptr<int> alive = m_alive;
    const WsMessageTemplateModel sent = record(title, content);
    ApiResult result;
    if (m_stored)
        result = co_await WhatsappApi::apiWsMessageTemplateMod(sent);
    else
        result = co_await WhatsappApi::apiWsMessageTemplateAdd(sent);
    if (!alive.expired())
        m_sending = false;
    co_return result;
}

QCoro::Task<std::optional<FileModel>> WsTemplateEditorState::fileOf(QString digest)
{
    const ApiValue<QList<FileModel>> found = co_await FileApi::apiFileByMd5s(digest);
    if (!found.ok || found.value.isEmpty())
        co_return std::nullopt;
    co_return found.value.first();
}
