// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class SealedBox;

// What happens to a damaged box: its file is never deleted, only set aside (renamed beside it,
// with its journal) so the box can begin anew. A box that only keeps copies of the back-end's data
// is set aside at once and filled again; one that holds the operator's own data is set aside only
// when the operator agrees.
namespace BoxSetAside {

// Moves the box's file and its journal aside under a name that tells when; returns the path the
// file is kept under. Throws BoxError when it cannot be moved.
QString setAside(const QString &folder, const QString &name);

// Opens the box. A damaged one is set aside and opened empty when it only caches, or when
// mayAsk and the operator agrees; otherwise the BoxDamaged error goes on.
std::unique_ptr<SealedBox> open(const QString &folder, const QString &name, const QByteArray &key, bool cacheOnly,
                                bool mayAsk);

// The operator's choice for a damaged box: true sets it aside and goes on. The application installs
// it; without it a damaged box that holds the operator's data stops the start. Asked on the
// window's thread only.
using Ask = std::function<bool(const QString &box, const QString &reason)>;
void setAsk(Ask ask);
bool askInstalled();
bool ask(const QString &box, const QString &reason);

// The boxes set aside in this run and where their files are kept, for the notice once the window
// is up; taking them empties the list.
struct Notice
{
    QString box;
    QString keptAs;
};
void note(const QString &box, const QString &keptAs);
QList<Notice> takeNotices();

} // namespace BoxSetAside
