// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

// What the AI tools that send a series of requests share, without a window: the results of the
// last run (a text each: an answer, or the address of a made image), each with a tick (every
// result ticked as it comes; the output panel's boxes change one, its "all" box every one, and its
// action takes what is ticked), and whether a run goes on.
class AiRunResults : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        QString value;
        bool ticked = true;
    };

    const QList<Result> &results() const { return m_results; }
    void setTicked(int index, bool ticked);
    void tickAll(bool ticked);
    // The values of the ticked results, in their order.
    QStringList tickedValues() const;

    bool running() const { return m_running; }

Q_SIGNALS:
    // The results or all their ticks changed.
    void resultsChanged();

protected:
    explicit AiRunResults(QObject *parent);
    ~AiRunResults() override;

    // A run starts afresh with no results: false, and nothing changes, while one goes on.
    bool begin();
    // The results of one answer of the run, ticked.
    void add(const QStringList &values);
    void end() { m_running = false; }

    // Gone once the object is deleted: a call that waits checks it before it goes on.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

private:
    QList<Result> m_results;
    bool m_running = false;
};
