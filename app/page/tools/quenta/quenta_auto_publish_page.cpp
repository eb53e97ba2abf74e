// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_auto_publish_page.h"

#include "kit/collect/quenta_device_group.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "model/browser_model.h"
#include "page/routes/navigation.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/store/quenta_boxes.h"

#include <generated/l10n.h>

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using AiWidgets::clearLayout;

QuentaAutoPublishPage::QuentaAutoPublishPage(QString mode, QString cmd, QWidget *parent)
    : QWidget(parent)
    , m_mode(std::move(mode))
    , m_cmd(cmd.isEmpty() ? QStringLiteral("DEZE_FACEBOOK_POST") : std::move(cmd))
{
    setObjectName(m_mode == QLatin1String("group") ? QStringLiteral("QuentaAutoPublishGroupPage") : QStringLiteral("QuentaAutoPublishPage"));
    auto *column = BoxLayout::column(this, {}, 0);
    QHBoxLayout *bar = nullptr;
    column->addWidget(AiWidgets::headingBar(Tr::Make(&S::autoTask), this, &bar));
    auto *add = new QPushButton(Icons::faIcon(Icons::Fa::Plus, 12, Theme::Primary), QString(), this);
    Tr::text(add, [] { return QStringLiteral(" ") + S::add(); });
    add->setObjectName(QStringLiteral("autoAdd"));
    add->setFlat(true);
    add->setCursor(Qt::PointingHandCursor);
    bar->addWidget(add);
    connect(add, &QPushButton::clicked, this, [this] {
        Navigation::go(m_mode == QLatin1String("group") ? QStringLiteral("/ai/quenta_data/auto_puiblish_group/create")
                                                         : QStringLiteral("/ai/quenta_data/auto_puiblish/%1/create").arg(m_cmd));
    });
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *inner = new QWidget(scroll);
    m_list = BoxLayout::column(inner, {5, 5, 5, 5}, 6);
    scroll->setWidget(inner);
    column->addWidget(scroll, 1);
    Boxes::quentaTasks().listen({}, this, [this] { redraw(); });
    redraw();
}

void QuentaAutoPublishPage::setRun(const QString &key, bool run)
{
    std::optional<QuentaTaskModel> record = Boxes::quentaTasks().find(key);
    if (!record)
        return;
    record->run = run;
    Boxes::quentaTasks().put(key, *record);
}

void QuentaAutoPublishPage::redraw()
{
    clearLayout(m_list);
    m_keys.clear();
    const RecordBox<QuentaTaskModel, QString> box = Boxes::quentaTasks();
    QWidget *owner = m_list->parentWidget();
    for (const QString &key : box.keys()) {
        const std::optional<QuentaTaskModel> record = box.find(key);
        if (!record || record->mode != m_mode)
            continue;
        m_keys.append(key);
        auto *card = new QFrame(owner);
        card->setObjectName(QStringLiteral("autoRule"));
        Theme::setLook(card, Theme::Look::AutoRuleCard);
        card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *row = new QHBoxLayout(card);
        auto *toggle = new QToolButton(card);
        toggle->setObjectName(QStringLiteral("autoRun"));
        toggle->setIcon(record->run ? Icons::faIcon(Icons::Fa::Stop, 36, Theme::Danger)
                                    : Icons::faIcon(Icons::Fa::Play, 36, Theme::Go));
        toggle->setIconSize(QSize(20, 20));
        toggle->setFixedSize(44, 44);
        Theme::setLook(toggle, Theme::Look::RoundToggle);
        auto *shadow = new QGraphicsDropShadowEffect(toggle);
        shadow->setBlurRadius(8);
        shadow->setOffset(0, 1);
        shadow->setColor(Theme::Shadow);
        toggle->setGraphicsEffect(shadow);
        const bool run = record->run;
        connect(toggle, &QToolButton::clicked, this, [this, key, run] { setRun(key, !run); });
        row->addWidget(toggle, 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto *first = new QHBoxLayout;
        const auto part = [&](const QString &label, const QString &value) {
            first->addWidget(new QLabel(QStringLiteral("%1<b>%2</b>").arg(label, value.toHtmlEscaped()), card));
            first->addSpacing(12);
        };
        part(QStringLiteral("Name : "), record->name);
        part(QStringLiteral("Location : "), record->position);
        part(QStringLiteral("Label : "), record->propertyLabel);
        part(QStringLiteral("During : "), QStringLiteral("%1s ~ %2s").arg(record->min).arg(record->max));
        first->addStretch();
        auto *remove = new QToolButton(card);
        remove->setObjectName(QStringLiteral("autoDelete"));
        remove->setIcon(Icons::faIcon(Icons::Fa::Trash, 13, Theme::Danger));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        connect(remove, &QToolButton::clicked, this, [key] { Boxes::quentaTasks().remove(key); });
        first->addWidget(remove);
        texts->addLayout(first);
        texts->addWidget(AiWidgets::rule(Qt::Horizontal, card));
        auto *lineScroll = new QScrollArea(card);
        lineScroll->setFrameShape(QFrame::NoFrame);
        lineScroll->setWidgetResizable(true);
        lineScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lineScroll->setFixedHeight(40);
        Theme::setLook(lineScroll, Theme::Look::TransparentStrip);
        const auto go = [](const QString &location) { Navigation::go(location); };
        if (m_mode == QLatin1String("group")) {
            lineScroll->setWidget(QuentaTaskModelExt::getDeviceGroup(*record, go, lineScroll));
        } else {
            auto *line = new QWidget(lineScroll);
            auto *buttons = BoxLayout::row(line, {});
            for (qint64 id : record->devices) {
                const std::optional<BrowserModel> device = Boxes::browsers().find(id);
                if (!device)
                    continue;
                auto *button = new QPushButton(device->name, line);
                button->setFlat(true);
                button->setCursor(Qt::PointingHandCursor);
                Theme::setLook(button, Theme::Look::PrimaryText);
                connect(button, &QPushButton::clicked, this, [go, id] { go(QStringLiteral("/browser/%1").arg(id)); });
                buttons->addWidget(button);
            }
            buttons->addStretch();
            lineScroll->setWidget(line);
        }
        texts->addWidget(lineScroll);
        row->addLayout(texts, 1);
        m_list->addWidget(card);
    }
    m_list->addStretch();
}
