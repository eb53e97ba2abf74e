// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_api_model.h"
#include "template_builder_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class WaTemplatePreview;

// The template builder of one account: the form (name, language, header, body with its variables
// and samples, footer, buttons) on the left, the template as the customer will see it on the
// right, redrawn after every change. Submit sends it for review and closes the screen.
class WaTemplateMarktingAdd : public QWidget
{
    Q_OBJECT
public:
    WaTemplateMarktingAdd(WaAccount account, QString category, QWidget *parent = nullptr);

    const WaTemplateDraft &draft() const { return m_draft; }
    WaTemplatePreview *preview() const { return m_preview; }
    QMenu *languageMenu() const { return m_languageMenu; }
    QCoro::Task<> submit();

private:
    QWidget *headerSection(QWidget *parent);
    QWidget *bodySection(QWidget *parent);
    QWidget *footerSection(QWidget *parent);
    QWidget *buttonsSection(QWidget *parent);

    void setHeaderKind(const QString &kind);
    void setMediaKind(const QString &kind);
    void showMediaLimit();
    void headerTextEdited(const QString &text);
    void bodyEdited();
    void fitBody();
    void rebuildExamples();
    void rebuildButtonRows();
    void showButtonControls();
    void redraw();

    WaTemplateBuilderState m_state;
    WaTemplateDraft &m_draft = m_state.draft();

    QLineEdit *m_name = nullptr;
    QPushButton *m_language = nullptr;
    QMenu *m_languageMenu = nullptr;

    QWidget *m_fontBox = nullptr;
    QLineEdit *m_headerText = nullptr;
    QPushButton *m_headerAddVar = nullptr;
    QWidget *m_headerVarBox = nullptr;
    QLineEdit *m_headerExample = nullptr;
    QWidget *m_materialBox = nullptr;
    QList<QToolButton *> m_mediaTiles;
    QWidget *m_mediaExampleBox = nullptr;
    QLineEdit *m_mediaExample = nullptr;
    QLabel *m_mediaLimit = nullptr;

    QPlainTextEdit *m_body = nullptr;
    QVBoxLayout *m_examples = nullptr;
    QList<QLineEdit *> m_exampleFields;

    QLineEdit *m_footer = nullptr;
    QLabel *m_footerCount = nullptr;

    QWidget *m_quickBox = nullptr;
    QVBoxLayout *m_quickRows = nullptr;
    QPushButton *m_addQuick = nullptr;
    QWidget *m_actionBox = nullptr;
    QVBoxLayout *m_phoneRows = nullptr;
    QVBoxLayout *m_urlRows = nullptr;
    QPushButton *m_addPhone = nullptr;
    QPushButton *m_addUrl = nullptr;

    WaTemplatePreview *m_preview = nullptr;
};
