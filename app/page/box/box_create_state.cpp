// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_create_state.h"

#include "util/text/tools_text.h"

#include <QRegularExpression>

namespace BoxCreateRules {

QStringList splitNames(const QString &text)
{
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("||")).replace(QStringLiteral("\n"), QStringLiteral("||"));
    return joined.split(QStringLiteral("||"));
}

bool validName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^[a-zA-Z0-9]+$"));
    return form.match(name).hasMatch();
}

QString fullName(const QString &box, const QString &position, const QString &name)
{
    return Tools::cmd5(box + QLatin1Char('_') + position) + QLatin1Char('_') + position + QLatin1Char('_') + name;
}

} // namespace BoxCreateRules

QCoro::Task<> BoxCreateState::loadImages()
{
    images.clear();
    if (box.isEmpty())
        co_return;
    // The images of the box the containers are made on.
    const QString chosen = box;
    const auto loaded = co_await MytApi::apiMytImages(chosen);
    if (loaded.ok && chosen == box)
        images = loaded.value;
}

QCoro::Task<BoxCreateState::Result> BoxCreateState::submit(QString text)
{
    const auto found =
        std::find_if(images.begin(), images.end(), [this](const MytApi::BoxImage &i) { return i.name == image; });
    if (found == images.end())
        co_return Result{Outcome::NoImage, {}};
    const QStringList names = BoxCreateRules::splitNames(text);
    if (!std::all_of(names.begin(), names.end(), BoxCreateRules::validName))
        co_return Result{Outcome::BadName, {}};
    const QString address = found->image;
    if (box.isEmpty() || address.isEmpty())
        co_return Result{Outcome::Incomplete, {}};
    const QString target = box;
    const QString at = position;
    QStringList refused;
    for (const QString &name : names) {
        const QString full = BoxCreateRules::fullName(target, at, name);
        const ApiResult created = co_await MytApi::apiMytCreate(target, at, full, address);
        if (!created.ok)
            refused << name + QStringLiteral(": ") + created.msg;
    }
    if (!refused.isEmpty())
        co_return Result{Outcome::Failed, refused.join(QLatin1Char('\n'))};
    co_return Result{Outcome::Done, {}};
}
