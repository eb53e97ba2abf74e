// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_chip.h"

#include "kit/pick/contact_category_select.h"
#include "util/store/boxes.h"
#include "workspace_keys.h"

#include <QAbstractButton>
#include <QLineEdit>

LabelChip::LabelChip(Mark mark, QWidget *parent)
    : CategoryChip(mark, parent)
{
    connect(this, &CategoryChip::closed, this, [] { WorkspaceKeys::labelFilter.set(0); });
    WorkspaceKeys::labelFilter.listen(this, [this] { refresh(); });
    // The categories arrive with their synchronisation and change with it.
    Boxes::contactCategories().listen({}, this, [this] { refresh(); });
    refresh();
}

void LabelChip::setAllowed(bool allowed)
{
    m_allowed = allowed;
    refresh();
}

void LabelChip::refresh()
{
    showCategory(LabelChipState::shown(WorkspaceKeys::labelFilter.get(), m_allowed));
}

QCoro::Task<> LabelChip::selectChatLabel(QWidget *context)
{
    // Opened on the category the chats are filtered by: its answer (0 for none ticked) becomes the
    // filter.
    const qint64 current = WorkspaceKeys::labelFilter.get();
    if (const std::optional<qint64> picked = co_await ContactCategorySelectPage::ask(context, current))
        WorkspaceKeys::labelFilter.set(*picked);
}

void followChatSearch(QWidget *tab, QLineEdit *search, const Settings::Key<QString> &stored,
                      QAbstractButton *labelButton, std::function<void()> changed)
{
    search->setClearButtonEnabled(true);
    search->setText(stored.get());
    const Settings::Key<QString> *key = &stored;
    QObject::connect(search, &QLineEdit::textEdited, tab, [key](const QString &text) {
        if (key->get() != text)
            key->set(text);
    });
    QObject::connect(search, &QLineEdit::returnPressed, tab, [search] { search->clearFocus(); });
    QObject::connect(labelButton, &QAbstractButton::clicked, tab, [tab, search] {
        search->clearFocus();
        LabelChip::selectChatLabel(tab);
    });
    stored.listen(tab, [search, key, changed = std::move(changed)] {
        if (search->text() != key->get())
            search->setText(key->get());
        changed();
    });
}
