// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_browser_page.h"

#include "browser_contact_book.h"
#include "contact_form.h"
#include "contact_import_page.h"
#include "contact_texts.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "model/browser_model.h"
#include "util/store/boxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using BrowserContact = ContactModel;

QList<Column<BrowserContact>> browserContactColumns()
{
    Column<BrowserContact> wa;
    wa.label = &S::wacontact;
    wa.value = [](const BrowserContact &c) { return QVariant(c.wa); };
    wa.kind = CellKind::Icon;
    wa.width = ColumnWidth::fixedAt(110);
    wa.look = [](const BrowserContact &c, int role) -> QVariant {
        if (role == Qt::DecorationRole)
            return c.wa ? Icons::faIcon(Icons::Fa::CircleCheck, 16, Theme::Online)
                        : Icons::faIcon(Icons::Fa::Xmark, 16, Theme::Muted);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    };
    return {
        Cols::text(&S::name, &BrowserContact::name),
        ContactTexts::phoneColumn(220),
        wa,
        ContactTexts::categoryColumn(110),
        Cols::time(&S::createAt, &BrowserContact::createAt, 170),
    };
}

} // namespace

ContactBrowserListPage::ContactBrowserListPage(qint64 browserId, QWidget *parent)
    : ContactBookList(BrowserContactBook(browserId), AfterRemove::Reload, parent)
{
    setObjectName(QStringLiteral("ContactBrowserListPage"));
    makeList(browserContactColumns(),
             {
                 {&S::changeCategory, Icons::Fa::Tag, [this] { changeCategory(); }},
                 {&S::add, Icons::Fa::Plus, [this] { add(); }},
                 {&S::importContact, Icons::Fa::Upload, [this] { import(); }},
                 {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(CacheAge::Refresh); }},
                 {&S::delete_, Icons::Fa::Trash, [this] { removeTicked(); }},
             });
    // The device's name as the browser box holds it, also once the box is filled or the device
    // renamed.
    const auto title = [this, browserId] {
        const std::optional<BrowserModel> device = Boxes::browsers().find(browserId);
        const QString deviceName = device ? device->name : QStringLiteral("#%1").arg(browserId);
        m_list->setTitleText(deviceName + QLatin1Char(' ') + S::contact());
    };
    Tr::bind(m_list->title(), "text", title);
    Boxes::browsers().listen({browserId}, this, title);

    // The category filter at the right end of a bar of its own under the title bar, as the phone's
    // list has it.
    QHBoxLayout *filters = m_list->addFilterBar();
    m_categoryButton = ListPageBase::filterButton(QStringLiteral("categoryFilter"), filters->parentWidget());
    Tr::text(m_categoryButton, [this] { return categoryText(); });
    connect(m_categoryButton, &QToolButton::clicked, this, [this] { chooseCategoryFilter(); });
    filters->addWidget(m_categoryButton);
    open();
}

void ContactBrowserListPage::add()
{
    push(new ContactBrowserChangePage(m_book.browserId()), [this] { load(CacheAge::OwnChange); });
}

void ContactBrowserListPage::import()
{
    QVariantList devices;
    if (const std::optional<BrowserModel> device = Boxes::browsers().find(m_book.browserId()))
        devices << QVariant::fromValue(*device);
    push(new ContactImportPage(ContactImport::Kind::Browser, devices), [this] { load(CacheAge::OwnChange); });
}

ContactBrowserChangePage::ContactBrowserChangePage(qint64 browserId, QWidget *parent)
    : QWidget(parent)
    , m_book(browserId)
{
    setObjectName(QStringLiteral("ContactBrowserChangePage"));
    QVBoxLayout *column = ContactForm::addHead(this, &S::contact, [this] { submit(); }).column;
    const ContactForm::Fields fields = ContactForm::addNameAndNumber(this, column);
    m_name = fields.name;
    m_number = fields.number;
}

QCoro::Task<> ContactBrowserChangePage::submit()
{
    if (m_sending)
        co_return;
    const std::optional<ContactModel> record = m_book.record(m_name->text(), m_number->text());
    if (!record) {
        Tools::showWarnToast(S::pifm(), {.context = this});
        co_return;
    }
    const ContactModel sent = *record;
    m_sending = true;
    const QPointer<ContactBrowserChangePage> self(this);
    const auto call = [sent] { return BrowserContactBook::add(sent); };
    const auto outcome = co_await CallToast::answer(this, call);
    if (self && outcome.screenAlive)
        m_sending = false;
}
