// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "phone_numbers.h"

#include "util/log/logger.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace PhoneNumbers {
namespace {

// The module's one entry point (phone_numbers_module.cpp).
using MobileE164 = long (*)(const char *text, unsigned long size, char *out, unsigned long room);

// Opens the module beside the library (or program) this code is in, once.
MobileE164 entry()
{
    static const MobileE164 found = []() -> MobileE164 {
        Dl_info self{};
        if (!dladdr(reinterpret_cast<void *>(&mobileE164), &self) || !self.dli_fname) {
            logger().error(QStringLiteral("phone numbers cannot be read: the application's folder is unknown"));
            return nullptr;
        }
        const QString path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath()
            + QStringLiteral("/libmorvane_phone.so");
        void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            logger().error(QStringLiteral("phone numbers cannot be read: %1").arg(QString::fromLocal8Bit(dlerror())));
            return nullptr;
        }
        // Kept open for the rest of the run.
        auto *function = reinterpret_cast<MobileE164>(dlsym(module, "morvane_phone_mobile_e164"));
        if (!function)
            logger().error(QStringLiteral("phone numbers cannot be read: %1 has no entry point").arg(path));
        return function;
    }();
    return found;
}

} // namespace

std::optional<QString> mobileE164(const std::string &text)
{
    const MobileE164 read = entry();
    if (!read)
        return std::nullopt;
    char out[64];
    const long length = read(text.data(), text.size(), out, sizeof out);
    if (length <= 0 || length > long(sizeof out))
        return std::nullopt;
    return QString::fromLatin1(out, qsizetype(length));
}

} // namespace PhoneNumbers
