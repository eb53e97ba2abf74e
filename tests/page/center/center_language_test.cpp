// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_fixture.h"
#include "kit/form/name_kinds.h"
#include "kit/form/name_list_page.h"
#include "language_switch.h"
#include "page/center/account_info_page.h"
#include "page/center/balance/balance_list_page.h"
#include "page/center/balance/charge_box.h"
#include "page/center/card/ws_card_pages.h"
#include "page/center/company/company_forms.h"
#include "page/center/company/sub_company_pages.h"
#include "page/center/facebook/fb_collected_page.h"
#include "page/center/risk/risk_pages.h"
#include "page/center/shunt/wa_link_pages.h"
#include "service/launcher/browser_device_sync.h"

namespace {

class CenterLanguage : public CenterScreenTest<QWidget>
{
};

// Every screen of the company centre, open while the language switches to Chinese and back, shows
// what one built in that language shows, and keeps the text typed into its first field.
TEST_F(CenterLanguage, TheScreensFollowALanguageSwitchAndKeepTheirState)
{
    run(Sync::browserChange(301, 0));
    const MvTest::NamedScreen screens[] = {
        {"account", [] { return new AccountInfoPage; }},
        {"balance", [] { return new BalanceListPage; }},
        {"charge", [] { return new ChargeBox; }},
        {"sub-companies", [] { return new SubListPage; }},
        {"sub-company registration", [] { return new SubAddPage; }},
        {"sub-company transfer", [] { return new SubBalanceChargePage(CompanyModel{}); }},
        {"risk log", [] { return new BrowserRiskPage(301); }},
        {"risk rules", [] { return new BrowserRiskRulePage(301); }},
        {"labels", [] { return new NameListPage(NameKinds::labels()); }},
        {"proxy groups", [] { return new NameListPage(NameKinds::proxyGroups()); }},
        {"label form", [] { return new NameFormPage(NameKinds::labels(), std::nullopt, 1001); }},
        {"collected groups", [] { return new FbCollectedPage(FbCollectedKind::allGroups(), 0); }},
        {"cards", [] { return new WsCardListPage; }},
        {"card form", [] { return new WsCardChangePage(std::nullopt); }},
        {"shunt links", [] { return new WaLikePage; }},
        {"shunt form", [] { return new ShuntChangePage(std::nullopt); }},
        {"ai form", [] { return new CompanyModPage(CompanyForms::Kind::Ai); }},
        {"email form", [] { return new CompanyModPage(CompanyForms::Kind::Email); }},
        {"password form", [] { return new CompanyModPage(CompanyForms::Kind::Password); }},
        {"translation form", [] { return new CompanyModPage(CompanyForms::Kind::Tran); }},
    };
    MvTest::expectEachFollowsASwitchAndKeepsTyping(screens);
}

} // namespace
