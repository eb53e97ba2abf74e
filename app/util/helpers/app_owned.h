// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoreApplication>
#include <QPointer>

// The one object of T for the run, made on first use as a child of the application object, and
// made anew once the application object that held it has gone (as between tests). T is made with
// that parent; a class that keeps its constructor private declares `friend T &appOwned<T>();`.
template<typename T>
T &appOwned()
{
    static QPointer<T> one;
    if (!one)
        one = new T(QCoreApplication::instance());
    return *one;
}
