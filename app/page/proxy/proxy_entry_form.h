// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "proxy_form_state.h"

#include <QJsonObject>
#include <QWidget>

class QLabel;

// The editor form of one proxy kind, drawn from its kind's field table: text fields, choices and
// switches, one under the other. Secrets are masked with a way to show them; an entry the kind
// cannot read is said so above the fields, since an edit then replaces it with the defaults.
class ProxyEntryForm : public QWidget
{
    Q_OBJECT

public:
    ProxyEntryForm(qint64 ptype, const QString &content, ProxyFormState::OnChange onChange, QWidget *parent = nullptr);

    ProxyFormState &state() { return m_state; }
    // The warning shown over an entry that cannot be read, or null.
    QLabel *warning() const { return m_warning; }

private:
    void edited();

    ProxyFormState m_state;
    class FormState *m_form = nullptr;
    QJsonObject m_seen;
    QLabel *m_warning = nullptr;
};
