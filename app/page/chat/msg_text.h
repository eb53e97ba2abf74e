// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The message text is shared by every inbox's bubbles: it lives in the chat kit.
#include "kit/chat/msg_text.h"
