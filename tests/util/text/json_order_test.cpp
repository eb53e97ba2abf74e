// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/text/json_order.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonOrder, MemberNamesInTheTextsOwnOrder)
{
    const struct
    {
        const char *json;
        QStringList path;
        QStringList names;
    } cases[] = {
        {R"({"b":1,"a":2,"10":3,"9":4})", {}, {"b", "a", "10", "9"}},
        // Through nested objects, past arrays, strings with braces and escapes, and other members.
        {R"({"id":{"x":[{"9":0},"}{"],"outputs":{"9":{"images":[]},"10":{},"2":{"k":{"z":1}}}}})",
         {"id", "outputs"},
         {"9", "10", "2"}},
        {R"({"id":{"outputs":{"q\"1":1,"\u0041":2}}})", {"id", "outputs"}, {"q\"1", "A"}},
        {R"({"a":1,"a":2,"b":3})", {}, {"a", "b"}},
        {R"({"id":{"outputs":[1,2]}})", {"id", "outputs"}, {}}, // not an object
        {R"({"id":{}})", {"id", "outputs"}, {}},                // absent
        {R"({"a":)", {}, {}},                                   // not JSON
        {R"([{"a":1}])", {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(JsonOrder::memberNames(QByteArray(c.json), c.path), c.names);
    }
}

} // namespace
