// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>
#include <plugins.h>

#include <optional>

namespace MvTest {

// A window manager that records what was done to the window.
class FakeWindowManager : public Mv::Platform::WindowManager
{
    Q_OBJECT
public:
    QRect rect{0, 0, 750, 436};
    QSize minimum;
    bool resizable = true;
    bool visible = false;
    bool onTop = false;
    bool titleHidden = false;
    bool ready_ = true;
    QStringList calls;

    QRect bounds() const override { return rect; }
    void setSize(const QSize &size) override { rect.setSize(size); calls << QStringLiteral("size"); }
    void setMinimumSize(const QSize &size) override { minimum = size; calls << QStringLiteral("minimum"); }
    void setResizable(bool on) override { resizable = on; calls << QStringLiteral("resizable"); }
    bool isResizable() const override { return resizable; }
    void center() override { calls << QStringLiteral("center"); }
    void centerOnPointerScreen() override { calls << QStringLiteral("center on pointer screen"); }
    void restoreNormal() override { calls << QStringLiteral("normal"); }
    void show() override { visible = true; calls << QStringLiteral("show"); }
    void focus() override { calls << QStringLiteral("focus"); }
    bool isVisible() const override { return visible; }
    void setAlwaysOnTop(bool on) override
    {
        onTop = on;
        calls << QStringLiteral("on top");
    }
    bool isAlwaysOnTop() const override { return onTop; }
    void setTitleBarHidden(bool hidden) override
    {
        titleHidden = hidden;
        calls << QStringLiteral("title bar hidden");
    }
    void minimize() override {}
    void toggleMaximized() override {}
    void close() override { visible = false; }
    bool isReady() const override { return ready_; }
    std::optional<Mv::Platform::StartFrame> noted;
    void noteStartFrame(const Mv::Platform::StartFrame &frame) override { noted = frame; }
};

class FakeStandardFolders : public Mv::Platform::StandardFolders
{
    Q_OBJECT
public:
    explicit FakeStandardFolders(QString folder) : m_folder(std::move(folder)) {}
    QString documentsFolder() const override { return m_folder; }

private:
    QString m_folder;
};

class FakePackageInfo : public Mv::Platform::PackageInfo
{
    Q_OBJECT
public:
    Mv::Platform::PackageData package() const override
    {
        return {QStringLiteral("Morvane"), QStringLiteral("1.0.0"), QStringLiteral("7")};
    }
};

class FakeDisplayInfo : public Mv::Platform::DisplayInfo
{
    Q_OBJECT
public:
    mutable int asked = 0;
    Mv::Platform::DisplayData primaryDisplay() const override
    {
        ++asked;
        return {QSize(1920, 1080), 2.0};
    }
};

// A registry with the plug-ins the foundation start needs, documents in the given folder.
void fillRegistry(Mv::Platform::PluginRegistry &registry, const QString &documents);

} // namespace MvTest
