// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_import_page.h"

#include "contact_form.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_fields.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "util/store/settings.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The devices of one kind among those the screen was opened with.
template<typename Model>
QList<Model> devicesOf(const QVariantList &devices)
{
    QList<Model> out;
    for (const QVariant &v : devices)
        if (v.canConvert<Model>())
            out << v.value<Model>();
    return out;
}

// The chosen devices become the ones the import goes to.
template<typename Model>
void keepDevices(ContactImportPage *page, const QList<Model> &chosen)
{
    QList<qint64> ids;
    QStringList names;
    for (const Model &d : chosen) {
        ids << d.id;
        names << d.name;
    }
    page->setDevices(ids, names);
}

} // namespace

ContactImportPage::ContactImportPage(Kind kind, const QVariantList &devices, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_state(new ContactImportState(kind, this))
{
    setObjectName(kind == Kind::Phone ? QStringLiteral("ContactImportPage") : QStringLiteral("ContactBrowserImportPage"));
    m_dialogs.open = [](QWidget *p) { return Ask::openFile(p, {S::b13(), QString(), XlsxReader::pickerFilter()}); };
    // The phone template is given ".xlsx" when the name has none: the dialog gives it, so that it
    // asks before replacing the file that is then written.
    m_dialogs.save = [kind](QWidget *p, const QString &proposed) {
        return Ask::saveFile(p, {QString(), proposed, QString(),
                                 kind == Kind::Phone ? QStringLiteral("xlsx") : QString()});
    };

    auto *templateButton = new QPushButton(Icons::faIcon(Icons::Fa::Download, 14, Theme::Primary), QString(), this);
    Tr::text(templateButton, kind == Kind::Phone ? &S::excelTaskTemplate : &S::outTemplate);
    templateButton->setObjectName(QStringLiteral("templateButton"));
    templateButton->setFlat(true);
    connect(templateButton, &QPushButton::clicked, this, [this] { writeTemplate(); });
    const ContactForm::Head head = ContactForm::addHead(this, &S::b10, [this] { submit(); }, {templateButton});
    QVBoxLayout *column = head.column;
    m_submit = head.submit;

    auto *body = new QWidget(this);
    body->setMaximumWidth(520);
    auto *fields = BoxLayout::column(body, {0, 24, 0, 0}, 14);
    m_pathLabel = new QLabel(body);
    m_pathLabel->setObjectName(QStringLiteral("chosenPath"));
    m_pathLabel->setTextFormat(Qt::PlainText); // a file's name, never markup
    m_pathLabel->setWordWrap(true);
    m_pathLabel->setAlignment(Qt::AlignCenter);
    m_progress = new QLabel(body);
    m_progress->setObjectName(QStringLiteral("importProgress"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_fileButton = new QPushButton(Icons::faIcon(Icons::Fa::FileExcel, 14, Theme::Primary), QString(), body);
    Tr::text(m_fileButton, &S::b13);
    m_fileButton->setObjectName(QStringLiteral("chooseFile"));
    m_fileButton->setFlat(true);
    connect(m_fileButton, &QPushButton::clicked, this, [this] { chooseFile(); });
    fields->addWidget(m_pathLabel);
    fields->addWidget(m_progress);
    fields->addWidget(m_fileButton, 0, Qt::AlignHCenter);

    m_categoryField = new PickerField(true, S::contactCategory(), S::a99(), body);
    m_categoryField->setObjectName(QStringLiteral("categoryField"));
    Tr::bind(m_categoryField, "texts", [field = m_categoryField] { field->setTexts(S::contactCategory(), S::a99()); });
    m_categoryField->setOnAdd([this] { chooseCategory(); });
    m_categoryField->setOnDelete([this](int) { setCategory(std::nullopt); });
    fields->addWidget(m_categoryField);

    const qint64 owner = Settings::userId();
    PickerField *deviceField = nullptr;
    if (kind == Kind::Phone) {
        const QList<AndroidModel> initial = devicesOf<AndroidModel>(devices);
        keepDevices(this, initial);
        deviceField = PickerFields::phones(
            owner, initial, S::device(), QString(),
            [this](const QList<AndroidModel> &chosen) { keepDevices(this, chosen); }, body);
    } else {
        const QList<BrowserModel> initial = devicesOf<BrowserModel>(devices);
        keepDevices(this, initial);
        deviceField = PickerFields::browsers(
            owner, initial, S::device(), QString(), 0,
            [this](const QList<BrowserModel> &chosen) { keepDevices(this, chosen); }, body);
        deviceField->setMinimumWidth(200);
        deviceField->setMaximumWidth(400);
    }
    deviceField->setObjectName(QStringLiteral("deviceField"));
    Tr::bind(deviceField, "texts", [deviceField] { deviceField->setTexts(S::device(), QString()); });
    fields->addWidget(deviceField);
    fields->addStretch();

    ContactForm::addCentred(column, body);
    setIdle(true);
    connect(m_state, &ContactImportState::idleChanged, this, &ContactImportPage::setIdle);
    connect(m_state, &ContactImportState::counted, this, [this] { showProgress(); });
}

void ContactImportPage::showProgress()
{
    // The running count in the language of the moment, also after a switch during the import.
    Tr::text(m_progress, [state = QPointer<ContactImportState>(m_state)] { return S::b11(state ? state->count() : 0); });
}

void ContactImportPage::setPath(const QString &path)
{
    m_path = path;
    m_pathLabel->setText(path);
}

void ContactImportPage::setCategory(const std::optional<ContactGroupModel> &category)
{
    m_category = category;
    m_categoryField->setChips(category ? QStringList{category->name} : QStringList{});
}

void ContactImportPage::setDevices(const QList<qint64> &ids, const QStringList &names)
{
    m_deviceIds = ids;
    m_deviceNames = names;
}

void ContactImportPage::setIdle(bool idle)
{
    m_pathLabel->setVisible(idle);
    m_fileButton->setVisible(idle);
    m_progress->setVisible(!idle);
    showProgress();
    // One import at a time: a second Submit would send every contact again.
    m_submit->setEnabled(idle);
}

QCoro::Task<> ContactImportPage::chooseFile()
{
    const QPointer<ContactImportPage> self(this);
    const auto open = m_dialogs.open;
    const QString chosen = open ? co_await open(this) : QString();
    if (!self)
        co_return;
    if (chosen.isEmpty()) {
        Tools::showInfoToast(S::b12(), {.context = this});
        co_return;
    }
    setPath(chosen);
}

QCoro::Task<> ContactImportPage::chooseCategory()
{
    const std::weak_ptr<int> alive = m_alive;
    QList<qint64> held;
    if (m_category)
        held << m_category->id;
    PickerSpec<ContactGroupModel> spec = PickerKinds::get().contactCategories(held, true);
    const std::optional<QList<ContactGroupModel>> chosen = co_await pick(this, std::move(spec));
    if (alive.expired() || !chosen)
        co_return;
    setCategory(chosen->isEmpty() ? std::nullopt : std::optional<ContactGroupModel>(chosen->first()));
}

QCoro::Task<> ContactImportPage::submit()
{
    const QPointer<ContactImportPage> self(this);
    ContactImportState::Choice choice{m_path, m_deviceIds, m_deviceNames, m_category ? m_category->id : 0,
                                      Settings::userId()};
    const std::optional<ContactImportState::Outcome> outcome = co_await m_state->run(std::move(choice));
    if (!self || !outcome)
        co_return;
    if (outcome->ran)
        Q_EMIT importEnded();
    switch (outcome->look) {
    case ContactImportState::Outcome::Done:
        Tools::showOkToast(outcome->text, {.context = this});
        break;
    case ContactImportState::Outcome::Warning:
        Tools::showWarnToast(outcome->text, {.context = this});
        break;
    case ContactImportState::Outcome::Failure:
        Tools::showFailToast(outcome->text, {.context = this});
        break;
    }
}

QCoro::Task<> ContactImportPage::writeTemplate()
{
    const bool phone = m_kind == Kind::Phone;
    const QPointer<ContactImportPage> self(this);
    const auto save = m_dialogs.save;
    QString path = save ? co_await save(this, phone ? QStringLiteral("contact_template.xlsx")
                                                    : QStringLiteral("import_template.xlsx"))
                        : QString();
    if (!self || path.isEmpty())
        co_return;
    path = ContactImport::templatePath(path, m_kind);
    QString error;
    if (!ContactImport::writeTemplate(path, m_kind, {S::name(), S::phone()}, &error)) {
        Tools::showFailToast(error, {.context = this});
        co_return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (phone)
        Tools::showOkToast(S::success(), {.context = this});
}
