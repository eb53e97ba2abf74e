// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// The maker's service hosts are deployment values: read at start-up from "morvane.ini" beside the
// program (section [hosts]) and from environment variables, which win. Each value carries its
// scheme ("https://direct.example.com", "http://127.0.0.1:8080"), so a deployment over plain
// HTTP on loopback and one over HTTPS differ only here.
struct Deployment
{
    QString directHost;         // MV_DIRECT_HOST   / direct
    QString apiHost;            // MV_API_HOST      / api
    QString webHost;            // MV_WEB_HOST      / web
    QString downloadHostDirect; // MV_DOWNLOAD_HOST / download
    QString downloadHostProxy;  // MV_DOWNLOAD_HOST_PROXY / download_proxy
    QString geoHost;            // MV_GEO_HOST      / geo
    QString graphHost;          // MV_GRAPH_HOST    / graph
    QString storeHost;          // MV_STORE_HOST    / store (the object store uploads go to)
    QString aiHost;             // MV_AI_HOST       / ai (the local model server, on this computer)
    QString aiServiceHost;      // MV_AI_SERVICE_HOST / ai_service (the AI text and image service)
    QString aiWebHost;          // MV_AI_WEB_HOST / ai_web (empty: the AI web pages show the services' own sites)
    QString comfyuiHost;        // MV_COMFYUI_HOST / comfyui (the image-workflow server the "AI Server" setting starts at)

    static Deployment defaults();
    // Defaults, then the ini file in folder (when given and present), then the environment.
    static Deployment load(const QString &folder);

    static const Deployment &current();
    static void setCurrent(const Deployment &deployment);
};
