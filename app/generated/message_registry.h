// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "generated/catalogue.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>

namespace Messages {

// The locale names that have a catalogue, in their fixed order.
inline constexpr std::array<QStringView, 5> CatalogueNames = {u"en", u"ko_KR", u"ms_MY", u"vi_VN", u"zh_CN"};

// Which catalogues are registered, which locale is current, and the lookup of a message in it.
//
// Until a load names one of the catalogue locales nothing is registered and every message shows
// its English text. A load registers the catalogue its name leads to (the name, its canonical form
// or its short form must be a catalogue name; a short name is never widened, so zh reaches no
// catalogue) and makes the canonical name current whether or not a catalogue was found. A lookup
// tries the current name, its canonical form and its short form against the registered names, so
// en_GB reads the English catalogue. Registrations are never undone and each catalogue is made
// once, at its first registration.
//
// The process has one registry (instance()); a separate one starts from nothing, which lets the
// rules be checked from a clean start. Lookups may come from any thread; loads come from one.
class MessageRegistry
{
public:
    MessageRegistry() = default;
    MessageRegistry(const MessageRegistry &) = delete;
    MessageRegistry &operator=(const MessageRegistry &) = delete;

    static MessageRegistry &instance();

    // Registers the catalogue for the locale name and makes its canonical form current.
    void load(const QString &localeName);

    // The message of the key in the current locale, with the arguments put in; the English text
    // (with the arguments put in) where the current locale has no catalogue or lacks the key.
    QString message(int key, std::span<const QString> arguments) const;

    std::optional<QString> currentLocaleName() const;
    // The catalogue that lookups use now, or null when they show English defaults.
    const Catalogue *currentCatalogue() const { return m_current.load(std::memory_order_acquire); }
    // Whether any catalogue has been registered yet.
    bool isInitialized() const;
    // Whether the catalogue of this exact locale name has been made.
    bool isBuilt(const QString &localeName) const;

private:
    bool initializeMessages(const QString &localeName);
    const Catalogue *findGeneratedMessagesFor(const QString &localeName);
    const Catalogue *findExact(const QString &localeName);
    const Catalogue *resolve(const QString &localeName) const;

    mutable QMutex m_mutex; // guards everything below except m_current
    bool m_initialized = false;
    QHash<QString, const Catalogue *> m_registered;
    std::array<std::unique_ptr<Catalogue>, CatalogueNames.size()> m_catalogues;
    std::optional<QString> m_currentName;
    // Resolved at each load: the registry and the current name change only there.
    std::atomic<const Catalogue *> m_current{nullptr};
};

} // namespace Messages
