// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/proxy_model.h"
#include "proxy_import.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

// What the bulk import does without a window: the group the proxies join, the reading of the
// pasted text off the window's thread, and the adds one after the other. A state deleted while
// the text is read answers nothing; adds under way go to their end all the same.
class ProxyImportState : public QObject
{
    Q_OBJECT
public:
    explicit ProxyImportState(QObject *parent = nullptr);
    ~ProxyImportState() override;

    const std::optional<ProxyGroupModel> &group() const { return m_group; }
    void setGroup(const std::optional<ProxyGroupModel> &group) { m_group = group; }
    // True while the text is read or its proxies are added.
    bool running() const { return m_running; }

    // The text read as proxies; nothing when the state went meanwhile.
    QCoro::Task<std::optional<ProxyImport::Result>> read(QString text);

    struct Added
    {
        int added = 0;
        int failed = 0;
        QStringList refused; // "<name>: <the back-end's message>", in the order of the text
    };
    // The proxies of the signed-in company, into the chosen group, in the order of the text.
    QCoro::Task<Added> add(QList<ProxyImport::Proxy> proxies);

    // A line per entry left out, in the interface language.
    static QStringList leftOut(const ProxyImport::Result &parsed);
    // What is said of a configuration or an entry beyond a bound of the reader (its size, its
    // nesting, its count of values), in the interface language; empty for none.
    static QString boundText(YamlTree::Bound bound);
    // The detail of each entry left out, for the log: it names no value, only where and why.
    static void logLeftOut(const ProxyImport::Result &parsed);
    // The first lines of a report, and the count of the rest: a paste of thousands of bad lines
    // must not become a label of thousands of lines.
    static QStringList bounded(QStringList report);

private:
    std::optional<ProxyGroupModel> m_group;
    bool m_running = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
