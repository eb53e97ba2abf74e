// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_batch_form.h"

#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/widgets/box_layouts.h"
#include "util/store/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

BrowserBatchForm BrowserBatchForm::build(QWidget *page, Tr::Make title, qint64 target, std::function<void()> submit,
                                         std::function<void(const QList<BrowserModel> &)> chosen)
{
    BrowserBatchForm form;
    auto *outer = BoxLayout::column(page, {24, 12, 24, 12});
    auto *bar = new QHBoxLayout;
    auto *heading = new QLabel(page);
    Tr::text(heading, std::move(title));
    heading->setObjectName(QStringLiteral("PageTitle"));
    bar->addWidget(heading, 1);
    form.submitButton = new QToolButton(page);
    Tr::text(form.submitButton, &S::submit);
    form.submitButton->setObjectName(QStringLiteral("Link"));
    QObject::connect(form.submitButton, &QToolButton::clicked, page, std::move(submit));
    bar->addWidget(form.submitButton);
    outer->addLayout(bar);
    form.column = new QWidget(page);
    form.column->setFixedWidth(400);
    form.fields = new QVBoxLayout(form.column);
    form.fields->setSpacing(12);
    form.deviceField = PickerFields::browsers(Settings::userId(), {}, S::device(), S::sOneOrMore(), target,
                                              std::move(chosen), form.column);
    form.deviceField->setObjectName(QStringLiteral("devices"));
    form.deviceField->bindTexts(&S::device, &S::sOneOrMore);
    outer->addWidget(form.column, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    return form;
}
