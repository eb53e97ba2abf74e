// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "ai_chat.h"
#include "tool_notice.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// What the assistant's screen does, without a window: the local models of the side panel
// (install, update, uninstall, refresh) and the message the input area sends. Each step says what
// to tell the operator through `notice`; every call that waits finds the object gone when it was
// deleted meanwhile and says nothing more.
class AiBoxState : public QObject
{
    Q_OBJECT
public:
    using Notice = ToolNotice;

    explicit AiBoxState(QObject *parent = nullptr);
    ~AiBoxState() override;

    // Installs the typed model: nothing for a blank name (or none typed), refused with a warning
    // while another installation runs; otherwise "later" is said at once and the pull runs.
    QCoro::Task<> install(std::optional<QString> typed);
    QCoro::Task<> update(QString name);
    // Refused when no model is chosen.
    QCoro::Task<> uninstall();
    // Lists the models again; a failure is said.
    QCoro::Task<> refresh();

    // Whether a typed message goes: not without a chosen model (said), not blank, not while an
    // earlier request still waits. The input area empties its field only for one that goes.
    bool takes(const QString &text);
    // Sends a message `takes` accepted; a failed request is said. context is the screen the
    // assistant's tools act over.
    QCoro::Task<> send(QWidget *context, QString text);

Q_SIGNALS:
    void notice(const ToolNotice &notice);

private:
    void say(Notice::Look look, const QString &text) { Q_EMIT notice(Notice{look, text}); }

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
