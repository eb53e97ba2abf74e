// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_detail_box.h"

#include "kit/widgets/box_layouts.h"
#include "model/proxy_model.h"
#include "proxy_entry_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

ProxyDetailBox::ProxyDetailBox(qint64 kind, const QString &entryText, const QString &name, OnChange onChange,
                               QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_text(entryText)
    , m_name(name)
    , m_onChange(std::move(onChange))
{
    setObjectName(QStringLiteral("ProxyDetailBox"));
    m_column = BoxLayout::column(this, {}, 16);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Proxy:"), this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("kind"));
    for (int k = 0; k < ProxyExt::KindCount; ++k)
        m_chooser->addItem(ProxyExt::getType(k), k);
    m_chooser->setCurrentIndex(m_chooser->findData(int(kind)));
    row->addWidget(label);
    row->addWidget(m_chooser, 1);
    m_column->addLayout(row);
    connect(m_chooser, &QComboBox::activated, this, [this](int index) {
        chooseKind(index < 0 ? 0 : m_chooser->itemData(index).toLongLong());
    });
    showForm();
}

ProxyEntryForm *ProxyDetailBox::form() const
{
    return m_form.data();
}

void ProxyDetailBox::chooseKind(qint64 kind)
{
    m_kind = kind;
    if (m_chooser->currentIndex() != m_chooser->findData(int(kind)))
        m_chooser->setCurrentIndex(m_chooser->findData(int(kind)));
    if (m_onChange)
        m_onChange(m_kind, m_name, m_text);
    showForm();
}

void ProxyDetailBox::showForm()
{
    if (m_form)
        delete m_form.data();
    if (m_kind < 0 || m_kind >= ProxyExt::KindCount)
        return;
    m_form = new ProxyEntryForm(m_kind, m_text, [this](const ProxyEntry::Entry &entry) {
        m_text = ProxyEntry::toText(entry);
        m_name = entry.value("name").toString();
        if (m_onChange)
            m_onChange(m_kind, m_name, m_text);
    }, this);
    m_column->addWidget(m_form);
}
