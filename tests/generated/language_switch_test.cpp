// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// An open screen follows a change of language without being rebuilt: it sets its texts again on
// languageChanged().
#include "generated/l10n.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(LanguageSwitch, LabelTakesTheTextsOfEachNewLanguage)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    QLabel label(S::manage());
    QObject::connect(S::notifier(), &LanguageNotifier::languageChanged, &label,
                     [&label] { label.setText(S::manage() + QLatin1Char(' ') + S::selectItem(2)); });
    EXPECT_EQ(label.text(), QStringLiteral("Manage"));

    struct Step
    {
        const char *lang;
        const char16_t *shown;
    };
    const Step steps[] = {
        {"zh", u"管理 已选择 2 个"},
        {"vi", u"quản lý 2 đã chọn"},
        {"ms", u"Urus 2 item telah dipilih"},
        {"ko", u"관리 선택한 2"},
        {"fr", u"Manage 2 selected"},
        {"en", u"Manage 2 selected"},
        {"zh", u"管理 已选择 2 个"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.lang);
        S::load(S::localeForLang(QString::fromLatin1(step.lang)));
        EXPECT_EQ(label.text(), QString::fromUtf16(step.shown));
    }
}

} // namespace
