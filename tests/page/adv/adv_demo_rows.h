// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "routes/png_bytes.h"
#include "state.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonObject>

// Statistics and material of the demo agent (1001) and its sub-account (1002), the statistics
// dated in the week before now, for the screens' tests and pictures.
namespace AdvDemo {

inline void seed(Standin::State &state)
{
    auto &chart = state.tables[QStringLiteral("adv_chart")];
    // Emptied first, so the rows below are the only statistics.
    chart.clear();
    // The machine's local date. startOfDay() below works in the same zone, so a row's day is the
    // local start of that day.
    const QDate today = QDate::currentDate();
    // Nine rows over seven days, today included; two days hold two campaigns each. show, click and
    // change are divisors further down, so a new row needs all three above zero.
    const struct
    {
        const char *name;
        int daysAgo;
        double cost;
        qint64 show, click, change;
    } rows[] = {
        {"Spring bikes", 6, 320.5, 21034, 1820, 64}, {"Spring bikes", 5, 410.25, 25110, 2210, 81},
        {"Helmets", 5, 120, 9800, 640, 12},          {"Spring bikes", 4, 380, 22890, 1990, 70},
        {"Helmets", 3, 150.75, 11020, 720, 18},      {"City tours", 3, 90, 7020, 310, 9},
        {"Spring bikes", 2, 455.1, 27300, 2480, 95}, {"Helmets", 1, 180.4, 12400, 860, 22},
        {"City tours", 0, 110, 8100, 420, 11},
    };
    // Raised before use: the first owner's rows get 101 to 109 and the second owner's 110 to 118,
    // so no id occurs twice.
    qint64 id = 100;
    for (qint64 owner : {1001, 1002})
        for (const auto &r : rows) {
            // The start of the day, not a fixed 00:00, which a clock change can skip in some
            // zones.
            const qint64 day = today.addDays(-r.daysAgo).startOfDay().toSecsSinceEpoch();
            // The counts are turned into doubles before they divide each other, as whole numbers
            // would give 0. For Helmets five days ago, cost 120, 9800 shows and 640 clicks give a
            // cpm of about 12.24, a click rate of about 0.065 and 0.1875 per click.
            chart << QJsonObject{{"id", ++id},
                                 {"uid", owner},
                                 {"name", QString::fromUtf8(r.name)},
                                 {"day", day},
                                 {"cost", r.cost},
                                 {"cpm", r.cost / double(r.show) * 1000},
                                 {"show", r.show},
                                 {"click", r.click},
                                 {"click_rate", double(r.click) / double(r.show)},
                                 {"click_cost_per", r.cost / double(r.click)},
                                 {"change", r.change},
                                 {"change_rate", double(r.change) / double(r.show)},
                                 {"change_cost_per", r.cost / double(r.change)},
                                 {"create_at", day + 3600}};
        }
    // Three texts belong to 1001 and one to 1002. The third has neither label nor time and a long
    // content with a line break, for the cells that must show nothing or cut what they show.
    state.tables[QStringLiteral("adv_texts")] = {
        {{"id", 1}, {"name", "Spring sale"}, {"create_at", 1767225600}, {"uid", 1001}, {"label", 7011},
         {"title", "Ride into spring"}, {"content", "Every bike 20% off until the end of the month. Free helmet with every order."}},
        {{"id", 2}, {"name", "Helmet promo"}, {"create_at", 1767229200}, {"uid", 1001}, {"label", 7012},
         {"title", "Safety first"}, {"content", "Certified helmets in five colours."}},
        {{"id", 3}, {"name", "Newsletter"}, {"create_at", 0}, {"uid", 1001}, {"label", 0}, {"title", "This week"},
         {"content", "Three new routes along the river, each with a guide who knows every bridge and cafe on the way. "
                     "Book before Friday and the second rider joins for half the price.\nSee the map in the shop."}},
        {{"id", 4}, {"name", "Sub-account copy"}, {"create_at", 1767229200}, {"uid", 1002}, {"label", 0},
         {"title", "Hello"}, {"content", "From the team."}},
    };
    // The banner's picture is a file of the library.
    const QByteArray png = Standin::rgbPng(120, 60, [](int x, int y) { return Standin::Rgb{quint8(40 + x), quint8(90 + y), 200}; });
    // Hex text of the digest; the path, the file record and the rows below all use this one
    // string.
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
    const QString path = QStringLiteral("1001/%1/spring-banner.png").arg(md5);
    // The bytes lie under the same path that the file record carries; a change to one has to be
    // made to the other.
    state.store.objects.insert(path, png);
    state.store.files << QJsonObject{{"id", 870}, {"uid", 1001}, {"md5", md5}, {"name", "spring-banner.png"}, {"path", path},
                                     {"local", false}, {"create_at", 1767225600}, {"did", 0}, {"dtype", 0}, {"ext", "png"},
                                     {"ftype", 0}, {"size", png.size()}, {"update_at", 0}, {"public", false}};
    // The second row is a video without a digest, so no file of the library belongs to it.
    state.tables[QStringLiteral("adv_media")] = {
        {{"id", 1}, {"name", "Banner"}, {"create_at", 1767225600}, {"uid", 1001}, {"label", 7011}, {"is_png", true},
         {"md5", md5}},
        {{"id", 2}, {"name", "Clip"}, {"create_at", 1767229200}, {"uid", 1001}, {"label", 0}, {"is_png", false},
         {"md5", ""}},
    };
    // person_count is free text, not a number, and the second audience leaves area, nolike and
    // action empty.
    state.tables[QStringLiteral("adv_targets")] = {
        {{"id", 1}, {"name", "City riders"}, {"create_at", 1767225600}, {"uid", 1001}, {"label", 7011}, {"country", "Singapore"},
         {"area", "Central"}, {"city", "Singapore"}, {"sex", 0}, {"age_min", 22}, {"age_max", 45},
         {"like", "cycling, weekend trips, coffee, outdoor markets, city parks and river walks"}, {"nolike", "motor racing"},
         {"action", "bought sports gear in the last 90 days"}, {"person_count", "about 120,000"}},
        {{"id", 2}, {"name", "Helmet buyers"}, {"create_at", 1767229200}, {"uid", 1001}, {"label", 7012}, {"country", "Malaysia"},
         {"area", ""}, {"city", "Kuala Lumpur"}, {"sex", 1}, {"age_min", 18}, {"age_max", 50}, {"like", "road safety"},
         {"nolike", ""}, {"action", ""}, {"person_count", "40,000"}},
    };
    // This row shares the banner's digest with the first media row. The phone numbers are one
    // string with a line break between them.
    state.tables[QStringLiteral("adv_ws")] = {
        {{"id", 1}, {"name", "Spring blast"}, {"create_at", 1767225600}, {"uid", 1001}, {"label", 7011}, {"is_png", true},
         {"md5", md5}, {"link", "https://shop.example/spring"}, {"numbers", "6591234567\n6598765432"},
         {"text", "Spring sale: every bike 20% off this month."}},
    };
}

} // namespace AdvDemo
