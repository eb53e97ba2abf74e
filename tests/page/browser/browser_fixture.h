// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "page/browser/browser_labels.h"
#include "picker_answers.h"
#include "service/launcher/browser_device_sync.h"
#include "signed_in_fixture.h"
#include "websocket/sync.h"

#include <generated/l10n.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace BrowserTest {

using namespace ApiTest;
using namespace std::chrono_literals;

// Signed in with the demo account against the stand-in; devices are seeded into the stand-in's
// table and synchronised into the box; the choosers answer what the test sets.
class BrowserFixture : public SignedIn<ApiFixture>
{
protected:
    void SetUp() override
    {
        SignedIn::SetUp();
        // The pickers answer what the test sets, and say which platform they were fixed to.
        MvTest::installPickerKinds();
        PickSeams::answerForTest<Pickable<BrowserModel>> =
            [this](PickerSpec<Pickable<BrowserModel>> spec) -> QCoro::Task<std::optional<QList<Pickable<BrowserModel>>>> {
            pickedTarget = MvTest::fixedFilter(spec);
            std::optional<QList<Pickable<BrowserModel>>> chosen;
            if (pickDevices) {
                chosen.emplace();
                for (const BrowserModel &d : *pickDevices) {
                    Pickable<BrowserModel> row;
                    row.record = d;
                    chosen->append(row);
                }
            }
            co_return chosen;
        };
        PickSeams::answerForTest<ProxyModel> = [this](PickerSpec<ProxyModel>) -> QCoro::Task<std::optional<QList<ProxyModel>>> {
            auto chosen = pickProxies; // a copy: co_return moves from what it is given
            co_return chosen;
        };
        PickSeams::answerForTest<LabelModel> = [this](PickerSpec<LabelModel> spec) -> QCoro::Task<std::optional<QList<LabelModel>>> {
            labelPicker = {spec.single, spec.submit};
            auto chosen = pickLabels;
            co_return chosen;
        };
        // Questions are answered as the test says: the confirmation with `confirm`, the question
        // with two answers with `answer` (nothing: dismissed).
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, &answerer, [this] { answerQuestions(); });
        answerer.start();
    }
    void answerQuestions()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (ConfirmDialog *question = ConfirmDialog::current(w)) {
                if (question->property("answered").toBool())
                    continue;
                question->setProperty("answered", true);
                asked << question->text();
                (confirm ? question->yesButton() : question->cancelButton())->click();
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            box->setProperty("answered", true);
            asked << box->text();
            const QMessageBox::ButtonRole role = !answer ? QMessageBox::RejectRole
                                                 : *answer ? QMessageBox::YesRole
                                                           : QMessageBox::NoRole;
            for (QAbstractButton *button : box->buttons())
                if (box->buttonRole(button) == role) {
                    button->click();
                    return;
                }
        }
    }
    void TearDown() override
    {
        answerer.stop();
        PickSeams::answerForTest<Pickable<BrowserModel>> = {};
        PickSeams::answerForTest<ProxyModel> = {};
        PickSeams::answerForTest<LabelModel> = {};
        ToastSlot::instance().resetForTest();
        SignedIn::TearDown();
    }

    QList<QJsonObject> &table(const char *name) { return server->state().tables[QString::fromLatin1(name)]; }
    QJsonObject *row(const char *name, qint64 id)
    {
        for (QJsonObject &r : table(name))
            if (r.value(QStringLiteral("id")).toInteger() == id)
                return &r;
        return nullptr;
    }
    // A device of the demo company in the stand-in.
    QJsonObject &seed(qint64 id, const QString &name, qint64 target, QJsonObject extra = {})
    {
        QJsonObject d{{QStringLiteral("id"), id},          {QStringLiteral("uid"), 1001},
                      {QStringLiteral("uuid"), QStringLiteral("u-%1").arg(id)},
                      {QStringLiteral("name"), name},       {QStringLiteral("target"), target},
                      {QStringLiteral("task_run"), true}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            d.insert(it.key(), it.value());
        table("browsers").append(d);
        return table("browsers").last();
    }
    void sync() { ASSERT_TRUE(run(Sync::syncAllBrowserDevice(0)).ok); }
    // This computer becomes a manager of the demo company.
    void becomeManager() { ASSERT_TRUE(run(Sync::syncAllManagerDevice()).ok); }
    // The devices of the batch tests: Facebook and TikTok with a login line, LinkedIn and a bare
    // Facebook without; synchronised into the box.
    void seedBatchDevices()
    {
        table("browsers").clear();
        seed(11, QStringLiteral("fb"), 2, {{QStringLiteral("login"), QStringLiteral("fbacc|pw|SECRET==")}});
        seed(12, QStringLiteral("tiktok"), 5, {{QStringLiteral("login"), QStringLiteral("tk|pw|S")}});
        seed(13, QStringLiteral("linkedin"), 4);
        seed(14, QStringLiteral("fb bare"), 2);
        sync();
    }
    // The stored records of the ids; an unknown id gives an empty record to fill in.
    QList<BrowserModel> devices(std::initializer_list<qint64> ids)
    {
        QList<BrowserModel> out;
        for (const qint64 id : ids)
            out << stored(id).value_or(BrowserModel{});
        return out;
    }
    std::optional<BrowserModel> stored(qint64 id)
    {
        return MvTest::store().browser->record<BrowserModel>(QString::number(id));
    }
    QList<QJsonObject> requestsTo(const QString &path) { return bodiesTo(path); }

    QTimer answerer;
    std::optional<QList<BrowserModel>> pickDevices;
    std::optional<QList<ProxyModel>> pickProxies;
    std::optional<QList<LabelModel>> pickLabels;
    // How the last label picker was opened: one label only, and the order its answer comes in.
    std::optional<std::pair<bool, PickerSubmit>> labelPicker;
    std::optional<bool> answer;
    bool confirm = true;
    QStringList asked;
    qint64 pickedTarget = -1;
};

} // namespace BrowserTest
