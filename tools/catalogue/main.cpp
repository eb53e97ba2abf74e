// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// mv_catalogue_gen <output folder> <messages_<locale>.json>...
// Reads the catalogue data files (one of them English, the source of the keys), checks them and
// writes the compiled tables and the accessors of S. Any problem stops the build with a message
// that names the file and the key.
#include "catalogue_file.h"
#include "source_writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "mv_catalogue_gen: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2)
        return fail(QStringLiteral("usage: mv_catalogue_gen <output folder> <data file>..."));

    QList<CatalogueGen::CatalogueFile> catalogues;
    QSet<QString> locales;
    for (const QString &path : arguments.mid(1)) {
        QString error;
        std::optional<CatalogueGen::CatalogueFile> catalogue = CatalogueGen::readCatalogueFile(path, &error);
        if (!catalogue)
            return fail(error);
        // The file name and the locale inside must agree, so a copied file cannot pose as
        // another language.
        if (QFileInfo(path).completeBaseName() != QStringLiteral("messages_") + catalogue->locale)
            return fail(path + QStringLiteral(": holds the locale ") + catalogue->locale);
        if (locales.contains(catalogue->locale))
            return fail(QStringLiteral("locale given twice: ") + catalogue->locale);
        locales.insert(catalogue->locale);
        catalogues.append(*catalogue);
    }

    const auto english = std::find_if(catalogues.cbegin(), catalogues.cend(),
                                      [](const auto &c) { return c.locale == QStringLiteral("en"); });
    if (english == catalogues.cend() || english->messages.isEmpty())
        return fail(QStringLiteral("the English catalogue (messages_en.json) is missing or empty"));
    for (const CatalogueGen::CatalogueFile &catalogue : catalogues) {
        const QString error = CatalogueGen::checkAgainstEnglish(*english, catalogue);
        if (!error.isEmpty())
            return fail(error);
    }

    const QString error = CatalogueGen::writeSources(*english, catalogues, arguments.first());
    return error.isEmpty() ? 0 : fail(error);
}
