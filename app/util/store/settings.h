// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/topic.h"
#include "settings_key.h"

// The keys of the settings box that the foundation, the back-end client and the shell read and
// write, each with its kind and the default its readers get. A reader that wants another default
// passes it to get(); a reader that must tell "absent" apart uses find().
namespace Settings {

// The system locale's language ("en" of "en_US") and region ("US").
QString systemLanguage();
QString systemRegion();

// Account and sign-in.
// The signed-in user (`user`) is in settings_records.h with the other keys that hold records.
inline const Key<qint64> phone{QStringLiteral("phone"), 0};
inline const Key<QString> password{QStringLiteral("password"), QString(), Secret}; // SHA-256 hex digest
inline const Key<qint64> uid{QStringLiteral("uid"), 0};
inline const Key<QString> countryCode{QStringLiteral("country_code"), Computed<QString>{systemRegion}};
inline const Key<bool> agree{QStringLiteral("agree"), false};

// Shell and network.
inline const Key<QString> lang{QStringLiteral("lang"), Computed<QString>{systemLanguage}}; // root: find()
inline const Key<QString> net{QStringLiteral("net"), QStringLiteral("direct")};
// The route the addresses follow (Config::setRouteReader): `net`, nothing while the boxes are closed.
QString netRoute();
qint64 userId(); // the signed-in user's id; 0 when signed out
inline const Key<bool> winTop{QStringLiteral("win_top"), false};
inline const Key<qint64> menu{QStringLiteral("menu"), 0}; // menu entries and head bar read with 1
inline const Key<QString> imPlatform{QStringLiteral("imPlatform"), QStringLiteral("whatsapp")};
inline const Key<QStringList> wattingChat{QStringLiteral("watting_chat"), QStringList()};
inline const Key<bool> updateNeed{QStringLiteral("updateNeed"), false};
inline const Key<bool> voice{QStringLiteral("voice"), true};

// Components and progress.
inline const Key<bool> libUpdate{QStringLiteral("lib_update"), false};
inline const Key<QString> libTarget{QStringLiteral("lib_target"), QString()};
inline const Key<qint64> libProcess{QStringLiteral("lib_process"), 0};
inline const Key<QString> libUpdateErr{QStringLiteral("lib_update_err"), QString()};
inline const Key<qint64> taskNum{QStringLiteral("task_num"), 1};
inline const Key<qint64> taskOver{QStringLiteral("task_over"), 0};
inline const Key<double> videoMixProcess{QStringLiteral("video_mix_process"), 0.0};
inline const Key<QString> aiDonwload{QStringLiteral("aiDonwload"), QString()};
inline const Key<bool> aiProcess{QStringLiteral("AI_PROCESS"), false}; // a chat request waits for its answer
inline const Key<QString> aiModelSel{QStringLiteral("ai_model_sel"), QString()};
// The image-workflow server the workflow runner speaks to; until the operator sets one, the
// deployment's (http://127.0.0.1:8000 unless the deployment names another).
QString comfyuiDefault();
inline const Key<QString> comfyuiApi{QStringLiteral("comfyuiApi"), Computed<QString>{comfyuiDefault}};
inline const Key<bool> quentaSync{QStringLiteral("quenta_sync"), false};

// This computer.
inline const Key<QString> deviceUUID{QStringLiteral("deviceUUID"), QString()};
inline const Key<QString> deviceName{QStringLiteral("deviceName"), QString()};
inline const Key<bool> deviceUUIDRandom{QStringLiteral("deviceUUIDRandom"), false};
inline const Key<QString> localIp{QStringLiteral("localIp"), QString()};
inline const Key<QVariantList> mips{QStringLiteral("mips"), QVariantList()};
inline const Key<QString> mytSdk{QStringLiteral("MYTSDK"), QStringLiteral("remote")};

// Lists fetched from the back-end.
inline const Key<QList<qint64>> browserIds{QStringLiteral("BrowserIds"), QList<qint64>()};
inline const Key<QVariantList> fbProducts{QStringLiteral("fbProducts"), QVariantList()};
inline const Key<QList<qint64>> site{QStringLiteral("site"), QList<qint64>()};
inline const Key<QVariantList> waBusinessApi{QStringLiteral("waBusinessApi"), QVariantList()};
inline const Key<QVariantList> waBusinessApiAllNumber{QStringLiteral("waBusinessApiAllNumber"), QVariantList()};
inline const Key<QStringList> helpIds{QStringLiteral("help_ids"), QStringList()};
inline const Key<QStringList> helpTitle{QStringLiteral("help_title"), QStringList()};
inline const Key<QStringList> helpRead{QStringLiteral("help_read"), QStringList()};
inline const Key<QString> helpSel{QStringLiteral("help_sel"), QString()};

// Screen selections written by the router.
inline const Key<QString> aiTabSel{QStringLiteral("aiTabSel"), QStringLiteral("textchange")};
inline const Key<QString> betchTabSel{QStringLiteral("betch_tab_sel"), QStringLiteral("facebook")};
inline const Key<QString> robotTabSel{QStringLiteral("robot_tab_sel"), QStringLiteral("facebook")};
inline const Key<QString> centerTabSel{QStringLiteral("center_tab_sel"), QStringLiteral("company")};
inline const Key<QString> exportAudio{QStringLiteral("exportAudio"), QStringLiteral("audio_export")};
inline const Key<QString> exportAdvSel{QStringLiteral("exportAdvSel"), QStringLiteral("pand")};
inline const Key<QString> exportChartSel{QStringLiteral("exportChartSel"), QStringLiteral("tiktok_account_info")};
inline const Key<QString> storeTabSel{QStringLiteral("store_tab_sel"), QStringLiteral("fb_create")};
inline const Key<QString> liveSel{QStringLiteral("liveSel"), QString()};
inline const Key<qint64> comfyuiSel{QStringLiteral("comfyui_sel"), 0};
inline const Key<qint64> browserDeviceSaveSel{QStringLiteral("browser_device_save_sel"), 0};
inline const Key<qint64> managerDeviceSaveSel{QStringLiteral("manager_device_save_sel"), 0};
inline const Key<qint64> waBusApiSel{QStringLiteral("waBusApiSel"), 0};

// Per-item keys.
Key<qint64> downloadAttempt(const QString &fileMd5);                    // seconds of the last try
Key<QString> autoFile(const QString &folder, const QString &nameOrUrl); // local path of a fetched file
Key<QString> chatLang(const QString &chatKey);
Key<QString> chatMeSendLang(const QString &chatKey);
Key<QString> imLang(const Topic::Id &conversationId);
Key<QString> sitelang(const Topic::Id &visitorId);
Key<QString> wslang(const Topic::Id &contactId);
Key<QList<qint64>> websiteUser(const Topic::Id &siteId);
Key<QList<qint64>> websiteVisitor(const Topic::Id &siteId);
Key<QList<qint64>> websiteVisitorMessage(const Topic::Id &visitorId);

} // namespace Settings
