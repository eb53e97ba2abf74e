// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The tool box's AI screens: the home and the tool shells, the assistant, the AI web pages, the
// AI text and image tools and the image-workflow runner.
void registerAiToolScreens(ScreenRegistry &registry);
