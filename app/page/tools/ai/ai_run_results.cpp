// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_run_results.h"

AiRunResults::AiRunResults(QObject *parent)
    : QObject(parent)
{
}

AiRunResults::~AiRunResults() = default;

void AiRunResults::setTicked(int index, bool ticked)
{
    if (index >= 0 && index < m_results.size())
        m_results[index].ticked = ticked;
}

void AiRunResults::tickAll(bool ticked)
{
    for (Result &result : m_results)
        result.ticked = ticked;
    Q_EMIT resultsChanged();
}

QStringList AiRunResults::tickedValues() const
{
    QStringList values;
    for (const Result &result : m_results)
        if (result.ticked)
            values.append(result.value);
    return values;
}

bool AiRunResults::begin()
{
    if (m_running)
        return false;
    m_running = true;
    m_results.clear();
    Q_EMIT resultsChanged();
    return true;
}

void AiRunResults::add(const QStringList &values)
{
    for (const QString &value : values)
        m_results.append({value, true});
    Q_EMIT resultsChanged();
}
