// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "comfyui_status_checks.h"

#include "api/comfyui_api.h"
#include "model/comfyui_model.h"

#include <QCoro/QCoroTask>

#include <QJsonObject>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace AiWidgets {
class Segments;
}

// Runs one workflow of the company's catalogue on the image-workflow server: the workflow's form
// on the left (one card per input, the submit button at its foot), on the right the submitted
// tasks with their results ("Output") and the workflow's guide ("Instructions"). The selected
// task is polled every 6 s while the screen is shown, never two polls at once.
class ComfyuiWorkPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PollSeconds = 6;

    explicit ComfyuiWorkPage(qint64 workflowId, QWidget *parent = nullptr);
    ~ComfyuiWorkPage() override;

    qint64 workflowId() const { return m_wid; }
    bool loaded() const { return m_workflow.has_value(); }
    const QJsonObject &promptObject() const { return m_prompt; }
    const QList<ComfyuiConfigModel> &inputs() const { return m_inputs; }

    QCoro::Task<> initData(qint64 sec = 600);
    QCoro::Task<ApiResult> envCheck();
    QCoro::Task<> submitTask();
    QCoro::Task<> updateQueueStatue();
    QCoro::Task<> chooseTask(QString entry);
    QCoro::Task<> deleteSelected();
    QCoro::Task<> clearTasks();
    void tick(const QString &address, bool ticked);
    QCoro::Task<> download(QStringList addresses);
    QCoro::Task<> downloadSelected();
    QCoro::Task<> downloadAll();
    void refresh();

    std::optional<QVariant> getConfigVal(const QString &node) const;
    void setConfigVal(const QString &node, const QVariant &value);
    // The view addresses of the loaded entry's outputs, in order.
    QStringList outputs() const;
    const std::optional<HistoryEntry> &history() const { return m_history; }
    QStringList tasks() const;
    QString selection() const;

    // Pickers (the system's by default; tests answer them).
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context, QString type)> askFile;
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context)> askFolder;

    QPushButton *submitButton() const { return m_submit; }
    QTimer *pollTimer() const { return m_timer; }
    QPlainTextEdit *editor(int index) const { return m_editors.value(index); }
    QTextBrowser *guide() const { return m_guide; }
    QWidget *outputArea() const { return m_results; }
    AiWidgets::Segments *tabs() const { return m_tabs; }

    // Writes the value at the dotted path of the prompt object (member names only); false when
    // a member on the way is not an object.
    static bool writeAt(QJsonObject &prompt, const QString &path, const QJsonValue &value);

private:
    void buildLoaded();
    void buildForm();
    QWidget *textCard(const ComfyuiConfigModel &input);
    QWidget *fileCard(const ComfyuiConfigModel &input);
    void redrawFileCards();
    QCoro::Task<> addFile(QString node, QString type);
    void redrawOutput();
    // One status check of the task `entry`: its history, and the queue when it has none.
    QCoro::Task<> checkTask(QString entry);
    void showLoadFailure(const QString &message);

    qint64 m_wid;
    std::optional<ComfyuiWorkflowModel> m_workflow;
    QJsonObject m_prompt;
    QList<ComfyuiConfigModel> m_inputs;
    QList<ComfyuiRequireModel> m_models;
    QList<ComfyuiRequireModel> m_exts;
    QList<QPlainTextEdit *> m_editors;
    std::optional<HistoryEntry> m_history;
    QStringList m_ticked;
    // They close with the page; a check under way finds the page gone through m_alive.
    ComfyuiStatusChecks m_checks{[this](QString entry) { return checkTask(std::move(entry)); }};

    QStackedWidget *m_pages = nullptr;
    QLabel *m_loadText = nullptr;
    QPushButton *m_retry = nullptr;
    QLabel *m_title = nullptr;
    QVBoxLayout *m_form = nullptr;
    QList<QPair<QString, QVBoxLayout *>> m_fileBodies;
    QPushButton *m_submit = nullptr;
    AiWidgets::Segments *m_tabs = nullptr;
    QStackedWidget *m_tabPages = nullptr;
    QVBoxLayout *m_chips = nullptr;
    QWidget *m_card = nullptr;
    QWidget *m_results = nullptr;
    QVBoxLayout *m_resultsLayout = nullptr;
    QTextBrowser *m_guide = nullptr;
    QTimer *m_timer = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
