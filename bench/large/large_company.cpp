// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Writes the stand-in's large company (Standin::LargeCompany, what morvane-standin
// --large-company serves) to a file, to look at or to serve with --data. "--tenth" writes a tenth
// of each count.
//
//     build/bin/large_company /tmp/large.json
//     build/bin/morvane-standin --port 18080 --data /tmp/large.json

#include "large_company.h"

#include "state.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString output;
    bool tenth = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--tenth"))
            tenth = true;
        else if (output.isEmpty() && !arg.startsWith(QLatin1String("--")))
            output = arg;
    }
    if (output.isEmpty()) {
        std::fprintf(stderr, "usage: large_company [--tenth] OUTPUT.json\n");
        return 2;
    }
    const Standin::LargeCompany::Size size = tenth ? Standin::LargeCompany::tenth() : Standin::LargeCompany::full();
    const QJsonObject data = Standin::LargeCompany::grow(Standin::State::demoData(), size);
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "large_company: cannot write %s\n", qPrintable(output));
        return 1;
    }
    out.write(QJsonDocument(data).toJson(QJsonDocument::Compact));
    std::printf("large_company: %d devices, %d phones, %d contacts, %d conversations, %d visitors -> %s\n", size.browsers,
                size.phones, size.contacts, size.conversations, size.visitors, qPrintable(output));
    return 0;
}
