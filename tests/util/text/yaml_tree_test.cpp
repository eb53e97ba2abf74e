// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/text/yaml_tree.h"

#include <gtest/gtest.h>

using namespace YamlTree;

namespace {

// n levels of lists of ten aliases of the level below: 10^n values in a few hundred bytes.
QString aliasBomb(int levels)
{
    QString text = QStringLiteral("l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n");
    for (int i = 1; i <= levels; ++i) {
        QStringList refs;
        for (int k = 0; k < 10; ++k)
            refs << QStringLiteral("*l%1").arg(i - 1);
        text += QStringLiteral("l%1: &l%1 [%2]\n").arg(i).arg(refs.join(QStringLiteral(", ")));
    }
    return text;
}

TEST(YamlTree, MapsKeepTheirOrderAndMergesApplyAsTheCoreDoes)
{
    const Result r = read(QStringLiteral("base: &b {z: 1, a: 2, m: 3}\n"
                                         "other: &o {q: 9, a: 8}\n"
                                         "top:\n"
                                         "  <<: [*b, *o]\n"
                                         "  a: own\n"
                                         "  s: 'quoted'\n"));
    ASSERT_TRUE(r.tree) << r.error.reason.toStdString();
    const Node *top = r.tree->value(QStringLiteral("top"));
    ASSERT_TRUE(top && top->isMap());
    QStringList keys;
    for (const auto &[key, value] : top->map)
        keys << key + QLatin1Char('=') + value.scalar;
    EXPECT_EQ(keys, (QStringList{"a=own", "s=quoted", "z=1", "m=3", "q=9"}));
    EXPECT_TRUE(top->value(QStringLiteral("s"))->quoted);
    EXPECT_FALSE(top->value(QStringLiteral("z"))->quoted);
}

TEST(YamlTree, WhatBreaksTheRulesIsRefusedWithoutItsContent)
{
    Limits small;
    small.maxBytes = 4096;
    small.maxDepth = 8;
    const struct
    {
        const char *name;
        QString text;
        int line;
        Bound bound = Bound::None;
    } cases[] = {
        {"a key that is a list", QStringLiteral("a: 1\n[x]: y\n"), 2},
        {"a key that is a map", QStringLiteral("{a: 1, {k: v}: y}\n"), 1},
        {"a key twice", QStringLiteral("a: 1\nb: 2\na: secret\n"), 3},
        {"a merge of a scalar", QStringLiteral("<<: 1\n"), 1},
        {"nested too deeply", QStringLiteral("a: ") + QString(20, QLatin1Char('[')) + QString(20, QLatin1Char(']')), 0,
         Bound::Depth},
        {"aliases standing for a billion values", aliasBomb(9), 0, Bound::Values},
        {"too long", QStringLiteral("a: ") + QString(5000, QLatin1Char('x')), 0, Bound::Size},
        {"not YAML", QStringLiteral("a: [secret\n"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = read(c.text, small);
        EXPECT_FALSE(r.tree);
        EXPECT_FALSE(r.error.reason.isEmpty());
        EXPECT_FALSE(r.error.reason.contains(QLatin1String("secret")));
        EXPECT_EQ(r.error.bound, c.bound) << "a bound is told as that bound, a fault of the content as none";
        if (c.line) {
            EXPECT_EQ(r.error.line, c.line);
        }
    }
    // Deeper than the parser itself goes: told as the depth bound too, not as a text that is not YAML.
    const Result parserDeep = read(QStringLiteral("a: ") + QString(20000, QLatin1Char('[')) + QString(20000, QLatin1Char(']')));
    EXPECT_FALSE(parserDeep.tree);
    EXPECT_EQ(parserDeep.error.bound, Bound::Depth) << parserDeep.error.reason.toStdString();
    // Aliases within the bound are expanded.
    const Result fine = read(aliasBomb(2));
    ASSERT_TRUE(fine.tree);
    EXPECT_EQ(fine.tree->value(QStringLiteral("l2"))->list.size(), 10);
}

TEST(YamlTree, EachListElementStandsOnItsOwn)
{
    QString text = aliasBomb(9);
    text += QStringLiteral("proxies:\n"
                           "  - {name: a, [x]: y}\n"
                           "  - {name: b, junk: *l9}\n"
                           "  - {name: c}\n"
                           "  - 7\n");
    const ListResult r = readList(text, QStringLiteral("proxies"));
    EXPECT_TRUE(r.error.reason.isEmpty());
    ASSERT_TRUE(r.hasList);
    ASSERT_EQ(r.items.size(), 4);
    EXPECT_FALSE(r.items[0].tree);
    EXPECT_FALSE(r.items[1].tree);
    ASSERT_TRUE(r.items[2].tree);
    EXPECT_EQ(r.items[2].tree->text(QStringLiteral("name")), QStringLiteral("c"));
    ASSERT_TRUE(r.items[3].tree);
    EXPECT_TRUE(r.items[3].tree->isScalar());

    EXPECT_FALSE(readList(QStringLiteral("proxies: 3\n"), QStringLiteral("proxies")).hasList);
    EXPECT_FALSE(readList(QStringLiteral("proxies: [1]\nproxies: [2]\n"), QStringLiteral("proxies")).error.reason.isEmpty());
    EXPECT_FALSE(readList(QStringLiteral("proxies: [\n"), QStringLiteral("proxies")).error.reason.isEmpty());
}

} // namespace
