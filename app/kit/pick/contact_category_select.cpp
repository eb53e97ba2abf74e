// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_category_select.h"

#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "util/store/boxes.h"
#include "util/text/tools_text.h"

#include <QColor>

#include <algorithm>

namespace ContactCategorySelectPage {
namespace {

ContactCategorySelectPage::AddCategory &categorySelectAddHook()
{
    static ContactCategorySelectPage::AddCategory hook;
    return hook;
}

} // namespace

void setAddCategory(AddCategory open)
{
    categorySelectAddHook() = std::move(open);
}

bool addCategoryInstalled()
{
    return static_cast<bool>(categorySelectAddHook());
}

PickerSpec<ContactGroupModel> spec(qint64 selected)
{
    PickerSpec<ContactGroupModel> spec;
    spec.title = &S::selectCategory;
    spec.single = true;
    spec.searchable = false;
    spec.refresh = false; // the box is read at each opening
    spec.shape = PickerShape::List;
    spec.width = 300;
    spec.rowHeight = 30;    // compact tick rows
    spec.pageSize = 100000; // every category at once
    if (selected != 0)
        spec.preselected = {QVariant(selected)};
    spec.id = [](const ContactGroupModel &g) { return QVariant(g.id); };
    // An id the box does not hold stays the choice until another row is ticked.
    spec.unlisted = [](const QVariant &id) {
        ContactGroupModel g;
        g.id = id.toLongLong();
        return g;
    };
    spec.fetch = [](int, int, QString) -> QCoro::Task<PageAnswer<ContactGroupModel>> {
        // The categories the synchronisation keeps in the box, by ascending id, all at once.
        QList<ContactGroupModel> rows = Boxes::contactCategories().all();
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
        const int total = int(rows.size());
        co_return PageAnswer<ContactGroupModel>{true, {}, std::move(rows), total};
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const ContactGroupModel &g) { return QString::number(g.id); },
         SysColumn::Size::Small, 80},
        {&S::name, [](const ContactGroupModel &g) { return g.name; }, SysColumn::Size::Large},
    };
    spec.row.title = [](const ContactGroupModel &g) { return g.name; };
    // Each row carries its category's tag in the category's colour.
    spec.row.badgeGlyph = [](const ContactGroupModel &) { return Icons::Fa::Tag; };
    spec.row.badgeColor = [](const ContactGroupModel &g) { return QColor::fromRgba(Tools::hexStringToHexInt(g.color)); };
    // "Add New Category" leaves the picker (answering nothing) for the category form, which takes
    // the place of the current screen.
    PickerShortcut add;
    add.label = &S::addCategory;
    add.glyph = Icons::Fa::Plus;
    add.screen = QStringLiteral("ContactCategoryPostPage");
    add.run = [](QWidget *where) -> QCoro::Task<bool> {
        const AddCategory open = categorySelectAddHook();
        if (PopupDialog *dialog = PopupDialog::of(where))
            dialog->closeDialog();
        if (open)
            open();
        co_return false;
    };
    spec.shortcuts = {add};
    spec.shortcutsAt = PickerShortcutsAt::Ends;
    return spec;
}

std::optional<qint64> answer(const std::optional<QList<ContactGroupModel>> &picked)
{
    if (!picked)
        return std::nullopt;
    return picked->isEmpty() ? qint64(0) : picked->first().id;
}

QCoro::Task<std::optional<qint64>> ask(QWidget *context, qint64 selected)
{
    const std::optional<QList<ContactGroupModel>> picked = co_await pick(context, spec(selected));
    co_return answer(picked);
}

} // namespace ContactCategorySelectPage
