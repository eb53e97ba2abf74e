// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/whatsapp_card_model.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;
struct Form;

// The form of one WhatsApp business card: adds one (no card given) or changes a copy of the
// list's card. The form stays open after a Submit, whatever its outcome: a second Submit in add
// mode adds another card, and the operator leaves with the back arrow.
class WsCardChangePage : public QWidget
{
    Q_OBJECT
public:
    explicit WsCardChangePage(std::optional<WhatsappCardModel> card, QWidget *parent = nullptr);
    ~WsCardChangePage() override;

    QLineEdit *field(const QString &id) const;
    QCoro::Task<> submit();

private:
    std::optional<WhatsappCardModel> m_card;
    std::unique_ptr<Form> m_form;
};

// The company's business cards, 50 a page, with the form over the list.
class WsCardListPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit WsCardListPage(QWidget *parent = nullptr);

    ListPage<WhatsappCardModel> *list() const { return m_list; }
    void add();
    void change();
    QCoro::Task<> remove();

private:
    ListPage<WhatsappCardModel> *m_list = nullptr;
};
