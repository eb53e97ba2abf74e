// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Nexaro: the stand-in of the fingerprint browser. Writes the switches it was started with to
// standin-browser.json in its --user-data-dir (tests read what the helper passed on), then shows
// a small window titled with the profile's --window-name, or nothing with --headless, until it is
// ended (SIGTERM ends it as usual).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {

QString option(const QStringList &args, const QString &prefix)
{
    for (const QString &arg : args)
        if (arg.startsWith(prefix))
            return arg.mid(prefix.size());
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    const bool headless = [&] {
        for (int i = 1; i < argc; ++i)
            if (QByteArray(argv[i]) == "--headless")
                return true;
        return false;
    }();
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString userData = option(args, QStringLiteral("--user-data-dir="));
    if (!userData.isEmpty()) {
        QDir().mkpath(userData);
        QFile record(QDir(userData).filePath(QStringLiteral("standin-browser.json")));
        if (record.open(QIODevice::WriteOnly))
            record.write(QJsonDocument(QJsonObject{{QStringLiteral("pid"), app.applicationPid()},
                                                   {QStringLiteral("arguments"), QJsonArray::fromStringList(args)}})
                             .toJson());
    }
    QLabel window;
    if (!headless) {
        const QString name = option(args, QStringLiteral("--window-name="));
        window.setWindowTitle(name.isEmpty() ? QStringLiteral("Nexaro") : name);
        window.setText(QStringLiteral("%1\n%2").arg(name, args.isEmpty() ? QString() : args.last()));
        window.setAlignment(Qt::AlignCenter);
        window.resize(420, 240);
        window.show();
    }
    return app.exec();
}
