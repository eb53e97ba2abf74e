// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

// One container of a cloud-phone box, as the box lists it.
struct AndroidBoxContainer
{
    QString name;   // the container's short name
    QString fname;  // the box's full name of it
    QString number; // machine position, as text
    bool open = false;
    QString ip;
};

// The few calls of a cloud-phone box's own HTTP interface that the phone screens make. The box
// address is checked (an IPv4 address or a host name) and every value in a path is encoded; a box
// answers {code, msg} with code 200 for success.
class AndroidBoxLink
{
public:
    virtual ~AndroidBoxLink() = default;

    virtual QCoro::Task<ApiValue<QList<AndroidBoxContainer>>> list(QString box) = 0;
    // The box fetches url into the container's folder.
    virtual QCoro::Task<ApiResult> upload(QString box, QString fname, QString url, QString remoteFolder) = 0;
    virtual QCoro::Task<ApiResult> setCamera(QString box, QString fname, QString address, int type) = 0;
    virtual QCoro::Task<ApiResult> setCameraRot(QString box, QString fname) = 0;
    virtual QCoro::Task<ApiResult> grantAll(QString box, QString fname, QString package) = 0;

    // Over HTTP on the box's port.
    static AndroidBoxLink &http();
    // The port the boxes answer on (83); tests point it at a stand-in.
    static void setPort(int port);
    static int port();
};
