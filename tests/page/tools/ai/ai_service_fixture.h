// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "ai_service.h"
#include "api_fixture.h"
#include "api/bus_api_company.h"
#include "util/config/deployment.h"

#include <temp_folder.h>

#include <QImage>
#include <QString>

namespace AiTest {

// The AI service's stand-in as the deployment's AI service, over a fixture with the back-end's
// stand-in: the windowless work tests and the signed-in hall alike.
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

    // The company's AI credential on the back-end, fetched with the company's information; false
    // when that fetch failed.
    bool fetchCredential()
    {
        this->server->state().company(1001)->insert(QStringLiteral("gpt"), service.credential);
        return this->run(BusApi::apiCompanyInfo(0)).ok;
    }

    Standin::AiServiceServer service;
};

// Signed in with the company's AI credential and the AI service's stand-in; no window.
class AiWorkFixture : public WithAiService<ApiTest::ApiFixture>
{
protected:
    void SetUp() override
    {
        WithAiService::SetUp();
        signIn();
        ASSERT_TRUE(fetchCredential());
    }
};

// A plain red picture of that size saved as PNG under the folder; its path.
inline QString redPng(const MvTest::TempFolder &folder, const QString &name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = folder.file(name);
    image.save(path, "PNG");
    return path;
}

} // namespace AiTest
