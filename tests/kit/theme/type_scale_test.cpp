// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/platform_widgets.h"
#include "themed_fixture.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVariant>

#include <functional>

namespace {

using TypeScaleTest = MvTest::ThemedViewTest;

// The sizes the style sheet and the looks spell for a role are the scale's: a screen sizing its
// text by the role draws it as the theme's own rules do.
TEST_F(TypeScaleTest, TheStyleSheetDrawsTheScalesSizes)
{
    struct Case
    {
        const char *what;
        std::function<void(QLabel *)> style;
        int pixels;
        bool bold = false; // the rule keeps the label's own bold type
    };
    const Case cases[] = {
        {"body", [](QLabel *) {}, Theme::Px::Body},
        {"heading", [](QLabel *l) { Theme::setTextStyle(l, Theme::TextStyle::Heading); }, Theme::Px::Heading},
        {"title", [](QLabel *l) { Theme::setTextStyle(l, Theme::TextStyle::Title); }, Theme::Px::Title},
        {"page title", [](QLabel *l) { l->setObjectName(QStringLiteral("PageTitle")); }, Theme::Px::PageTitle},
        {"note", [](QLabel *l) { Theme::setLook(l, Theme::Look::Note); }, Theme::Px::Note},
        {"caption", [](QLabel *l) { Theme::setLook(l, Theme::Look::HeadCaption); }, Theme::Px::Caption},
        // Labels sized by their names, over the body text.
        {"account name", [](QLabel *l) { l->setObjectName(QStringLiteral("PlatformAccountName")); }, Theme::Px::AccountName},
        {"device name", [](QLabel *l) { l->setObjectName(QStringLiteral("PlatformDeviceName")); }, Theme::Px::DeviceName},
        {"settings section", [](QLabel *l) { l->setObjectName(QStringLiteral("WaHomeSectionTitle")); }, Theme::Px::SectionTitle},
        {"category chip", [](QLabel *l) { l->setObjectName(QStringLiteral("CategoryName")); }, Theme::Px::ChipTitle},
        // Bold type of a size (setBoldType, boldLabel).
        {"bold card title", [](QLabel *l) { setBoldType(l, Theme::Px::CardTitle); }, Theme::Px::CardTitle, true},
        {"bold section title", [](QLabel *l) { setBoldType(l, Theme::Px::SectionTitle); }, Theme::Px::SectionTitle, true},
        {"bold page title", [](QLabel *l) { setBoldType(l, Theme::Px::PageTitle); }, Theme::Px::PageTitle, true},
        {"bold menu title", [](QLabel *l) { setBoldType(l, Theme::Px::MenuTitle); }, Theme::Px::MenuTitle, true},
        {"bold band value", [](QLabel *l) { setBoldType(l, Theme::Px::BandValue); }, Theme::Px::BandValue, true},
        {"bold band figure", [](QLabel *l) { setBoldType(l, Theme::Px::BandFigure); }, Theme::Px::BandFigure, true},
        {"bold body", [](QLabel *l) { setBoldType(l, Theme::Px::Body); }, Theme::Px::Body, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto *label = new QLabel(QStringLiteral("Text"), window.get());
        window->layout()->addWidget(label);
        c.style(label);
        label->ensurePolished();
        EXPECT_EQ(label->font().pixelSize(), c.pixels);
        if (c.bold)
            EXPECT_TRUE(label->font().bold());
    }
}

template <typename W>
std::function<QWidget *(QWidget *)> named(const char *name, const char *property = nullptr, QVariant value = {})
{
    return [=](QWidget *parent) {
        auto *widget = new W(parent);
        if (name)
            widget->setObjectName(QLatin1String(name));
        if (property)
            widget->setProperty(property, value);
        return widget;
    };
}

// Widgets the style sheet sizes by their names or properties, in pixels or in points: each
// stands in the size of its role on the scale.
TEST_F(TypeScaleTest, NamedWidgetsTakeTheScalesSizes)
{
    struct Case
    {
        const char *what;
        std::function<QWidget *(QWidget *)> make;
        int pixels;   // -1: sized in points
        qreal points; // -1: sized in pixels
        bool bold = false;
    };
    const auto labelChip = [](bool small) {
        return [small](QWidget *parent) -> QWidget * {
            auto *chip = new PlatformWidgets::Chip(QStringLiteral("Warm leads"), Qt::white, Qt::black, parent);
            chip->setObjectName(QStringLiteral("label"));
            chip->setProperty("small", small);
            return chip;
        };
    };
    const Case cases[] = {
        // In pixels.
        {"help article", named<QTextBrowser>("HelpArticle"), Theme::Px::Article, -1},
        {"information heading",
         [](QWidget *parent) -> QWidget * {
             auto *label = new QLabel(parent);
             label->setObjectName(QStringLiteral("InfoHeading"));
             Theme::setTextStyle(label, Theme::TextStyle::Heading);
             return label;
         },
         Theme::Px::InfoHeading, -1, true},
        {"tool heading", named<QLabel>(nullptr, "toolHeading", true), qRound(Theme::Px::Body * Theme::Scale::ToolHeading), -1},
        {"message time", named<QLabel>("MessageTime"), Theme::smaller(Theme::pixelFont(Theme::Px::Body), Theme::Px::Least).pixelSize(), -1},
        {"two-line chip's name", named<QLabel>("ChipText", "chipLine", QStringLiteral("name")), Theme::Px::ChipName, -1},
        {"two-line chip's line", named<QLabel>("ChipText", "chipLine", QStringLiteral("under")), Theme::Px::Chip, -1},
        {"upload state", named<QToolButton>("uploadNotice"), Theme::Px::UploadState, -1, true},
        {"upload state, compact", named<QToolButton>("uploadNotice", "compact", true), Theme::Px::UploadStateCompact, -1, true},
        {"upload cancel hint", named<QToolButton>("uploadCancelHint"), Theme::Px::UploadCancel, -1},
        {"upload cancel hint, compact", named<QToolButton>("uploadCancelHint", "compact", true), Theme::Px::UploadCancelCompact, -1},
        {"upload category", named<QToolButton>("uploadCategory"), Theme::Px::UploadCategory, -1},
        {"upload category, compact", named<QToolButton>("uploadCategory", "compact", true), Theme::Px::UploadCategoryCompact, -1},
        // In points.
        {"composer", named<QPlainTextEdit>("ComposerField"), -1, Theme::Pt::Composer},
        {"bubble's side", named<QLabel>("BubbleSide"), -1, Theme::Pt::BubbleSide},
        {"task form caption", named<QLabel>(nullptr, "taskCaption", true), -1, Theme::Pt::FormCaption},
        {"empty list's note", named<QLabel>("CollectEmptyNote"), -1, Theme::Pt::EmptyNote},
        {"template's header", named<QLabel>(nullptr, "bubbleLine", QStringLiteral("title")), -1, Theme::Pt::BubbleTitle, true},
        {"template's text", named<QLabel>(nullptr, "bubbleLine", QStringLiteral("text")), -1, Theme::Pt::BubbleText},
        {"template's footer", named<QLabel>(nullptr, "bubbleLine", QStringLiteral("footer")), -1, Theme::Pt::BubbleFooter},
        {"label chip", labelChip(false), -1, Theme::Pt::LabelChipLarge},
        {"label chip, small", labelChip(true), -1, Theme::Pt::LabelChip},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget *widget = c.make(window.get());
        window->layout()->addWidget(widget);
        widget->ensurePolished();
        QFont font = widget->font();
        // A text edit's text stands in its document's font, which follows the edit's.
        if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
            font = edit->document()->defaultFont();
        else if (auto *edit = qobject_cast<QTextEdit *>(widget))
            font = edit->document()->defaultFont();
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
    }
}

QFont points(qreal size)
{
    QFont font;
    font.setPointSizeF(size);
    return font;
}

QFont pixels(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

// A step smaller shrinks a point size always and a pixel size only down to the least it is given;
// a scaled font grows by its points and leaves a pixel size as it is.
TEST(TypeScale, StepsKeepTheFontsUnit)
{
    struct Case
    {
        const char *what;
        QFont font;
        qreal pointSize; // -1: sized in pixels
        int pixelSize;   // -1: sized in points
    };
    const Case cases[] = {
        {"points, smaller", Theme::smaller(points(10)), 8.5, -1},
        {"points, smaller with a least", Theme::smaller(points(10), Theme::Px::LeastChip), 8.5, -1},
        {"pixels, smaller without a least", Theme::smaller(pixels(13)), -1, 13},
        {"pixels, smaller", Theme::smaller(pixels(13), Theme::Px::LeastChip), -1, 11},
        {"pixels, smaller up to the least", Theme::smaller(pixels(9), Theme::Px::LeastChip), -1, Theme::Px::LeastChip},
        {"one pixel stays one", Theme::smaller(pixels(1), Theme::Px::Least), -1, 1},
        {"points, scaled", Theme::scaled(points(10), Theme::Scale::FormTitle), 12, -1},
        {"pixels, scaled", Theme::scaled(pixels(13), Theme::Scale::FormTitle), -1, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.font.pointSizeF(), c.pointSize);
        EXPECT_EQ(c.font.pixelSize(), c.pixelSize);
    }
}

} // namespace
