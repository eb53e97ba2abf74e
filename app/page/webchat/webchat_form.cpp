// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "webchat_form.h"

#include "generated/l10n.h"
#include "kit/form/form_builder.h"
#include "kit/list/list_bar.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "util/config/deployment.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "webchat_state.h"

#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace WebsiteAdmin {

bool isAdmin(const WebsiteModel &site)
{
    return WebchatState::isAdmin(site);
}

QString scriptAddress(qint64 code)
{
    const QUrl web(Deployment::current().webHost);
    QUrl address;
    address.setScheme(QStringLiteral("https"));
    address.setHost(web.host());
    address.setPath(QStringLiteral("/chat/parlo.js"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("u"), QString::number(code));
    address.setQuery(query);
    return address.toString(QUrl::FullyEncoded);
}

FieldSpec textRow(const QString &id, FieldText label, int lines)
{
    FieldSpec row;
    row.id = id;
    row.labelKey = std::move(label);
    row.kind = lines > 0 ? FieldKind::MultilineText : FieldKind::Text;
    row.lines = lines;
    row.def = QString();
    return row;
}

FieldSpec fileRow(const QString &id, FieldText label)
{
    FieldSpec row;
    row.id = id;
    row.labelKey = std::move(label);
    row.kind = FieldKind::Custom;
    row.def = QJsonValue();
    row.make = [id](const FormEdit &edit, QWidget *parent) {
        auto *box = new QWidget(parent);
        box->setObjectName(id);
        auto *line = BoxLayout::row(box, {});
        auto *choose = new QPushButton(box);
        choose->setObjectName(id + QStringLiteral("_choose"));
        auto *clear = new QPushButton(QStringLiteral("×"), box);
        clear->setObjectName(id + QStringLiteral("_clear"));
        clear->setFixedWidth(28);
        line->addWidget(choose, 1);
        line->addWidget(clear);
        const auto show = [choose, clear](const QJsonValue &value) {
            const QJsonObject file = value.toObject();
            // The file's own name is shown as it is; the invitation to choose follows the language.
            if (file.isEmpty())
                Tr::text(choose, &S::select);
            else
                Tr::text(choose, [name = file.value(QStringLiteral("name")).toString()] { return name; });
            clear->setVisible(!file.isEmpty());
        };
        QObject::connect(choose, &QPushButton::clicked, box, [box, edit, show]() -> QCoro::Task<> {
            QPointer<QWidget> self(box);
            PickerKinds::Documents args;
            args.single = true;
            args.exts = QStringLiteral("jpg,png,gif,jpeg");
            auto spec = PickerKinds::get().documents(args);
            const std::optional<QList<FileModel>> picked = co_await pick(box, std::move(spec));
            if (!self || !picked || picked->size() != 1)
                co_return;
            const QJsonObject file{{QStringLiteral("md5"), picked->first().md5},
                                   {QStringLiteral("name"), picked->first().name}};
            show(file);
            edit(file);
        });
        QObject::connect(clear, &QPushButton::clicked, box, [edit, show] {
            show(QJsonValue());
            edit(QJsonValue());
        });
        show(QJsonValue());
        return FormEditor{box, show, {}};
    };
    return row;
}

} // namespace WebsiteAdmin

WebchatFormPage::WebchatFormPage(Spec spec, QWidget *parent)
    : QWidget(parent)
    , m_spec(std::move(spec))
{
    auto *column = new QVBoxLayout(this);
    // The title bar of every form: the back arrow, the title and "Save" as a title-bar action.
    auto *bar = new ListBar(this);
    auto *back = new QPushButton(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon), QString(), bar);
    back->setObjectName(QStringLiteral("back"));
    back->setFlat(true);
    back->setFixedSize(36, 32);
    connect(back, &QPushButton::clicked, this, [this] { Q_EMIT finished(false); });
    bar->addLeading(back);
    if (m_spec.title)
        bar->setTitle(m_spec.title);
    bar->setActions({{&S::save, Icons::Fa::FloppyDisk, [this] { save(); }}});
    m_save = bar->actionButtons().first();
    m_save->setObjectName(QStringLiteral("save"));
    column->addWidget(bar);
    m_form = std::make_unique<Form>(FormBuilder::build(m_spec.rows, m_spec.applied, this));
    column->addWidget(m_form->widget);
    column->addStretch();
}

WebchatFormPage::~WebchatFormPage() = default;

QCoro::Task<> WebchatFormPage::save()
{
    const QJsonObject value = m_form->value();
    if (m_spec.complete && !m_spec.complete(value)) {
        Tools::showWarnToast(S::pifm(), {.context = this});
        co_return;
    }
    const auto saveCall = m_spec.save;
    const auto call = [saveCall, value] { return saveCall(value); };
    const auto outcome = co_await CallToast::answer(this, call);
    if (outcome.done())
        Q_EMIT finished(true);
}
