// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLabel;

// The bar over a WhatsApp chat's composer while a message is being answered (`quoteMessage`):
// the quoted message's summary and a button that lets it go. Hidden while nothing is quoted.
class QuoteBar : public QWidget
{
    Q_OBJECT
public:
    explicit QuoteBar(QWidget *parent = nullptr);

    QLabel *text() const { return m_text; }

private:
    void refresh();

    QLabel *m_text;
};
