// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Fills the message box of the installation in MV_DOCUMENTS_DIR with N chat-message-sized values,
// under the box key of the desktop's credential store, as a long-used installation has them. With
// --signed-in it also keeps a signed-in user, so that the next start opens the hall.
//     fill_store <N> [--signed-in]
#include "model/login_model.h"
#include "util/store/db_util.h"
#include "util/config/tools_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

namespace {

QCoro::Task<> fill(int count, bool signedIn)
{
    int rc = 0;
        try {
            DBUtil *db = co_await DBUtil::getInstance();
            QList<QPair<QString, QVariant>> entries;
            for (int i = 0; i < count; ++i) {
                entries.append({QString::number(1'000'000 + i),
                                QVariantMap{{QStringLiteral("id"), 1'000'000 + i},
                                            {QStringLiteral("chat_key"),
                                             QStringLiteral("17:8613800%1@s.whatsapp.net").arg(i % 5000)},
                                            {QStringLiteral("body"),
                                             QStringLiteral("Hello, thanks for your order #%1. It ships tomorrow; "
                                                            "reply here with any question.")
                                                 .arg(i)},
                                            {QStringLiteral("time"), 1'760'000'000 + i}}});
                if (entries.size() == 10'000) {
                    db->message->putAll(entries);
                    entries.clear();
                }
            }
            if (!entries.isEmpty())
                db->message->putAll(entries);
            if (signedIn) {
                LoginModel user;
                user.id = 1;
                user.phone = 15555550100;
                user.token = QStringLiteral("bench-session");
                db->setLoginUser(user);
            }
        } catch (const std::exception &e) {
            std::fprintf(stderr, "fill_store: %s\n", e.what());
            rc = 1;
        }
    QCoreApplication::exit(rc);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100'000;
    Tools::setAppDocDir(QDir(qEnvironmentVariable("MV_DOCUMENTS_DIR")).absolutePath());
    const bool signedIn = argc > 2 && QByteArray(argv[2]) == "--signed-in";
    QTimer::singleShot(0, [count, signedIn] { fill(count, signedIn); });
    return app.exec();
}
