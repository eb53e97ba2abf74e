// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/comfyui_api.h"
#include "comfyui_work.h"
#include "model/comfyui_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class LineNumberEdit;
class QIcon;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QToolButton;
class QVBoxLayout;
class ComfyuiResultGrid;
class FilePictures;
template<typename T>
class CardList;

namespace AiWidgets {
class Segments;
}

// Runs one workflow of the company's catalogue on the image-workflow server: the workflow's form
// on the left (one card per input, the submit button at its foot), on the right the submitted
// tasks with their results ("Output") and the workflow's guide ("Instructions"). The selected
// task is polled every 6 s while the screen is shown, never two polls at once. What it knows and
// does is `ComfyuiWork`'s; the screen draws it and forwards the operator's actions.
class ComfyuiWorkPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PollSeconds = 6;
    // One chip of the task list: a submitted task's entry ("<prompt id>|<queue number>") and
    // whether it is the selected one.
    struct TaskChip
    {
        QString entry;
        bool chosen = false;
        friend bool operator==(const TaskChip &, const TaskChip &) = default;
    };
    // A download's loading overlay goes this long after its last transfer has ended.
    static constexpr std::chrono::milliseconds OverlayHold{3000};
    // Runs `then` once `delay` has passed: a timer, unless a test runs it itself (none: the timer).
    using Later = std::function<void(std::chrono::milliseconds delay, std::function<void()> then)>;
    static void setLaterForTest(Later later);

    explicit ComfyuiWorkPage(qint64 workflowId, QWidget *parent = nullptr);
    ~ComfyuiWorkPage() override;

    ComfyuiWork &work() const { return *m_work; }
    qint64 workflowId() const { return m_work->workflowId(); }
    bool loaded() const { return m_work->workflow().has_value(); }
    const QJsonObject &promptObject() const { return m_work->prompt(); }
    const QList<ComfyuiConfigModel> &inputs() const { return m_work->inputs(); }

    QCoro::Task<> initData(qint64 sec = 600);
    QCoro::Task<ApiResult> envCheck() { return m_work->envCheck(); }
    QCoro::Task<> submitTask();
    QCoro::Task<> updateQueueStatue() { return m_work->checkSelected(); }
    QCoro::Task<> chooseTask(QString entry) { return m_work->choose(std::move(entry)); }
    QCoro::Task<> deleteSelected();
    QCoro::Task<> clearTasks();
    void tick(const QString &address, bool ticked) { m_work->tick(address, ticked); }
    QCoro::Task<> download(QStringList addresses);
    QCoro::Task<> downloadSelected();
    QCoro::Task<> downloadAll();
    void refresh();

    std::optional<QVariant> getConfigVal(const QString &node) const { return m_work->configVal(node); }
    void setConfigVal(const QString &node, const QVariant &value) { m_work->setConfigVal(node, value); }
    // The view addresses of the loaded entry's outputs, in order.
    QStringList outputs() const { return m_work->outputs(); }
    const std::optional<HistoryEntry> &history() const { return m_work->history(); }
    QStringList tasks() const { return m_work->tasks(); }
    QString selection() const { return m_work->selection(); }

    // Pickers (the system's by default; tests answer them).
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context, QString type)> askFile;
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context)> askFolder;

    QPushButton *submitButton() const { return m_submit; }
    // The task list: painted chips, newest first, the leaf in their place while there are none.
    CardList<TaskChip> *taskList() const { return m_chips; }
    QTimer *pollTimer() const { return m_timer; }
    QPlainTextEdit *editor(int index) const;
    QTextBrowser *guide() const { return m_guide; }
    // The results area: the grid of the finished task's outputs, a busy mark, or the ask to choose.
    QStackedWidget *outputArea() const { return m_results; }
    // The finished task's outputs, painted tiles.
    ComfyuiResultGrid *resultGrid() const { return m_grid; }
    AiWidgets::Segments *tabs() const { return m_tabs; }

private:
    void buildLoaded();
    void showGuide();
    void buildForm();
    // An input's card: its name at the head, the card's one small button at the head's end.
    QWidget *inputCard(const QString &name, const QIcon &icon, QToolButton **action, QVBoxLayout **column);
    QWidget *textCard(const ComfyuiConfigModel &input);
    QWidget *fileCard(const ComfyuiConfigModel &input);
    void redrawFileCards();
    QCoro::Task<> addFile(QString node, QString type);
    void redrawOutput();
    void showLoadFailure(const QString &message);
    // Awaits one of the work's calls and tells its outcome, while the screen is there.
    QCoro::Task<> tellOutcome(QCoro::Task<ApiResult> call);

    ComfyuiWork *m_work;
    QList<LineNumberEdit *> m_editors;

    QStackedWidget *m_pages = nullptr;
    QLabel *m_loadText = nullptr;
    QPushButton *m_retry = nullptr;
    QLabel *m_title = nullptr;
    QVBoxLayout *m_form = nullptr;
    QList<QPair<QString, QVBoxLayout *>> m_fileBodies;
    FilePictures *m_filePictures = nullptr; // the chosen pictures of the file inputs
    QPushButton *m_submit = nullptr;
    AiWidgets::Segments *m_tabs = nullptr;
    QStackedWidget *m_tabPages = nullptr;
    CardList<TaskChip> *m_chips = nullptr;
    QWidget *m_card = nullptr;
    QStackedWidget *m_results = nullptr;
    ComfyuiResultGrid *m_grid = nullptr;
    QTextBrowser *m_guide = nullptr;
    QTimer *m_timer = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
