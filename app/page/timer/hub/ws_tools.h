// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "model/company_config_model.h"
#include "model/wa_message.h"
#include "model/whatsapp_model.h"
#include "page/task/collect/collect_pages.h"

#include <QWidget>

class QAbstractButton;
class QLineEdit;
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

private:
    void edited(int index, const QString &text);

    CompanyConfigModel m_copy;
    QList<bool> m_valid;
    QList<QLineEdit *> m_fields;
    QAbstractButton *m_save = nullptr;
};

// The WhatsApp tools of the batch area: direct sending, the call settings.
void registerWsToolScreens(ScreenRegistry &registry);
