// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_builder.h"
#include "kit/list/card_list.h"
#include "model/wa_api_model.h"
#include "wa_account_draft.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

// One account of the area's column, painted: a round business mark, the account's name in bold
// and its organisation id under it, each on one line cut with an ellipsis (the whole text in the
// tip). The highlighted account's card is shown chosen.
class WaAccountCard : public CardDelegate<WaAccount>
{
    Q_OBJECT
public:
    static constexpr int Height = 52;

    struct Places
    {
        QRect avatar;
        QRect name;
        QRect origin;
    };
    static Places placesOf(const QRect &row);
    // The line under the name: "Organization ID:" and the account's id there.
    static QString originLine(const WaAccount &account);

    explicit WaAccountCard(QObject *parent = nullptr);

protected:
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const WaAccount &account,
                                   const QPoint &at) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const WaAccount &account) const override;
};

// The Business API area: the company's accounts in a column (refresh, register, the information
// page) beside the area's current screen.
class WaBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WaBoxPage(QWidget *content, QWidget *parent = nullptr);

    CardList<WaAccount> *list() const { return m_cards; }
    // The account ids of the cards, in order.
    QList<qint64> shownAccounts() const { return m_shown; }
    QCoro::Task<> refresh();

private:
    void reload();

    CardList<WaAccount> *m_cards;
    QList<qint64> m_shown;
};

// What the Business API can do, on the area's first page. A double click on its title tells the
// primary display's size and scale for 5 s.
class WaInfo : public QWidget
{
    Q_OBJECT
public:
    explicit WaInfo(QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_title = nullptr;
};

// The four texts of an account: registered anew (no account given) or changed. Its texts go as
// typed; the password shows as dots.
class WaAccountForm : public QWidget
{
    Q_OBJECT
public:
    explicit WaAccountForm(std::optional<WaAccount> account = std::nullopt, QWidget *parent = nullptr);

    const Form &form() const { return m_form; }
    QPushButton *submitButton() const { return m_submit; }
    // The account the form would send.
    WaAccount account() const;
    QCoro::Task<> submit();

Q_SIGNALS:
    void closed();

private:
    WaAccountDraft m_draft;
    Form m_form;
    QPushButton *m_submit;
};

// The settings of one account, opened over the account's screen: the four texts filled from the
// account, the API key and password shown as dots until their eye is pressed. A successful Submit
// says `closed`.
class WaAccountMod : public WaAccountForm
{
    Q_OBJECT
public:
    explicit WaAccountMod(WaAccount account, QWidget *parent = nullptr);
};
