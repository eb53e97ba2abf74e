// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fake_plugins.h"

namespace MvTest {

void fillRegistry(Mv::Platform::PluginRegistry &registry, const QString &documents)
{
    using namespace Mv::Platform;
    registry.add(QString::fromLatin1(StandardFolders::Key), new FakeStandardFolders(documents));
    registry.add(QString::fromLatin1(PackageInfo::Key), new FakePackageInfo);
    registry.add(QString::fromLatin1(DisplayInfo::Key), new FakeDisplayInfo);
    registry.add(QString::fromLatin1(WindowManager::Key), new FakeWindowManager);
}

} // namespace MvTest
