// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_spec.h"

#include <QJsonArray>

// What the listing box's publishing screens share: the chosen listings and the Facebook groups
// of the company's accounts (batch_browser_quenta.cpp, batch_browser_quenta_group.cpp).
namespace Batch::Quenta {

// The listings named by `ids` (joined by ","), in the box's order, each once, as {"text", "url"}:
// its text and its media digests (the images', else the videos') joined by ",". Ids that name no
// stored listing are passed over.
QJsonArray chosenListings(const QString &ids);

// The group chooser of the listing screens: the groups chooser of the group posts, whose rows
// show the account's and the group's pictures.
OwnTargetList groupChooser();

// The position row of the listing screens: one line with a map sign before it.
FieldSpec positionRow();

// One post per ticked group (in list order) and listing (in their order), by the group's account
// into the group's page, with the position text.
QList<Betch::QuentaGroupPost> groupPosts(const QList<OwnTarget> &picked, const QJsonArray &listings,
                                         const QString &position);

} // namespace Batch::Quenta
