// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// morvane-standin: the stand-in back-end on loopback, for the demo run and for trying calls by hand.

#include "ai_service.h"
#include "comfy_server.h"
#include "download/download_host.h"
#include "large_company.h"
#include "model_server.h"
#include "server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QJsonObject loadData(const QString &file)
{
    if (file.isEmpty())
        return Standin::State::demoData();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(file, in.errorString()).toStdString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    if (!doc.isObject())
        throw std::runtime_error(
            QStringLiteral("%1 is not a JSON object: %2").arg(file, error.errorString()).toStdString());
    return doc.object();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("morvane-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The stand-in back-end of Morvane, on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("Demo data file (default: the built-in demo data)."),
                                        QStringLiteral("FILE"));
    parser.addOption(portOption);
    parser.addOption(dataOption);
    const QCommandLineOption largeOption(
        QStringLiteral("large-company"),
        QStringLiteral("Grow the demo company to a large company's size, for measuring the application: "
                       "\"full\" (5,000 devices, 2,000 phones, 50,000 contacts, 100,000 collected rows, ...) or "
                       "\"tenth\" (a tenth of each)."),
        QStringLiteral("SIZE"));
    parser.addOption(largeOption);
    const QCommandLineOption downloadPortOption(
        QStringLiteral("download-port"), QStringLiteral("Also serve the component archives on this port (0: any)."),
        QStringLiteral("N"));
    const QCommandLineOption programsOption(QStringLiteral("programs"),
                                            QStringLiteral("Folder of the stand-in programs to pack."),
                                            QStringLiteral("DIR"),
                                            // beside this program in the build tree
                                            QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                            + QStringLiteral("/../standin/programs")));
    const QCommandLineOption digestsOption(
        QStringLiteral("components-ini"),
        QStringLiteral("Write the archives' digests into section [components] of this settings file."),
        QStringLiteral("FILE"));
    const QCommandLineOption modeOption(
        QStringLiteral("download-mode"),
        QStringLiteral("KEY=MODE for one component: fail, truncated, wrong-digest or escaping."),
        QStringLiteral("KEY=MODE"));
    const QCommandLineOption demoRunOption(
        QStringLiteral("demo-run"),
        QStringLiteral("Add the demo run's devices: one hosted by this computer, one by another."));
    const QCommandLineOption aiPortOption(
        QStringLiteral("ai-port"), QStringLiteral("Also serve the local model server on this port (0: any)."),
        QStringLiteral("N"));
    const QCommandLineOption aiServicePortOption(
        QStringLiteral("ai-service-port"),
        QStringLiteral("Also serve the AI text and image service on this port (0: any)."), QStringLiteral("N"));
    const QCommandLineOption comfyPortOption(
        QStringLiteral("comfy-port"), QStringLiteral("Also serve the image-workflow server on this port (0: any)."),
        QStringLiteral("N"));
    const QCommandLineOption sessionsOption(
        QStringLiteral("sessions"),
        QStringLiteral("Keep the sign-in sessions in this file, so that they outlive a restart."),
        QStringLiteral("FILE"));
    parser.addOption(sessionsOption);
    parser.addOption(aiPortOption);
    parser.addOption(aiServicePortOption);
    parser.addOption(comfyPortOption);
    parser.addOption(demoRunOption);
    parser.addOption(downloadPortOption);
    parser.addOption(programsOption);
    parser.addOption(digestsOption);
    parser.addOption(modeOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "morvane-standin: --port needs a number from 0 to 65535\n");
        return 2;
    }
    Standin::LargeCompany::Size large;
    if (parser.isSet(largeOption) && !Standin::LargeCompany::sizeNamed(parser.value(largeOption), &large)) {
        std::fprintf(stderr, "morvane-standin: --large-company takes \"full\" or \"tenth\"\n");
        return 2;
    }
    try {
        QJsonObject data = loadData(parser.value(dataOption));
        if (parser.isSet(largeOption))
            data = Standin::LargeCompany::grow(std::move(data), large);
        Standin::Server server(data);
        server.state().addLibrary(data);
        if (parser.isSet(demoRunOption))
            server.state().addDemoRunRows(data);
        if (parser.isSet(sessionsOption))
            server.state().keepSessionsIn(parser.value(sessionsOption));
        server.state().onSmsSent = [](qint64 phone, const QString &code) {
            std::printf("sms code for %lld: %s\n", static_cast<long long>(phone), qPrintable(code));
            std::fflush(stdout);
        };
        QObject::connect(&server, &Standin::Server::answered, [](const Standin::LoggedRequest &request) {
            std::printf("%s %s -> %d\n", qPrintable(request.method), qPrintable(Standin::shownPath(request)),
                        request.status);
            std::fflush(stdout);
        });
        server.listen(quint16(port));
        QTemporaryDir archives;
        std::unique_ptr<Standin::DownloadHost> downloads;
        if (parser.isSet(downloadPortOption)) {
            const uint downloadPort = parser.value(downloadPortOption).toUInt(&ok);
            if (!ok || downloadPort > 65535)
                throw std::runtime_error("--download-port needs a number from 0 to 65535");
            downloads = std::make_unique<Standin::DownloadHost>(archives.path(), parser.value(programsOption));
            for (const QString &setting : parser.values(modeOption)) {
                const auto mode = Standin::DownloadHost::modeFromName(setting.section(QLatin1Char('='), 1));
                if (!mode)
                    throw std::runtime_error(QStringLiteral("unknown download mode in %1").arg(setting).toStdString());
                downloads->setMode(setting.section(QLatin1Char('='), 0, 0), *mode);
            }
            downloads->listen(quint16(downloadPort));
            if (parser.isSet(digestsOption)) {
                QSettings ini(parser.value(digestsOption), QSettings::IniFormat);
                const QHash<QString, QString> digests = downloads->digests();
                for (auto it = digests.begin(); it != digests.end(); ++it)
                    ini.setValue(QStringLiteral("components/") + it.key(), it.value());
                ini.sync();
            }
            std::printf("download host on %s\n", qPrintable(downloads->baseUrl()));
        }
        std::unique_ptr<Standin::ModelServer> models;
        if (parser.isSet(aiPortOption)) {
            const uint aiPort = parser.value(aiPortOption).toUInt(&ok);
            if (!ok || aiPort > 65535)
                throw std::runtime_error("--ai-port needs a number from 0 to 65535");
            models = std::make_unique<Standin::ModelServer>();
            models->listen(quint16(aiPort));
            std::printf("local model server on %s\n", qPrintable(models->baseUrl()));
        }
        const auto portOf = [&](const QCommandLineOption &option, const char *name) {
            const uint port = parser.value(option).toUInt(&ok);
            if (!ok || port > 65535)
                throw std::runtime_error(std::string("--") + name + " needs a number from 0 to 65535");
            return quint16(port);
        };
        std::unique_ptr<Standin::AiServiceServer> aiService;
        if (parser.isSet(aiServicePortOption)) {
            aiService = std::make_unique<Standin::AiServiceServer>();
            aiService->listen(portOf(aiServicePortOption, "ai-service-port"));
            std::printf("AI service on %s\n", qPrintable(aiService->baseUrl()));
        }
        std::unique_ptr<Standin::ComfyServer> comfy;
        if (parser.isSet(comfyPortOption)) {
            comfy = std::make_unique<Standin::ComfyServer>();
            comfy->listen(portOf(comfyPortOption, "comfy-port"));
            std::printf("image-workflow server on %s\n", qPrintable(comfy->baseUrl()));
        }
        std::printf("morvane-standin listening on %s (API base %s)\n", qPrintable(server.baseUrl()),
                    qPrintable(server.apiBase()));
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "morvane-standin: %s\n", e.what());
        return 1;
    }
}
