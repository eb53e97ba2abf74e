// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_template_model.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// A template as the customer's phone shows it, filled with its own sample values: a phone frame
// with a white chat bubble (the header line or the medium's picture, the body, the footer in grey)
// and the buttons under it. The builder and the sending screen both draw through it.
class WaTemplatePreview : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PhoneWidth = 300;
    static constexpr int PhoneHeight = 580;

    explicit WaTemplatePreview(QWidget *parent = nullptr);

    // Draws the components; a body without text and nothing else draws an empty bubble.
    void setComponents(const WaTemplateComponents &components);

    // What the bubble shows, for the screens' tests.
    QString headerText() const;
    QString mediaKind() const; // the medium's kind in lower case; empty without one
    QString bodyText() const;
    QString footerText() const;
    QStringList buttonTexts() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_bubble;
    QLabel *m_header;
    QLabel *m_media;
    QLabel *m_body;
    QLabel *m_footer;
    QWidget *m_buttons;
    QString m_mediaKind;
    QStringList m_buttonTexts;
};
