// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "collect_pages.h"
#include "kit/list/list_page.h"
#include "model/wa_message.h"
#include "model/whatsapp_model.h"

#include <QWidget>

class QAbstractButton;
class ScreenRegistry;

// The display cells of a sent message: the sending account (the first WhatsApp or WhatsApp
// Business device of "BrowserIds" whose account is the number), the target (the contact stored
// under that device), and the type's label ("unknown" for a code without one).
namespace MessageHistoryExt {
// A person as a cell shows them: an avatar, a title and, when known, a subtitle led by the flag of
// `flagNumber`'s country. Without a known person the cell is the bare number on the placeholder.
struct PersonCell
{
    QString avatar;     // the picture's address; empty: the placeholder
    QString pictureKey; // what identifies the picture: a changed avatar is fetched again
    QString title;
    QString subtitle;   // empty: a compact cell of the title alone
    qint64 flagNumber = 0;

    // The cell as text (the title, and the subtitle on a second line).
    QString text() const { return subtitle.isEmpty() ? title : title + QLatin1Char('\n') + subtitle; }
};
PersonCell getHost(const MessageHistoryModel &record);
PersonCell getTarget(const MessageHistoryModel &record);
QString getMessageType(const MessageHistoryModel &record);
} // namespace MessageHistoryExt

// The messages the company's WhatsApp batch jobs sent, 50 a page: who sent each, to whom, of which
// type and when. Opening loads what the client stored within a week, then fresh after 300 ms.
class MessageListPage : public ListPage<MessageHistoryModel>
{
public:
    explicit MessageListPage(QWidget *parent = nullptr);
};

// The standing direct-sending job of WhatsApp messages: the job page (start and stop, state,
// progress, times; Setting, Data and Log tabs, refreshed every 8 s) under a title bar whose
// "AD Template" action opens the template list.
class AdvDirectPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PollMs = 8000;

    explicit AdvDirectPage(JobClock clock = JobClock::timers(), QWidget *parent = nullptr);
    CollectJobPage *job() const { return m_job; }
    QAbstractButton *templatesButton() const { return m_templates; }

private:
    CollectJobPage *m_job = nullptr;
    QAbstractButton *m_templates = nullptr;
};

// Registers the direct-sending job page ("AdvDirectPage").
void registerDirectSendScreens(ScreenRegistry &registry);
