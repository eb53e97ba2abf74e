// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_api_model.h"
#include "template_send.h"
#include "wa_home_state.h"

#include <QByteArrayList>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class WaTemplatePreview;

// A drop-down of the send settings: the button shows the choice and opens, under it and as wide
// as it, the menu of what may be chosen at that moment. An item chosen is taken; the menu closed
// without a choice clears the choice.
class WaHomeDropDown : public QObject
{
public:
    struct Item
    {
        QString label;
        std::function<void()> take;
    };

    // The button named `name` goes into `parent`; the menu (`menuName`) belongs to `owner`.
    WaHomeDropDown(const QString &name, const QString &menuName, QWidget *parent, QWidget *owner,
                   std::function<QList<Item>()> items, std::function<void()> cleared);

    QPushButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }

private:
    void open();

    std::function<QList<Item>()> m_items;
    QPushButton *m_button;
    QMenu *m_menu;
    bool m_chose = false;
};

// The screen of one Business API account: an approved template, its values and a list of
// recipient numbers go out as one batch from a chosen sender number. The head bar leads to the
// account's numbers, templates and settings. A send runs beside the screen: the operator may go
// on working, and each line that is no number is named.
class WaHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit WaHomePage(qint64 accountId, QWidget *parent = nullptr);

    const std::optional<WaAccount> &account() const { return m_account; }
    const QList<WaNumber> &numbers() const { return m_state.numbers(); }
    const QList<WaTemplate> &templates() const { return m_state.templates(); }
    const std::optional<WaNumber> &chosenNumber() const { return m_number; }
    const std::optional<WaTemplate> &chosenTemplate() const { return m_template; }
    const WaTemplateFill &fill() const { return m_fill; }

    QPlainTextEdit *recipients() const { return m_recipients; }
    QPushButton *numberButton() const { return m_numberPick->button(); }
    QPushButton *templateButton() const { return m_templatePick->button(); }
    QMenu *numberMenu() const { return m_numberPick->menu(); }
    QMenu *templateMenu() const { return m_templatePick->menu(); }
    QPushButton *sendButton() const { return m_send; }
    WaTemplatePreview *preview() const { return m_preview; }
    // The value fields of the chosen template, top to bottom.
    QList<QLineEdit *> valueFields() const;
    // Sends under way.
    int sending() const { return m_state.sending(); }

    QCoro::Task<> loadPhone(int cacheAge);
    QCoro::Task<> loadTemplate(int cacheAge);
    QCoro::Task<> send();
    QCoro::Task<> refresh();
    QCoro::Task<> change();
    QCoro::Task<> remove();
    QCoro::Task<> openNumbers();
    QCoro::Task<> openTemplates();

Q_SIGNALS:
    // A screen was opened over this one (the numbers, the templates, the settings).
    void pushed(QWidget *screen);
    void sendingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *headBar();
    QWidget *recipientsArea();
    QWidget *settingsArea();
    void chooseNumber(const std::optional<WaNumber> &number);
    // The chosen number's and template's texts on their drop-downs.
    void showChoices();
    void chooseTemplate(const std::optional<WaTemplate> &templ);
    void updateTemplate();
    void rebuildInputs();
    void showProgress();
    void placeSend();

    qint64 m_id;
    std::optional<WaAccount> m_account;
    WaHomeState m_state;
    std::optional<WaNumber> m_number;
    std::optional<WaTemplate> m_template;
    WaTemplateFill m_fill;

    QPlainTextEdit *m_recipients = nullptr;
    WaHomeDropDown *m_numberPick = nullptr;
    WaHomeDropDown *m_templatePick = nullptr;
    QVBoxLayout *m_inputs = nullptr;
    QList<QLineEdit *> m_fields;
    QWidget *m_middle = nullptr;
    QPushButton *m_send = nullptr;
    QWidget *m_progress = nullptr;
    QLabel *m_progressText = nullptr;
    WaTemplatePreview *m_preview = nullptr;
};
