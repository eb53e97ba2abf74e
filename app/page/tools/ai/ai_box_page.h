// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "ai_box_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class AiModelList;
class QVBoxLayout;
class TranscriptView;

// The assistant's shell: the local models in a side panel 280 wide (install, uninstall, refresh,
// update per row, the running download) beside the chat. What the buttons do is AiBoxState's.
class AiBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit AiBoxPage(QWidget *content, QWidget *parent = nullptr);

    // Asks for a model's name (the model-name dialog by default; tests answer it).
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context)> askModelName;

    QCoro::Task<> installModel();
    QCoro::Task<> updateModel(QString name);
    QCoro::Task<> uninstallModel();
    QCoro::Task<> refresh();

    QToolButton *installButton() const { return m_install; }
    QToolButton *uninstallButton() const { return m_uninstall; }
    QToolButton *refreshButton() const { return m_refresh; }
    AiModelList *modelList() const { return m_listBox; }
    QWidget *downloadBar() const { return m_download; }
    AiBoxState *boxState() const { return m_state; }

private:
    void redrawModels();
    void redrawDownload();

    AiBoxState *m_state = nullptr;
    QToolButton *m_install = nullptr;
    QToolButton *m_uninstall = nullptr;
    QToolButton *m_refresh = nullptr;
    AiModelList *m_listBox = nullptr;
    QWidget *m_download = nullptr;
    QLabel *m_downloadText = nullptr;
};

// The message list: the conversation oldest at the top, newest at the bottom, without the system
// message, painted (a run's last bubble with its nip and the sender's picture, the robot's or the
// operator's); under a text its cached translation (an answer) or the text as written before it
// was translated (the operator's). A click on a bubble copies its text. Under the list the waiting
// dots while a request is out.
class AiMessageBox : public QWidget
{
    Q_OBJECT
public:
    // The settings key of the language the assistant's answers are shown translated into.
    static constexpr const char *LanguageKey = "ai";

    explicit AiMessageBox(QWidget *parent = nullptr);
    TranscriptView *transcript() const { return m_view; }
    // The waiting dots, shown while a question waits for its answer.
    QWidget *waiting() const { return m_waiting; }

private:
    void redraw();

    TranscriptView *m_view = nullptr;
    QWidget *m_waiting = nullptr;
};

// The input area: a bar with "Send" (while wider than 360) over the text field that mirrors the
// shared key `input`. Enter or "Send" sends (AiBoxState decides whether the message goes).
class AiInputArea : public QWidget
{
    Q_OBJECT
public:
    explicit AiInputArea(QWidget *parent = nullptr);
    QPlainTextEdit *field() const { return m_field; }
    QPushButton *sendButton() const { return m_send; }
    QCoro::Task<> send();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *m_field = nullptr;
    QPushButton *m_send = nullptr;
    AiBoxState *m_state = nullptr;
};

// The chat: a title bar with the chosen model and "Clear the conversation", the message list
// over the input area.
class AiWorkBox : public QWidget
{
    Q_OBJECT
public:
    explicit AiWorkBox(QWidget *parent = nullptr);
    AiMessageBox *messages() const { return m_messages; }
    AiInputArea *input() const { return m_input; }
    QLabel *title() const { return m_title; }
    QToolButton *clearButton() const { return m_clear; }

private:
    QLabel *m_title = nullptr;
    QToolButton *m_clear = nullptr;
    AiMessageBox *m_messages = nullptr;
    AiInputArea *m_input = nullptr;
};
