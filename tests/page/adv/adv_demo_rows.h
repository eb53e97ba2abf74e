// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "state.h"

#include <QDateTime>
#include <QJsonObject>

// Statistics and material of the demo agent (1001) and its sub-account (1002), the statistics
// dated in the week before now, for the screens' tests and pictures.
namespace AdvDemo {

inline void seed(Standin::State &state)
{
    auto &chart = state.tables[QStringLiteral("adv_chart")];
    chart.clear();
    const QDate today = QDate::currentDate();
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
    qint64 id = 100;
    for (qint64 owner : {1001, 1002})
        for (const auto &r : rows) {
            const qint64 day = today.addDays(-r.daysAgo).startOfDay().toSecsSinceEpoch();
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
    state.tables[QStringLiteral("adv_texts")] = {
        {{"id", 1}, {"name", "Spring sale"}, {"create_at", 1767225600}, {"uid", 1001}, {"label", 7011},
         {"title", "Ride into spring"}, {"content", "Every bike 20% off until the end of the month. Free helmet with every order."}},
        {{"id", 2}, {"name", "Helmet promo"}, {"create_at", 1767229200}, {"uid", 1001}, {"label", 7012},
         {"title", "Safety first"}, {"content", "Certified helmets in five colours."}},
        {{"id", 3}, {"name", "Newsletter"}, {"create_at", 0}, {"uid", 1001}, {"label", 0}, {"title", "This week"},
         {"content", "Three new routes along the river."}},
        {{"id", 4}, {"name", "Sub-account copy"}, {"create_at", 1767229200}, {"uid", 1002}, {"label", 0},
         {"title", "Hello"}, {"content", "From the team."}},
    };
    state.tables[QStringLiteral("adv_media")] = {
        {{"id", 1}, {"name", "Banner"}, {"create_at", 1767225600}, {"uid", 1001}, {"label", 7011}, {"is_png", true},
         {"md5", ""}},
        {{"id", 2}, {"name", "Clip"}, {"create_at", 1767229200}, {"uid", 1001}, {"label", 0}, {"is_png", false},
         {"md5", ""}},
    };
}

} // namespace AdvDemo
