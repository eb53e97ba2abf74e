// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_device_group.h"

#include "kit/collect/collect_kind.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "model/browser_model.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>

namespace QuentaTaskModelExt {

QList<DeviceGroup> deviceGroups(const QuentaTaskModel &record)
{
    QList<DeviceGroup> out;
    for (const QString &pair : record.deviceGroups) {
        const qsizetype bar = pair.indexOf(QLatin1Char('|'));
        if (bar < 0)
            continue;
        bool whole = false;
        const qint64 deviceId = pair.left(bar).trimmed().toLongLong(&whole);
        if (!whole)
            continue;
        const std::optional<BrowserModel> device = Boxes::browsers().find(deviceId);
        if (!device)
            continue;
        out.append({deviceId, device->name, pair.mid(bar + 1).trimmed()});
    }
    return out;
}

QString groupPageUrl(const QString &groupId)
{
    return Collect::FacebookOrigin + QStringLiteral("/groups/") + QString::fromUtf8(QUrl::toPercentEncoding(groupId));
}

QWidget *getDeviceGroup(const QuentaTaskModel &record, std::function<void(const QString &)> go, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("QuentaDeviceGroups"));
    row->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto *layout = BoxLayout::row(row, {}, 4);
    for (const DeviceGroup &pair : deviceGroups(record)) {
        auto *device = new QPushButton(pair.deviceName, row);
        device->setObjectName(QStringLiteral("device%1").arg(pair.deviceId));
        device->setCursor(Qt::PointingHandCursor);
        Theme::setLook(device, Theme::Look::LinkButton);
        const QString location = QStringLiteral("/browser/") + QString::number(pair.deviceId);
        QObject::connect(device, &QPushButton::clicked, row, [go, location] {
            if (go)
                go(location);
        });

        auto *group = new QPushButton(Icons::faIcon(Icons::Fa::UserGroup, 14, Theme::Icon), pair.groupId, row);
        group->setObjectName(QStringLiteral("group%1").arg(pair.deviceId));
        group->setCursor(Qt::PointingHandCursor);
        Theme::setLook(group, Theme::Look::LinkButton);
        const QString url = groupPageUrl(pair.groupId);
        group->setProperty("url", url);
        group->setToolTip(PlainTip::of(url));
        QObject::connect(group, &QPushButton::clicked, row, [url] {
            const Tools::LaunchResult opened = Tools::launchWebURL(url);
            if (!opened.ok)
                Tools::showFailToast(opened.msg);
        });

        auto *divider = new QFrame(row);
        divider->setFrameShape(QFrame::VLine);
        divider->setFixedSize(1, 20);
        Theme::setLook(divider, Theme::Look::ControlDivider);

        layout->addWidget(device);
        layout->addWidget(group);
        layout->addWidget(divider);
    }
    return row;
}

} // namespace QuentaTaskModelExt
