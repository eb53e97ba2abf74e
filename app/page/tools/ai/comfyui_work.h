// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "api/comfyui_api.h"
#include "comfyui_status_checks.h"
#include "model/comfyui_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// What the workflow runner knows and does, without a window: the workflow loaded from the
// company's catalogue, its inputs and their stored values, the prompt they are written into, the
// submitted tasks (stored per workflow) with the selected one's history, the ticked outputs, and
// the saving of outputs. A task entry is "<prompt id>|<number>". The status checks run one at a
// time (`ComfyuiStatusChecks`). Every call that waits finds the object gone when it was deleted
// meanwhile and does nothing more.
class ComfyuiWork : public QObject
{
    Q_OBJECT
public:
    explicit ComfyuiWork(qint64 workflowId, QObject *parent = nullptr);
    ~ComfyuiWork() override;

    qint64 workflowId() const { return m_wid; }
    const std::optional<ComfyuiWorkflowModel> &workflow() const { return m_workflow; }
    const QJsonObject &prompt() const { return m_prompt; }
    const QList<ComfyuiConfigModel> &inputs() const { return m_inputs; }
    const std::optional<HistoryEntry> &history() const { return m_history; }
    const QStringList &ticked() const { return m_ticked; }

    // Reads the workflow (answers up to `sec` old). On failure the message to show, and nothing
    // loaded changes.
    QCoro::Task<std::optional<QString>> load(qint64 sec);
    // Forgets the inputs' stored values (a reload then shows the workflow's own).
    void forgetValues();
    // Whether the server is online and has every model and extension the workflow needs.
    QCoro::Task<ApiResult> envCheck();
    // Uploads the picked files, writes the inputs and fresh seeds into the prompt and queues it;
    // the new task is listed first and selected. Its message is the one to show.
    QCoro::Task<ApiResult> queue();

    // The stored value of an input, none when it was never set.
    std::optional<QVariant> configVal(const QString &node) const;
    void setConfigVal(const QString &node, const QVariant &value);
    // An edited text of an input: a whole-number input keeps a number (0 for letters).
    void setTypedText(const QString &node, const QString &text);

    QStringList tasks() const;
    QString selection() const;
    // The view addresses of the selected task's outputs, in order.
    QStringList outputs() const;

    // Checks the selected task's status.
    QCoro::Task<> checkSelected();
    QCoro::Task<> choose(QString entry);
    QCoro::Task<ApiResult> deleteSelected();
    QCoro::Task<ApiResult> clearTasks();
    void tick(const QString &address, bool ticked);

    struct Saved
    {
        int count = 0;                // outputs saved
        std::optional<QString> error; // the last failure
    };
    // Saves the outputs at `addresses` into `folder` under names made here, one after the other;
    // `each` hears of every transfer as it ends (none: the file is whole in the folder).
    using EachSaved = std::function<void(const std::optional<QString> &error)>;
    QCoro::Task<Saved> save(QStringList addresses, QString folder, EachSaved each = {});

    // Writes the value at the dotted path of the prompt object (member names only); false when
    // a member on the way is not an object.
    static bool writeAt(QJsonObject &prompt, const QString &path, const QJsonValue &value);
    // The file name at the end of a local path, either slash.
    static QString fileNameOf(QString path);
    // The prompt id of a task entry.
    static QString promptIdOf(const QString &entry);

Q_SIGNALS:
    // The task list, the selection, the selected task's history or the ticks changed.
    void outputChanged();

private:
    // One status check of the task `entry`: its history, and the queue when it has none.
    QCoro::Task<> checkTask(QString entry);

    qint64 m_wid;
    std::optional<ComfyuiWorkflowModel> m_workflow;
    QJsonObject m_prompt;
    QList<ComfyuiConfigModel> m_inputs;
    QList<ComfyuiRequireModel> m_models;
    QList<ComfyuiRequireModel> m_exts;
    std::optional<HistoryEntry> m_history;
    QStringList m_ticked;
    ComfyuiStatusChecks m_checks{[this](QString entry) { return checkTask(std::move(entry)); }};
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
