// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_ext_views.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/label_chip.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/platform_widgets.h"
#include "model/label_model.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "util/store/boxes.h"

#include <QLabel>

namespace BrowserExt {
namespace {

constexpr qint64 WhatsAppBusiness = 14;
// A deleted device leaves the company's list read again with answers up to this old.
constexpr qint64 DeletedCacheSeconds = 10;

QLabel *glyph(const QFont &font, char32_t code, int size, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(Icons::glyphPixmap(font, code, size, color, label->devicePixelRatioF()));
    label->setFixedSize(size, size);
    return label;
}

} // namespace

std::optional<QString> labelName(const BrowserModel &device)
{
    return LabelChip::name(device.label);
}

QWidget *labelItem(const BrowserModel &device, QWidget *parent, bool small)
{
    const std::optional<QString> name = labelName(device);
    if (!name)
        return nullptr;
    const LabelChip::Look look = LabelChip::look(small);
    auto *chip = new PlatformWidgets::Chip(*name, look.text, look.fill, parent);
    chip->setObjectName(QStringLiteral("label"));
    Tr::toolTip(chip, &S::label);
    chip->setProperty("small", small); // the style sheet sizes its text, as a phone's label chip
    chip->setCursor(Qt::PointingHandCursor);
    const QString location = QStringLiteral("/browser/%1/config").arg(device.id);
    QObject::connect(chip, &PlatformWidgets::Chip::clicked, chip, [location] { Navigation::go(location); });
    return chip;
}

QWidget *getWsIcon(const BrowserModel &device, QWidget *parent)
{
    const bool business = device.target == WhatsAppBusiness;
    auto *mark = glyph(Icons::fontAwesome(18, Icons::FaStyle::Brands), Icons::Brand::WhatsApp, 20,
                       business ? Theme::BusinessMark : Theme::WhatsApp, parent);
    mark->setToolTip(business ? QStringLiteral("WhatsApp Business") : QStringLiteral("WhatsApp"));
    return mark;
}

QWidget *getWsBusIcon(const BrowserModel &device, QWidget *parent)
{
    if (device.target != WhatsAppBusiness)
        return nullptr;
    auto *mark = glyph(Icons::fontAwesome(12), Icons::Fa::Briefcase, 16, Theme::BusinessMark, parent);
    mark->setToolTip(QStringLiteral("WhatsApp Business"));
    return mark;
}

QWidget *getManagerStatue(const BrowserModel &device, QWidget *parent)
{
    const std::optional<Host> host = managerHost(device);
    if (!host)
        return nullptr;
    auto *mark =
        glyph(Icons::fontAwesome(14), Icons::Fa::Desktop, 16, host->online ? Theme::Online : Theme::Plain, parent);
    mark->setToolTip(PlainTip::of(host->name));
    return mark;
}

QCoro::Task<ApiResult> deleteDevice(BrowserModel device, QWidget *context)
{
    const auto remove = [device] { return deleteDeviceNoTip(device); };
    const auto answered = co_await CallToast::answer(context, remove, {.okText = &S::success});
    // Told first, with the overlay gone: the company's list follows, however long it takes.
    if (answered.answer.ok)
        co_await Sync::syncAllBrowserDevice(DeletedCacheSeconds);
    co_return answered.answer;
}

} // namespace BrowserExt
