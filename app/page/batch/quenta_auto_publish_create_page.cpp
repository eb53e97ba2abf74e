// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_auto_publish_create_page.h"

#include "batch_frame.h"
#include "batch_frame_state.h"
#include "batch_quenta.h"
#include "batch_rules.h"
#include "batch_targets.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/form_head_bar.h"
#include "model/label_model.h"
#include "model/platform_code.h"
#include "model/record_json_text.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_targets.h"
#include "util/store/boxes.h"
#include "util/store/quenta_boxes.h"
#include "util/store/settings.h"
#include "util/text/tools_text.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace QuentaAutoPublish {

qint64 wholeNumber(const QString &text)
{
    return BatchRules::prefixedNumber(text).value_or(0);
}

QString recordKey(const QuentaTaskModel &record)
{
    return Tools::cmd5(QString::fromUtf8(Record::toJsonText(record)));
}

} // namespace QuentaAutoPublish

namespace {

constexpr int QuentaLeftWidth = 420;

// The listing labels: what the segments show, and what a rule stores.
struct QuentaListingLabel
{
    const char *text; // shown; "All" follows the language
    const char *value;
};
constexpr QuentaListingLabel QuentaListingLabels[] = {
    {nullptr, "All"}, {"Sale", "Sale"}, {"Rent", "Rent"}, {"Rent && Sale", "Rent and Sale"}};

QStringList quentaLabelTexts()
{
    QStringList out;
    for (const QuentaListingLabel &l : QuentaListingLabels)
        out << (l.text ? QString::fromLatin1(l.text) : S::all());
    return out;
}

// The listing label as four segments, one always chosen; each is named "label_" and its value.
FieldSpec quentaLabelRow()
{
    return FieldSpec{.id = QStringLiteral("label"),
                     .kind = FieldKind::Custom,
                     .def = QStringLiteral("All"),
                     .span = true,
                     .make = [](const FormEdit &edit, QWidget *parent) {
                         auto *box = new QWidget(parent);
                         box->setObjectName(QStringLiteral("label"));
                         auto *row = BoxLayout::row(box, {}, 4);
                         // The chosen segment in the theme's colour, so that the choice shows at a glance.
                         Theme::setLook(box, Theme::Look::QuentaSegments);
                         auto *group = new QButtonGroup(box);
                         QList<QToolButton *> segments;
                         for (int i = 0; i < int(std::size(QuentaListingLabels)); ++i) {
                             const QString value = QString::fromLatin1(QuentaListingLabels[i].value);
                             auto *segment = new QToolButton(box);
                             segment->setObjectName(QStringLiteral("label_") + value);
                             segment->setCheckable(true);
                             segment->setChecked(i == 0);
                             segment->setCursor(Qt::PointingHandCursor);
                             segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                             group->addButton(segment, i);
                             row->addWidget(segment);
                             segments << segment;
                         }
                         QObject::connect(group, &QButtonGroup::idClicked, box, [edit](int index) {
                             edit(QString::fromLatin1(QuentaListingLabels[index].value));
                         });
                         const auto retranslate = [segments] {
                             const QStringList texts = quentaLabelTexts();
                             for (qsizetype i = 0; i < segments.size(); ++i)
                                 segments.at(i)->setText(texts.at(i));
                         };
                         retranslate();
                         return FormEditor{box,
                                           [group](const QJsonValue &v) {
                                               for (int i = 0; i < int(std::size(QuentaListingLabels)); ++i)
                                                   if (v.toString() == QLatin1String(QuentaListingLabels[i].value))
                                                       group->button(i)->setChecked(true);
                                           },
                                           retranslate};
                     }};
}

// The platform's accounts among the company's devices, in the order of the stored ids; with a
// label filter only those of its labels. Every one starts ticked at opening, none after a change
// of the filter.
QCoro::Task<Batch::OwnLoaded> quentaDeviceLoad(Batch::OwnLoad ask, bool opening)
{
    const RecordBox<BrowserModel> box = Boxes::browsers();
    const RecordBox<LabelModel> labels = Boxes::labels();
    QList<Batch::OwnTarget> targets;
    for (const qint64 id : Settings::browserIds.get()) {
        const std::optional<BrowserModel> d = box.find(id);
        if (!d || d->target != ask.platform || (!ask.filter.isEmpty() && !ask.filter.contains(d->label)))
            continue;
        Batch::OwnTarget t = BatchRules::accountTarget(d->id, d->id, d);
        t.title = d->nick.isEmpty() ? S::noNickName() : d->nick;
        if (d->target == PlatformCode::Facebook && d->pubPage)
            t.chip = S::publicPage() + QStringLiteral(" ●");
        t.accountAvatar = d->avatar;
        if (d->label != 0)
            if (const std::optional<LabelModel> label = labels.find(d->label))
                t.labelChip = label->name;
        t.firstTick = opening;
        targets << std::move(t);
    }
    Batch::OwnLoaded out;
    out.targets = std::move(targets);
    co_return out;
}

const Batch::OwnTargetList &quentaGroupList()
{
    static const Batch::OwnTargetList list = [] {
        Batch::OwnTargetList l = Batch::Quenta::groupChooser();
        l.refresh = nullptr; // the form has no refresh action
        return l;
    }();
    return list;
}

} // namespace

QuentaAutoPublishCreatePage::QuentaAutoPublishCreatePage(QString cmd, QWidget *parent)
    : QWidget(parent)
    , m_cmd(cmd.isEmpty() ? QStringLiteral("DEZE_FACEBOOK_POST") : std::move(cmd))
    , m_platform(BrowserExt::cmdToTarget(m_cmd))
{
    setObjectName(QStringLiteral("QuentaAutoPublishCreatePage"));
    m_list = std::make_unique<Batch::OwnTargetList>();
    m_list->header = &S::sel;
    m_list->tickByTarget = true;
    m_list->pairAvatars = false;
    m_list->filterTitle = &S::label;
    m_list->filterItems = BatchRules::labelItems;
    m_list->load = [this](Batch::OwnLoad ask) { return quentaDeviceLoad(std::move(ask), m_deviceLoads++ == 0); };
    build();
    m_targets->load(); // the local devices: at once
    // A row words "No nickname" and its public-page chip when it is loaded: a switch loads the
    // rows again.
    Tr::onSwitch(this, [this] { retitleDevices(); });
}

QuentaAutoPublishCreatePage::QuentaAutoPublishCreatePage(GroupForm, QWidget *parent)
    : QWidget(parent)
    , m_group(true)
    , m_cmd(QStringLiteral("DEZE_FACEBOOK_GROUP_POST"))
    , m_platform(2)
{
    setObjectName(QStringLiteral("QuentaAutoPublishGroupCreatePage"));
    build();
    const QPointer<BatchTargetList> targets(m_targets);
    QTimer::singleShot(300, m_targets, [targets] { targets->load(3600); });
}

// The list keeps a reference to the rows of the device list: it goes first.
QuentaAutoPublishCreatePage::~QuentaAutoPublishCreatePage()
{
    delete m_targets;
}

void QuentaAutoPublishCreatePage::build()
{
    auto *column = BoxLayout::column(this, {}, 0);

    const FormHeadBar head = formHeadBar(Icons::Fa::FloppyDisk, this);
    m_title = head.title;
    m_save = head.action;
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_save, &QToolButton::clicked, this, &QuentaAutoPublishCreatePage::save);
    column->addWidget(head.bar);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto *left = new QWidget(this);
    left->setFixedWidth(QuentaLeftWidth);
    auto *leftColumn = BoxLayout::column(left, {12, 8, 12, 8});
    m_form = FormBuilder::build(formSpec(), {{QStringLiteral("max"), m_group ? QStringLiteral("86400") : QStringLiteral("7200")}}, left);
    leftColumn->addWidget(m_form.widget);
    leftColumn->addStretch();
    body->addWidget(left);
    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("VerticalRule"));
    rule->setFrameShape(QFrame::VLine);
    body->addWidget(rule);
    m_targets = new BatchTargetList(m_group ? quentaGroupList() : *m_list, true, m_platform, this);
    body->addWidget(m_targets, 1);
    column->addLayout(body, 1);

    retranslate();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &QuentaAutoPublishCreatePage::retranslate);

    const QPointer<QuentaAutoPublishCreatePage> self(this);
    QTimer::singleShot(300, this, [self] {
        if (!self)
            return;
        self->m_kind = new BatchFrameState(self->m_cmd, self);
        connect(self->m_kind, &BatchFrameState::kindLoaded, self, [self] { self->update(); });
        self->m_kind->loadKind();
    });
}

FormSpec QuentaAutoPublishCreatePage::formSpec() const
{
    const BatchRows::NumberField min{QStringLiteral("min"), m_group ? QStringLiteral("43200") : QStringLiteral("3600"),
                                     &S::minDuring, BatchRows::FieldIcon::Timer};
    const BatchRows::NumberField max{QStringLiteral("max"), m_group ? QStringLiteral("86400") : QStringLiteral("7200"),
                                     &S::maxDuring, BatchRows::FieldIcon::Timer};
    FormSpec spec;
    spec.captionMaxWidth = 150;
    if (m_group) {
        spec.sections << FormSection{nullptr,
                                     {BatchRows::pasteLine(QStringLiteral("name"), &S::betchTaskName, nullptr),
                                      Batch::Quenta::positionRow()}};
        spec.sections << FormSection{&S::sameDuring2, {BatchRows::numberPair(min, max)}};
        return spec;
    }
    spec.sections << FormSection{nullptr,
                                 {BatchRows::pasteLine(QStringLiteral("name"), &S::name, nullptr), quentaLabelRow(),
                                  Batch::Quenta::positionRow(), BatchRows::numberPair(min, max)}};
    return spec;
}

QString QuentaAutoPublishCreatePage::titleText() const
{
    return m_title->text();
}

// The rows loaded again in the language of the moment, with the accounts that were ticked.
QCoro::Task<> QuentaAutoPublishCreatePage::retitleDevices()
{
    const QPointer<QuentaAutoPublishCreatePage> self(this);
    QStringList ticked;
    for (const Batch::OwnTarget &t : m_targets->picked())
        ticked << t.key;
    co_await m_targets->load();
    if (!self)
        co_return;
    for (const QString &key : std::as_const(ticked))
        m_targets->setTicked(key, true);
}

void QuentaAutoPublishCreatePage::retranslate()
{
    // The one title for every task code.
    m_title->setText(S::autoPublishPerson());
    m_save->setText(S::save());
}

bool QuentaAutoPublishCreatePage::kindLoaded() const
{
    // Nothing of the kind is shown; a failure changes nothing.
    return m_kind && m_kind->kind();
}

QuentaTaskModel QuentaAutoPublishCreatePage::record() const
{
    const QJsonObject value = m_form.value();
    QuentaTaskModel r;
    r.name = value.value(QStringLiteral("name")).toString();
    r.propertyLabel = m_group ? QStringLiteral("All") : value.value(QStringLiteral("label")).toString(QStringLiteral("All"));
    r.min = QuentaAutoPublish::wholeNumber(value.value(QStringLiteral("min")).toString());
    r.max = QuentaAutoPublish::wholeNumber(value.value(QStringLiteral("max")).toString());
    r.run = true;
    r.mode = m_group ? QStringLiteral("group") : QStringLiteral("user");
    for (const Batch::OwnTarget &t : m_targets->picked()) {
        if (m_group)
            r.deviceGroups << QStringLiteral("%1|%2").arg(t.deviceId).arg(t.data.value(QStringLiteral("group_id")).toString());
        else
            r.devices << t.deviceId;
    }
    r.cmd = m_cmd;
    r.position = value.value(QStringLiteral("position")).toString();
    return r;
}

QString QuentaAutoPublishCreatePage::listRoute() const
{
    return m_group ? QStringLiteral("/ai/quenta_data/auto_puiblish_group")
                   : QStringLiteral("/ai/quenta_data/auto_puiblish/") + m_cmd;
}

void QuentaAutoPublishCreatePage::save()
{
    const QuentaTaskModel rule = record();
    Boxes::quentaTasks().put(QuentaAutoPublish::recordKey(rule), rule);
    Navigation::go(listRoute());
}
