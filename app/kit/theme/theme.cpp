// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "theme.h"

#include <QApplication>
#include <QFile>

// The style sheet is compiled into a static library; this makes sure it is linked in.
static void initThemeResource()
{
    Q_INIT_RESOURCE(theme);
}

namespace Theme {

QString css(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

QString styleSheet()
{
    initThemeResource();
    QFile file(QStringLiteral(":/theme/theme.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void apply(QApplication &app)
{
    app.setStyleSheet(styleSheet());
}

} // namespace Theme
