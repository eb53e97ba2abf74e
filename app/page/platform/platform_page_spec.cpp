// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "platform_page_spec.h"

#include "model/browser_model.h"
#include "model/platform_code.h"

namespace PlatformPages {
namespace {

using P = PlatformPageSpec;

bool sellsOnMarketplace(const BrowserModel &device)
{
    return device.market;
}

bool isWhatsApp(const BrowserModel &device)
{
    return PlatformCode::isWhatsApp(device.target);
}

P facebook()
{
    P p{QStringLiteral("BrowserFacebookPage"), P::Header::Account, P::Sync::ByTarget, P::Reset::BackEnd};
    p.facebook = true;
    p.buttons = {{"facebookGroup2", "facebook_group"},
                 {"facebookGroupChat", "facebook_group_chat"},
                 {"facebookFriend", "facebook_friends"},
                 {"Marketplace", "facebook_marketplace", sellsOnMarketplace, true},
                 {"posts", "facebook_post"}};
    p.tiles = &Tiles::facebook();
    return p;
}

P whatsapp()
{
    P p{QStringLiteral("BrowserWhastAppPage"), P::Header::Account, P::Sync::WhatsApp};
    p.whatsAppAvatar = true;
    p.buttons = {{"addressBook", "contacts", isWhatsApp}, {"importContact", "contact/import", isWhatsApp}};
    p.buttonsAfterTask = true;
    p.tiles = &Tiles::whatsapp();
    return p;
}

P page(const char *screen, P::Header header, const QList<PlatformTile> &tiles, bool preset = false)
{
    P p{QString::fromLatin1(screen), header, header == P::Header::Account ? P::Sync::ByTarget : P::Sync::None};
    p.preset = preset;
    p.tiles = &tiles;
    return p;
}

} // namespace

const QList<PlatformPageSpec> &all()
{
    static const QList<PlatformPageSpec> pages = {
        whatsapp(),
        facebook(),
        page("BrowserInstagramPage", P::Header::Account, Tiles::instagram()),
        page("BrowserLinkedInPage", P::Header::Plain, Tiles::linkedin()),
        page("BrowserTiktokPage", P::Header::Account, Tiles::tiktok()),
        page("BrowserGooglePage", P::Header::Plain, Tiles::google(), true),
        page("BrowserYoutubePage", P::Header::Plain, Tiles::youtube()),
        page("BrowserRedditPage", P::Header::Plain, Tiles::reddit()),
        page("BrowserTwitterPage", P::Header::Account, Tiles::twitter()),
        page("BrowserThreadsPage", P::Header::Plain, Tiles::threads()),
        page("BrowserVkPage", P::Header::Account, Tiles::vk()),
        page("BrowserPinterestPage", P::Header::Account, Tiles::pinterest()),
        page("BrowserZaloPage", P::Header::Plain, Tiles::webTools(), true),
        page("BrowserAmazonPage", P::Header::Plain, Tiles::webTools(), true),
    };
    return pages;
}

const PlatformPageSpec *byScreen(const QString &screen)
{
    for (const PlatformPageSpec &p : all())
        if (p.screen == screen)
            return &p;
    return nullptr;
}

} // namespace PlatformPages
