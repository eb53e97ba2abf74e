// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_screens.h"

#include "ai_box_page.h"
#include "ai_img_pages.h"
#include "ai_text_pages.h"
#include "ai_web_page.h"
#include "comfyui_work_page.h"
#include "cut_box_page.h"
#include "page/routes/screen_registry.h"

void registerAiToolScreens(ScreenRegistry &registry)
{
    registry.addFrame(QStringLiteral("CutBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new CutBoxPage(content, parent);
    });
    registry.addFrame(QStringLiteral("AiImgBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new AiImgBoxPage(content, parent);
    });
    registry.addFrame(QStringLiteral("AiTextBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new AiTextBoxPage(content, parent);
    });
    registry.addFrame(QStringLiteral("AiBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new AiBoxPage(content, parent);
    });
    registry.add(QStringLiteral("AiWorkBox"), [](const RouteState &, QWidget *parent) { return new AiWorkBox(parent); });
    registry.add(QStringLiteral("ComfyuiWorkPage"), [](const RouteState &s) {
        return new ComfyuiWorkPage(s.arguments.value(QStringLiteral("workflowId")).toLongLong());
    });
    // The AI text and image tools: one screen class each, built for the tool its name gives.
    using Text = AiTextToolPage::Kind;
    for (const auto &[name, kind] :
         {std::pair{"AiProductDescPage", Text::ProductDesc}, std::pair{"AiProductSalePage", Text::ProductSale},
          std::pair{"AiTextChangePage", Text::TextChange}})
        registry.add(QString::fromLatin1(name), [kind](const RouteState &) { return new AiTextToolPage(kind); });
    using Image = AiImageToolPage::Kind;
    for (const auto &[name, kind] :
         {std::pair{"AiFont2ImgPage", Image::Font2Img}, std::pair{"AiImg2ImgPage", Image::Img2Img},
          std::pair{"AiImgChangePage", Image::Change}})
        registry.add(QString::fromLatin1(name), [kind](const RouteState &) { return new AiImageToolPage(kind); });
    registry.add(QStringLiteral("ChatGPTPage"), [](const RouteState &) { return new ChatGPTPage; });
    registry.add(QStringLiteral("DeepSeekPage"), [](const RouteState &) { return new DeepSeekPage; });
    registry.add(QStringLiteral("DoubaoPage"), [](const RouteState &) { return new DoubaoPage; });
    registry.add(QStringLiteral("GeminiPage"), [](const RouteState &) { return new GeminiPage; });
    registry.add(QStringLiteral("GrokPage"), [](const RouteState &) { return new GrokPage; });
    registry.add(QStringLiteral("KimiPage"), [](const RouteState &) { return new KimiPage; });
    registry.add(QStringLiteral("WpsPage"), [](const RouteState &) { return new WpsPage; });
    registry.add(QStringLiteral("YuanbaoPage"), [](const RouteState &) { return new YuanbaoPage; });
}
