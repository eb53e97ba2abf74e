// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "temp_folder.h"
#include "wait.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace MvTest {

// Runs a throwaway D-Bus daemon and, on request, a secret service on it, so that keyring code can
// be exercised apart from the user's own bus and keyrings. Construction brings up the bus and
// reads its address; starting the keyring then hands that address to the second process through
// its environment. Both processes share one temporary folder, and the destructor stops them before
// that folder goes. The free functions speak the Secret Service protocol over a connection the
// caller passes in, so an entry can be planted without going through QtKeychain.
inline const QString SecretsName = QStringLiteral("org.freedesktop.secrets");

// A message bus of the test's own, with nothing to start on request, and on it, when asked, the
// desktop's keyring daemon, unlocked, keeping its keyrings in the test's folder.
class PrivateKeyring
{
public:
    PrivateKeyring()
    {
        // This becomes the keyring daemon's XDG_RUNTIME_DIR, which the XDG rules want accessible
        // to its owner alone, hence the permissions set next.
        QDir(m_folder.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_folder.file(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // With unix:dir the bus picks a socket name of its own inside the folder, so the address
        // is known only once the daemon prints it.
        const QString config = m_folder.write(
            QStringLiteral("bus.conf"),
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                           "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                .arg(m_folder.path())
                .toUtf8());
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        // A throw from here on skips the destructor of this class, but the QProcess members are
        // still destroyed, and that kills a running process.
        if (!m_bus.waitForStarted(30000))
            throw std::runtime_error("dbus-daemon does not start (the dbus package)");
        // The address arrives as one line on standard output. If none comes before the wait ends,
        // the empty text read below becomes the exception.
        MvTest::waitUntil([this] { return m_bus.canReadLine(); });
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        if (m_address.isEmpty())
            throw std::runtime_error("dbus-daemon gives no address");
    }

    ~PrivateKeyring()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("keyring-test"));
        // A stopped process does not act on SIGTERM until it is continued, so a keyring left
        // paused would use up the whole wait below and have to be killed.
        pauseKeyring(false);
        // The keyring goes first, while its bus is still there. For a keyring that was never
        // started these calls do nothing.
        for (QProcess *process : {&m_keyring, &m_bus}) {
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
            process->waitForFinished(10000);
        }
    }

    QString address() const { return m_address; }
    // The connection name is fixed, so Qt opens the connection at the first call and later calls
    // get the same one, until the destructor drops the name.
    QDBusConnection bus() const { return QDBusConnection::connectToBus(m_address, QStringLiteral("keyring-test")); }

    // Starts the keyring daemon on the bus; tells whether it came.
    bool startKeyring()
    {
        // Starts empty rather than from the system environment, so the daemon sees just the
        // variables inserted here and nothing of the user's desktop.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.file(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.file(QStringLiteral("run")));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_keyring.setProcessEnvironment(environment);
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(30000))
            return false;
        m_keyring.write("keyring test");
        // The daemon reads the unlocking password from standard input up to its end, so the
        // channel must be closed for it to go on.
        m_keyring.closeWriteChannel();
        const QDBusConnection connection = bus();
        // A started process is not yet a usable service: the name on the bus shows that it can be
        // called.
        return MvTest::waitUntil([&] { return connection.interface()->isServiceRegistered(SecretsName).value(); });
    }

    // Stops the keyring daemon where it stands, so that it answers nothing, or lets it go on.
    void pauseKeyring(bool paused)
    {
        // Without a running process processId() is 0, and kill() with 0 would signal the whole
        // process group of the test.
        if (m_keyring.state() == QProcess::Running)
            ::kill(pid_t(m_keyring.processId()), paused ? SIGSTOP : SIGCONT);
    }

    // Starts the keyring and makes its bus this process's session bus, outside a KDE desktop
    // (where QtKeychain keeps its entries in KWallet); tells whether the keyring came.
    bool startAsSessionKeyring()
    {
        if (!startKeyring())
            return false;
        // Qt connects to the session bus once and keeps that connection, so this must run before
        // anything in the process uses it. If the keyring did not come, the environment is left as
        // it was.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("KDE_FULL_SESSION");
        return true;
    }

private:
    // Declared before the processes, so it is destroyed after them.
    MvTest::TempFolder m_folder;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
};

inline QByteArray everyByte()
{
    // The 256 values include zero and sequences that are not valid UTF-8, which code treating a
    // secret as text would cut or change. The counter is an int because a char cannot reach 256.
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    return bytes;
}

inline QDBusMessage callSecrets(const QDBusConnection &bus, const QString &path, const QString &interface, const QString &method,
                         const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(SecretsName, path, interface, method);
    message.setArguments(arguments);
    // Blocks until the reply. A failure comes back as a message of the error type, so callers
    // check type() before reading arguments.
    return bus.call(message);
}

// Keeps the entry as QtKeychain keeps binary data: its text in base64, under the service, the
// account and the type "base64". Sent over a plain session, which the service allows.
inline void keepAsQtKeychainDoes(const QDBusConnection &bus, const QString &service, const QString &account, const QByteArray &secret)
{
    // QtDBus can only send the attribute map inside a variant once its type is registered.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    const QDBusMessage opened = callSecrets(bus, QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
                                            QStringLiteral("OpenSession"),
                                            {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
    ASSERT_EQ(opened.type(), QDBusMessage::ReplyMessage) << opened.errorMessage().toStdString();
    // OpenSession answers with two values, the negotiation output and then the session's path,
    // hence index 1.
    const QDBusObjectPath session = qvariant_cast<QDBusObjectPath>(opened.arguments().at(1));
    const QVariantMap properties{
        {QStringLiteral("org.freedesktop.Secret.Item.Label"), service},
        {QStringLiteral("org.freedesktop.Secret.Item.Attributes"),
         QVariant::fromValue(QMap<QString, QString>{{QStringLiteral("server"), service},
                                                    {QStringLiteral("user"), account},
                                                    {QStringLiteral("type"), QStringLiteral("base64")},
                                                    {QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain")}})},
    };
    // The protocol's secret structure, in fixed order: session, parameters (empty for a plain
    // session), value, content type. The bytes "abc", for instance, travel as "YWJj".
    QDBusArgument value;
    value.beginStructure();
    value << session << QByteArray() << secret.toBase64() << QStringLiteral("text/plain");
    value.endStructure();
    // The final true asks the service to replace an item with the same attributes, so keeping an
    // entry twice leaves one. A failed assertion ends just this function, not the calling test.
    const QDBusMessage created = callSecrets(bus, QStringLiteral("/org/freedesktop/secrets/aliases/default"),
                                             QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("CreateItem"),
                                             {properties, QVariant::fromValue(value), true});
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
}

inline bool libsecretLoaded()
{
    // The kernel lists each file mapped into the process here, so a library loaded at run time
    // shows up too. An unreadable list counts as not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libsecret");
}

} // namespace MvTest
