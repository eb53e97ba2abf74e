// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/chat/media_views.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_table_model.h"
#include "kit/widgets/plain_tip.h"
#include "view_fixture.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTableView>
#include <QToolTip>
#include <store_fixture.h>
#include <temp_folder.h>
#include <tip_text.h>

namespace {

const QString RedName = QStringLiteral("<b style=\"color:red\">Ann</b> & <i>co</i>");
const QString Tables = QStringLiteral("<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>");

TEST(PlainTip, OutsideTextIsShownAsWritten)
{
    struct Case
    {
        const char *what;
        QString text, shown;
    };
    const Case cases[] = {
        {"tags", RedName, RedName},
        {"nested tables", Tables, Tables},
        {"an entity", QStringLiteral("Tom &amp; Ann"), QStringLiteral("Tom &amp; Ann")},
        {"a line break", QStringLiteral("<b>one</b>\ntwo"), QStringLiteral("<b>one</b>\ntwo")},
        {"plain", QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee")},
        {"empty", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MvTest::tipText(PlainTip::of(c.text)), c.shown);
    }
}

TEST(PlainTip, AHugeTextIsCutAndLongWordsCanBreak)
{
    const QString huge = QStringLiteral("<table>") + QString(75 * 1024, QLatin1Char('x'));
    const QString tip = PlainTip::of(huge);
    const QString shown = MvTest::tipText(tip);
    EXPECT_EQ(shown.size(), PlainTip::MaxLength);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("<table>xxx")));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_GT(tip.count(QChar(0x200B)), 5) << "a long word gets places to break";

    // A cut never splits a character made of two halves.
    const QString emoji = QString(PlainTip::MaxLength - 2, QLatin1Char('a')) + QStringLiteral("\U0001F600\U0001F600");
    const QString cut = MvTest::tipText(PlainTip::of(emoji));
    EXPECT_EQ(cut, QString(PlainTip::MaxLength - 2, QLatin1Char('a')) + QChar(0x2026));
}

struct NameRow : SelectModel
{
    QString name;
    QString tip;
};

QVariant nameCell(const NameRow &row, int, int role)
{
    if (role == Qt::DisplayRole)
        return row.name;
    if (role == Qt::ToolTipRole && !row.tip.isEmpty())
        return row.tip;
    return {};
}

class PlainTipViews : public MvTest::ViewTest
{
protected:
    // The tip the view shows on hovering the cell of `row`.
    static QString hovered(QTableView *view, const QModelIndex &index)
    {
        QToolTip::hideText();
        const QPoint at = view->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &help);
        return QToolTip::text();
    }
};

TEST_F(PlainTipViews, ListCellsAndDocumentNamesShowOutsideNamesAsWritten)
{
    // A cut cell of a collected name, and a cell whose model gives the tip.
    QList<NameRow> rows{{{}, RedName + QString(60, QLatin1Char('.')), {}}, {{}, QStringLiteral("short"), Tables}};
    const QList<SysColumn> columns{{QStringLiteral("Name"), false, SysColumn::Size::Small, 60}};
    auto *model = new SysRowsModel<NameRow>(&rows, columns, &nameCell, false, window.get());
    auto *table = new SysDataTable(window.get());
    table->setModel(model);
    table->setGeometry(0, 0, 300, 300);
    table->show();
    MvTest::spin(std::chrono::milliseconds(1));
    EXPECT_EQ(MvTest::tipText(hovered(table->view(), model->index(0, 0))), rows[0].name);
    EXPECT_EQ(MvTest::tipText(hovered(table->view(), model->index(1, 0))), Tables);

    // A received document's name, before and after its download.
    MvTest::TempFolder documents;
    MvTest::openStore(documents.path());
    {
    const QString document = RedName + QStringLiteral(" price list for the whole spring season.pdf");
    FileView file({QStringLiteral("folder"), QStringLiteral("k-doc"), std::nullopt, 302}, document, window.get());
    EXPECT_EQ(MvTest::tipText(file.placeholder()->toolTip()), document);
    EXPECT_EQ(MvTest::tipText(file.nameLabel()->toolTip()), document);
    EXPECT_EQ(file.nameLabel()->textFormat(), Qt::PlainText);
    }
    MvTest::closeStore();
}

} // namespace
