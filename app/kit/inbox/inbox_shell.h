// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"
#include "inbox_composer.h"
#include "inbox_shell_spec.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class EmojiBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class TranscriptView;

// The chat pane of an inbox: the chosen conversation's header, its transcript, its composer (or
// the bar saying the partner cannot be messaged) and the emoji panel; an invitation while none is
// chosen. A new conversation gets a fresh transcript and composer.
class InboxShell : public QWidget
{
    Q_OBJECT
public:
    InboxShell(std::shared_ptr<InboxAdapter> adapter, InboxShellSpec spec, QWidget *parent = nullptr);

    InboxAdapter *adapter() const { return m_adapter.get(); }
    const InboxShellSpec &spec() const { return m_spec; }
    std::optional<InboxConversation> shown() const { return m_shown; }
    TranscriptView *transcript() const { return m_transcript; }
    InboxComposer *composer() const { return m_composer; }
    QLabel *blockedBar() const { return m_blocked; }
    QWidget *header() const { return m_header; }
    QWidget *headerContent() const { return m_headerContent; }
    QList<QPushButton *> headerButtons() const { return m_buttons; }
    // The partner's name and, with the partner's `line`, the line under it.
    QLabel *partnerName() const { return m_partnerName; }
    QLabel *partnerLine() const { return m_partnerLine; }
    // The conversation's device at the head of the header (none without its record).
    QPushButton *deviceButton() const { return m_deviceButton; }
    EmojiBox *emojiPanel() const { return m_emojiBox; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void reloadMessages();
    void reloadMessagesSoon();
    void refreshEmoji();
    void retranslate();
    QWidget *buildHeader(const InboxConversation &conversation);
    void refreshPartnerLine(QLabel *line, const InboxConversation &conversation);
    void showPartnerLine(QLabel *line, const QString &whole);
    // A header action on the shown conversation, its outcome told over the pane while it is there.
    QCoro::Task<> runAction(QCoro::Task<ApiResult> (InboxHeaderActions::*action)(InboxConversation),
                            QString (*success)());

    std::shared_ptr<InboxAdapter> m_adapter;
    InboxShellSpec m_spec;
    bool m_awaitingHistory = false; // the chosen chat waits for the stored messages
    std::optional<InboxConversation> m_shown;
    QString m_shownStamp;
    QElapsedTimer m_lastReload;
    qint64 m_lastReloadCost = 0; // milliseconds the last reading of the chat took
    class QTimer *m_reloadSoon = nullptr;
    QStackedLayout *m_stack;
    QWidget *m_empty;
    QLabel *m_hint;
    QWidget *m_chat = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_headerContent = nullptr;
    QList<QPushButton *> m_buttons;
    QPushButton *m_deviceButton = nullptr;
    QLabel *m_partnerName = nullptr;
    QLabel *m_partnerLine = nullptr;
    TranscriptView *m_transcript = nullptr;
    InboxComposer *m_composer = nullptr;
    QLabel *m_blocked = nullptr;
    QWidget *m_emojiSlot = nullptr;
    EmojiBox *m_emojiBox = nullptr;
};

