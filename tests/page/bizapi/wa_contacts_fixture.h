// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/wa_contact_api.h"
#include "api_fixture.h"
#include "util/store/boxes.h"

// Signed in, with the WhatsApp contacts of the demo's number 11 synchronised into the box.
class WaContactsFixture : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        ASSERT_TRUE(run(Sync::syncAllWaContactByNumber(11, 0)).ok);
        ASSERT_TRUE(Boxes::waContacts().contains(61) && Boxes::waContacts().contains(62));
    }
};
