// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "collect_fixture.h"

#include <hall_fixture.h>

// A collection kind's screens with the link opener recorded: a tapped link is kept in `links`,
// never handed to the desktop.
class CollectLinksFixture : public CollectPageFixture
{
protected:
    void SetUp() override
    {
        links = new HallTest::RecordingLinkOpener;
        registry.add(QString::fromLatin1(Mv::Platform::LinkOpener::Key), links);
        Platform::setRegistry(&registry);
        CollectPageFixture::SetUp();
    }
    void TearDown() override
    {
        CollectPageFixture::TearDown();
        Platform::setRegistry(nullptr);
    }

    Mv::Platform::PluginRegistry registry;
    HallTest::RecordingLinkOpener *links = nullptr;
};
