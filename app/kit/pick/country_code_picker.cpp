// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "country_code_picker.h"

#include "generated/l10n.h"
#include "kit/theme/looks.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/flag_view.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

// A button that holds one country and opens a popup list to change it. A click runs openList(),
// which builds the list afresh; the clicked row's code is looked up again, goes through
// setCountry() and is then announced with countryChosen. setCountry() itself emits nothing, so a
// country set by code, as at construction, is silent.
CountryCodePicker::CountryCodePicker(QWidget *parent)
    : QToolButton(parent)
{
    setFixedHeight(43);
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(22, 16));
    Theme::setLook(this, Theme::Look::CountryButton);
    connect(this, &QToolButton::clicked, this, &CountryCodePicker::openList);
    setCountry(DialCodes::find(QStringLiteral("CN")));
}

void CountryCodePicker::setCountry(const DialCountry &country)
{
    // An invalid country changes nothing, so m_country, flag, code and tool tip stay in step.
    if (!country.isValid())
        return;
    m_country = country;
    setIcon(QIcon(FlagView::flag(country.code, QSize(22, 16))));
    setText(country.dialCode);
    setToolTip(country.name);
}

void CountryCodePicker::openList()
{
    auto *popup = new QWidget(this, Qt::Popup);
    // Each opening builds a new popup; without this, closed ones would pile up as children of the
    // button.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFixedSize(280, 360);
    popup->setObjectName(QStringLiteral("CountryList"));
    popup->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(popup, Theme::Look::CountryList);
    auto *search = new QLineEdit(popup);
    search->setPlaceholderText(S::searchKey());
    search->setClearButtonEnabled(true);
    auto *list = new QListWidget(popup);
    list->setIconSize(QSize(22, 16));
    list->setUniformItemSizes(true);
    for (const DialCountry &c : DialCodes::all()) {
        auto *item = new QListWidgetItem(QIcon(FlagView::flag(c.code, QSize(22, 16))),
                                         QStringLiteral("%1  %2").arg(c.dialCode, c.name), list);
        item->setData(Qt::UserRole, c.code);
        if (c.code == m_country.code)
            list->setCurrentItem(item);
    }
    // Matches anywhere in the row's text, code or name alike; an empty search shows every row
    // again.
    connect(search, &QLineEdit::textChanged, list, [list](const QString &text) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setHidden(!list->item(i)->text().contains(text, Qt::CaseInsensitive));
    });
    // Enter takes the first country the search leaves.
    connect(search, &QLineEdit::returnPressed, list, [list] {
        for (int i = 0; i < list->count(); ++i)
            if (!list->item(i)->isHidden()) {
                // Sent as the list's own click, so Enter takes the same path as the mouse; with no
                // row left, nothing happens.
                Q_EMIT list->itemClicked(list->item(i));
                return;
            }
    });
    connect(list, &QListWidget::itemClicked, popup, [this, popup](QListWidgetItem *item) {
        setCountry(DialCodes::find(item->data(Qt::UserRole).toString()));
        // Announced even when the country already shown is picked again.
        Q_EMIT countryChosen(m_country);
        popup->close();
    });
    auto *layout = BoxLayout::column(popup, {8, 8, 8, 8});
    layout->addWidget(search);
    layout->addWidget(list);
    // A popup is a window of its own, so the button's lower left corner is given in screen
    // coordinates.
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
    search->setFocus();
}
