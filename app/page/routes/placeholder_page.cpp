// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "placeholder_page.h"

#include "kit/theme/looks.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QString describe(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantList)
        return QStringLiteral("%1 item(s)").arg(value.toList().size());
    if (!value.isValid())
        return QStringLiteral("none");
    const QString text = value.toString();
    return text.isEmpty() && !value.canConvert<QString>() ? QString::fromLatin1(value.typeName()) : text;
}

} // namespace

PlaceholderPage::PlaceholderPage(const QString &screen, const RouteState &state, QWidget *parent)
    : QWidget(parent)
    , m_screen(screen)
{
    setObjectName(screen);
    auto *title = new QLabel(screen, this);
    title->setAlignment(Qt::AlignCenter);
    Theme::setLook(title, Theme::Look::PlaceholderTitle);

    QStringList arguments;
    for (auto it = state.arguments.cbegin(); it != state.arguments.cend(); ++it)
        arguments << it.key() + QStringLiteral(" = ") + describe(it.value());
    arguments.sort();
    auto *details = new QLabel(state.location + (arguments.isEmpty() ? QString() : QStringLiteral("\n") + arguments.join(QLatin1Char('\n'))), this);
    details->setAlignment(Qt::AlignCenter);
    Theme::setLook(details, Theme::Look::PlaceholderDetails);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title);
    layout->addSpacing(8);
    layout->addWidget(details);
    layout->addStretch();
}
