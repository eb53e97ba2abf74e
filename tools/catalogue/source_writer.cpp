// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "source_writer.h"

#include "cpp_literal.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace CatalogueGen {

namespace {

// Starts every generated file. It holds nothing that varies between runs, so equal input gives
// equal bytes and writeIfChanged can leave the file alone.
const QString Header =
    QStringLiteral("// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary\n"
                   "// SPDX-FileCopyrightText: Morvane developers\n"
                   "// Written by mv_catalogue_gen from app/generated/messages_*.json; edit the data files instead.\n");

// Names are compared whole and case-sensitively: "delete" is reserved, "Delete" is not. The set is
// built on the first call and shared afterwards.
const QSet<QString> &reservedNames()
{
    static const QSet<QString> names = [] {
        // The pieces are joined into one string before the split, so each piece but the last must
        // end with a space; without it the last word of one line and the first of the next would
        // fuse into a single name. "plain" and "withArgs" are here because the generated accessor
        // bodies call them, and an accessor of the same name would hide them.
        const QStringList list =
            QStringLiteral(
                // C++20 keywords and alternative tokens
                "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t "
                "char16_t char32_t class compl concept const consteval constexpr constinit const_cast "
                "continue co_await co_return co_yield decltype default delete do double dynamic_cast "
                "else enum explicit export extern false float for friend goto if inline int long "
                "mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected "
                "public register reinterpret_cast requires return short signed sizeof static "
                "static_assert static_cast struct switch template this thread_local throw true try "
                "typedef typeid typename union unsigned using virtual void volatile wchar_t while xor "
                "xor_eq final override import module "
                // macros of Qt and the C library that would swallow a declaration
                "signals slots emit foreach forever errno assert major minor linux unix NULL EOF "
                "stdin stdout stderr offsetof setjmp va_arg "
                // names S itself defines
                "S SBase text load isSupported supportedLocales localeForLang notifier "
                "currentLocaleName plain withArgs")
                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return names;
}

// Used for both the declaration and the definition of an accessor, so the two signatures agree. A
// count of 2 gives "const MessageArg &a1, const MessageArg &a2"; 0 gives an empty text and so a
// plain "()". The names a1, a2 are the ones classSource passes on in the body.
QString argumentList(int count)
{
    QStringList arguments;
    for (int i = 1; i <= count; ++i)
        arguments << QStringLiteral("const MessageArg &a%1").arg(i);
    return arguments.join(QStringLiteral(", "));
}

QString writeIfChanged(const QString &path, const QString &content)
{
    const QByteArray bytes = content.toUtf8();
    QFile existing(path);
    // A file that cannot be opened, such as one not yet written, counts as changed and falls
    // through to the write. Neither open uses text mode, so the bytes are compared exactly as they
    // were written.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return {};
    // The read handle is released before the same path is opened again for truncation.
    existing.close();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return path + QStringLiteral(": cannot be written: ") + file.errorString();
    return {};
}

// The English text as a reader sees it, arguments as %1, %2 and %3.
QString englishText(const Message &message)
{
    if (!message.hasArguments)
        return message.text;
    QString text;
    // Parts "Copy ", argument 1, " to ", argument 2 give "Copy %1 to %2". The result is for
    // reading only: a fixed text that itself holds "%1" looks the same as an argument here, so it
    // must not be parsed back.
    for (const Part &part : message.parts)
        text += part.argument != 0 ? QStringLiteral("%") + QString::number(part.argument) : part.text;
    return text;
}

// Builds the contents of the generated files as text and writes nothing itself. writeSources must
// fill keyIndex and accessors for the whole English catalogue before calling the methods that use
// them. The position of a key in english.messages is its number in all generated files, so the
// tables only fit together when they come from the same run.
struct Writer
{
    // A reference, not a copy: the English catalogue must outlive the writer and stay unchanged
    // while it is used.
    const CatalogueFile &english;
    // From a key to its position in english.messages, the same number that indexes accessors.
    QHash<QString, int> keyIndex;
    QStringList accessors; // by key index

    QString classHeader() const
    {
        QString out = Header;
        out += QStringLiteral(
            "#pragma once\n\n"
            "#include \"generated/s_base.h\"\n\n"
            "// The message keys: one accessor per key, answering in the current language and with the\n"
            "// English text wherever that language has none. Keys that are C++ keywords or names S\n"
            "// uses for itself carry a trailing underscore (`S::delete_()`, `S::text_()`). The English\n"
            "// text of each key is in l10n_texts.h beside the generated sources, which nothing includes:\n"
            "// editing a text changes no header, so it recompiles only the catalogues.\n"
            "class S : public SBase\n{\npublic:\n");
        // Only names and argument counts go into this header. Changing the wording of a message
        // leaves it identical, while adding a key or changing an argument count does not.
        for (int i = 0; i < english.messages.size(); ++i) {
            const Message &message = english.messages[i];
            out +=
                QStringLiteral("    static QString %1(%2);\n").arg(accessors[i], argumentList(message.argumentCount()));
        }
        out += QStringLiteral("};\n");
        return out;
    }

    // The keys with their English texts, for a reader looking up what S::key() says.
    QString textsHeader() const
    {
        QString out = Header;
        out += QStringLiteral("// The English text of every message key, for reading; code includes generated/l10n.h.\n\n");
        for (int i = 0; i < english.messages.size(); ++i) {
            const Message &message = english.messages[i];
            out += QStringLiteral("// S::%1(): %2\n").arg(accessors[i], commentText(englishText(message)));
        }
        return out;
    }

    // The rows of keys[] and the numbers passed to plain() and withArgs() both follow the order of
    // english.messages; changing one order alone would make accessors answer with another key's
    // text. The array needs at least one row, which main ensures by refusing an empty English
    // catalogue.
    QString classSource() const
    {
        QString out = Header;
        out += QStringLiteral("#include \"generated/compiled_catalogue.h\"\n"
                              "#include \"generated/l10n.h\"\n\n"
                              "namespace Messages {\n\nnamespace {\n\n"
                              "const CompiledKey keys[] = {\n");
        for (const Message &message : english.messages) {
            out += QStringLiteral("    {%1, %2, %3},\n")
                       .arg(utf16Literal(message.key), QString::number(message.key.size()),
                            QString::number(message.argumentCount()));
        }
        out += QStringLiteral("};\n\n} // namespace\n\n"
                              "std::span<const CompiledKey> compiledKeys()\n{\n    return keys;\n}\n\n"
                              "} // namespace Messages\n\n");
        for (int i = 0; i < english.messages.size(); ++i) {
            const Message &message = english.messages[i];
            const int count = message.argumentCount();
            if (count == 0) {
                // For a key "cancel" at position 7 the body is "return plain(7);". A message with
                // two arguments at position 8 gets "return withArgs(8, {a1, a2});" from the branch
                // below.
                out += QStringLiteral("QString S::%1()\n{\n    return plain(%2);\n}\n\n")
                           .arg(accessors[i], QString::number(i));
                continue;
            }
            QStringList names;
            for (int a = 1; a <= count; ++a)
                names << QStringLiteral("a%1").arg(a);
            out += QStringLiteral("QString S::%1(%2)\n{\n    return withArgs(%3, {%4});\n}\n\n")
                       .arg(accessors[i], argumentList(count), QString::number(i), names.join(QStringLiteral(", ")));
        }
        return out;
    }

    // Collects two texts side by side: the part arrays and the entry rows that point to them.
    // Failure is told through error, with an empty result; error is left untouched on success, so
    // the caller must pass it in empty.
    QString catalogueSource(const CatalogueFile &catalogue, QString *error) const
    {
        QString out = Header;
        out += QStringLiteral("#include \"generated/compiled_catalogue.h\"\n\n"
                              "namespace Messages {\n\n");
        QString parts;
        QString entries;
        for (const Message &message : catalogue.messages) {
            // The number is the key's place in the English catalogue, not in this one: a
            // translation holding only the first and third English keys gets rows 0 and 2. value()
            // would give 0 for an unknown key and so mislabel the text as the first message, which
            // is why checkAgainstEnglish has to run beforehand.
            const int index = keyIndex.value(message.key);
            if (!message.hasArguments) {
                const QString literal = utf16Literal(message.text);
                // An empty message passes, since its literal is u""; only a lone surrogate gives
                // an empty literal.
                if (literal.isEmpty()) {
                    *error = catalogue.locale + QStringLiteral(": key ") + message.key
                             + QStringLiteral(" holds a broken UTF-16 character");
                    return {};
                }
                // Multi-argument arg() substitutes in one pass, so a "%1" inside a text stays.
                entries += QStringLiteral("    {%1, %2, %3, nullptr, 0},\n")
                               .arg(QString::number(index), literal, QString::number(message.text.size()));
                continue;
            }
            // Numbered by key index, so the array names are unique within the file and the entry
            // row can name its array.
            parts += QStringLiteral("const CompiledPart parts%1[] = {").arg(index);
            for (const Part &part : message.parts) {
                if (part.argument != 0) {
                    // Exactly one side of a part is filled: argument 2 becomes {nullptr, 0, 2},
                    // while a fixed text has its literal and length and argument 0.
                    parts += QStringLiteral("{nullptr, 0, %1}, ").arg(QString::number(part.argument));
                    continue;
                }
                const QString literal = utf16Literal(part.text);
                if (literal.isEmpty()) {
                    *error = catalogue.locale + QStringLiteral(": key ") + message.key
                             + QStringLiteral(" holds a broken UTF-16 character");
                    return {};
                }
                parts += QStringLiteral("{%1, %2, 0}, ").arg(literal, QString::number(part.text.size()));
            }
            parts += QStringLiteral("};\n");
            // Message 5 with three parts gives {5, nullptr, 0, parts5, 3}; %1 stands twice in the
            // pattern and both places take the index. Plain messages fill the second and third
            // fields instead and leave the last two empty.
            entries += QStringLiteral("    {%1, nullptr, 0, parts%1, %2},\n")
                           .arg(QString::number(index), QString::number(message.parts.size()));
        }
        const QString name = QStringLiteral("catalogue_") + catalogue.locale;
        // C++ has no arrays of length zero, so a catalogue without messages gets a null pointer
        // and a count of 0 instead of an entries array. It still has its object, which indexSource
        // refers to.
        if (catalogue.messages.isEmpty()) {
            out += QStringLiteral("extern const CompiledCatalogue %1;\n"
                                  "const CompiledCatalogue %1 = {%2, %3, nullptr, 0};\n\n")
                       .arg(name, utf16Literal(catalogue.locale), QString::number(catalogue.locale.size()));
        } else {
            // The part arrays come first because the entries refer to them by name. Both are
            // joined with + and never passed through arg() again, so a "%1" in a message text is
            // not taken for a placeholder.
            out += QStringLiteral("namespace {\n\n") + parts + QStringLiteral("\nconst CompiledEntry entries[] = {\n")
                   + entries + QStringLiteral("};\n\n} // namespace\n\n");
            // A const object at namespace scope is local to its source file by default. The extern
            // declaration in front gives it external linkage, so the index file can refer to it.
            out += QStringLiteral("extern const CompiledCatalogue %1;\n"
                                  "const CompiledCatalogue %1 = {%2, %3, entries, %4};\n\n")
                       .arg(name, utf16Literal(catalogue.locale), QString::number(catalogue.locale.size()),
                            QString::number(catalogue.messages.size()));
        }
        out += QStringLiteral("} // namespace Messages\n");
        return out;
    }

    // Needs only the locale names, hence static. The object names must be spelled as in
    // catalogueSource, or the generated files will not link.
    static QString indexSource(const QList<CatalogueFile> &catalogues)
    {
        QString out = Header;
        out += QStringLiteral("#include \"generated/compiled_catalogue.h\"\n\nnamespace Messages {\n\n");
        QStringList pointers;
        for (const CatalogueFile &catalogue : catalogues) {
            out += QStringLiteral("extern const CompiledCatalogue catalogue_%1;\n").arg(catalogue.locale);
            pointers << QStringLiteral("&catalogue_%1").arg(catalogue.locale);
        }
        // The generated lookup compares the whole name, so "de_AT" does not find "de"; it gives
        // nullptr when no catalogue matches.
        out += QStringLiteral(
                   "\nconst CompiledCatalogue *compiledCatalogue(QStringView localeName)\n{\n"
                   "    static const CompiledCatalogue *const all[] = {%1};\n"
                   "    for (const CompiledCatalogue *catalogue : all) {\n"
                   "        if (QStringView(catalogue->localeName, catalogue->localeNameLength) == localeName)\n"
                   "            return catalogue;\n"
                   "    }\n"
                   "    return nullptr;\n}\n\n} // namespace Messages\n")
                   .arg(pointers.join(QStringLiteral(", ")));
        return out;
    }

    QString accessorTableSource() const
    {
        QString out = Header;
        out += QStringLiteral("#include \"generated/accessor_table.h\"\n"
                              "#include \"generated/l10n.h\"\n\n"
                              "namespace Messages {\n\nnamespace {\n\n"
                              "const AccessorEntry table[] = {\n");
        for (int i = 0; i < english.messages.size(); ++i) {
            // Used as an index into the four slots below, so it must lie between 0 and 3. A key
            // with two arguments fills the third slot: nullptr, nullptr, &S::name, nullptr.
            // Supporting a fourth argument means widening this list and AccessorEntry together.
            const int count = english.messages[i].argumentCount();
            // One function pointer per arity; the entry fills the one its key takes.
            QStringList functions = {QStringLiteral("nullptr"), QStringLiteral("nullptr"), QStringLiteral("nullptr"),
                                     QStringLiteral("nullptr")};
            functions[count] = QStringLiteral("&S::") + accessors[i];
            out += QStringLiteral("    {%1, \"%2\", %3},\n")
                       .arg(utf16Literal(english.messages[i].key), accessors[i], functions.join(QStringLiteral(", ")));
        }
        out += QStringLiteral("};\n\n} // namespace\n\n"
                              "std::span<const AccessorEntry> accessorTable()\n{\n    return table;\n}\n\n"
                              "} // namespace Messages\n");
        return out;
    }
};

// The locale becomes part of a C++ identifier and of a file name. "zh_CN" passes; "zh-CN" and an
// empty name do not. isLetterOrNumber() also accepts letters of other scripts, so the ASCII bound
// is needed as well.
bool isLocaleName(const QString &name)
{
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_'))
            return false;
    }
    return !name.isEmpty();
}

} // namespace

QString accessorName(const QString &key)
{
    if (key.startsWith(QLatin1Char('_')) || key.contains(QStringLiteral("__")))
        return {}; // reserved to the compiler
    // The underscore can run into another key: "text" becomes "text_", which a key "text_" would
    // also claim. writeSources detects that.
    return reservedNames().contains(key) ? key + QLatin1Char('_') : key;
}

QString writeSources(const CatalogueFile &english, const QList<CatalogueFile> &catalogues, const QString &outDir)
{
    Writer writer{english, {}, {}};
    QSet<QString> used;
    for (int i = 0; i < english.messages.size(); ++i) {
        const QString &key = english.messages[i].key;
        const QString name = accessorName(key);
        // Stops on a key that cannot be named, and on two keys that end up with the same accessor,
        // which would otherwise give S two functions of one name.
        if (name.isEmpty() || used.contains(name))
            return QStringLiteral("no accessor name for key ") + key;
        used.insert(name);
        // Index and accessor are recorded in the same step, so accessors[i] belongs to
        // english.messages[i].
        writer.keyIndex.insert(key, i);
        writer.accessors << name;
    }
    for (const CatalogueFile &catalogue : catalogues) {
        if (!isLocaleName(catalogue.locale))
            return QStringLiteral("locale name ") + catalogue.locale
                   + QStringLiteral(" must be made of ASCII letters, digits and underscores");
    }

    // Creates outDir itself along the way and succeeds when the folders already exist. The other
    // outputs lie directly in outDir, so no further folder is needed.
    if (!QDir().mkpath(outDir + QStringLiteral("/include/generated")))
        return outDir + QStringLiteral(": cannot be created");
    struct Output
    {
        QString file;
        QString content;
    };
    QList<Output> outputs = {
        {QStringLiteral("include/generated/l10n.h"), writer.classHeader()},
        {QStringLiteral("l10n_texts.h"), writer.textsHeader()},
        {QStringLiteral("l10n.cpp"), writer.classSource()},
        {QStringLiteral("catalogue_index.cpp"), Writer::indexSource(catalogues)},
        {QStringLiteral("l10n_accessor_table.cpp"), writer.accessorTableSource()},
    };
    // All contents are built before the first file is written, so a broken text in the last
    // catalogue leaves the earlier output files as they were.
    for (const CatalogueFile &catalogue : catalogues) {
        QString error;
        const QString content = writer.catalogueSource(catalogue, &error);
        if (!error.isEmpty())
            return error;
        outputs.append({QStringLiteral("catalogue_%1.cpp").arg(catalogue.locale), content});
    }
    // Stops at the first file that fails; files already written in this run stay in place.
    for (const Output &output : outputs) {
        const QString error = writeIfChanged(outDir + QLatin1Char('/') + output.file, output.content);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace CatalogueGen
