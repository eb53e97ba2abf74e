// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QAbstractButton;

// The language picker: the five interface languages, the current one ticked. Choosing one closes
// the picker and stores its language code under `lang`; the root follows that key and every open
// screen retranslates in place, so no branch loses its stack.
class LangSelectPage : public QWidget
{
    Q_OBJECT
public:
    explicit LangSelectPage(QWidget *parent = nullptr);

    struct Entry
    {
        const char *locale;  // "ko_KR"
        const char *country; // flag shown
    };
    static const QList<Entry> &entries();

    // The picker in a dialog over the window of context.
    static void open(QWidget *context);

    QList<QAbstractButton *> rows() const { return m_rows; }

Q_SIGNALS:
    void chosen(const QString &language);

private:
    QList<QAbstractButton *> m_rows;
};
