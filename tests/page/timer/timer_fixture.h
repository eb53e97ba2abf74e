// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/toast/toast_pill.h"
#include "one_screen.h"
#include "signed_in_fixture.h"

#include <QApplication>
#include <QCoro/QCoroTimer>
#include <QPushButton>
#include <QTimer>

using namespace ApiTest;
using namespace std::chrono_literals;

// The stand-in with the demo account signed in, the toasts that showed, and one screen at a time.
class TimerPages : public SignedIn<ApiFixture>
{
protected:
    void TearDown() override
    {
        screen.reset();
        resetClocks();
        SignedIn::TearDown();
    }

    QList<QJsonObject> &table(const char *name) { return server->state().tables[QString::fromLatin1(name)]; }
    QJsonObject row(const char *name, qint64 id)
    {
        for (const QJsonObject &r : table(name))
            if (r.value(QStringLiteral("id")).toInteger() == id)
                return r;
        return {};
    }
    template<typename W>
    W *show(W *widget)
    {
        return MvTest::showAlone(screen, widget);
    }
    bool toasted(const QString &text) { return MvTest::toastShown(toasts, text); }
    void confirm(QWidget *where)
    {
        ConfirmDialog *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = ConfirmDialog::current(where)) != nullptr; }));
        dialog->yesButton()->click();
    }

    virtual void resetClocks() {}

    // Ends after the time given, the event loop running meanwhile: an answer that comes late.
    static QCoro::Task<> later(std::chrono::milliseconds by)
    {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(by);
        co_await timer;
    }

    std::unique_ptr<QWidget> screen;
};

