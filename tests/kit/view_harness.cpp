// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Shows the shared views in one window, to look at them under a display:
//     view_harness <scene>
// scenes: table, empty, ok, fail, warn, info, long, loading, progress, narrow

#include "kit/list/page_views.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_page.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/sys_icon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <memory_box.h>

namespace {

struct Device : SelectModel
{
    int id = 0;
    QString name;
    QString phone;
    QString status;
    qint64 created = 0;
};

enum Column { Id, Name, Phone, Status, Created, ColumnCount };

QList<SysColumn> columns()
{
    return {{QStringLiteral("ID"), true, SysColumn::Size::Small, 80},
            {QStringLiteral("Name"), false, SysColumn::Size::Medium, {}},
            {QStringLiteral("Phone"), false, SysColumn::Size::Medium, {}},
            {QStringLiteral("Status"), false, SysColumn::Size::Small, {}},
            {QStringLiteral("Created"), false, SysColumn::Size::Large, {}}};
}

QVariant cell(const Device &d, int column, int role)
{
    if (role == Qt::ForegroundRole && column == Status)
        return QColor(d.status == QLatin1String("Online") ? 0xFF4CAF50 : 0xFFF44336);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Id:
        return d.id;
    case Name:
        return d.name;
    case Phone:
        return d.phone;
    case Status:
        return d.status;
    case Created:
        return QDateTime::fromSecsSinceEpoch(d.created).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString scene = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("table");
    const int rowCount = scene == QLatin1String("empty") ? 0 : 137;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Shared views"));
    window.resize(scene == QLatin1String("narrow") ? 520 : 1200, 700);
    window.setStyleSheet(QStringLiteral("QWidget#page { background: #EFF3F6; }"));
    window.setObjectName(QStringLiteral("page"));

    PageInterface<Device> state([rowCount](int page, int size, int) -> QCoro::Task<PageAnswer<Device>> {
        PageAnswer<Device> answer{true, {}, {}, rowCount};
        for (int i = (page - 1) * size; i < qMin(rowCount, page * size); ++i)
            answer.rows.append(Device{{}, 1000 + i,
                                      i % 7 == 3 ? QStringLiteral("A device with a rather long name that will not fit %1").arg(i)
                                                 : QStringLiteral("Device %1").arg(i),
                                      QStringLiteral("+852 9%1").arg(1000000 + i * 37),
                                      i % 3 ? QStringLiteral("Online") : QStringLiteral("Disonline"),
                                      1709618829 + i * 3600});
        co_return answer;
    });
    state.setScreen(&window);

    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(12, 12, 12, 12);
    auto *bar = new QHBoxLayout;
    bar->addWidget(new SysIcon(0xF0C0, 18, QColor(0x3F, 0x51, 0xB5)));
    bar->addWidget(new QLabel(QStringLiteral("Devices")));
    bar->addWidget(Tools::getCountryIcon(QStringLiteral("85291234567"), {{852, QStringLiteral("hk")}, {86, QStringLiteral("cn")}}, 14));
    bar->addStretch();
    layout->addLayout(bar);

    auto *table = new SysDataTable(&window);
    auto *model = new SysRowsModel<Device>(&state.items, columns(), &cell, true, &window);
    table->setModel(model);
    table->setBorder(SysTableStyle::Border::InnerHorizontal);
    auto *pager = new SysPage(&window);
    bindPageViews(state, model, pager);
    pager->setOnDelete([] {});
    layout->addWidget(table, 1);
    layout->addWidget(pager);

    window.show();
    state.openLater(std::chrono::milliseconds(0));

    MvTest::MemoryBox settings(QStringLiteral("core"));
    QTimer::singleShot(300, [&] {
        if (!state.items.isEmpty()) {
            state.items[1].selected = true;
            state.items[4].selected = true;
            model->reload();
        }
        const QString message = QStringLiteral("The device list was saved");
        if (scene == QLatin1String("ok"))
            Tools::showOkToast(QString(), {.toastDuration = std::chrono::hours(1)});
        else if (scene == QLatin1String("fail"))
            Tools::showFailToast(QStringLiteral("Network error, please try again later"), {.toastDuration = std::chrono::hours(1)});
        else if (scene == QLatin1String("warn"))
            Tools::showWarnToast(QStringLiteral("Please select an action item!"),
                                 {.toastDuration = std::chrono::hours(1), .gravity = Tools::ToastGravity::Top});
        else if (scene == QLatin1String("info"))
            Tools::showInfoToast(message, {.toastDuration = std::chrono::hours(1)});
        else if (scene == QLatin1String("long") || scene == QLatin1String("narrow"))
            Tools::showWarnToast(QStringLiteral("The batch job could not be created because none of the selected "
                                                "devices is online. ").repeated(6),
                                 {.toastDuration = std::chrono::hours(1), .gravity = Tools::ToastGravity::Center});
        else if (scene == QLatin1String("loading"))
            Tools::showLoading();
        else if (scene == QLatin1String("progress")) {
            Tools::showProcessLoading(12, &window, &settings);
            settings.put(QStringLiteral("task_over"), 5);
        }
    });
    return app.exec();
}
