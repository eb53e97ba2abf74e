// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "model/company_config_model.h"
#include "model/wa_message.h"
#include "model/whatsapp_model.h"
#include "ws_tools_state.h"

#include <QWidget>

class QAbstractButton;
class QLineEdit;
class ScreenRegistry;

// A template's content read as a chat message; none when it is not the JSON object of one.
namespace WsMessageTemplateExt {
std::optional<WsMessage> getWsMessage(const WsMessageTemplateModel &messageTemplate);
// The label of the template's message type: "CONBINE" for another code or an unreadable content.
QString typeLabel(const WsMessageTemplateModel &messageTemplate);
} // namespace WsMessageTemplateExt

// The company's WhatsApp message templates, 50 a page: id, name, type and creation time; create,
// change (one ticked template), refresh and delete (the ticked ones).
class AdvTemplatePage : public ListPage<WsMessageTemplateModel>
{
public:
    explicit AdvTemplatePage(QWidget *parent = nullptr);

private:
    QCoro::Task<> openEditor(QString screen, QVariant argument);
};

// The company's call durations (seconds): voice and video, each a minimum and a maximum, edited on
// a copy of the stored company configuration and saved as a whole.
class CallSettingPage : public QWidget
{
    Q_OBJECT
public:
    explicit CallSettingPage(QWidget *parent = nullptr);

    QLineEdit *field(int index) const { return m_fields.at(index); } // voice min, voice max, video min, video max
    QAbstractButton *saveButton() const { return m_save; }
    QCoro::Task<> save();
    CallSettingState *state() const { return m_state; }

private:
    void edited(int index, const QString &text);

    CallSettingState *m_state;
    QList<QLineEdit *> m_fields;
    QAbstractButton *m_save = nullptr;
};

// The WhatsApp tools of the batch area: direct sending, the call settings.
void registerWsToolScreens(ScreenRegistry &registry);
