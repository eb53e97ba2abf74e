// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class QPainter;
class QRect;

// The hall's bars (the tool bar, the left menu) in the edition's colours: the rectangle filled
// with its first colour and its top edge drawn in its second, the pen the painter keeps for any
// further edge.
void paintEditionBar(QPainter &painter, const QRect &rect);
