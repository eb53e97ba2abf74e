// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/routes/navigator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Pages that count how often each identity is built and told about a navigation that kept it.
struct Pages
{
    QHash<QString, int> built;
    QHash<QString, int> updated;

    QList<Navigator::Page> operator()(const QStringList &identities)
    {
        QList<Navigator::Page> out;
        for (const QString &identity : identities)
            out.append({identity,
                        [this, identity](QWidget *parent) -> QWidget * {
                            ++built[identity];
                            auto *page = new QLineEdit(parent);
                            page->setObjectName(identity);
                            return page;
                        },
                        [this, identity](QWidget *page) {
                            EXPECT_EQ(page->objectName(), identity);
                            ++updated[identity];
                        }});
        return out;
    }
};

void settleDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(Navigator, BuildsAPageWhenItIsFirstShown)
{
    Pages pages;
    Navigator navigator;

    // A deep link builds its top page only; the ones below count on the stack without a widget.
    navigator.setPages(pages({QStringLiteral("list"), QStringLiteral("device"), QStringLiteral("job")}));
    EXPECT_EQ(navigator.depth(), 3);
    EXPECT_EQ(navigator.identities(), (QStringList{QStringLiteral("list"), QStringLiteral("device"), QStringLiteral("job")}));
    EXPECT_EQ(navigator.count(), 1);
    EXPECT_EQ(navigator.page(0), nullptr);
    EXPECT_EQ(navigator.page(1), nullptr);
    ASSERT_NE(navigator.top(), nullptr);
    EXPECT_EQ(navigator.top(), navigator.page(2));
    EXPECT_EQ(navigator.top()->objectName(), QStringLiteral("job"));
    EXPECT_EQ(pages.built, (QHash<QString, int>{{QStringLiteral("job"), 1}}));
    EXPECT_TRUE(pages.updated.isEmpty()) << "a page not built has nothing to update";

    // Going back builds the page below and destroys the one that left.
    QPointer<QWidget> job = navigator.top();
    navigator.setPages(pages({QStringLiteral("list"), QStringLiteral("device")}));
    settleDeletes();
    EXPECT_TRUE(job.isNull());
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.count(), 1);
    ASSERT_NE(navigator.top(), nullptr);
    EXPECT_EQ(navigator.top()->objectName(), QStringLiteral("device"));
    EXPECT_EQ(navigator.page(0), nullptr);
    EXPECT_EQ(pages.built.value(QStringLiteral("device")), 1);

    // Back again to the bottom: it goes below the built page in the stacked widget.
    navigator.setPages(pages({QStringLiteral("list")}));
    settleDeletes();
    EXPECT_EQ(navigator.count(), 1);
    EXPECT_EQ(navigator.top()->objectName(), QStringLiteral("list"));
    EXPECT_EQ(pages.built, (QHash<QString, int>{{QStringLiteral("job"), 1}, {QStringLiteral("device"), 1}, {QStringLiteral("list"), 1}}));
}

TEST(Navigator, AKeptPageKeepsItsWidgetAndState)
{
    Pages pages;
    Navigator navigator;
    navigator.setPages(pages({QStringLiteral("list")}));
    auto *list = qobject_cast<QLineEdit *>(navigator.top());
    ASSERT_TRUE(list);
    list->setText(QStringLiteral("typed"));

    // A page opened over it, then one over that: the list stays, built once, and is told each time.
    navigator.setPages(pages({QStringLiteral("list"), QStringLiteral("device")}));
    navigator.setPages(pages({QStringLiteral("list"), QStringLiteral("device"), QStringLiteral("job")}));
    EXPECT_EQ(navigator.count(), 3);
    EXPECT_EQ(navigator.widget(0), list);
    EXPECT_EQ(navigator.widget(1)->objectName(), QStringLiteral("device"));
    EXPECT_EQ(navigator.top()->objectName(), QStringLiteral("job"));
    EXPECT_EQ(pages.updated.value(QStringLiteral("list")), 2);
    EXPECT_EQ(pages.updated.value(QStringLiteral("device")), 1);

    // Another deep link that keeps the bottom: the page not on it goes, the new top alone is built.
    QPointer<QWidget> device = navigator.widget(1);
    navigator.setPages(pages({QStringLiteral("list"), QStringLiteral("other"), QStringLiteral("job")}));
    settleDeletes();
    EXPECT_TRUE(device.isNull());
    EXPECT_EQ(navigator.depth(), 3);
    EXPECT_EQ(navigator.page(0), list);
    EXPECT_EQ(navigator.page(1), nullptr);
    EXPECT_EQ(navigator.top()->objectName(), QStringLiteral("job"));
    EXPECT_EQ(pages.built.value(QStringLiteral("job")), 1);
    EXPECT_EQ(pages.built.value(QStringLiteral("other")), 0);

    navigator.setPages(pages({QStringLiteral("list")}));
    settleDeletes();
    EXPECT_EQ(navigator.top(), list);
    EXPECT_EQ(list->text(), QStringLiteral("typed"));
    EXPECT_EQ(pages.built.value(QStringLiteral("list")), 1);
    EXPECT_EQ(navigator.count(), 1);

    navigator.setPages({});
    settleDeletes();
    EXPECT_EQ(navigator.depth(), 0);
    EXPECT_EQ(navigator.count(), 0);
}
