// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_leads.h"
#include "batch_rules.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QWidget; // the screen the toasts and the overlay go over, while it lives

// The Submit of every batch screen, one fixed sequence: the screen's checks in its order, the
// task kind, the batch job created, the loading overlay, the records expanded off the event loop,
// the queue tasks posted, the overlay closed and the builder's answer told; when the expansion or
// a post fails, the batch job is deleted again. The back-end deletes the job's queue tasks that
// have not run with it, so the chunks posted before the failing one go too.
namespace BatchSubmit {

// What the screen hands over: its fields as they stand.
struct Input
{
    QString command;
    std::optional<TaskModel> kind; // loaded at opening
    QString jobName;
    QStringList targets;
    QString content;
    QString files;
    BatchRules::Fields fields;
    QString runMode;
    QString scope = QStringLiteral("one");
    QList<BrowserModel> browsers; // the ticked devices, in list order
    QList<AndroidModel> phones;
    // A lead-fed screen: the count its card shows (what the limit is checked on before anything is
    // created; none while the count has not answered), and the fetch of the targets, run once the
    // batch job exists.
    std::optional<qsizetype> leadCount;
    std::function<QCoro::Task<BatchLeads::Fetched>()> fetchTargets;
    // The chosen files by digest, where the row looks them up before its expansion.
    QHash<QString, std::optional<FileModel>> library;
    QString groupSize; // the group-size field, where the screen has one
    QJsonObject form;  // the whole form's value
    TaskModel secondKind; // read once the job exists, where the row names one
    QList<Batch::OwnTarget> picked; // the ticked targets of the screen's own list
    std::optional<qsizetype> ticked; // what the checks count as ticked, where not the ticked devices
    QString profileBase;            // Batch::Opening::profileBase
};

enum class Outcome {
    Refused,    // a check failed; nothing was sent
    CallFailed, // the task kind or the batch job could not be had; nothing was created
    Done,       // the queue tasks were posted
    RolledBack, // the second kind, the targets' fetch, the expansion or a post failed; the batch job was deleted
    Kept,       // ... and the job could not be deleted: it stays, with the tasks accepted before queued
};

struct Result
{
    Outcome outcome = Outcome::Refused;
    QString message; // what the toast said
    qint64 jobId = 0;
};

// What Submit checks of the input, and the job it expands once the batch job exists.
BatchRules::Draft draftOf(const Input &input);
Batch::Job jobOf(const Batch::Spec &spec, const Input &input, qint64 jobId);

// The job's expansion for the screen's row, as Submit runs it (also what the benchmark times).
TBetchExpand::Expansion expand(const Batch::Spec &spec, const Batch::Job &job, const BetchEnv &env);
// The tasks a counted row's job makes (exact up to BatchRules::TaskMax; a count past the range of
// the numbers is the largest number), -1 for another row.
qint64 taskCount(const Batch::Spec &spec, const Batch::Job &job, const BetchEnv &env);

// A failure after the job was created: the job deleted again, and with it the tasks already
// queued. The deletion's answer decides what the operator hears (over `screen`, while it lives):
// the reason alone, as a failure or a warning, when nothing is left (RolledBack); else that the
// job still exists and how many of its tasks (`queued`) stay queued and will run (Kept), so that
// submitting again does not give every target the action twice.
QCoro::Task<Result> rollBack(qint64 jobId, QString reason, qint64 queued, QPointer<QWidget> screen, bool warn = false);

// Runs Submit. Toasts and the overlay go over `screen`; once the screen is gone the sequence
// still ends (a roll-back included) but shows nothing.
QCoro::Task<Result> run(const Batch::Spec &spec, Input input, QPointer<QWidget> screen);

} // namespace BatchSubmit
