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

#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class WaTemplatePreview;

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
    QPushButton *numberButton() const { return m_numberButton; }
    QPushButton *templateButton() const { return m_templateButton; }
    QMenu *numberMenu() const { return m_numberMenu; }
    QMenu *templateMenu() const { return m_templateMenu; }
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
    bool m_menuChose = false;

    QPlainTextEdit *m_recipients = nullptr;
    QPushButton *m_numberButton = nullptr;
    QPushButton *m_templateButton = nullptr;
    QMenu *m_numberMenu = nullptr;
    QMenu *m_templateMenu = nullptr;
    QVBoxLayout *m_inputs = nullptr;
    QList<QLineEdit *> m_fields;
    QWidget *m_middle = nullptr;
    QPushButton *m_send = nullptr;
    QWidget *m_progress = nullptr;
    QLabel *m_progressText = nullptr;
    WaTemplatePreview *m_preview = nullptr;
};
