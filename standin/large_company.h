// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QJsonObject>

// The data of a large company, for measuring the application at the size of the product's big
// users (morvane-standin --large-company full|tenth; never the demo's default): the demo data with
// the demo company (1001) grown by the counts below. Every row is made from its number alone, so
// the same size always gives the same data.
namespace Standin::LargeCompany {

struct Size
{
    int browsers = 5000; // over ten platforms; one in ten a WhatsApp device, one in five a Facebook one
    int phones = 2000;
    int labels = 300;
    int categories = 5000;     // contact categories
    int contacts = 55000;      // WhatsApp contacts: firstDevice of them, then ten on each other WhatsApp device
    int firstDevice = 50000;   // of them, the first WhatsApp device's address book (a company line)
    int chats = 5000;          // WhatsApp chats of one message each, with the other devices' contacts
    int longChat = 20000;      // messages of the first contact's chat, on the first device
    int jobs = 1000;
    int collected = 100000;
    int conversations = 20000; // direct-message conversations: half on the first Facebook device, the rest over nine more
    int visitors = 10000;      // visitors of the demo's first website
    int groupChats = 30000;    // Facebook group chats, three chats of each group
    int recipients = 100000;   // mail recipients, for a mail screen's input (mailRecipients)
    int domainRows = 2000000;  // rows found by a domain search, for the local database
};

Size full();
Size tenth();
// Reads "full" or "tenth"; false for anything else.
bool sizeNamed(const QString &name, Size *size);

// The data grown to the size (demo: the stand-in's demo data, or another file of the same form).
QJsonObject grow(QJsonObject demo, const Size &size);

// What the company keeps on the operator's computer rather than the back-end: the mail screen's
// recipients, one address a line.
QString mailRecipients(const Size &size);

// The j-th sender of a burst of incoming messages, its device's id and its number: one of the
// other devices' contacts (the burst comes from chats over many devices), and where those are
// fewer than the burst, one of the first device's; a different chat for each j below the contacts.
struct BurstContact
{
    qint64 device = 0;
    qint64 number = 0;
};
BurstContact burstContact(const Size &size, int j);


} // namespace Standin::LargeCompany
