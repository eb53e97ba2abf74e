// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "generated/l10n.h"

using namespace AppTest;

namespace {

class InterfaceLanguage : public AppFixture
{
};

// The interface follows the stored language; one without a catalogue shows English while the
// setting keeps what was chosen.
TEST_F(InterfaceLanguage, AnUnsupportedLanguageShowsEnglish)
{
    struct Case
    {
        const char *lang;
        const char *locale;
    };
    const Case cases[] = {{"ko", "ko_KR"}, {"fr", "en"}, {"zh", "zh_CN"}, {"pt_BR", "en"}, {"en", "en"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        Settings::lang.set(QString::fromLatin1(c.lang));
        EXPECT_TRUE(waitUntil([&] { return S::currentLocaleName() == QLatin1String(c.locale); }))
            << S::currentLocaleName().toStdString();
        EXPECT_EQ(Settings::lang.get(), QString::fromLatin1(c.lang));
    }
}

} // namespace
