// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "kit/pick/picker_dialog.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <functional>

// The stand-in signed in as the demo company, a shown window to open pickers over, and helpers that
// drive the picker's real controls.
class SelectorFixture : public ApiTest::ApiFixture
{
protected:
    static constexpr qint64 Company = 1001;

    void SetUp() override
    {
        ApiFixture::SetUp();
        ToastSlot::instance().resetForTest();
        ToastSlot::setTimeScale(0.01);
        signIn();
        window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        ToastSlot::instance().resetForTest();
        ToastSlot::setTimeScale(1.0);
        MvTest::spin(std::chrono::milliseconds(1));
        ApiFixture::TearDown();
    }

    template<typename T>
    struct Open
    {
        std::shared_ptr<std::optional<std::optional<QList<T>>>> outcome =
            std::make_shared<std::optional<std::optional<QList<T>>>>();
        QCoro::Task<> running;
    };

    // Opens the picker and waits for its first load (rows, or an answered empty list).
    template<typename T>
    Open<T> open(PickerSpec<T> spec, int rows = 1)
    {
        Open<T> o;
        o.running = [](QWidget *w, PickerSpec<T> s, auto out) -> QCoro::Task<> {
            *out = co_await pick(w, std::move(s));
        }(window.get(), std::move(spec), o.outcome);
        view = window->findChild<PickerView *>();
        EXPECT_NE(view, nullptr);
        settle(rows);
        return o;
    }

    void settle(int rows = 1)
    {
        waitUntil([&] { return rowCount() >= rows; }, std::chrono::seconds(3));
        MvTest::spin(std::chrono::milliseconds(30));
    }

    int rowCount() const { return view && view->table()->model() ? view->table()->model()->rowCount() : 0; }
    QString cell(int row, int column) const { return view->table()->model()->index(row, column + 1).data().toString(); }
    bool ticked(int row) const
    {
        return view->table()->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    }
    // A click on the row in whatever shape the picker has: table, list or chips.
    void tap(int row)
    {
        QAbstractItemView *shown = view->choiceView();
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                          shown->visualRect(shown->model()->index(row, 1)).center());
    }
    // The chip grid's letter button (the first is "All").
    void chooseLetter(const QString &letter)
    {
        for (QAbstractButton *button : view->letterBar()->buttons())
            if (button->property("letter").toString() == letter)
                QTest::mouseClick(button, Qt::LeftButton);
        MvTest::spin(std::chrono::milliseconds(30));
    }
    void tickAll()
    {
        auto *header = view->table()->view()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    }
    void choose(int filter, const QVariant &value, int rows = 0)
    {
        QComboBox *box = view->filterBoxes().at(filter);
        waitUntil([&] { return box->findData(value) >= 0; }, std::chrono::seconds(3));
        afterLoad([&] { box->setCurrentIndex(box->findData(value)); });
        settle(rows);
    }
    void next(int rows = 1)
    {
        afterLoad([&] { QTest::mouseClick(view->pager()->nextButton(), Qt::LeftButton); });
        settle(rows);
    }
    // Runs the action and waits until the picker has drawn the load it started: the rows shown
    // before may already be as many as a test waits for.
    void afterLoad(const std::function<void()> &action)
    {
        int drawn = 0;
        const QMetaObject::Connection counting =
            QObject::connect(view->table()->model(), &QAbstractItemModel::modelReset, [&drawn] { ++drawn; });
        action();
        waitUntil([&] { return drawn > 0; });
        QObject::disconnect(counting);
    }
    template<typename T>
    void finish(Open<T> &o, QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        waitUntil([&] { return o.outcome->has_value(); }, std::chrono::seconds(2));
    }
    static QString toast()
    {
        auto *pill = qobject_cast<ToastPill *>(ToastSlot::instance().current());
        return pill ? pill->text() : QString();
    }

    std::unique_ptr<QWidget> window;
    PickerView *view = nullptr;
};
