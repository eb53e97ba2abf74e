// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>

// Tells open screens that the language changed, so they set their texts again without a restart.
// One per process, reached through S::notifier().
class LanguageNotifier : public QObject
{
    Q_OBJECT

public:
    static LanguageNotifier *instance();

Q_SIGNALS:
    // After every load of a locale, also when the locale did not change; the texts of S are
    // already those of the new locale when this is emitted.
    void languageChanged();

private:
    LanguageNotifier() = default;
};
