// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_submit.h"

#include "api/task_api.h"
#include "kit/toast/toasts.h"
#include "service/t_betch.h"

#include <generated/l10n.h>

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace BatchSubmit {

// What the rules check before the job is made, and the job the tasks are expanded from.
BatchRules::Draft draftOf(const Input &input)
{
    BatchRules::Draft draft;
    if (input.leadCount)
        draft.targets = *input.leadCount;
    else if (input.fetchTargets)
        draft.targets = std::nullopt; // the count did not answer: the fetch finds them
    else
        draft.targets = input.targets.size();
    draft.dayStart = input.fields.dayStart;
    draft.dayEnd = input.fields.dayEnd;
    draft.jobName = input.jobName;
    draft.ticked = input.ticked ? *input.ticked : input.browsers.size() + input.phones.size();
    draft.kindLoaded = input.kind.has_value();
    draft.content = input.content;
    draft.files = input.files;
    draft.form = input.form;
    draft.browsers = input.browsers;
    return draft;
}

Batch::Job jobOf(const Batch::Spec &spec, const Input &input, qint64 jobId)
{
    Batch::Job job;
    job.jobId = jobId;
    if (input.kind)
        job.kind = *input.kind; // the kind loaded at opening goes into every task
    job.targets = input.targets;
    job.content = input.content;
    job.files = input.files;
    job.browsers = input.browsers;
    job.phones = input.phones;
    job.pacing = BatchRules::pacingOf(spec, input.fields);
    job.runMode = input.runMode;
    job.scope = input.scope;
    job.library = input.library;
    job.groupSize = input.groupSize;
    job.form = input.form;
    job.secondKind = input.secondKind;
    job.picked = input.picked;
    job.profileBase = input.profileBase;
    return job;
}

TBetchExpand::Expansion expand(const Batch::Spec &spec, const Batch::Job &job, const BetchEnv &env)
{
    if (spec.submit.stream) {
        const std::unique_ptr<TBetchExpand::TaskStream> stream = spec.submit.stream(job, env);
        TBetchExpand::Expansion out;
        out.tasks = stream->next(stream->count());
        return out;
    }
    return spec.submit.expand ? spec.submit.expand(job, env) : TBetchExpand::Expansion{};
}

qint64 taskCount(const Batch::Spec &spec, const Batch::Job &job, const BetchEnv &env)
{
    if (spec.submit.stream)
        return spec.submit.stream(job, env)->count(BatchRules::TaskMax);
    return spec.submit.count ? spec.submit.count(job) : -1;
}

namespace {

// The expansion of the new job on a worker, so that the window paints meanwhile.
QFuture<TBetchExpand::Expansion> submitExpandLater(const Batch::Spec &spec, const Input &input, qint64 jobId)
{
    return QtConcurrent::run([&spec, job = jobOf(spec, input, jobId)] { return expand(spec, job, BetchEnv::system()); });
}

// The count of a counted row's job on a worker: a listening job over many days is worked out
// day by day.
QFuture<qint64> countLater(const Batch::Spec &spec, const Input &input)
{
    return QtConcurrent::run([&spec, job = jobOf(spec, input, 0)] { return taskCount(spec, job, BetchEnv::system()); });
}

// A counted row's job made and posted a piece at a time.
QCoro::Task<BetchResult> submitStream(const Batch::Spec &spec, const Input &input, qint64 jobId)
{
    std::shared_ptr<TBetchExpand::TaskStream> stream =
        co_await QtConcurrent::run([&spec, job = jobOf(spec, input, jobId)] {
            return std::shared_ptr<TBetchExpand::TaskStream>(spec.submit.stream(job, BetchEnv::system()));
        });
    co_return co_await TBetch::submitStream(jobId, std::move(stream), spec.submit.tasksPerPost);
}

Result submitResult(Outcome outcome, const QString &message, qint64 jobId = 0)
{
    Result result;
    result.outcome = outcome;
    result.message = message;
    result.jobId = jobId;
    return result;
}

} // namespace

QCoro::Task<Result> rollBack(qint64 jobId, QString reason, qint64 queued, QPointer<QWidget> screen, bool warn)
{
    const ApiResult deleted = co_await TaskApi::apiTimerTaskDel(jobId);
    if (!deleted.ok) {
        const QString text = queued > 0 ? S::singleBetchNotRolledBack(reason, queued) : S::singleBetchKeptEmpty(reason);
        if (screen)
            Tools::showFailToast(text, {.context = screen});
        co_return submitResult(Outcome::Kept, text, jobId);
    }
    if (screen) {
        if (warn)
            Tools::showWarnToast(reason, {.context = screen});
        else
            Tools::showFailToast(reason, {.context = screen});
    }
    co_return submitResult(Outcome::RolledBack, reason, jobId);
}

namespace {

// The posts' outcome told; a failure rolls the job back.
QCoro::Task<Result> told(BetchResult sent, qint64 skipped, qint64 jobId, QPointer<QWidget> screen)
{
    if (sent.ok) {
        QString text = sent.msg.isEmpty() ? S::success() : sent.msg;
        if (skipped > 0) // the targets whose file the library does not know got no task
            text += QStringLiteral(" (%1: %2)").arg(S::noFile()).arg(skipped);
        if (screen)
            Tools::showOkToast(text, {.context = screen});
        co_return submitResult(Outcome::Done, text, jobId);
    }
    co_return co_await rollBack(jobId, sent.msg, sent.accepted, screen);
}

} // namespace

QCoro::Task<Result> run(const Batch::Spec &spec, Input input, QPointer<QWidget> screen)
{
    if (const std::optional<BatchRules::Refusal> refusal = BatchRules::firstRefusal(spec, draftOf(input))) {
        if (refusal->kind == BatchRules::Refusal::Fail)
            Tools::showFailToast(refusal->text, {.context = screen.data()});
        else
            Tools::showWarnToast(refusal->text, {.context = screen.data()});
        co_return submitResult(Outcome::Refused, refusal->text);
    }

    if (spec.submit.stream || spec.submit.count) {
        // Counted before the job exists, so that a job too large to post leaves nothing behind.
        const qint64 count = co_await countLater(spec, input);
        if (count > BatchRules::TaskMax) {
            const QString text = S::singleBetchTaskMax(count, BatchRules::TaskMax);
            if (screen)
                Tools::showFailToast(text, {.context = screen});
            co_return submitResult(Outcome::Refused, text);
        }
    }

    const ApiValue<TaskModel> kind = co_await TaskApi::apiTaskDetail(input.command, 3600);
    if (!kind.ok) {
        if (screen)
            Tools::showWarnToast(kind.msg, {.context = screen});
        co_return submitResult(Outcome::CallFailed, kind.msg);
    }
    if (!input.kind)
        input.kind = kind.value; // the kind could not be read at opening: the one read now serves
    TimerTaskModel record;
    record.name = input.jobName;
    record.taskId = kind.value.id;
    const ApiValue<qint64> added = co_await TaskApi::apiTimerTaskAdd(record);
    if (!added.ok) {
        if (screen)
            Tools::showWarnToast(added.msg, {.context = screen});
        co_return submitResult(Outcome::CallFailed, added.msg);
    }

    if (spec.own.remember)
        spec.own.remember(input.command, input.form);
    if (!spec.submit.secondKind.isEmpty()) {
        // The job's other kind of task: without it the job is not made at all.
        const QString second = spec.submit.secondKind;
        const ApiValue<TaskModel> other = co_await TaskApi::apiTaskDetail(second, 3600);
        if (!other.ok)
            co_return co_await rollBack(added.value, other.msg, 0, screen, true);
        input.secondKind = other.value;
    }
    if (screen)
        Tools::showLoading({.context = screen, .sec = spec.submit.overlaySec});
    if (input.fetchTargets) {
        // The targets fetched now are what the job holds: a failed page, nothing at all or more
        // than the limit deletes the job again instead of queueing a part of it.
        BatchLeads::Fetched fetched = co_await input.fetchTargets();
        QString refusal;
        if (!fetched.ok)
            refusal = fetched.msg.isEmpty() ? S::dataNoData() : fetched.msg;
        else if (fetched.targets.isEmpty())
            refusal = S::dataNoData();
        else if (fetched.targets.size() > BatchRules::TargetMax)
            refusal = S::singleBetchMax(BatchRules::TargetMax);
        if (!refusal.isEmpty()) {
            Tools::dismissLoading();
            co_return co_await rollBack(added.value, refusal, 0, screen);
        }
        input.targets = std::move(fetched.targets);
    }
    if (spec.content.libraryFiles && !input.files.isEmpty()) {
        input.library = co_await TBetch::lookUpFiles(input.files.split(QLatin1Char(','), Qt::SkipEmptyParts));
    }
    if (spec.submit.stream) {
        const BetchResult sent = co_await submitStream(spec, input, added.value);
        Tools::dismissLoading();
        if (sent.ok && sent.accepted == 0)
            co_return co_await rollBack(added.value, S::pifm(), 0, screen);
        co_return co_await told(sent, 0, added.value, screen);
    }
    TBetchExpand::Expansion expansion = co_await submitExpandLater(spec, input, added.value);
    const qint64 skipped = expansion.skipped;
    if (expansion.tasks.isEmpty()) {
        // Every target was dropped (its file is not in the library): a job without a task is
        // not a success.
        const QString text = skipped > 0 ? S::noFile() : S::pifm();
        Tools::dismissLoading();
        co_return co_await rollBack(added.value, text, 0, screen);
    }
    const BetchResult sent = co_await TBetch::submit(added.value, std::move(expansion), spec.submit.tasksPerPost);
    Tools::dismissLoading();
    co_return co_await told(sent, skipped, added.value, screen);
}

} // namespace BatchSubmit
