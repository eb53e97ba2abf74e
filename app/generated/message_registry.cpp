// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/message_registry.h"

#include "generated/locale_name.h"

#include <QMutexLocker>

#include <algorithm>

namespace Messages {

namespace {

bool isCatalogueName(const QString &name)
{
    return std::find(CatalogueNames.begin(), CatalogueNames.end(), QStringView(name)) != CatalogueNames.end();
}

} // namespace

MessageRegistry &MessageRegistry::instance()
{
    static MessageRegistry registry;
    return registry;
}

void MessageRegistry::load(const QString &localeName)
{
    const QString name = LocaleName::canonical(localeName);
    QMutexLocker lock(&m_mutex);
    initializeMessages(name); // a name without a catalogue still becomes current
    m_currentName = name;
    m_current.store(m_initialized ? resolve(name) : nullptr, std::memory_order_release);
}

bool MessageRegistry::initializeMessages(const QString &localeName)
{
    const std::optional<QString> name = LocaleName::verified(localeName, isCatalogueName);
    if (!name)
        return false;
    m_initialized = true;
    if (m_registered.contains(*name))
        return true;
    const QString canonical = LocaleName::canonical(*name);
    if (const Catalogue *catalogue = findGeneratedMessagesFor(canonical)) {
        m_registered.insert(*name, catalogue);
        m_registered.insert(canonical, catalogue);
    }
    return true;
}

const Catalogue *MessageRegistry::findGeneratedMessagesFor(const QString &localeName)
{
    const std::optional<QString> name =
        LocaleName::verified(localeName, [this](const QString &candidate) { return findExact(candidate) != nullptr; });
    return name ? findExact(*name) : nullptr;
}

const Catalogue *MessageRegistry::findExact(const QString &localeName)
{
    const auto it = std::find(CatalogueNames.begin(), CatalogueNames.end(), QStringView(localeName));
    if (it == CatalogueNames.end())
        return nullptr;
    std::unique_ptr<Catalogue> &slot = m_catalogues[it - CatalogueNames.begin()];
    if (!slot) {
        // A language whose data file is missing from the build has no table: it counts as
        // having no catalogue, and its texts show in English.
        const CompiledCatalogue *compiled = compiledCatalogue(localeName);
        if (!compiled)
            return nullptr;
        slot = std::make_unique<Catalogue>(*compiled);
    }
    return slot.get();
}

const Catalogue *MessageRegistry::resolve(const QString &localeName) const
{
    for (const QString &candidate : {localeName, LocaleName::canonical(localeName), LocaleName::shortForm(localeName)}) {
        if (const Catalogue *catalogue = m_registered.value(candidate))
            return catalogue;
    }
    return nullptr;
}

QString MessageRegistry::message(int key, std::span<const QString> arguments) const
{
    if (const Catalogue *catalogue = currentCatalogue()) {
        if (std::optional<QString> text = catalogue->message(key, arguments))
            return *text;
    }
    // The English default comes straight from the compiled table, so showing English never
    // requires making the English catalogue.
    static const CompiledCatalogue *const english = compiledCatalogue(u"en");
    // The English table holds every key, in key order, so a key's number is its place there.
    if (!english || key < 0 || key >= english->count || english->entries[key].key != key)
        return {};
    return Catalogue::evaluate(english->entries[key], arguments);
}

std::optional<QString> MessageRegistry::currentLocaleName() const
{
    QMutexLocker lock(&m_mutex);
    return m_currentName;
}

bool MessageRegistry::isInitialized() const
{
    QMutexLocker lock(&m_mutex);
    return m_initialized;
}

bool MessageRegistry::isBuilt(const QString &localeName) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = std::find(CatalogueNames.begin(), CatalogueNames.end(), QStringView(localeName));
    return it != CatalogueNames.end() && m_catalogues[it - CatalogueNames.begin()];
}

} // namespace Messages
