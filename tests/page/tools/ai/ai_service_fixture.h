// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "ai_service.h"
#include "api/bus_api_company.h"
#include "util/config/deployment.h"

#include <QImage>
#include <gtest/gtest.h>
#include <temp_folder.h>

// A fixture of the back-end's stand-in (`Base`, an `ApiFixture`) with the AI service's stand-in as
// the deployment's AI service.
template<typename Base>
class WithAiService : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        service.listen();
        Deployment deployment = Deployment::current();
        deployment.aiServiceHost = service.baseUrl();
        Deployment::setCurrent(deployment);
    }

    // The company's AI credential on the back-end, fetched with the company's details.
    bool fetchCredential()
    {
        this->server->state().company(1001)->insert(QStringLiteral("gpt"), service.credential);
        return this->run(BusApi::apiCompanyInfo(0)).ok;
    }

    // With a hall (`Base` a hall fixture): signed in, the credential fetched, and the tool's route
    // opened; the tool's screen once it is shown, the one for the tool of `kind`.
    template<typename Page>
    Page *openTool(const QString &location, typename Page::Kind kind)
    {
        this->openHall();
        EXPECT_TRUE(fetchCredential());
        this->router->go(location);
        Page *page = nullptr;
        this->waitUntil([&] {
            return (page = this->view->template findChild<Page *>()) != nullptr && page->kind() == kind &&
                   page->isVisible();
        });
        return page;
    }

    // A red picture of w x h pixels saved as PNG in the fixture's folder.
    QString png(const QString &name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = folder.file(name);
        image.save(path, "PNG");
        return path;
    }

    Standin::AiServiceServer service;
    MvTest::TempFolder folder;
};
