// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_screens.h"

#include "browser_deze_send_message.h"
#include "page/routes/screen_registry.h"

// Registers one route whose builder reads the editor's inputs from the route arguments. Absent
// arguments become an empty `cmd`, device 0 and no config, so a config given as an empty string
// remains distinct from none.
void registerChatScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("BrowserDezeSendMessage"), [](const RouteState &s) {
        const QVariant config = s.arguments.value(QStringLiteral("config"));
        return new BrowserDezeSendMessage(s.arguments.value(QStringLiteral("cmd")).toString(),
                                          s.arguments.value(QStringLiteral("deviceId")).toLongLong(),
                                          config.isValid() ? std::optional<QString>(config.toString()) : std::nullopt);
    });
}
