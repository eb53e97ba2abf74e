// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/box/box.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class KeyStore;
struct LoginModel;

// Owner of the 25 local boxes. The start-up opens it before the first screen and closes it when
// the application object goes (a test opens and closes it through its fixture); nothing else does.
// Screens and services reach the boxes through the typed tables (boxes.h) and the settings keys
// (settings.h), never through this class.
class DBUtil
{
public:
    // The first call opens the store in the db folder, registers the record types, fetches (or
    // creates) the box key from the key store and opens every box; later calls return the same
    // instance at once. Throws BoxError when a box or the key cannot be had.
    static QCoro::Task<DBUtil *> getInstance();
    // The start-up's form: completes as soon as the settings box is open, the one box the first
    // window needs. The other boxes are already in their fields but open off the window's thread;
    // reading one before it is open waits for it, and screens await Box::whenOpen() instead.
    // The few large boxes (a file over 4 MiB) are only read from the later getInstance() on (or
    // from their first read or write), so that they do not compete with the first screen; a large
    // history (the chats' messages) only once something asks for it (Box::whenOpen, or its first
    // read or write). A later getInstance() completes once all the others are open and throws
    // when one of them failed.
    static QCoro::Task<DBUtil *> openForFirstWindow();
    // When the other boxes start opening: beside the first window (as above), or only once
    // getInstance() asks for the whole store (or a read or write of one of them comes first), so
    // that the start-up can leave the cores to the first screen until it is painted.
    enum class OthersOpen { BesideFirstWindow, WithWholeStore };
    static QCoro::Task<DBUtil *> openForFirstWindow(OthersOpen others);
    // Whether every box is open (getInstance has completed), a large history perhaps still
    // waiting to be asked for.
    static bool isOpen();
    // Told, on the event loop, why a large history asked for after getInstance could not be
    // opened (a damaged one the operator did not set aside); the start-up ends then, as when a box
    // fails before. Readers awaiting it meanwhile hear BoxError.
    static void setOnLateFailure(std::function<void(const QString &reason)> tell);

    // Where the box key comes from; set before getInstance (the platform credential store in the
    // program, an in-memory store in tests).
    static void setKeyStore(std::shared_ptr<KeyStore> store);
    // Asks the key store for the box key now, so that its answer is on its way while the start-up
    // does other work; the next opening takes it (or its failure) in place of asking again. Does
    // nothing while an opening is under way or the store is open.
    static void fetchKeyAhead();
    // Closes every box and forgets the store; a later getInstance opens it again.
    static void close();

    Box *sys = nullptr;                   // "core": the settings box
    Box *contact = nullptr;               // "contact"
    Box *waContact = nullptr;             // "waContact"
    Box *message = nullptr;               // "wsMsg"
    Box *waMessage = nullptr;             // "waMsg"
    Box *waTemplate = nullptr;            // "waTemplate"
    Box *resp = nullptr;                  // "apiRespCache"
    Box *wsConfig = nullptr;              // "wsConfig"
    Box *android = nullptr;               // "android"
    Box *browser = nullptr;               // "browser"
    Box *country = nullptr;               // "country"
    Box *contactCategory = nullptr;       // "contactCategory"
    Box *chatGroup = nullptr;             // "wsChatGroup"
    Box *fbrowser = nullptr;              // "fbrowser"
    Box *manager = nullptr;               // "manager"
    Box *website = nullptr;               // "website"
    Box *websiteUser = nullptr;           // "websiteUser"
    Box *websiteVisitor = nullptr;        // "websiteVisitor"
    Box *websiteVisitorMessage = nullptr; // "websiteVisitorMessage"
    Box *label = nullptr;                 // "label"
    Box *proxyGroup = nullptr;            // "proxyGroup"
    Box *ftag = nullptr;                  // "ftag"
    Box *quentaData = nullptr;            // "quenta4"
    Box *quentaTask = nullptr;            // "quenta_task4"
    Box *simLog = nullptr;                // "sim_launch_log"

    // Stores the signed-in user under the settings key `user`; nothing deletes it (sign-out).
    void setLoginUser(const std::optional<LoginModel> &user);

    ~DBUtil();

private:
    DBUtil() = default;
    struct Private;
    std::unique_ptr<Private> d;

    // The open store; null until getInstance has started and after close.
    static DBUtil *instance;
    friend struct StoreAccess;
};
