// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/wa_link_model.h"
#include "wa_links.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CountryCodePicker;
class QLabel;
class QLineEdit;
class QToolButton;
struct Form;

// The shunt-link screens: the list of entries shows the address to copy; an entry is added on the
// creation route pushed over the list and changed on a form over the list (WaLinks holds the
// checks and calls).

// Adds an entry (no entry given) or changes one. A saved form closes; the list then reloads.
class ShuntChangePage : public QWidget
{
    Q_OBJECT
public:
    explicit ShuntChangePage(std::optional<WaLinkModel> entry, QWidget *parent = nullptr);
    ~ShuntChangePage() override;

    CountryCodePicker *picker() const { return m_picker; }
    QLineEdit *numberField() const { return m_number; }
    QLineEdit *greetField() const;
    QLineEdit *countField() const;
    QCoro::Task<> save();

Q_SIGNALS:
    void saved();

private:
    std::optional<WaLinkModel> m_entry;
    CountryCodePicker *m_picker = nullptr;
    QLineEdit *m_number = nullptr;
    std::unique_ptr<Form> m_form;
};

// The creation form of the route: the change form without an entry.
class WaLikeCreatePage : public ShuntChangePage
{
    Q_OBJECT
public:
    static constexpr const char *Location = "/center/wa_link/wa_link_create_page";

    explicit WaLikeCreatePage(QWidget *parent = nullptr)
        : ShuntChangePage(std::nullopt, parent)
    {
    }

    // The form as its route shows it: under a back arrow to the list, closing once saved.
    static QWidget *routeScreen();
};

class WaLikePage : public SubScreenStack
{
    Q_OBJECT
public:
    WaLikePage(QWidget *parent = nullptr);

    // Runs a step after a pause while the screen is there: its own timer unless a test steps it.
    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    ListPage<WaLinkModel> *list() const { return m_list; }
    QLabel *addressLabel() const { return m_address; }
    void setLater(Later later) { m_later = std::move(later); }
    void add();
    void change();
    QCoro::Task<> resetCount();
    QCoro::Task<> remove();
    void copyAddress();

private:
    ListPage<WaLinkModel> *m_list = nullptr;
    QLabel *m_address = nullptr;
    Later m_later;
    // The creation form was pushed: the list reads afresh once it is shown again.
    bool m_creating = false;
};
