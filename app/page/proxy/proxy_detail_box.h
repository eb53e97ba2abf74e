// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ProxyEntryForm;
class QComboBox;
class QVBoxLayout;

// The protocol chooser of the proxy editor: a dropdown of the fifteen kinds and, under it, the
// form of the chosen kind only. The form is made afresh for each choice from the entry text of
// that moment.
class ProxyDetailBox : public QWidget
{
    Q_OBJECT

public:
    // (kind, name, entry text) after every edit and every change of kind.
    using OnChange = std::function<void(qint64 kind, const QString &name, const QString &entryText)>;

    // `name` is the proxy's name, which a change of kind keeps.
    ProxyDetailBox(qint64 kind, const QString &entryText, const QString &name, OnChange onChange,
                   QWidget *parent = nullptr);

    qint64 kind() const { return m_kind; }
    const QString &entryText() const { return m_text; }
    QComboBox *chooser() const { return m_chooser; }
    // The form shown, or null for a kind outside the table.
    ProxyEntryForm *form() const;

    void chooseKind(qint64 kind);

private:
    void showForm();

    qint64 m_kind = 0;
    QString m_text;
    QString m_name;
    OnChange m_onChange;
    QComboBox *m_chooser = nullptr;
    QVBoxLayout *m_column = nullptr;
    QPointer<ProxyEntryForm> m_form;
};
