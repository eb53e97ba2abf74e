// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/theme.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/toggle_switch.h"
#include "language_switch.h"
#include "model/fb_sku_model.h"
#include "model/task_ext.h"
#include "model/wa_message_ext.h"
#include "page/task/task_common_config.h"
#include "page/task/task_config.h"
#include "picker_answers.h"
#include "selector_fixture.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <wait.h>

using namespace std::chrono_literals;

namespace {

TaskForm item(const QByteArray &json)
{
    return Record::fromJson<TaskForm>(QJsonDocument::fromJson(json).object());
}

// Signed in against the stand-in, where the look-ups of what the items name find nothing unless a
// test stores it; the selectors answer what the test says.
class TaskForms : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    // The first report of a form opened with the items and the stored configuration.
    QString firstReport(const QList<TaskForm> &items, const std::optional<QString> &stored)
    {
        TaskCommonConfig form(items, 1001, stored);
        QStringList reports;
        QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
        EXPECT_TRUE(MvTest::waitUntil([&] { return !reports.isEmpty(); }));
        return reports.value(0);
    }

    // A browser device in the box.
    static void storeDevice(qint64 id, qint64 owner, qint64 target, const QString &name)
    {
        BrowserModel device;
        device.id = id;
        device.uid = owner;
        device.target = target;
        device.name = name;
        Boxes::browsers().put(id, device);
    }

    MvTest::PickerAnswers<Pickable<BrowserModel>> devices;
    MvTest::PickerAnswers<FileModel> files;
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
        {R"({"name":"s","ui_type":"sms_country","def":[],"select_single":false,"show":true})", R"({"s":[5,1]})", R"({"s":[5,1]})"},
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

    // The look-ups find the devices: the report is the same.
    storeDevice(301, 1001, 2, QStringLiteral("one"));
    storeDevice(302, 1001, 2, QStringLiteral("two"));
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
    // A switch item is an on/off switch, not a check box; one whose changes are not posted stays put.
    const auto *fixed = form.findChild<QCheckBox *>(QStringLiteral("fixed"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_NE(dynamic_cast<const ToggleSwitch *>(fixed), nullptr);
    EXPECT_FALSE(fixed->isEnabled());
}

// Captions short and long: every one-line input and every selection's value starts at one place.
TEST_F(TaskForms, InputsOfAllItemsStartInOneColumn)
{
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
    const QWidget *chosen = form.findChild<QWidget *>(QStringLiteral("selection_c"));
    ASSERT_NE(chosen, nullptr);
    const int column = left(form.findChild<QLineEdit *>(QStringLiteral("a")));
    EXPECT_EQ(left(form.findChild<QLineEdit *>(QStringLiteral("b"))), column);
    EXPECT_EQ(left(const_cast<QWidget *>(chosen)), column);
}

// Under the application's style sheet, which sizes every text, the captions stand in the task
// form's larger size; one that wraps in it is as tall as all its lines.
TEST_F(TaskForms, CaptionsTakeTheSheetsSizeWithAllTheirLines)
{
    qApp->setStyleSheet(Theme::styleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    const QList<TaskForm> items{
        item(R"({"name":"a","label":"N","index":0,"ui_type":"input","def":"","show":true})"),
        item(R"({"name":"b","label":"Messages per run","index":1,"ui_type":"input","def":0,"show":true})"),
    };
    TaskCommonConfig form(items, 1001, std::nullopt);
    form.resize(400, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto *shortOne = form.findChild<QLabel *>(QStringLiteral("a_caption"));
    const auto *longOne = form.findChild<QLabel *>(QStringLiteral("b_caption"));
    ASSERT_TRUE(shortOne && longOne);
    EXPECT_DOUBLE_EQ(longOne->font().pointSizeF(), Theme::Pt::FormCaption);
    EXPECT_TRUE(longOne->font().bold());
    EXPECT_FALSE(shortOne->wordWrap());
    ASSERT_TRUE(longOne->wordWrap());
    EXPECT_GE(longOne->height(), longOne->heightForWidth(longOne->width()));
}

// One form for all items: a labelled divider heads the items after it, and the editors on both
// sides of it, the switch and a selection's value all start in one column.
TEST_F(TaskForms, OneColumnAcrossDividersAndSwitches)
{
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
    EXPECT_EQ(left(form.findChild<QWidget *>(QStringLiteral("selection_c"))), column);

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

// Under the application's style sheet, inputs and switches stand on white rows: a one-line
// input's row is 45 high with its paste button at the right end, a taller one's 30 a line with
// the paste button under its caption, a switch's at least 50 with its tip as a subtitle. The
// editors stand on the light grey-blue ground in the larger text; selections keep their own look
// and their captions the column of the others.
TEST_F(TaskForms, InputsAndSwitchesStandOnWhiteRows)
{
    qApp->setStyleSheet(Theme::styleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    const QList<TaskForm> items{
        item(R"({"name":"n","label":"N","tip":"hint","index":0,"ui_type":"input","def":"","show":true,"post":true})"),
        item(R"({"name":"t","label":"Text","index":1,"ui_type":"input","def":"","input_line":3,"show":true,"post":true})"),
        item(R"({"name":"on","label":"Skip","tip":"Sub","ui_type":"radio","def":true,"show":true,"post":true})"),
        item(R"({"name":"c","label":"Country","index":0,"ui_type":"country","def":86,"show":true})"),
    };
    TaskCommonConfig form(items, 1001, std::nullopt);
    form.resize(420, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage picture = form.grab().toImage();
    const auto colourAt = [&](const QWidget *w, QPoint at) {
        const QPoint p = w->mapTo(&form, at) * picture.devicePixelRatio();
        return picture.pixelColor(p);
    };
    const auto rect = [&form](const QWidget *w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); };
    const auto child = [&form](const char *name) { return form.findChild<QWidget *>(QString::fromLatin1(name)); };

    struct Row
    {
        const char *tile;
        const char *caption;
        int least;
        int most;
    };
    for (const Row &row : {Row{"n_tile", "n_caption", 45, 45}, Row{"t_tile", "t_caption", 90, 90},
                           Row{"on_tile", "on_caption", 50, 1000}}) {
        SCOPED_TRACE(row.tile);
        const QWidget *tile = child(row.tile);
        ASSERT_NE(tile, nullptr);
        EXPECT_GE(tile->height(), row.least);
        EXPECT_LE(tile->height(), row.most);
        EXPECT_EQ(colourAt(tile, QPoint(4, tile->height() / 2)), QColor(Qt::white));
        const QRect caption = rect(child(row.caption));
        EXPECT_TRUE(rect(tile).contains(caption));
        // Between the caption and the editor too.
        const QPoint gap(caption.right() + 4, caption.center().y());
        EXPECT_EQ(picture.pixelColor(gap * picture.devicePixelRatio()), QColor(Qt::white));
        const auto *label = qobject_cast<const QLabel *>(child(row.caption));
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), Theme::Pt::FormCaption);
    }
    EXPECT_EQ(child("selection_c_tile"), nullptr);
    EXPECT_EQ(rect(child("selection_c_caption")).left(), rect(child("n_caption")).left());

    auto *line = qobject_cast<QLineEdit *>(child("n"));
    auto *lines = qobject_cast<QPlainTextEdit *>(child("t"));
    ASSERT_TRUE(line && lines);
    EXPECT_EQ(line->placeholderText(), QStringLiteral("hint"));
    EXPECT_EQ(colourAt(line, QPoint(line->width() - 6, line->height() / 2)), QColor(Theme::Row));
    QWidget *inside = lines->viewport();
    EXPECT_EQ(colourAt(inside, QPoint(inside->width() - 6, inside->height() - 6)), QColor(Theme::Row));
    for (const QWidget *editor : std::initializer_list<const QWidget *>{line, lines})
        EXPECT_DOUBLE_EQ(editor->font().pointSizeF(), 15);
    const auto *subtitle = child("on_cell")->findChild<QLabel *>(QStringLiteral("Muted"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->text(), QStringLiteral("Sub"));
    EXPECT_DOUBLE_EQ(subtitle->font().pointSizeF(), 13);

    const auto *besides = child("n_cell")->findChild<QToolButton *>(QStringLiteral("paste"));
    ASSERT_NE(besides, nullptr);
    EXPECT_GT(rect(besides).left(), rect(line).right());
    EXPECT_LE(rect(child("n_tile")).right() - rect(besides).right(), 16) << "at the row's right end";
    const QToolButton *under = nullptr;
    for (const QToolButton *paste : form.findChildren<QToolButton *>(QStringLiteral("paste")))
        if (paste != besides)
            under = paste;
    ASSERT_NE(under, nullptr);
    EXPECT_GE(rect(under).top(), rect(child("t_caption")).bottom());
    EXPECT_LT(rect(under).right(), rect(lines).left());
    EXPECT_TRUE(rect(child("t_tile")).contains(rect(under)));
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

    // Its tip is the catalogue's, in the language of the moment.
    EXPECT_EQ(pastes[0]->toolTip(), QStringLiteral("Paste"));
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    S::load(S::localeForLang(QStringLiteral("zh")));
    QCoreApplication::processEvents();
    for (QToolButton *paste : pastes)
        EXPECT_EQ(paste->toolTip(), S::paste());
    EXPECT_NE(S::paste(), QStringLiteral("Paste"));
}

// An input of two or more lines is 30 high a line with line numbers and fold markers in a gutter;
// a one-line input has none.
TEST_F(TaskForms, TallInputsNumberTheirLines)
{
    const QList<TaskForm> items{
        item(R"({"name":"one","label":"One","index":0,"ui_type":"input","def":"","show":true,"post":true})"),
        item(R"({"name":"t","label":"Text","index":1,"ui_type":"input","def":"","input_line":3,"tip":"a line each","show":true,"post":true})"),
    };
    TaskCommonConfig form(items, 1001, QStringLiteral(R"({"t":"a\nb"})"));
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    auto *tall = dynamic_cast<LineNumberEdit *>(form.findChild<QPlainTextEdit *>(QStringLiteral("t")));
    ASSERT_NE(tall, nullptr);
    EXPECT_TRUE(tall->foldMarkers());
    EXPECT_GT(tall->marginWidth(), 0);
    EXPECT_EQ(tall->height(), 90);
    EXPECT_EQ(tall->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(tall->placeholderText(), QStringLiteral("a line each"));
    EXPECT_EQ(form.findChildren<QPlainTextEdit *>().size(), 1) << "the one-line input is a line";
    tall->setPlainText(QStringLiteral("c"));
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"t":"c","one":""})"));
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
    ASSERT_TRUE(MvTest::waitUntil([&] { return form.lookupsDone() && reports.size() == 1; }));
    EXPECT_EQ(reports.takeFirst(), QStringLiteral(R"({"files":"d1,d2","one":0,"two":0})"));

    auto press = [&](const QString &name) {
        for (QAbstractButton *b : form.findChildren<QAbstractButton *>())
            if (b->property("item").toString() == name) {
                b->click();
                return;
            }
        FAIL() << "no picker button for " << name.toStdString();
    };
    // The device selector lists the company's devices of the item's platform only.
    storeDevice(301, 1001, 5, QStringLiteral("Facebook one"));
    storeDevice(303, 1001, 2, QStringLiteral("other platform"));
    storeDevice(304, 2002, 5, QStringLiteral("other company"));
    Pickable<BrowserModel> one;
    one.record = *Boxes::browsers().find(301);
    devices.next = QList<Pickable<BrowserModel>>{one};
    press(QStringLiteral("one"));
    ASSERT_TRUE(MvTest::waitUntil([&] { return !reports.isEmpty(); }));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"files":"d1,d2","one":301,"two":301})"));
    ASSERT_EQ(devices.specs.size(), 1);
    EXPECT_EQ(MvTest::fixedFilter(devices.specs.last()), 5);
    EXPECT_TRUE(devices.specs.last().single);
    QList<qint64> listed;
    PickerQuery query;
    query.pageSize = 100;
    for (const PickerFilter &filter : std::as_const(devices.specs.last().filters))
        query.filters << filter.initial;
    for (const auto &row : run(devices.specs.last().query(query)).rows)
        listed << row.record.id;
    EXPECT_EQ(listed, QList<qint64>{301}) << "the form's company, the item's platform";

    // Submit with nothing ticked: by the field rules the item keeps its device.
    devices.next = QList<Pickable<BrowserModel>>{};
    press(QStringLiteral("two"));
    MvTest::spin(50ms);
    ASSERT_EQ(reports.size(), 1);

    FileModel d3, d1;
    d3.md5 = QStringLiteral("d3");
    d3.name = QStringLiteral("three.png");
    d1.md5 = QStringLiteral("d1");
    d1.name = QStringLiteral("one.png");
    files.next = QList<FileModel>{d3, d1};
    press(QStringLiteral("files"));
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 2; }));
    ASSERT_EQ(files.specs.size(), 1);
    EXPECT_FALSE(files.specs.last().single) << "several digests open the multiple picker";
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"files":"d3,d1","one":301,"two":301})"));

    devices.next = std::nullopt; // dismissed: nothing changes
    press(QStringLiteral("one"));
    MvTest::spin(50ms);
    EXPECT_EQ(reports.size(), 2);

    // One file left: the choice is reported as made; from then on the item is a one-file item
    // with nothing chosen, and the next report carries its default.
    form.resize(500, 700);
    form.show();
    auto *held = dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_files")));
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(MvTest::waitUntil([&] { return !held->deleteRect(1).isEmpty(); }));
    QTest::mouseClick(held->chipView()->viewport(), Qt::LeftButton, {}, held->deleteRect(1).center());
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 3; }));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"files":"d3","one":301,"two":301})"));
    ASSERT_TRUE(MvTest::waitUntil([&] {
        held = dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_files")));
        return held && held->single();
    })) << "drawn as the one-file field";
    EXPECT_TRUE(held->chips().isEmpty());
    EXPECT_EQ(held->hintLabel()->text(), S::selectAnFile());
    Pickable<BrowserModel> other;
    other.record = *Boxes::browsers().find(303);
    devices.next = QList<Pickable<BrowserModel>>{other};
    press(QStringLiteral("two"));
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 4; }));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"files":"","one":303,"two":303})"));
    files.next = QList<FileModel>{d1};
    press(QStringLiteral("files"));
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 5; }));
    EXPECT_TRUE(files.specs.last().single) << "a one-file item opens the one-file picker";
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"files":"d1","one":303,"two":303})"));
}

// A phone item's chip shows the phone's name over its uuid.
TEST_F(TaskForms, APhoneChipShowsItsUuidUnderItsName)
{
    MvTest::PickerAnswers<Pickable<AndroidModel>> phones;
    const QList<TaskForm> items{item(R"({"name":"phone","ui_type":"android","def":0,"show":true})")};
    TaskCommonConfig form(items, 1001, QStringLiteral("{}"));
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    ASSERT_TRUE(MvTest::waitUntil([&] { return form.lookupsDone() && reports.size() == 1; }));
    Pickable<AndroidModel> pixel;
    pixel.record.id = 41;
    pixel.record.uid = 1001;
    pixel.record.name = QStringLiteral("Pixel 7");
    pixel.record.uuid = QStringLiteral("u-41");
    phones.next = QList<Pickable<AndroidModel>>{pixel};
    for (QAbstractButton *b : form.findChildren<QAbstractButton *>())
        if (b->property("item").toString() == QLatin1String("phone"))
            b->click();
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"phone":41})"));
    auto *field = dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_phone")));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(MvTest::waitUntil([&] { return field->chips() == QStringList{QStringLiteral("Pixel 7")}; }));
    EXPECT_EQ(field->chipLines(), QStringList{QStringLiteral("u-41")});
}

// A product's chip shows its title over its SKU, a template's its title over its message's kind,
// as looked up and as chosen; the kind follows a language switch while the form is open.
TEST_F(TaskForms, ProductAndTemplateChipsShowTheirSecondLine)
{
    MvTest::PickerAnswers<Pickable<FbSkuModel>> products;
    MvTest::PickerAnswers<Pickable<WsMessageTemplateModel>> templates;
    FbSkuModel lamp;
    lamp.id = 7;
    lamp.sku = QStringLiteral("SKU-7");
    lamp.title = QStringLiteral("Lamp");
    Settings::fbProducts.set(QVariantList{QVariant::fromValue(lamp)});
    const auto stored = [](qint64 id, const QString &title, const QString &content) {
        return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("uid"), 1001}, {QStringLiteral("title"), title},
                           {QStringLiteral("content"), content}};
    };
    server->state().tables[QStringLiteral("message_templates")] = {
        stored(21, QStringLiteral("Hello"), WsMessageExt::toJsonText(WsMessageExt::make(1))),
        stored(22, QStringLiteral("Mixed"), QStringLiteral("not a message"))};
    const QList<TaskForm> items{
        item(R"({"name":"sku","ui_type":"fbsku","def":0,"show":true})"),
        item(R"({"name":"ads","ui_type":"ws_ad","def":[],"show":true,"select_single":false})"),
    };
    TaskCommonConfig form(items, 1001, QStringLiteral(R"({"sku":7,"ads":[21,22]})"));
    form.show();
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    ASSERT_TRUE(MvTest::waitUntil([&] { return form.lookupsDone() && reports.size() == 1; }));
    const auto sku = [&] { return dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_sku"))); };
    ASSERT_NE(sku(), nullptr);
    EXPECT_TRUE(MvTest::waitUntil([&] { return sku()->chips() == QStringList{QStringLiteral("Lamp")}; }));
    EXPECT_EQ(sku()->chipLines(), QStringList{QStringLiteral("SKU-7")});
    const auto ads = [&] { return dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_ads"))); };
    ASSERT_NE(ads(), nullptr);
    EXPECT_TRUE(MvTest::waitUntil([&] { return ads()->chips() == QStringList{QStringLiteral("Hello"), QStringLiteral("Mixed")}; }));
    EXPECT_EQ(ads()->chipLines(), (QStringList{S::d16(), QStringLiteral("CONBINE")}));

    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    S::load(S::localeForLang(QStringLiteral("zh")));
    QCoreApplication::processEvents();
    ASSERT_NE(S::d16(), QStringLiteral("IMG")) << "the catalogue has a text of its own";
    EXPECT_TRUE(MvTest::waitUntil([&] { return ads()->chipLines() == QStringList{S::d16(), QStringLiteral("CONBINE")}; }))
        << ads()->chipLines().join(u'|').toStdString();
    S::load(S::localeForLang(QStringLiteral("en")));
    QCoreApplication::processEvents();

    Pickable<WsMessageTemplateModel> contacts;
    contacts.record = Record::fromJson<WsMessageTemplateModel>(
        stored(23, QStringLiteral("Cards"), WsMessageExt::toJsonText(WsMessageExt::make(2))));
    templates.next = QList<Pickable<WsMessageTemplateModel>>{contacts};
    Pickable<FbSkuModel> desk;
    desk.record.id = 3;
    desk.record.sku = QStringLiteral("SKU-3");
    desk.record.title = QStringLiteral("Desk");
    products.next = QList<Pickable<FbSkuModel>>{desk};
    // Each item's button is looked up afresh: a choice draws its item again, and the buttons of the
    // drawing before are gone.
    for (const char *name : {"sku", "ads"}) {
        const QList<QAbstractButton *> buttons = form.findChildren<QAbstractButton *>();
        const auto button = std::find_if(buttons.cbegin(), buttons.cend(), [&](const QAbstractButton *b) {
            return b->property("item").toString() == QLatin1String(name);
        });
        ASSERT_NE(button, buttons.cend()) << name;
        (*button)->click();
    }
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 3; }));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"sku":3,"ads":[21,22,23]})"));
    EXPECT_TRUE(MvTest::waitUntil([&] { return sku()->chips() == QStringList{QStringLiteral("Desk")}; }));
    EXPECT_EQ(sku()->chipLines(), QStringList{QStringLiteral("SKU-3")});
    EXPECT_TRUE(MvTest::waitUntil([&] { return ads()->chips().size() == 3; }));
    EXPECT_EQ(ads()->chipLines(), (QStringList{S::d16(), QStringLiteral("CONBINE"), S::d17()}));
}

// A country's chip shows its flag and its Chinese name over its English name, as looked up and as
// chosen; a code without a flag shows a plain mark in its place.
TEST_F(TaskForms, ACountryChipShowsItsFlagAndBothNames)
{
    MvTest::PickerAnswers<CountryModel> countries;
    const auto country = [](qint64 id, const QString &cn, const QString &en, const QString &code) {
        return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name_cn"), cn},
                           {QStringLiteral("name_en"), en}, {QStringLiteral("code_en"), code}};
    };
    server->state().countries << country(4242, QStringLiteral("法国"), QStringLiteral("France"), QStringLiteral("FR"));
    const QList<TaskForm> items{
        item(R"({"name":"home","ui_type":"country","def":0,"show":true})"),
        item(R"({"name":"many","ui_type":"proxy","def":[],"show":true,"select_single":false})"),
    };
    TaskCommonConfig form(items, 1001, QStringLiteral(R"({"home":4242,"many":[]})"));
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    ASSERT_TRUE(MvTest::waitUntil([&] { return form.lookupsDone() && reports.size() == 1; }));
    auto *home = dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_home")));
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(MvTest::waitUntil([&] { return home->chips() == QStringList{QStringLiteral("法国")}; }));
    EXPECT_EQ(home->chipLines(), QStringList{QStringLiteral("France")});
    EXPECT_EQ(home->marks(), QStringList{QStringLiteral("FR")});

    countries.next = QList<CountryModel>{
        Record::fromJson<CountryModel>(country(7, QStringLiteral("德国"), QStringLiteral("Germany"), QStringLiteral("DE"))),
        Record::fromJson<CountryModel>(country(8, QStringLiteral("某地"), QStringLiteral("Somewhere"), QStringLiteral("QZ")))};
    for (QAbstractButton *b : form.findChildren<QAbstractButton *>())
        if (b->property("item").toString() == QLatin1String("many"))
            b->click();
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"home":4242,"many":[7,8]})"));
    auto *many = dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_many")));
    ASSERT_NE(many, nullptr);
    EXPECT_TRUE(MvTest::waitUntil(
        [&] { return many->chips() == QStringList{QStringLiteral("德国"), QStringLiteral("某地")}; }));
    EXPECT_EQ(many->chipLines(), (QStringList{QStringLiteral("Germany"), QStringLiteral("Somewhere")}));
    EXPECT_EQ(many->marks(), (QStringList{QStringLiteral("DE"), QStringLiteral("QZ")})) << "a plain mark for QZ";
}

// The hint in the head of a many-record field shows whole in the editor's column, wrapped or not,
// in every language.
TEST_F(TaskForms, AManyRecordHintShowsWhole)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    const QString longTip = QStringLiteral("The contact groups whose members receive the message");
    for (const auto &[lang, width] : {std::pair{"en", 400}, std::pair{"zh", 400}, std::pair{"vi", 300}}) {
        SCOPED_TRACE(std::string(lang) + " " + std::to_string(width));
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        QWidget column;
        column.setFixedWidth(width); // the editors' column, and a narrower one
        auto *layout = new QVBoxLayout(&column);
        auto *form = new TaskCommonConfig(
            {item(R"({"name":"groups","ui_type":"contact_group","def":[],"show":true,"select_single":false})"),
             item(QByteArray(R"({"name":"told","index":1,"ui_type":"contact_group","def":[],"show":true,)")
                  + R"("select_single":false,"tip":")" + longTip.toUtf8() + R"("})")},
            1001, QStringLiteral("{}"), &column);
        layout->addWidget(form);
        column.show();
        // A tip of two lines where the field has room for them; three lines would not hold in 50.
        const QStringList names = width == 400 ? QStringList{QStringLiteral("groups"), QStringLiteral("told")}
                                               : QStringList{QStringLiteral("groups")};
        for (const QString &name : names) {
            SCOPED_TRACE(name.toStdString());
            auto *field = dynamic_cast<PickerField *>(form->findChild<QWidget *>(QStringLiteral("selection_") + name));
            ASSERT_NE(field, nullptr);
            QLabel *hint = field->hintLabel();
            ASSERT_EQ(hint->text(), name == QLatin1String("groups") ? S::a100() : longTip);
            ASSERT_TRUE(MvTest::waitUntil([&] { return hint->isVisible() && hint->width() > 0; }));
            MvTest::spin(std::chrono::milliseconds(20));
            if (name == QLatin1String("told"))
                ASSERT_GT(hint->heightForWidth(hint->width()), hint->fontMetrics().height() * 3 / 2) << "it wraps";
            EXPECT_GE(hint->height(), hint->heightForWidth(hint->width()))
                << hint->width() << "x" << hint->height() << " in a field " << field->height() << " high";
            EXPECT_TRUE(field->rect().contains(QRect(hint->mapTo(field, QPoint(0, 0)), hint->size())));
            EXPECT_LE(field->height(), 50) << "an empty many-record field";
        }
    }
}

// A selection item is its kind's picker field: the chosen records as chips, each with a delete that
// takes the record out (a one-record item then writes its default), and the add button.
TEST_F(TaskForms, SelectionItemsShowChipsThatDelete)
{
    storeDevice(301, 1001, 5, QStringLiteral("Facebook one"));
    const QList<TaskForm> items{
        item(R"({"name":"one","index":2,"ui_type":"browser","def":0,"show":true,"tip":"pick a device"})"),
    };
    TaskCommonConfig form(items, 1001, QStringLiteral(R"({"one":301})"));
    QStringList reports;
    QObject::connect(&form, &TaskCommonConfig::changed, [&](const QString &c) { reports << c; });
    ASSERT_TRUE(MvTest::waitUntil([&] { return form.lookupsDone() && reports.size() == 1; }));
    auto *field = dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_one")));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->single());
    ASSERT_EQ(field->chips().size(), 1);
    EXPECT_TRUE(field->chips().first().contains(QStringLiteral("Facebook one")));
    EXPECT_FALSE(field->hintBelow()->isHidden()) << "the item's tip stands under the chosen device";
    ASSERT_EQ(field->deleteButtons().size(), 1);
    field->deleteButtons().first()->click();
    ASSERT_TRUE(MvTest::waitUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports.last(), QStringLiteral(R"({"one":0})"));
    EXPECT_TRUE(MvTest::waitUntil([&] { return field->chips().isEmpty(); }));

    // An item without a tip: the field shows its kind's own text while empty, and no line under
    // a chosen device.
    TaskCommonConfig untold({item(R"({"name":"one","index":2,"ui_type":"browser","def":0,"show":true})")}, 1001,
                            QStringLiteral(R"({"one":301})"));
    ASSERT_TRUE(MvTest::waitUntil([&] { return untold.lookupsDone(); }));
    auto *plain = dynamic_cast<PickerField *>(untold.findChild<QWidget *>(QStringLiteral("selection_one")));
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(MvTest::waitUntil([&] { return plain->chips().size() == 1; }));
    EXPECT_TRUE(plain->hintBelow()->isHidden());
}

// A selection item without a label or a tip shows its kind's own texts, those of the one-record or
// the many-record field; a text the item gives, even an empty one, stands as given.
TEST_F(TaskForms, SelectionItemsWithoutTextsShowTheirKindsOwn)
{
    using Text = QString (*)();
    const struct
    {
        const char *kind;
        bool single;
        Text label; // null: nothing shown
        Text hint;
        bool hintTip = false; // the hint is also the field's tool tip
    } cases[] = {
        {"country", true, &S::country, &S::selectCountry},
        {"country", false, &S::country, &S::selectCountry},
        {"proxy", true, &S::country, &S::selectCountry},
        {"sms_country", true, &S::country, &S::country},
        {"sms_country", false, &S::country, &S::selectCountry},
        {"fbsku", true, &S::product, &S::productSel},
        {"fbsku", false, &S::product, &S::productSel},
        {"contact_group", true, &S::contactCategory, &S::a99},
        {"contact_group", false, &S::a98, &S::a100},
        {"ws_ad", true, &S::message, &S::selMessage},
        {"ws_ad", false, &S::message, &S::selMessage},
        {"file", true, &S::file, &S::selectAnFile},
        {"img", false, &S::file, &S::selectFile, true},
        {"file", false, &S::file, &S::selectFile, true},
        {"video", true, &S::file, &S::selectAnFile},
        {"android", true, nullptr, nullptr},
        {"android", false, &S::a96, &S::a95},
        {"browser", true, &S::a92, &S::a93},
        {"browser", false, &S::a96, &S::a95},
    };
    // The captions of the form's rows, beside the picker fields' own texts.
    const auto captions = [](const QWidget &form) {
        QStringList out;
        const QWidget *field = form.findChild<QWidget *>(QStringLiteral("selection_x"));
        for (const QLabel *label : form.findChildren<QLabel *>())
            if (!(field && field->isAncestorOf(label)) && !label->text().isEmpty())
                out << label->text();
        return out;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.single ? " single" : " multiple"));
        const bool files = QByteArray(c.kind) == "file" || QByteArray(c.kind) == "img" || QByteArray(c.kind) == "video";
        const QByteArray def = files ? (c.single ? R"("")" : "[]") : (c.single ? "0" : "[]");
        const QList<TaskForm> items{
            item(R"({"name":"x","index":0,"ui_type":")" + QByteArray(c.kind) + R"(","def":)" + def
                 + R"(,"show":true,"select_single":)" + (c.single ? "true" : "false") + "}"),
        };
        TaskCommonConfig form(items, 1001, std::nullopt);
        auto *field = dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_x")));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->single(), c.single);
        EXPECT_EQ(field->hintLabel()->text(), c.hint ? c.hint() : QString());
        EXPECT_EQ(field->hintLabel()->toolTip(), c.hintTip ? c.hint() : QString());
        if (c.hintTip)
            MvTest::afterEachSwitch([&] { EXPECT_EQ(field->hintLabel()->toolTip(), c.hint()); });
        if (c.label)
            EXPECT_EQ(captions(form), QStringList{c.label()});
        else
            EXPECT_EQ(captions(form), QStringList{});
    }

    // Texts the item gives stand, an empty one included.
    for (const QByteArray &texts : {QByteArray(R"("label":"Shop","tip":"any shop")"), QByteArray(R"("label":"","tip":"")")}) {
        SCOPED_TRACE(texts.constData());
        const TaskForm given = item(R"({"name":"x","index":0,"ui_type":"fbsku","def":0,"show":true,)" + texts + "}");
        TaskCommonConfig form({given}, 1001, std::nullopt);
        auto *field = dynamic_cast<PickerField *>(form.findChild<QWidget *>(QStringLiteral("selection_x")));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->hintLabel()->text(), given.tip);
        EXPECT_EQ(captions(form), given.label.isEmpty() ? QStringList{} : QStringList{given.label});
    }
}

// The field rules over a selector's answer, and which items need a company first.
TEST(TaskFormChoices, TheFormItemTakesTheAnswerByTheFieldRules)
{
    using Choice = TaskFormChoices::Choice;
    const Choice a{QJsonValue(1), QStringLiteral("a")}, b{QJsonValue(2), QStringLiteral("b")},
        c{QJsonValue(3), QStringLiteral("c")};
    struct Case
    {
        const char *name;
        bool single;
        QList<Choice> current;
        std::optional<QList<Choice>> answer;
        std::optional<QList<Choice>> taken;
    };
    const Case cases[] = {
        {"single: dismissed keeps", true, {a}, std::nullopt, std::nullopt},
        {"single: none keeps", true, {a}, QList<Choice>{}, std::nullopt},
        {"single: two keep", true, {a}, QList<Choice>{b, c}, std::nullopt},
        {"single: one replaces", true, {a}, QList<Choice>{b}, QList<Choice>{b}},
        {"many: dismissed keeps", false, {a}, std::nullopt, std::nullopt},
        {"many: none still answers the list", false, {a, b}, QList<Choice>{}, QList<Choice>{a, b}},
        {"many: new ones appended", false, {a}, QList<Choice>{c, a, b}, QList<Choice>{a, c, b}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        TaskFormChoices::Request request;
        request.single = k.single;
        request.current = k.current;
        EXPECT_EQ(TaskFormChoices::take(request, k.answer), k.taken);
    }
    EXPECT_TRUE(TaskFormChoices::needsCompany(QStringLiteral("browser"), true));
    EXPECT_TRUE(TaskFormChoices::needsCompany(QStringLiteral("file"), false));
    EXPECT_FALSE(TaskFormChoices::needsCompany(QStringLiteral("file"), true));
    EXPECT_FALSE(TaskFormChoices::needsCompany(QStringLiteral("country"), false));
    // Every file kind lists all the library's files, but the many-picture field its pictures.
    const struct
    {
        const char *uiType;
        bool single;
        const char *exts;
    } lists[] = {{"file", true, "all"}, {"file", false, "all"}, {"img", true, "all"},
                 {"img", false, "jpg,png,gif,jpeg"}, {"video", true, "all"}, {"video", false, "all"}};
    for (const auto &l : lists) {
        SCOPED_TRACE(std::string(l.uiType) + (l.single ? " single" : " many"));
        EXPECT_EQ(TaskFormChoices::extensionsOf(QLatin1String(l.uiType), l.single), QLatin1String(l.exts));
    }
}

// The task form's items over the real selectors, against the stand-in.
class TaskFormSelectors : public SelectorFixture
{
protected:
    void SetUp() override
    {
        SelectorFixture::SetUp();
        MvTest::installPickerKinds();
    }
    // Five devices of the company (ids 1 to 5) and one of another company (id 9).
    static void putDevices()
    {
        const qint64 targets[] = {2, 1, 2, 3, 2};
        for (qint64 id = 1; id <= 5; ++id) {
            BrowserModel device;
            device.id = id;
            device.uid = Company;
            device.uuid = QStringLiteral("uuid-%1").arg(id);
            device.name = QStringLiteral("Device %1").arg(id);
            device.target = targets[id - 1];
            Boxes::browsers().put(id, device);
        }
        BrowserModel other;
        other.id = 9;
        other.uid = 2002;
        other.target = 2;
        other.name = QStringLiteral("Device 9");
        Boxes::browsers().put(9, other);
    }
};

TEST_F(TaskFormSelectors, ItemsOpenTheirSelectorAndMergeTheAnswer)
{
    putDevices();
    TaskFormChoices::Request request;
    request.uiType = QStringLiteral("browser");
    request.single = false;
    request.uid = 0;
    std::optional<std::optional<QList<TaskFormChoices::Choice>>> got;
    auto go = [&]() -> QCoro::Task<> { got = co_await TaskFormChoices::choose(window.get(), request); };
    QCoro::Task<> refused = go();
    waitUntil([&] { return got.has_value(); });
    EXPECT_FALSE(got->has_value());
    EXPECT_EQ(toast(), S::a94()) << "no company, no dialog";
    EXPECT_EQ(window->findChild<PickerView *>(), nullptr);

    got.reset();
    request.uid = Company;
    request.browserType = 2;
    request.current = {{QJsonValue(qint64(5)), QStringLiteral("Device 5")}, {QJsonValue(qint64(3)), QStringLiteral("Device 3")}};
    QCoro::Task<> running = go();
    view = window->findChild<PickerView *>();
    ASSERT_NE(view, nullptr);
    settle(3);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2)) << "the held devices open ticked";
    tap(0); // device 1
    tap(1); // unticks device 3: it stays in the item
    QTest::mouseClick(view->submitButton(), Qt::LeftButton);
    waitUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got->has_value());
    QList<qint64> ids;
    for (const auto &c : **got)
        ids << c.id.toInteger();
    EXPECT_EQ(ids, (QList<qint64>{5, 3, 1}));

}

// A many-picture item lists the library's pictures and belongs to the signed-in company, not to
// the form's: it opens for a form without a company, and refuses while nobody is signed in.
TEST_F(TaskFormSelectors, ManyPicturesBelongToTheSignedInCompany)
{
    TaskFormChoices::Request request;
    request.uiType = QStringLiteral("img");
    request.single = false;
    request.uid = 0;
    std::optional<std::optional<QList<TaskFormChoices::Choice>>> got;
    auto go = [&]() -> QCoro::Task<> { got = co_await TaskFormChoices::choose(window.get(), request); };
    QCoro::Task<> opened = go();
    ASSERT_TRUE(waitUntil([&] { return (view = window->findChild<PickerView *>()) != nullptr; }));
    const auto listed = [&] {
        QStringList paths;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path.contains(QStringLiteral("/resource/list_exts3/")))
                paths << r.path;
        return paths;
    };
    ASSERT_TRUE(waitUntil([&] { return !listed().isEmpty(); }));
    EXPECT_TRUE(listed().last().endsWith(QStringLiteral("/jpg%2Cpng%2Cgif%2Cjpeg"))) << listed().last().toStdString();
    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return got.has_value(); }));

    got.reset();
    Settings::user.remove();
    request.uid = Company;
    QCoro::Task<> refused = go();
    ASSERT_TRUE(waitUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->has_value());
    EXPECT_EQ(toast(), S::a94()) << "nobody signed in, no dialog";
}

// What the stored ids name comes from each kind's own source: devices and phones as the back-end
// has them (not the local boxes), categories from their box, products from the kept list,
// countries from the back-end; ids without a record are left out, in the order asked for (the
// products in the kept list's order).
TEST_F(TaskFormSelectors, LookupsAskEachKindsSource)
{
    const auto json = [](qint64 id, const QString &name) {
        return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("uid"), Company}, {QStringLiteral("name"), name},
                           {QStringLiteral("uuid"), QStringLiteral("u-%1").arg(id)}};
    };
    server->state().tables[QStringLiteral("browsers")] = {json(4, QStringLiteral("Device 4 (back-end)")),
                                                           json(2, QStringLiteral("Device 2 (back-end)"))};
    QJsonObject phone = json(31, QStringLiteral("Phone 31"));
    for (const auto &[key, value] : std::initializer_list<std::pair<const char *, QJsonValue>>{
             {"api", QStringLiteral("32")}, {"sys_info", QStringLiteral("Android 12")},
             {"network_info", QStringLiteral("wifi")}, {"service_is_run", true}, {"proxy_is_run", false},
             {"connect_at", 1767225600}, {"create_at", 1767225600}, {"is_online", true}, {"proxy_enable", false},
             {"proxy_id", 0}, {"proxy_delay", 0}, {"task_run", false}, {"mip", QString()}, {"mnum", 1}})
        phone.insert(QLatin1String(key), value);
    server->state().tables[QStringLiteral("androids")] = {phone};
    putDevices(); // the box holds other names: they are not read
    ContactGroupModel category;
    category.id = 12;
    category.name = QStringLiteral("Leads");
    Boxes::contactCategories().put(12, category);
    // The kept Marketplace products, in an order of their own.
    QVariantList products;
    for (const auto &[id, title] : {std::pair{qint64(7), QStringLiteral("Lamp")}, std::pair{qint64(3), QStringLiteral("Desk")}}) {
        FbSkuModel product;
        product.id = id;
        product.title = title;
        products << QVariant::fromValue(product);
    }
    Settings::fbProducts.set(products);
    const qint64 country = 4242;
    const QString countryName = QStringLiteral("测试国"); // a chip's first line is the Chinese name
    server->state().countries << QJsonObject{{QStringLiteral("id"), country},
                                             {QStringLiteral("name_en"), QStringLiteral("Testland")},
                                             {QStringLiteral("name_cn"), countryName}};

    const auto ids = [](std::initializer_list<qint64> list) {
        QList<QJsonValue> out;
        for (qint64 id : list)
            out << QJsonValue(id);
        return out;
    };
    const auto names = [](const TaskFormChoices::Lookup &found) {
        QStringList out;
        for (const auto &c : found.choices)
            out << c.name;
        return out;
    };
    struct Case
    {
        const char *uiType;
        QList<QJsonValue> ids;
        QStringList names;
        const char *asked;
    };
    const Case cases[] = {
        {"browser", ids({4, 77, 2}), {QStringLiteral("Device 4 (back-end)"), QStringLiteral("Device 2 (back-end)")},
         "/robot_browser_op/query_list/4,77,2"},
        {"android", ids({31, 32}), {QStringLiteral("Phone 31")}, "/robot_android_op/query_list/31,32"},
        {"contact_group", ids({99, 12}), {QStringLiteral("Leads")}, nullptr},
        // Products keep the kept list's order, not the order of the ids.
        {"fbsku", ids({3, 99, 7}), {QStringLiteral("Lamp"), QStringLiteral("Desk")}, nullptr},
        {"proxy", ids({country}), {countryName}, "/phone/countrys"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.uiType);
        server->clearRequests();
        const TaskFormChoices::Lookup found = MvTest::waitTask(TaskFormChoices::lookup(QString::fromLatin1(c.uiType), c.ids));
        EXPECT_TRUE(found.ok) << found.msg.toStdString();
        EXPECT_EQ(names(found), c.names);
        if (QLatin1String(c.uiType) == QLatin1String("android")) {
            ASSERT_EQ(found.choices.size(), 1);
            EXPECT_EQ(found.choices.first().line, QStringLiteral("u-31")) << "a phone's chip shows its uuid under its name";
        }
        if (c.asked)
            EXPECT_TRUE(waitUntil([&] {
                for (const Standin::LoggedRequest &r : server->requests())
                    if (r.path.contains(QLatin1String(c.asked)))
                        return true;
                return false;
            }));
        else
            EXPECT_TRUE(server->requests().isEmpty()) << "read from the box";
    }
}

// A look-up that fails, or finds nothing, shows no selection and no toast; the item keeps the
// stored value and its add button still opens the selector.
TEST_F(TaskFormSelectors, AFailedLookupShowsNoSelectionAndTheFormStaysUsable)
{
    putDevices();
    const struct
    {
        const char *what;
        const char *uiType;
        bool single;
        const char *stored;
        const char *failing; // the call that fails; none: it answers no record
    } cases[] = {
        {"devices, the call fails", "browser", false, R"({"devices":[4,2]})", "GET /robot_browser_op/query_list/<ids>"},
        {"a country, the call fails", "country", true, R"({"devices":987654})", "POST /phone/countrys"},
        {"a country the back-end does not know", "country", true, R"({"devices":987654})", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        server->clearFaults();
        if (c.failing)
            server->setFault(QLatin1String(c.failing), Standin::Fault::envelope(500, QStringLiteral("resting")));
        ToastLog toasts;
        qApp->installEventFilter(&toasts);
        const auto removeLog = qScopeGuard([&] { qApp->removeEventFilter(&toasts); });
        TaskForm item;
        item.name = QStringLiteral("devices");
        item.uiType = QLatin1String(c.uiType);
        item.selectSingle = c.single;
        item.show = true;
        auto *form = new TaskCommonConfig({item}, Company, QLatin1String(c.stored), window.get());
        form->show();
        ASSERT_TRUE(waitUntil([&] { return form->lookupsDone(); }));
        auto *field = dynamic_cast<PickerField *>(form->findChild<QWidget *>(QStringLiteral("selection_devices")));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(waitUntil([&] { return field->chips().isEmpty(); })) << "no selection shows";
        MvTest::spin(100ms);
        EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(form->currentText(), QLatin1String(c.stored)) << "the stored choice is kept";

        QToolButton *add = nullptr;
        for (QToolButton *button : form->findChildren<QToolButton *>())
            if (button->property("item").toString() == QLatin1String("devices"))
                add = button;
        ASSERT_NE(add, nullptr);
        add->click();
        EXPECT_TRUE(waitUntil([&] { return (view = window->findChild<PickerView *>()) != nullptr; }));
        settle(3);
        if (view && PopupDialog::of(view))
            PopupDialog::of(view)->closeDialog();
        waitUntil([&] { return window->findChild<PickerView *>() == nullptr; });
        delete form;
    }
}

} // namespace
