// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/pick/picker_field.h"
#include "model/browser_model.h"
#include "model/fb_sku_model.h"
#include "model/select_model.h"
#include "product_publish_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

// A Marketplace account as the publish pickers offer it: the box's device record, ticked by its own
// selection flag.
using MarketAccount = BrowserModel;

// Batch distribution (accounts and products chosen here) or the one-account area of the product
// manager (the account fixed, products chosen here).
class ProductPublishPage : public QWidget
{
    Q_OBJECT
public:
    struct Setup
    {
        bool single = false;
        QList<MarketAccount> accounts;
        QList<FbSkuModel> products;
    };
    // The products of the ids under the stored catalogue, in catalogue order.
    static Setup batch(const QList<qint64> &productIds);
    static Setup singleAccount(qint64 deviceId);

    explicit ProductPublishPage(Setup setup, QWidget *parent = nullptr);

    const QList<MarketAccount> &accounts() const { return m_accounts; }
    const QList<FbSkuModel> &products() const { return m_products; }
    void setAccounts(QList<MarketAccount> accounts);
    QLineEdit *intervalField() const { return m_interval; }
    QPushButton *submitButton() const { return m_submit; }

    QCoro::Task<> publish();
    // The account field's picker: the Facebook accounts with the marketplace flag and a location.
    static PickerSpec<MarketAccount> accountPicker(const QVariantList &preselected);
    PickerField *accountField() const { return m_accountField; }
    PickerField *productField() const { return m_productField; }

    static void setClock(std::function<qint64()> now);

private:
    void buildFields();

    bool m_single = false;
    QList<MarketAccount> m_accounts;
    QList<FbSkuModel> m_products;
    QVBoxLayout *m_fields = nullptr;
    QVBoxLayout *m_productSlot = nullptr; // the one-account area's left half
    QPointer<PickerField> m_accountField;
    QPointer<PickerField> m_productField;
    QLineEdit *m_interval = nullptr;
    QPushButton *m_submit = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
