// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/theme/theme.h"
#include "kit/widgets/clickable_widget.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/empty_state.h"
#include "kit/widgets/flag_view.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/one_line_label.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/scale_in.h"
#include "kit/widgets/sys_icon.h"
#include "kit/widgets/wrapped_label.h"
#include "model/platform_code.h"
#include "view_fixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTextBlock>
#include <QVariantAnimation>

#include <functional>
#include <vector>

namespace {

// The style sheet is a resource of a static library: it must be linked in and spell the colours
// the code names.
TEST(Theme, StyleSheetComesFromTheResource)
{
    const QString sheet = Theme::styleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(sheet.contains(Theme::css(Theme::Primary), Qt::CaseInsensitive));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QPushButton#Primary")));
    const QString before = qApp->styleSheet();
    Theme::apply(*qApp);
    EXPECT_EQ(qApp->styleSheet(), sheet);
    qApp->setStyleSheet(before);
}

// An empty account list: the light picture at 200 wide over the refresh that calls its function.
TEST(NoAccountState, ShowsTheLightPictureOverItsRefresh)
{
    int refreshed = 0;
    NoAccountState empty([&] { ++refreshed; });
    const QLabel *picture = empty.findChild<QLabel *>();
    ASSERT_NE(picture, nullptr);
    const QPixmap shown = picture->pixmap();
    ASSERT_FALSE(shown.isNull()) << "the picture is one of the application's own assets";
    EXPECT_DOUBLE_EQ(shown.deviceIndependentSize().width(), 200.0);
    EXPECT_TRUE(empty.button()->text().endsWith(S::c40()));
    QTest::mouseClick(empty.button(), Qt::LeftButton);
    EXPECT_EQ(refreshed, 1);
}

TEST(CountryIcon, FlagOfTheLongestCallingCode)
{
    const QList<Tools::CountryCode> countries{{86, "cn"}, {852, "hk"}, {85, "zz"}};
    std::unique_ptr<QWidget> flag(Tools::getCountryIcon(QStringLiteral("85291234567"), countries));
    EXPECT_EQ(flag->size(), QSize(14, 10)) << "1.35 times as wide as high";
    std::unique_ptr<QWidget> larger(Tools::getCountryIcon(QStringLiteral("8613800000000"), countries, 20));
    EXPECT_EQ(larger->size(), QSize(27, 20));

    // The pictures differ: 852 is not drawn as 86.
    EXPECT_NE(Tools::countryFlag(QStringLiteral("HK"), 10).toImage(), Tools::countryFlag(QStringLiteral("CN"), 10).toImage());

    for (const char *number : {"4420000000", "85512345"}) {
        SCOPED_TRACE(number);
        std::unique_ptr<QWidget> none(Tools::getCountryIcon(QString::fromLatin1(number), countries));
        EXPECT_EQ(none->size(), QSize(0, 0)) << "no country, or no flag for its code";
    }
    // Only two Latin letters name a flag's file.
    for (const QString &code : {QStringLiteral("../x"), QString(), QStringLiteral("h"), QStringLiteral("hkk"), QStringLiteral("h1"),
                               QStringLiteral("\u00C4b"), QStringLiteral("k/")})
        EXPECT_TRUE(Tools::countryFlag(code, 10).isNull()) << code.toStdString();
    EXPECT_EQ(Tools::countryFlag(QStringLiteral("hK"), 10).toImage(), Tools::countryFlag(QStringLiteral("HK"), 10).toImage());
}

// The flag view draws the country it is given, and another once it is given another.
TEST(FlagView, DrawsTheCountryItIsGiven)
{
    FlagView view(QSize(20, 15), 1);
    view.setCountry(QStringLiteral("cn"));
    const QImage china = view.grab().toImage();
    view.setCountry(QStringLiteral("hk"));
    const QImage hongKong = view.grab().toImage();
    EXPECT_NE(china, hongKong);
    EXPECT_EQ(view.grab().toImage(), hongKong);
    view.setCountry(QStringLiteral("CN"));
    EXPECT_EQ(view.grab().toImage(), china);
}

TEST(SysIcon, DrawsItsGlyph)
{
    SysIcon icon(Icons::Fa::ArrowsRotate, 24, Qt::black);
    EXPECT_EQ(icon.size(), QSize(24, 24));
    QImage image = icon.grab().toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(inked, 20) << "the icon font is loaded and has the glyph";
}

// The button is made with the first text, typed or set, and stays when the text is cleared; a field
// that starts with text has it at once.
// A one-line label asks for no more than its least width, a short text only for its own, and keeps
// the whole text however narrow it is drawn.
TEST(OneLineLabel, AsksForItsLeastWidthAtTheMost)
{
    const QString longName = QStringLiteral("A rather long device name <b>with tags</b> that needs room");
    OneLineLabel label(longName, 180);
    ASSERT_GT(label.fontMetrics().horizontalAdvance(longName), 180);
    EXPECT_EQ(label.minimumSizeHint().width(), 180);
    EXPECT_EQ(label.minimumSizeHint().height(), QLabel(longName).minimumSizeHint().height());
    label.resize(40, label.sizeHint().height());
    EXPECT_EQ(label.text(), longName) << "the label keeps the whole text";

    OneLineLabel shortLabel(QStringLiteral("Ann"), 180);
    EXPECT_EQ(shortLabel.minimumSizeHint().width(), shortLabel.fontMetrics().horizontalAdvance(QStringLiteral("Ann")));
}

// A wrapped paragraph gives the heights QLabel gives, asked once or many times, and follows every
// change of what they depend on: the text, its format, the font, the margins and the indent.
TEST(WrappedLabel, GivesQLabelsHeightsAndFollowsChanges)
{
    const QString paragraph = QStringLiteral("Each device keeps its own fingerprint, proxy and accounts, so that the platforms "
                                             "see a separate person behind every one of them.");
    WrappedLabel label(paragraph);
    QLabel plain(paragraph);
    plain.setWordWrap(true);
    const auto sameHeights = [&](const char *after) {
        for (const int width : {60, 120, 240, 480, 2000, 120, 60})
            EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width)) << after << ", width " << width;
    };
    sameHeights("as made");
    sameHeights("asked again");
    ASSERT_GT(label.heightForWidth(60), label.heightForWidth(2000));

    const std::vector<std::pair<const char *, std::function<void(QLabel &)>>> changes = {
        {"a shorter text", [](QLabel &l) { l.setText(QStringLiteral("Short")); }},
        {"a longer text", [&](QLabel &l) { l.setText(paragraph + paragraph); }},
        {"rich text", [](QLabel &l) {
             l.setTextFormat(Qt::RichText);
             l.setText(QStringLiteral("<p>One</p><p>Two</p><p>Three</p>"));
         }},
        {"a larger font", [](QLabel &l) {
             QFont f = l.font();
             f.setPixelSize(30);
             l.setFont(f);
         }},
        {"margins", [](QLabel &l) { l.setContentsMargins(20, 10, 20, 10); }},
        {"a margin", [](QLabel &l) { l.setMargin(15); }},
        {"an indent", [](QLabel &l) { l.setIndent(40); }},
    };
    for (const auto &[name, change] : changes) {
        change(label);
        change(plain);
        sameHeights(name);
    }
}

// A click is the left button released over the widget; the release stays with it either way.
TEST(ClickableWidget, ClicksOnTheLeftButtonReleasedOverIt)
{
    class Parent : public QWidget
    {
    public:
        int releases = 0;

    protected:
        void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    };
    struct Case
    {
        const char *name;
        Qt::MouseButton button;
        QPoint release;
        int clicks;
    };
    const Case cases[] = {
        {"left inside", Qt::LeftButton, {10, 10}, 1},
        {"left on the last pixel", Qt::LeftButton, {39, 19}, 1},
        {"left dragged off the right edge", Qt::LeftButton, {40, 10}, 0},
        {"left dragged off above", Qt::LeftButton, {10, -1}, 0},
        {"right inside", Qt::RightButton, {10, 10}, 0},
        {"middle inside", Qt::MiddleButton, {10, 10}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Parent parent;
        parent.resize(100, 100);
        auto *widget = new ClickableWidget(&parent);
        widget->setGeometry(20, 20, 40, 20);
        parent.show();
        QSignalSpy clicked(widget, &ClickableWidget::clicked);
        QTest::mousePress(widget, c.button, {}, QPoint(10, 10));
        QTest::mouseRelease(widget, c.button, {}, c.release);
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_EQ(parent.releases, 0);
    }
}

// A glyph asked for again comes from the cache, and a different colour is drawn anew.
TEST(Icons, GlyphPixmapIsKeptPerLook)
{
    const QFont font = Icons::fontAwesome(16);
    const QPixmap first = Icons::glyphPixmap(font, Icons::Fa::Thumbtack, 16, Qt::black, 2.0);
    const QPixmap again = Icons::glyphPixmap(font, Icons::Fa::Thumbtack, 16, Qt::black, 2.0);
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(first.size(), QSize(32, 32));
    EXPECT_EQ(first.devicePixelRatio(), 2.0);
    const QPixmap red = Icons::glyphPixmap(font, Icons::Fa::Thumbtack, 16, Qt::red, 2.0);
    EXPECT_NE(red.cacheKey(), first.cacheKey());
    EXPECT_NE(red.toImage(), first.toImage());
    const QPixmap plain = Icons::glyphPixmap(font, Icons::Fa::Thumbtack, 16, Qt::black, 1.0);
    EXPECT_EQ(plain.size(), QSize(16, 16));
}

TEST(LineNumberEdit, WithoutLineNumbersTheTextTakesTheWholeWidth)
{
    LineNumberEdit edit;
    edit.resize(300, 120);
    edit.setPlainText(QStringLiteral("one\ntwo"));
    const int numbered = edit.viewport()->geometry().left();
    EXPECT_GT(numbered, edit.contentsRect().left());
    edit.setFoldMarkers(true);
    edit.setLineNumbers(false);
    EXPECT_EQ(edit.marginWidth(), 0);
    EXPECT_EQ(edit.viewport()->geometry().left(), edit.contentsRect().left());
    edit.setLineNumbers(true);
    EXPECT_GT(edit.viewport()->geometry().left(), numbered) << "the numbers and the fold markers again";
}

// A larger font (a style sheet's size, given after the editor was made) widens the numbers'
// margin, and the text moves with it instead of standing under the numbers.
TEST(LineNumberEdit, ALargerFontMovesTheTextPastTheWiderNumbers)
{
    LineNumberEdit edit;
    edit.resize(300, 120);
    edit.setPlainText(QStringLiteral("one\ntwo"));
    const int before = edit.viewport()->geometry().left();
    QFont larger = edit.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    edit.setFont(larger);
    EXPECT_GT(edit.marginWidth() + edit.contentsRect().left(), before);
    EXPECT_EQ(edit.viewport()->geometry().left(), edit.contentsRect().left() + edit.marginWidth());
}

// A filter button's face carries its dot or its picture in the top-left corner of both its sharp
// pictures, and is the plain glyph when there is none.
TEST(MarkedIcon, CornerMarkOnBothRatiosOrThePlainGlyph)
{
    const int size = 18;
    const QImage plain = Icons::faIcon(Icons::Fa::Tag, size, Qt::black).pixmap(QSize(size, size), 2.0).toImage();
    QPixmap green(8, 8);
    green.fill(Qt::green);
    const struct
    {
        const char *name;
        QIcon icon;
        QColor corner;
    } cases[] = {
        {"dot", PlatformWidgets::markedIcon(Icons::Fa::Tag, size, Qt::black, QColor(Qt::red)), Qt::red},
        {"picture", PlatformWidgets::markedIcon(Icons::Fa::Tag, size, Qt::black, QIcon(green)), Qt::green},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage face = c.icon.pixmap(QSize(size, size), ratio).toImage();
            ASSERT_EQ(face.size(), QSize(size, size) * ratio);
            EXPECT_EQ(face.pixelColor(QPoint(3, 3) * ratio).rgb(), c.corner.rgb());
        }
    }
    EXPECT_EQ(PlatformWidgets::markedIcon(Icons::Fa::Tag, size, Qt::black, std::nullopt)
                  .pixmap(QSize(size, size), 2.0)
                  .toImage(),
              plain);
    EXPECT_EQ(PlatformWidgets::markedIcon(Icons::Fa::Tag, size, Qt::black, QIcon()).pixmap(QSize(size, size), 2.0).toImage(),
              plain);
}

// A platform the icon font lacks wears a picture of its own in the badge's white, in place of the
// letter of its name; the rest keep their glyph or letter.
TEST(PlatformBadge, PlatformsWithoutAGlyphWearTheirOwnPicture)
{
    const auto painted = [](qint64 target) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PlatformWidgets::paintPlatformBadge(&painter, image.rect(), target, Qt::black);
        painter.end();
        return image;
    };
    const auto lettered = [](const QString &letter) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PlatformWidgets::paintBadge(&painter, image.rect(), 0, letter, Qt::black);
        painter.end();
        return image;
    };
    const auto whitePixels = [](const QImage &image) {
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                white += qGray(image.pixel(x, y)) > 200;
        return white;
    };
    struct Case
    {
        const char *what;
        qint64 target;
        QString letter; // the letter it showed before
    };
    const Case pictured[] = {{"X", PlatformCode::X, QStringLiteral("X")},
                             {"TikTok", PlatformCode::TikTok, QStringLiteral("T")},
                             {"Douyin", PlatformCode::Douyin, QStringLiteral("D")},
                             {"Threads", PlatformCode::Threads, QStringLiteral("T")}};
    for (const Case &c : pictured) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlatformWidgets::platformGlyph(c.target), 0u);
        EXPECT_FALSE(PlatformWidgets::platformPicture(c.target).isEmpty());
        const QImage badge = painted(c.target);
        EXPECT_GT(whitePixels(badge), 20) << "a mark in white on the disc";
        EXPECT_NE(badge, lettered(c.letter));
    }
    EXPECT_EQ(painted(PlatformCode::Douyin), painted(PlatformCode::TikTok)) << "one mark for the two";
    EXPECT_TRUE(PlatformWidgets::platformPicture(PlatformCode::Zalo).isEmpty());
    EXPECT_EQ(painted(PlatformCode::Zalo), lettered(QStringLiteral("Z")));
    EXPECT_TRUE(PlatformWidgets::platformPicture(PlatformCode::Facebook).isEmpty());
    EXPECT_NE(PlatformWidgets::platformGlyph(PlatformCode::Facebook), 0u);
}

// Badges, tool tips and menus name a platform as the device list does: one table of targets.
TEST(PlatformName, SpellsTheTargetTable)
{
    const struct
    {
        qint64 code;
        const char *name;
    } cases[] = {{6, "Browser"},   {7, "Youtube"},      {9, "Twitter"}, {10, "GoogleMap"},
                 {13, "DouYin"},   {14, "WA Business"}, {17, "Amazon"}, {0, "Unknow"}};
    for (const auto &c : cases)
        EXPECT_EQ(PlatformWidgets::platformName(c.code), QString::fromLatin1(c.name)) << c.code;
}

TEST(LineNumberEdit, FoldMarkersHideIndentedLinesOnlyOnScreen)
{
    LineNumberEdit edit;
    edit.resize(300, 300);
    const QString text = QStringLiteral("shop.com\n  a.shop.com\n\n  b.shop.com\n\nnews.org\nplain.net\n  deep.net");
    edit.setPlainText(text);
    EXPECT_FALSE(edit.isFoldable(0)) << "no markers until the editor asks for them";
    const int narrow = edit.marginWidth();
    edit.setFoldMarkers(true);
    EXPECT_GT(edit.marginWidth(), narrow) << "room for the markers";
    const auto shown = [&] {
        QList<int> lines;
        for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next())
            if (b.isVisible())
                lines << b.blockNumber();
        return lines;
    };
    const QList<bool> foldable = {true, false, false, false, false, false, true, false};
    for (int line = 0; line < foldable.size(); ++line) {
        EXPECT_EQ(edit.isFoldable(line), foldable.at(line)) << "line " << line;
    }

    // The region runs over the blank line inside it and stops before the trailing one.
    edit.moveCursor(QTextCursor::Start);
    edit.moveCursor(QTextCursor::Down);
    edit.toggleFold(0);
    EXPECT_TRUE(edit.isFolded(0));
    EXPECT_EQ(shown(), QList<int>({0, 4, 5, 6, 7}));
    EXPECT_TRUE(edit.textCursor().block().isVisible()) << "the cursor leaves the hidden lines";
    EXPECT_EQ(edit.toPlainText(), text) << "folding never changes the text";

    // Splitting the heading line leaves no lines hidden under a line without a marker.
    edit.moveCursor(QTextCursor::Start);
    edit.insertPlainText(QStringLiteral("top.io\n"));
    EXPECT_FALSE(edit.isFolded(0));
    EXPECT_FALSE(edit.isFolded(1));
    EXPECT_EQ(shown().size(), 9);

    edit.toggleFold(1);
    edit.toggleFold(2); // not a region: nothing happens
    EXPECT_EQ(shown(), QList<int>({0, 1, 5, 6, 7, 8}));
    edit.toggleFold(1);
    edit.toggleFold(7);
    EXPECT_EQ(shown(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    edit.setFoldMarkers(false);
    EXPECT_EQ(shown().size(), 9) << "turning the markers off shows everything";
}

// Two rows trading places: the one leaving shrinks to its centre while the one coming grows over
// it, both drawn at one size half way; the drawing lets the clicks through and goes at the end.
TEST(ScaleIn, TheLeavingRowShrinksAsTheComingOneGrows)
{
    QWidget parent;
    parent.resize(200, 40);
    const auto row = [&](QColor colour) {
        auto *w = new QWidget(&parent);
        w->setGeometry(0, 0, 200, 40);
        w->setAutoFillBackground(true);
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, colour);
        w->setPalette(palette);
        return w;
    };
    const QColor red(0xE0, 0x20, 0x20);
    const QColor blue(0x20, 0x40, 0xE0);
    QWidget *leaving = row(red);
    QWidget *coming = row(blue);
    coming->hide();
    parent.show();

    QPointer<ScaleIn> transition = new ScaleIn(leaving);
    leaving->hide();
    coming->show();
    transition->start(coming);
    EXPECT_EQ(transition->geometry(), coming->geometry());
    EXPECT_TRUE(transition->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto *run = transition->findChild<QVariantAnimation *>();
    ASSERT_NE(run, nullptr);
    run->pause();
    const auto at = [&](int ms, QPoint point) {
        run->setCurrentTime(ms);
        return transition->grab().toImage().pixelColor(point).rgb();
    };
    const QPoint middle(100, 20);
    const QPoint side(20, 20);
    EXPECT_EQ(at(0, middle), red.rgb()) << "at first the row leaving is whole";
    EXPECT_EQ(at(60, middle), blue.rgb()) << "the row coming is drawn over the one leaving";
    EXPECT_EQ(at(60, side), red.rgb()) << "early on, the row leaving is still almost whole";
    EXPECT_EQ(at(150, side), blue.rgb()) << "half way, both are at one size";

    run->setCurrentTime(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(transition.isNull()) << "grown, the drawing goes";
}

} // namespace
