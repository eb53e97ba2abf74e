// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"

class QWidget;

// The rows of an inbox's own message kinds (InboxMessage::Kind::Own): each is a widget with its
// controls (a player, a map, open and copy buttons), made only while the row is in view and
// released once it leaves it. A row not made yet has the height the hook estimates; once made it
// takes its widget's height (making a widget only to measure it would fetch the media of rows
// never shown).
class TranscriptRows
{
public:
    virtual ~TranscriptRows() = default;
    // The row's widget, a transcript's width wide.
    virtual QWidget *row(const InboxMessage &message, QWidget *parent) = 0;
    // The row's likely height at the width, before its widget was made.
    virtual int estimate(const InboxMessage &message, int width) const
    {
        Q_UNUSED(message);
        Q_UNUSED(width);
        return 60;
    }
};
