// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "placeholder_view.h"

#include "util/mv.h"
#include "util/tools_paths.h"

#include <QColor>
#include <QLabel>
#include <QVBoxLayout>

PlaceholderView::PlaceholderView(QWidget *parent)
    : QWidget(parent)
{
    const QColor background = QColor::fromRgba(Mv::color1().value(Mv::edition()));
    const QColor muted = QColor::fromRgba(Mv::fcolor1().value(Mv::edition()));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);

    auto *title = new QLabel(QStringLiteral("Morvane"), this);
    title->setStyleSheet(QStringLiteral("color: white; font-size: 28px; font-weight: 600;"));
    title->setAlignment(Qt::AlignCenter);

    const auto package = Tools::packageInfo();
    auto *version = new QLabel(QStringLiteral("%1 (%2)").arg(package.version, package.buildNumber), this);
    version->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(muted.name()));
    version->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title);
    layout->addSpacing(6);
    layout->addWidget(version);
    layout->addStretch();
}
