// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/adv_api.h"
#include "api/api_result.h"
#include "model/company_model.h"
#include "model/file_model.h"
#include "util/text/time_format.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What the agent centre's screens ask the back-end, and the rules of the answers, without a
// window. Each call that waits finds its object gone when it was deleted meanwhile, changes
// nothing and ends with nothing.

// The putting board's loads: only the latest one applies.
class AdvPandState : public QObject
{
    Q_OBJECT
public:
    explicit AdvPandState(QObject *parent = nullptr);
    ~AdvPandState() override;

    // The rows of the dates (yyyy-MM-dd, read on `clock`), the range running to the end of its
    // last day so that today's rows count; none when the load failed, a later one was asked
    // meanwhile or the state is gone.
    QCoro::Task<std::optional<ApiPage<AdvChartModel>>> load(QString start, QString end, Tools::Clock clock, qint64 sec);
    // One answer carries at most 1000 rows: whether the range holds more (an answer without a
    // total that comes full counts as cut too).
    static bool capped(const ApiPage<AdvChartModel> &answer);

private:
    int m_ticket = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The promotion pictures wall: the keys of its pictures.
class AdvInsState : public QObject
{
    Q_OBJECT
public:
    explicit AdvInsState(QObject *parent = nullptr);
    ~AdvInsState() override;
    // The keys, none when the call failed or the state is gone.
    QCoro::Task<std::optional<QStringList>> keys(qint64 sec);

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The agent's sub-accounts, by phone number.
class AdvAdminState : public QObject
{
    Q_OBJECT
public:
    explicit AdvAdminState(QObject *parent = nullptr);
    ~AdvAdminState() override;
    // Only an agent reviews sub-accounts (the back-end checks every request as well): none for
    // anyone else, and none when the call failed or the state is gone.
    QCoro::Task<std::optional<QList<CompanyModel>>> subs(qint64 sec);

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The look-ups of the material editor: a record's label and file, shown by their ids.
class AdvMaterialState : public QObject
{
    Q_OBJECT
public:
    explicit AdvMaterialState(QObject *parent = nullptr);
    ~AdvMaterialState() override;
    // The label of the id among the account's labels; none when not there, failed or gone.
    QCoro::Task<std::optional<AdvLabelModel>> label(qint64 id);
    // The stored file of the key; none when not there, failed or gone.
    QCoro::Task<std::optional<FileModel>> file(QString md5);
    // The files of a key as the file store answers; it holds no state.
    static QCoro::Task<ApiValue<QList<FileModel>>> filesOf(QString md5);

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The import of a workbook's rows into the statistics: one row after the other, a refused row not
// counted and the next going on. The rows carry their owner, so an import runs to its end even
// when its state is deleted; cancel stops before the next row, the row on its way answered and
// counted first.
class AdvChartImportState : public QObject
{
    Q_OBJECT
public:
    explicit AdvChartImportState(QObject *parent = nullptr);
    ~AdvChartImportState() override;

    struct Outcome
    {
        int added = 0;
        int sent = 0;
    };
    // `stopAsked` is asked before each row and `done` told the rows sent after each answer; the
    // outcome is none when the state went meanwhile.
    QCoro::Task<std::optional<Outcome>> addRows(QList<AdvChartModel> rows, std::function<bool()> stopAsked,
                                                std::function<void(int sent)> done);
    // How many rows the last import stored; -1 before one ended.
    int lastImported() const { return m_imported; }

private:
    int m_imported = -1;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
