// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class PickerField;
class ProxyImportState;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Adds many proxies at once from pasted text: a proxy core configuration with a "proxies" list,
// or lines type://server:port:user:password. Every proxy goes into the chosen group. Lines and
// entries that were left out, and adds the back-end refused, are listed under the text.
class ProxyImportCommonPage : public QWidget
{
    Q_OBJECT

public:
    explicit ProxyImportCommonPage(QWidget *parent = nullptr);

    QPlainTextEdit *paste() const { return m_paste; }
    QLabel *report() const { return m_report; }
    const std::optional<ProxyGroupModel> &group() const;
    void setGroup(const std::optional<ProxyGroupModel> &group);

    QCoro::Task<> import();
    // How long the count shows before the page closes (1 s).
    void setCloseDelay(std::chrono::milliseconds delay) { m_closeDelay = delay; }

Q_SIGNALS:
    void closed();

private:
    QPlainTextEdit *m_paste = nullptr;
    QLabel *m_report = nullptr;
    QHBoxLayout *m_groupRow = nullptr;
    PickerField *m_groupField = nullptr;
    ProxyImportState *m_state = nullptr;
    std::chrono::milliseconds m_closeDelay{1000};
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
