// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/task_ext.h"
#include "page/task/task_common_config.h"
#include "page/task/task_config.h"

#include <wait.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TaskForm item(const QByteArray &json)
{
    return Record::fromJson<TaskForm>(QJsonDocument::fromJson(json).object());
}

// Answers look-ups with names, or never, or with nothing; chooses what the test says.
class FakePickers : public TaskFormPickers
{
public:
    bool answer = true;
    std::optional<QList<Choice>> next;
    QList<Request> requests;

    QCoro::Task<QList<Choice>> lookup(QString, QList<QJsonValue> ids) override
    {
        QList<Choice> out;
        if (answer)
            for (const QJsonValue &id : ids)
                out << Choice{id, QStringLiteral("name of ") + TaskFormRules::inputText(id)};
        co_return out;
    }
    QCoro::Task<std::optional<QList<Choice>>> choose(QWidget *, Request request) override
    {
        requests << request;
        co_return next;
    }
};

class TaskForms : public testing::Test
{
protected:
    void SetUp() override { TaskFormPickers::install(&pickers); }
    void TearDown() override { TaskFormPickers::install(nullptr); }

    // The first report of a form opened with the items and the stored configuration.
    QString firstReport(const QList<TaskForm> &items, const std::optional<QString> &stored)
    {
        TaskCommonConfig form(items, 1001, stored);
        QStringList reports;
        QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
        EXPECT_TRUE(MvTest::waitUntil([&] { return !reports.isEmpty(); }, 10s));
        return reports.value(0);
    }

    FakePickers pickers;
};

TEST_F(TaskForms, ConfigurationKeepsKeyOrderAndUnknownKeys)
{
    const QString stored = QStringLiteral(R"({"z":1,"a":{"b":[1,"x"],"y":2},"m":null,"hidden":"keep"})");
    EXPECT_EQ(TaskConfig(stored).encode(), stored);
    TaskConfig config(stored);
    config.set(QStringLiteral("new"), true);
    config.set(QStringLiteral("z"), 2);
    EXPECT_EQ(config.keys(), (QStringList{"z", "a", "m", "hidden", "new"}));
    for (const char *bad : {"", "[1]", "nonsense", "\"text\"", "12"})
        EXPECT_EQ(TaskConfig(QString::fromUtf8(bad)).encode(), QStringLiteral("{}")) << bad;

    const TaskForm withDef = item(R"({"name":"m","def":5})");
    EXPECT_EQ(config.configKey(withDef), QJsonValue(QJsonValue::Null)) << "a present null is the value";
    EXPECT_EQ(TaskConfig().configKey(withDef), QJsonValue(5));
}

TEST_F(TaskForms, InputTextBecomesTheTypeOfItsDefault)
{
    struct Case
    {
        const char *def;
        const char *text;
        QJsonValue value;
    };
    const Case cases[] = {
        {"10", "12", 12},         {"10", "twelve", 10},        {"1.5", "2.25", 2.25},
        {"1.5", "x", 1.5},        {"\"abc\"", "typed", "typed"}, {"true", "7", "7"},
        {"null", " 3 ", " 3 "},   {"10", " 42 ", 42},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.def) + " / " + c.text);
        const TaskForm input = item(QStringLiteral(R"({"name":"n","ui_type":"input","def":%1})").arg(QLatin1String(c.def)).toUtf8());
        const QJsonValue value = TaskFormRules::inputValue(input, QString::fromUtf8(c.text));
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(value.type(), c.value.type());
    }
}

TEST_F(TaskForms, EveryKindWritesItsValue)
{
    struct Case
    {
        const char *item;
        const char *stored; // the configuration the form opens with
        const char *reported;
    };
    const Case cases[] = {
        {R"({"name":"n","ui_type":"input","def":10,"show":true,"post":true})", "{}", R"({"n":10})"},
        {R"({"name":"n","ui_type":"input","def":10,"show":true,"post":true})", R"({"n":"12"})", R"({"n":12})"},
        {R"({"name":"t","ui_type":"input","def":"","show":true,"post":false})", R"({"t":"kept"})", R"({"t":"kept"})"},
        {R"({"name":"r","ui_type":"radio","def":false,"show":true})", "{}", R"({"r":false})"},
        {R"({"name":"r","ui_type":"radio","def":false,"show":true})", R"({"r":true})", R"({"r":true})"},
        {R"({"name":"d","ui_type":"devider","def":"v","show":true})", "{}", "{}"},
        {R"({"name":"b","ui_type":"blank","show":true})", "{}", "{}"},
        {R"({"name":"x","ui_type":"map","def":1,"show":true})", "{}", "{}"},
        {R"({"name":"h","ui_type":"input","def":"d","show":false})", R"({"h":"as stored"})", R"({"h":"as stored"})"},
        {R"({"name":"h","ui_type":"input","def":"d","show":false})", "{}", "{}"},
        {R"({"name":"c","ui_type":"country","def":0,"show":true})", R"({"c":86})", R"({"c":86})"},
        {R"({"name":"c","ui_type":"country","def":0,"show":true})", "{}", R"({"c":0})"},
        {R"({"name":"s","ui_type":"sms_country","def":[],"select_single":false,"show":true})", R"({"s":[1,44]})", R"({"s":[1,44]})"},
        {R"({"name":"s","ui_type":"sms_country","def":[],"select_single":false,"show":true})", R"({"s":[]})", R"({"s":[]})"},
        {R"({"name":"p","ui_type":"proxy","def":0,"show":true})", R"({"p":1})", R"({"p":1})"},
        {R"({"name":"k","ui_type":"fbsku","def":0,"show":true})", R"({"k":5})", R"({"k":5})"},
        {R"({"name":"g","ui_type":"contact_group","def":[],"select_single":false,"show":true})", R"({"g":[3,4]})", R"({"g":[3,4]})"},
        {R"({"name":"w","ui_type":"ws_ad","def":0,"show":true})", R"({"w":9})", R"({"w":9})"},
        {R"({"name":"f","ui_type":"file","def":"","show":true})", R"({"f":"abc"})", R"({"f":"abc"})"},
        {R"({"name":"f","ui_type":"file","def":"","show":true})", R"({"f":"a1,b2"})", R"({"f":"a1,b2"})"},
        {R"({"name":"i","ui_type":"img","def":[],"select_single":false,"show":true})", R"({"i":["m1","m2"]})", R"({"i":["m1","m2"]})"},
        {R"({"name":"v","ui_type":"video","def":"","show":true})", "{}", R"({"v":""})"},
        {R"({"name":"a","ui_type":"android","def":0,"show":true})", R"({"a":401})", R"({"a":401})"},
        {R"({"name":"br","ui_type":"browser","def":0,"show":true})", R"({"br":0})", R"({"br":0})"},
        {R"({"name":"br","ui_type":"browser","def":[],"select_single":false,"browser_type":2,"show":true})", R"({"br":[301]})", R"({"br":[301]})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " from " + c.stored);
        EXPECT_EQ(firstReport({item(c.item)}, QString::fromUtf8(c.stored)), QString::fromUtf8(c.reported));
    }
}

TEST_F(TaskForms, StoredValuesComeBackExactlyKeyOrderIncluded)
{
    TaskModel kind;
    kind.extra = QStringLiteral(R"([
        {"name":"text","index":0,"ui_type":"input","def":"","show":true,"post":true},
        {"name":"max","index":1,"ui_type":"input","def":10,"show":true,"post":true},
        {"name":"on","ui_type":"radio","def":false,"show":true,"post":true},
        {"name":"br","ui_type":"browser","def":[],"select_single":false,"show":true},
        {"name":"file","ui_type":"file","def":"","show":true},
        {"name":"hidden","index":5,"ui_type":"input","def":"","show":false}])");
    const QList<TaskForm> items = TaskModelExt::getForm(kind);
    ASSERT_EQ(items.size(), 6);
    const QString first = firstReport(items, std::nullopt);
    EXPECT_EQ(first, QStringLiteral(R"({"text":"","max":10,"on":false,"br":[],"file":""})"));
    const QString stored = QStringLiteral(R"({"unknown":[1],"file":"d1,d2","on":true,"max":3,"br":[301,302],"text":"hi","hidden":"x"})");
    EXPECT_EQ(firstReport(items, stored).toStdString(), stored.toStdString());
    EXPECT_EQ(firstReport(items, firstReport(items, stored)).toStdString(), stored.toStdString());

    pickers.answer = false; // a look-up that finds nothing keeps what was stored
    EXPECT_EQ(firstReport(items, stored), stored);
}

TEST_F(TaskForms, EditsReportOnlyWhenPosted)
{
    const QList<TaskForm> items{
        item(R"({"name":"quiet","index":0,"ui_type":"input","def":"","show":true,"post":false})"),
        item(R"({"name":"loud","index":1,"ui_type":"input","def":0,"show":true,"post":true})"),
        item(R"({"name":"fixed","ui_type":"radio","def":true,"show":true,"post":false})"),
    };
    TaskCommonConfig form(items, 1001, std::nullopt);
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("quiet")), QStringLiteral("typed"));
    EXPECT_TRUE(reports.isEmpty());
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("loud")), QStringLiteral("5"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"quiet":"typed","loud":5,"fixed":true})"));
    EXPECT_FALSE(form.findChild<QCheckBox *>(QStringLiteral("fixed"))->isEnabled());
}

// Captions short and long: every one-line input and every selection's value starts at one place.
TEST_F(TaskForms, InputsOfAllItemsStartInOneColumn)
{
    pickers.answer = false;
    const QList<TaskForm> items{
        item(R"({"name":"a","label":"N","index":0,"ui_type":"input","def":"","show":true})"),
        item(R"({"name":"b","label":"Messages per run","index":1,"ui_type":"input","def":0,"show":true})"),
        item(R"({"name":"c","label":"Country","index":0,"ui_type":"country","def":86,"show":true,"select_single":true})"),
    };
    TaskCommonConfig form(items, 1001, std::nullopt);
    form.resize(400, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto left = [&form](QWidget *w) { return w->mapTo(&form, QPoint(0, 0)).x(); };
    const QWidget *chosen = form.findChild<QLabel *>(QStringLiteral("chosen"));
    ASSERT_NE(chosen, nullptr);
    const int column = left(form.findChild<QLineEdit *>(QStringLiteral("a")));
    EXPECT_EQ(left(form.findChild<QLineEdit *>(QStringLiteral("b"))), column);
    EXPECT_EQ(left(const_cast<QWidget *>(chosen)), column);
}

// One form for all items: a labelled divider heads the items after it, and the editors on both
// sides of it, the switch and a selection's value all start in one column.
TEST_F(TaskForms, OneColumnAcrossDividersAndSwitches)
{
    pickers.answer = false;
    const QList<TaskForm> items{
        item(R"({"name":"a","label":"N","index":0,"ui_type":"input","def":"","show":true})"),
        item(R"({"name":"line","label":"Pacing","ui_type":"devider","def":"","show":true})"),
        item(R"({"name":"b","label":"Messages per device per run","index":1,"ui_type":"input","def":0,"show":true})"),
        item(R"({"name":"on","label":"Skip","tip":"Skips accounts already done","ui_type":"radio","def":true,"show":true,"post":true})"),
        item(R"({"name":"bar","ui_type":"devider","def":"v","show":true})"),
        item(R"({"name":"gap","ui_type":"blank","show":true})"),
        item(R"({"name":"c","label":"Country","index":0,"ui_type":"country","def":86,"show":true})"),
    };
    TaskCommonConfig form(items, 1001, std::nullopt);
    form.resize(420, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto left = [&form](const QWidget *w) { return w->mapTo(&form, QPoint(0, 0)).x(); };
    auto top = [&form](const QWidget *w) { return w->mapTo(&form, QPoint(0, 0)).y(); };
    const int column = left(form.findChild<QLineEdit *>(QStringLiteral("a")));
    EXPECT_EQ(left(form.findChild<QLineEdit *>(QStringLiteral("b"))), column);
    EXPECT_EQ(left(form.findChild<QCheckBox *>(QStringLiteral("on"))), column);
    EXPECT_EQ(left(form.findChild<QLabel *>(QStringLiteral("chosen"))), column);

    const QList<QWidget *> headings = form.findChildren<QWidget *>(QStringLiteral("FormSection"));
    ASSERT_EQ(headings.size(), 1);
    EXPECT_EQ(headings[0]->findChild<QLabel *>()->text(), QStringLiteral("Pacing"));
    EXPECT_GT(top(headings[0]), top(form.findChild<QLineEdit *>(QStringLiteral("a"))));
    EXPECT_LT(top(headings[0]), top(form.findChild<QLineEdit *>(QStringLiteral("b"))));
    EXPECT_NE(form.findChild<QWidget *>(QStringLiteral("VerticalRule")), nullptr);
    const auto *caption = form.findChild<QLabel *>(QStringLiteral("b_caption"));
    EXPECT_TRUE(caption->wordWrap()) << "a long caption wraps rather than pushing the column right";
    EXPECT_LE(column, 8 + 160 + 16);

    // The switch's tip stands under it; toggling it reports.
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    QCheckBox *skip = form.findChild<QCheckBox *>(QStringLiteral("on"));
    EXPECT_TRUE(skip->isChecked());
    skip->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"a":"","b":0,"on":false})"));
}

// The paste button of an input puts the clipboard's text into the value and reports it.
TEST_F(TaskForms, PasteReplacesTheTextAndReports)
{
    const QList<TaskForm> items{
        item(R"({"name":"n","label":"Count","index":0,"ui_type":"input","def":5,"show":true,"post":true})"),
        item(R"({"name":"t","label":"Text","index":1,"ui_type":"input","def":"","input_line":3,"show":true,"post":true})"),
    };
    TaskCommonConfig form(items, 1001, std::nullopt);
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    const QList<QToolButton *> pastes = form.findChildren<QToolButton *>(QStringLiteral("paste"));
    ASSERT_EQ(pastes.size(), 2);
    QApplication::clipboard()->setText(QStringLiteral("42"));
    pastes[0]->click();
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"n":42,"t":""})"));
    QApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
    pastes[1]->click();
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"n":42,"t":"one\ntwo"})"));
    EXPECT_EQ(form.findChild<QPlainTextEdit *>(QStringLiteral("t"))->toPlainText(), QStringLiteral("one\ntwo"));
}

TEST_F(TaskForms, PickersWriteTheirChoiceAndShareSlots)
{
    const QList<TaskForm> items{
        item(R"({"name":"one","index":2,"ui_type":"browser","def":0,"show":true,"browser_type":5})"),
        item(R"({"name":"two","index":2,"ui_type":"browser","def":0,"show":true})"),
        item(R"({"name":"files","ui_type":"file","def":"","show":true})"),
    };
    TaskCommonConfig form(items, 1001, QStringLiteral(R"({"files":"d1,d2"})"));
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    ASSERT_TRUE(MvTest::waitUntil([&] { return form.lookupsDone() && reports.size() == 1; }, 10s));
    EXPECT_EQ(reports.takeFirst(), QStringLiteral(R"({"files":"d1,d2","one":0,"two":0})"));

    auto press = [&](const QString &name) {
        for (QPushButton *b : form.findChildren<QPushButton *>())
            if (b->property("item").toString() == name) {
                b->click();
                return;
            }
        FAIL() << "no picker button for " << name.toStdString();
    };
    pickers.next = QList<TaskFormPickers::Choice>{{301, QStringLiteral("Facebook one")}};
    press(QStringLiteral("one"));
    ASSERT_TRUE(MvTest::waitUntil([&] { return !reports.isEmpty(); }, 10s));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"files":"d1,d2","one":301,"two":301})"));
    EXPECT_EQ(pickers.requests.last().browserType, 5);
    EXPECT_EQ(pickers.requests.last().uid, 1001);

    pickers.next = QList<TaskFormPickers::Choice>{};
    press(QStringLiteral("two"));
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 2; }, 10s));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"files":"d1,d2","one":0,"two":0})")) << "cleared: def";

    pickers.next = QList<TaskFormPickers::Choice>{{QStringLiteral("d3"), {}}, {QStringLiteral("d1"), {}}};
    press(QStringLiteral("files"));
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 3; }, 10s));
    EXPECT_FALSE(pickers.requests.last().single) << "several digests open the multiple picker";
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"files":"d3,d1","one":0,"two":0})"));

    pickers.next = std::nullopt; // dismissed: nothing changes
    press(QStringLiteral("one"));
    MvTest::spin(50ms);
    EXPECT_EQ(reports.size(), 3);
}

} // namespace
