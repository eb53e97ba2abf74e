// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/ai_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

class QWidget;

// The assistant's conversation and model management over the local model client. Everything
// lives in the settings box: the conversation (`aiAssient`, newest first), the chosen model
// (`ai_model_sel`), the model list (`aiModels`) and the two busy flags (`AI_PROCESS`,
// `aiDonwload`).
namespace AiChat {

// The greeting the conversation starts from; it sits at the old end.
QString systemText();

// The stored conversation, or the one system message when it is empty.
QList<AiHistoryModel> getHistory();
// A stored message as a chat message: "user", "assistant" and "system" as they are, any other
// role as "tool".
QJsonObject toMessage(const AiHistoryModel &message);
// An answer's message as a stored one.
AiHistoryModel fromMessage(const QJsonObject &message);
// What the message list shows: no system message, oldest first, each message flagged when the
// next newer one has another role (the newest always).
QList<AiHistoryModel> shown(const QList<AiHistoryModel> &history);

// Clears busy flags a run that ended early left behind; done the first time the assistant opens.
void clearLeftOverFlags();

enum class SendOutcome {
    NoModel, // no model chosen: nothing sent, the text stays
    Empty,   // nothing but blanks: nothing sent, the text stays
    Busy,    // an earlier request still waits for its answer: nothing sent, the text stays
    Failed,  // sent; the request failed (the user's message stays stored)
    Done,    // sent and answered
};
struct SendResult
{
    SendOutcome outcome = SendOutcome::Done;
    QString message; // the failure's text
};

// Sends one message with the whole conversation and stores the answer, or the results of the
// tools it calls (each stored as it comes; a refused call stores its refusal). context is the
// screen the tools act over.
QCoro::Task<SendResult> send(QWidget *context, QString text);

// Installing: refused while another installation runs (false, nothing started).
bool installBusy();
// Pulls the model while `aiDonwload` names it, then lists the models; the flag is cleared however
// the pull ends. A failure is logged.
QCoro::Task<bool> install(QString name);
// Pulls the model again and lists the models on success.
QCoro::Task<bool> update(QString name);
// Removes the chosen model, lists the models and clears the choice; false with nothing done when
// none is chosen or the removal fails.
QCoro::Task<bool> uninstall();

} // namespace AiChat
