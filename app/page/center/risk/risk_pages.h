// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "model/browser_risk_model.h"
#include "risk_state.h"

#include <QWidget>

#include <memory>
#include <vector>

class QScrollArea;
struct Form;

// What the risk rules of one browser device stopped, 50 to a page; ticked entries can be deleted.
class BrowserRiskPage : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserRiskPage(qint64 deviceId, QWidget *parent = nullptr);

    ListPage<BrowserRiskBlockModel> *list() const { return m_list; }
    QCoro::Task<> remove();

private:
    qint64 m_device;
    ListPage<BrowserRiskBlockModel> *m_list = nullptr;
};

// The risk interception rules of one browser device: per action kind of its platform, the most
// runs a day and the least seconds between two. Submit sends every kind's values. The rules read
// and sent are BrowserRiskState's; the page holds the form.
class BrowserRiskRulePage : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserRiskRulePage(qint64 deviceId, QWidget *parent = nullptr);
    ~BrowserRiskRulePage() override;

    // The record as the inputs now make it (every kind, shown or not).
    BrowserRiskConfigModel config() const;
    // The inputs of the first card shown; none while the platform shows no kind.
    Form *form() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }
    QCoro::Task<> save();
    QCoro::Task<> syncBrowser();
    BrowserRiskState *riskState() const { return m_state; }

private:
    void getArea();
    // What the cards' inputs hold, every shown kind's two values.
    QJsonObject typed() const;

    BrowserRiskState *m_state;
    QScrollArea *m_area = nullptr;
    std::vector<std::unique_ptr<Form>> m_forms; // one per card, in the cards' order
};
