// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Fills the message box of the installation in MV_DOCUMENTS_DIR with N chat-message-sized values,
// under the box key of the desktop's credential store, as a long-used installation has them. With
// --contacts C it also stores C WhatsApp contacts and C Business API contacts; with --signed-in it
// also keeps a signed-in user, so that the next start opens the hall.
//     fill_store <N> [--contacts C] [--signed-in]
#include "model/contact_model.h"
#include "model/login_model.h"
#include "model/wa_api_model.h"
#include "util/config/tools_paths.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

namespace {

// A company's address books: WhatsApp contacts by chat key, Business API contacts by id.
void fillContacts(int count)
{
    QList<QPair<QString, ContactModel>> contacts;
    QList<QPair<qint64, WaContact>> waContacts;
    for (int i = 0; i < count; ++i) {
        ContactModel contact;
        contact.id = 2'000'000 + i;
        contact.uid = 1;
        contact.name = QStringLiteral("Customer %1").arg(i);
        contact.number = 8613800000000 + i;
        contact.wsReg = true;
        contact.createAt = 1'760'000'000 + i;
        contact.browserId = 17;
        contacts.append({QStringLiteral("17:%1@s.whatsapp.net").arg(contact.number), contact});
        WaContact wa;
        wa.id = 3'000'000 + i;
        wa.uid = 1;
        wa.waId = 5;
        wa.waPhoneId = 6;
        wa.name = contact.name;
        wa.number = contact.number;
        wa.updateAt = wa.createAt = contact.createAt;
        waContacts.append({wa.id, wa});
        if (contacts.size() == 10'000 || i == count - 1) {
            Boxes::contacts().putAll(contacts);
            Boxes::waContacts().putAll(waContacts);
            contacts.clear();
            waContacts.clear();
        }
    }
}

QCoro::Task<> fill(int count, int contacts, bool signedIn)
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
            if (co_await Boxes::contacts().whenOpen() && co_await Boxes::waContacts().whenOpen())
                fillContacts(contacts);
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
    bool signedIn = false;
    int contacts = 0;
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--signed-in")
            signedIn = true;
        else if (QByteArray(argv[i]) == "--contacts" && i + 1 < argc)
            contacts = QString::fromLocal8Bit(argv[++i]).toInt();
    }
    QTimer::singleShot(0, [count, contacts, signedIn] { fill(count, contacts, signedIn); });
    return app.exec();
}
