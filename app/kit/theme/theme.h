// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/material_colors.h"

#include <QColor>
#include <QList>
#include <QString>

class QApplication;
class QFont;
class QWidget;

// The edition's look: its colours by role, and the application style sheet (the resource
// :/theme/theme.qss, which spells the same colours for the selectors). Widgets pick a style by
// object name (#Primary, #Link, #PageTitle, #Muted) or by a named text style (setTextStyle) rather
// than setting style sheets of their own.
namespace Theme {

inline const QColor Primary = QColor::fromRgba(Material::Indigo);    // buttons, links, chosen items
inline const QColor Ink = QColor::fromRgba(Material::BlueGrey900);   // titles
inline const QColor Text = QColor(0x33, 0x33, 0x33);                 // table and pager text
inline const QColor Icon = QColor::fromRgba(Material::BlueGrey800);  // plain glyphs (back arrow)
inline const QColor Muted = QColor::fromRgba(Material::BlueGrey300); // hints, empty states
inline const QColor FieldGlyph = QColor::fromRgba(Material::BlueGrey400); // glyphs inside form fields
inline const QColor Disabled = QColor(0xBD, 0xBD, 0xBD);             // greyed glyphs
inline const QColor Line = QColor::fromRgba(Material::Grey300);      // separators
inline const QColor Row = QColor(0xEF, 0xF3, 0xF6);                  // table heading, ticked rows, page
inline const QColor Online = QColor::fromRgba(Material::Green);
inline const QColor Offline = QColor::fromRgba(Material::BlueGrey200);
inline const QColor WhatsApp = QColor(0x25, 0xD3, 0x66); // the WhatsApp brand green
inline const QColor Danger = QColor::fromRgba(Material::Red); // field errors, failures

// Grounds, and the inks drawn on coloured or dark grounds.
inline const QColor Surface = QColor(Qt::white); // cards, pages, panels, rows, the disc or ring under a mark
inline const QColor OnDark = QColor(Qt::white);  // texts and glyphs on the primary colour, a badge, a dark ground
inline const QColor OnDarkSoft = QColor(255, 255, 255, 220);   // a second line on a dark strip
inline const QColor OnPrimaryDisc = QColor(255, 255, 255, 60); // a light disc on a chosen (primary) card
inline const QColor OnPrimaryLine = QColor(255, 255, 255, 90); // a divider on a chosen (primary) card
inline const QColor OnDarkTrack = QColor(255, 255, 255, 40);   // a spinner's track on a dark ground
inline const QColor Plain = QColor(Qt::black);                 // plain black texts and glyphs: an idle mark, a number
inline const QColor DarkFill = QColor(Qt::black);     // black chips: a robot chip, a tag, a chosen slot or filter
inline const QColor ScreenGround = QColor(Qt::black); // a device's screen, a video, a picture's frame

// Chosen and hovered rows, soft indigo.
inline const QColor Chosen = QColor::fromRgba(Material::Indigo50);       // a chosen or hovered row or card
inline const QColor PrimaryPale = QColor::fromRgba(Material::Indigo50);  // a light spinner track, a group's avatar
inline const QColor PrimarySoft = QColor::fromRgba(Material::Indigo100); // spinner tracks, a heading's gradient
inline const QColor ChosenGrey = QColor(0xEB, 0xEE, 0xF1); // a chosen platform in a rail, a chosen or hovered visitor
inline const QColor HelpChosen = QColor(0xE3, 0xE7, 0xEE); // the chosen help article
inline const QColor HelpHover = QColor(0xF5, 0xF6, 0xF8);  // a hovered help article
inline const QColor RowRule = QColor::fromRgba(Material::Grey200); // the rule under a help article's row
inline const QColor RowInk = QColor::fromRgba(Material::Grey900);  // the title of a plain list row
inline const QColor Ring = QColor(0xDD, 0xDD, 0xDD);               // the light ring around a badge or a progress disc

// Quieter inks.
inline const QColor Secondary = QColor::fromRgba(Material::Grey700);    // a subtitle, a close cross
inline const QColor Subtle = QColor::fromRgba(Material::Grey600);       // a chevron, an eye, a read mark, an idle state
inline const QColor QuietGlyph = QColor::fromRgba(Material::Grey500);   // a field's glyph, a muted chat, a voice note
inline const QColor InitialsDisc = QColor::fromRgba(Material::Grey500); // the disc behind an entry's initials
inline const QColor SoftInk = QColor::fromRgba(Material::BlueGrey600);  // a media tile's glyph

// States and marks.
inline const QColor Warning = QColor::fromRgba(Material::Orange);        // warnings, a slow or waiting state
inline const QColor WarningDark = QColor::fromRgba(Material::Orange700); // a notice's warning glyph on a light ground
inline const QColor Unread = QColor::fromRgba(Material::Red);            // unread counts (menu, bell), an unread mark
inline const QColor UnreadBand = QColor::fromRgba(Material::Red50);      // the band behind an unread mark
inline const QColor ReadBand = QColor::fromRgba(Material::BlueGrey50);   // the band behind a read mark
inline const QColor WaitingAlert = QColor(Qt::red);                      // an RPA count with jobs waiting
inline const QColor FieldError = QColor::fromRgba(Material::Red600);     // the border of a field refused
inline const QColor Go = QColor::fromRgba(Material::Green600);           // a start glyph, a done mark
inline const QColor Ticked = QColor::fromRgba(Material::Teal);           // the tick on a ticked card or chat
inline const QColor HelpGreen = QColor::fromRgba(Material::Green900);    // a help entry's glyph
inline const QColor GreenDisc = QColor::fromRgba(Material::Green50);     // a light green disc behind a glyph
inline const QColor Tag = QColor::fromRgba(Material::Green);             // a visitor's tag
inline const QColor SeatRing = QColor::fromRgba(Material::BlueGrey100);  // a serving colleague's ring
inline const QColor TagOverseas = QColor::fromRgba(Material::Blue600);   // an entry's overseas tag
inline const QColor TagDomestic = QColor::fromRgba(Material::Green600);  // an entry's domestic tag
inline const QColor VisitorsOnline = QColor::fromRgba(Material::Blue);   // the count of visitors online
inline const QColor Coin = QColor::fromRgba(Material::Amber600);         // the balance's coin
inline const QColor ChipFill = QColor::fromRgba(Material::BlueA200);     // a device box's chip button
inline const QColor MapGround = QColor(0xF2, 0xEF, 0xE9);                // a map before its tiles come

// A template's review status.
inline const QColor StatusInfo = QColor::fromRgba(Material::Blue700);     // pending
inline const QColor StatusSuccess = QColor::fromRgba(Material::Green700); // approved
inline const QColor StatusDanger = QColor::fromRgba(Material::Red700);    // rejected
inline const QColor StatusNeutral = QColor::fromRgba(Material::Grey500);  // disabled

// Avatars with no picture.
inline const QColor AvatarPerson = QColor::fromRgba(Material::Teal);          // a person's glyph
inline const QColor AvatarPersonGround = QColor::fromRgba(Material::Teal50);  // a person's disc
inline const QColor AvatarGroupGround = QColor::fromRgba(Material::Indigo50); // a group's disc

// Shadows and dark overlays.
inline const QColor Shadow = QColor(0, 0, 0, 50);               // a raised button's shadow
inline const QColor Scrim = QColor(0, 0, 0, 90);                // the overlay under a dialog card
inline const QColor Strip = QColor(0, 0, 0, 110);               // the strip behind a heading over a picture
inline const QColor HeadShade = QColor(0, 0, 0, 0xAA);          // a hovered tool of the head bar
inline const QColor DarkPanel = QColor(0x20, 0x20, 0x20, 0xE8); // a panel over rows, opaque enough for its texts

// The window caption's three buttons.
inline const QColor CaptionClose = QColor(0xFF, 0x5F, 0x57);
inline const QColor CaptionMinimise = QColor(0xFE, 0xBC, 0x2E);
inline const QColor CaptionMaximise = QColor(0x28, 0xC8, 0x40);

// The menu's keep-on-top switch, dark as the menu.
inline const QColor MenuTrackOff = QColor(0x4A, 0x5B, 0x73);
inline const QColor MenuTrackOn = QColor::fromRgba(Material::Indigo300);
inline const QColor MenuKnobOff = QColor::fromRgba(Material::BlueGrey100);

// The sign-in carousel.
inline const QColor CarouselFrom = QColor::fromRgba(Material::Indigo50); // the picture's gradient
inline const QColor CarouselTo = QColor(0xD1, 0xF2, 0xF7);
inline const QColor CarouselDot = QColor::fromRgba(Material::BlueGrey100); // a page not shown

// A QR code: dark modules on a light ground, as scanners read them.
inline const QColor QrGround = QColor(Qt::white);
inline const QColor QrModule = QColor(Qt::black);

// WhatsApp Business marks and the template's phone preview.
inline const QColor Business = QColor::fromRgba(Material::Teal); // a Business account's marks
inline const QColor BusinessBadge = QColor(0x00, 0x80, 0x69);    // the Business badge on a chat's avatar
inline const QColor BusinessMark = QColor(0x12, 0x8C, 0x7E);     // a browser's Business mark
inline const QColor WaSent = QColor(0xE1, 0xFF, 0xC7);           // a sent text or template
inline const QColor PhoneBezel = QColor::fromRgba(Material::BlueGrey900);
inline const QColor WaChatGround = QColor(0xEC, 0xE5, 0xDD);
inline const QColor WaTopBar = QColor(0x07, 0x5E, 0x54);
inline const QColor WaAvatarDisc = QColor::fromRgba(Material::Teal100);
inline const QColor WaNameBar = QColor(255, 255, 255, 200);                 // the chat head's name
inline const QColor WaStateBar = QColor(255, 255, 255, 120);                // the chat head's state
inline const QColor PreviewMedia = QColor::fromRgba(Material::BlueGrey400); // the glyph of the media to come

// Brand colours.
inline const QColor WeChat = QColor(0x07, 0xC1, 0x60);
inline const QColor Tutorial = QColor(0xFB, 0x00, 0x07); // the tutorial's YouTube mark
inline const QColor BrandInstagram = QColor(0xC1, 0x35, 0x84);
inline const QColor BrandFacebook = QColor(0x18, 0x77, 0xF2);
inline const QColor BrandLinkedIn = QColor(0x0A, 0x66, 0xC2);
inline const QColor BrandYouTube = QColor(0xFF, 0x00, 0x00);
inline const QColor BrandReddit = QColor(0xFF, 0x45, 0x00);
inline const QColor BrandVK = QColor(0x00, 0x77, 0xFF);
inline const QColor BrandGoogle = QColor(0x42, 0x85, 0xF4);
inline const QColor LogoDisc = QColor(0xEE, 0xF0, 0xF4); // the light disc under a platform's logo

// The colours a contact category can take, as its picker offers them: the palette's primary colours
// (500) and its accent colours (A200).
inline const QList<QRgb> CategoryPrimaries = {0xFFF44336, 0xFFE91E63, 0xFF9C27B0, 0xFF673AB7, 0xFF3F51B5,
                                              0xFF2196F3, 0xFF03A9F4, 0xFF00BCD4, 0xFF009688, 0xFF4CAF50,
                                              0xFF8BC34A, 0xFFCDDC39, 0xFFFFEB3B, 0xFFFFC107, 0xFFFF9800,
                                              0xFFFF5722, 0xFF795548, 0xFF9E9E9E, 0xFF607D8B};
inline const QList<QRgb> CategoryAccents = {0xFFFF5252, 0xFFFF4081, 0xFFE040FB, 0xFF7C4DFF, 0xFF536DFE, 0xFF448AFF,
                                            0xFF40C4FF, 0xFF18FFFF, 0xFF64FFDA, 0xFF69F0AE, 0xFFB2FF59, 0xFFEEFF41,
                                            0xFFFFFF00, 0xFFFFD740, 0xFFFFAB40, 0xFFFF6E40};

// The chat's bubbles and marks.
inline const QColor ChatOutgoing = QColor(0xD9, 0xFD, 0xD3);      // a sent bubble
inline const QColor ChatQuote = QColor(0x25, 0xA2, 0x5A);         // the quote preview box
inline const QColor ChatDay = QColor(0xE1, 0xF2, 0xFB);           // the day bubble
inline const QColor ChatMedia = QColor::fromRgba(Material::Blue); // a document's type mark, a voice note that plays
inline const QColor ChatPlaceholder = QColor(0xF1, 0xF3, 0xF4);   // a media box without its file
inline const QColor ChatDrawing = QColor(0xDE, 0xD5, 0xCA);       // the faint drawings on the chat's wallpaper
inline const QColor VideoTile = QColor::fromRgba(Material::BlueGrey700); // a video's tile without its still picture
inline const QColor SeedGround = QColor(0xF0, 0xF2, 0xF5);               // the disc under a seed avatar's pattern
inline const QColor CoverBand = QColor(255, 255, 255, 56);               // the light band over a chat's cover picture

// The kit's dark overlays and the inks on them.
inline const QColor CaptureShade = QColor(0, 0, 0, 110);       // the screen around a region being captured
inline const QColor DialogScrim = QColor(0, 0, 0, 0x73);       // the overlay under a pop-up dialog
inline const QColor BarrierShade = QColor(0, 0, 0, 200);       // the shade of an overlay barrier
inline const QColor ToastTrack = QColor(0, 0, 0, 0x1A);        // the track of a waiting toast's spinner
inline const QColor OnChosenSoft = QColor(255, 255, 255, 210); // a second line on a ticked (primary) chip

// The kit's other marks and grounds.
inline const QColor OffMark = QColor(Qt::gray);                           // the cross of a column's setting that is off
inline const QColor LabelChipFill = QColor::fromRgba(Material::BlueGrey); // a large label chip
inline const QColor FlagGround = QColor(0xE0, 0xE4, 0xEA);                // a country's letters in place of its flag
inline const QColor FlagInk = QColor(0x55, 0x60, 0x70);                   // the letters on that ground
inline const QColor FlagOutline = QColor::fromRgba(Material::Grey500);    // the thin line around a flag

// The key generator's other platforms.
inline const QColor BrandTikTok = QColor(0x11, 0x11, 0x11);
inline const QColor BrandX = QColor(0x00, 0x00, 0x00);
inline const QColor BrandPinterest = QColor(0xE6, 0x00, 0x23);
inline const QColor BrandSnapchat = QColor(0xFF, 0xFC, 0x00);
inline const QColor BrandThreads = QColor(0x10, 0x10, 0x10);

// The text styles the style sheet names, for widgets whose object name tells them apart already.
enum class TextStyle {
    Muted,        // a hint, a caption, an empty state: the Muted colour
    Danger,       // an error, a destructive action (a list's Delete too): the Danger colour
    Heading,      // a form's heading: 18 px, bold, the Ink colour
    Title,        // a panel's own title beside its controls: 17 px, bold
    Success,      // a state that is on or done: the Online colour
    Overlay,      // a text on a dark overlay: white, with no background of its own
    OverlayTitle, // the title of a dark overlay: white, bold, with no background of its own
};

// Gives the widget a named text style of the style sheet (its `textStyle` property).
void setTextStyle(QWidget *widget, TextStyle style);

// The colour as a style-sheet value ("#3f51b5").
QString css(const QColor &color);

// The application style sheet, as the resource holds it.
QString styleSheet();

// Gives the application the edition's style sheet.
void apply(QApplication &app);

// The type scale: the size of each text by its role. Screens and widgets size their texts by these
// and never by a number of their own. Most sizes are pixels, as the style sheet spells them (its
// base is Px::Body; the heading and title text styles and #PageTitle are Px::Heading, Px::Title and
// Px::PageTitle); the texts a screen has always sized in points stay in points (Pt), and a few
// texts step from the font they are in (Scale).
namespace Px {
inline constexpr int Least = 1;          // the least a text stepped down or sized by its shape takes
inline constexpr int LeastFlagCode = 7;  // the least a missing flag's letters take
inline constexpr int Pin = 8;            // the word on a pinned card's corner band
inline constexpr int LeastChip = 8;      // the least a chip's text stepped down takes
inline constexpr int LeastInitial = 8;   // the least an initial sized by its avatar takes
inline constexpr int BadgeCount = 9;     // the count on the head bar's bell
inline constexpr int Ribbon = 9;         // the read mark on a help row's corner band
inline constexpr int ChatPin = 9;        // the word on a pinned chat's corner band
inline constexpr int CrowdedBadge = 9;   // a picker badge's text of more than three letters (else Chip)
inline constexpr int LeastBadge = 9;     // the least a text sized by its round badge takes
inline constexpr int Pill = 10;          // a count or a state on a pill: a menu entry's, a device card's
inline constexpr int AxisLabel = 10;     // the labels along a chart's axes
inline constexpr int DeviceInitial = 10; // a device's initial on a conversation card's small disc
inline constexpr int Chip = 11;          // a text on a chip or a badge: a proxy's delay, a filter, a tag
inline constexpr int Note = 11;          // a small note: a card's host and time, a cell's range (Look::Note)
inline constexpr int Caption = 12;       // a caption, a card's second line (the head bar's captions)
inline constexpr int ChipName = 12;      // the name on a two-line chip: a language's (Chip under it)
inline constexpr int Body = 13;          // the body
inline constexpr int CardTitle = 14;     // a card's or a row's title
inline constexpr int Article = 14;       // a help article's text (the help page's other texts)
inline constexpr int Toast = 14;         // a toast's message, as long as it fits
inline constexpr int AccountName = 15;   // an account's name on its card and over its panel
inline constexpr int SectionTitle = 15;  // a section's title in a settings panel
inline constexpr int DiscFigure = 15;    // the figure or letter on a card's round badge or ring
inline constexpr int PageTitle = 16;     // a page's title
inline constexpr int ChipTitle = 16;     // the name on a category's chip
inline constexpr int FigureCaption = 16; // the caption over a dashboard's figure
inline constexpr int MenuTitle = 16;     // the title over a side menu's entries
inline constexpr int FieldTitle = 16;    // the title over a robot form's field
inline constexpr int Title = 17;         // a panel's own title
inline constexpr int Heading = 18;       // a form's heading
inline constexpr int BandValue = 18;     // the value a store panel's band shows: its location
inline constexpr int CardHeading = 18;   // the name heading a job's card
inline constexpr int Swatch = 20;        // a colour's dot before its name
inline constexpr int Emoji = 20;         // an emoji in the emoji box
inline constexpr int DeviceName = 22;    // a device's name heading its card
inline constexpr int LogFigure = 23;     // the number on a log line's disc
inline constexpr int PickerTitle = 24;   // a picker's title over its candidates
inline constexpr int InfoHeading = 26;   // an information page's heading
inline constexpr int Figure = 28;        // a figure on a dashboard
inline constexpr int BandFigure = 32;    // the count a store panel's band shows
// The upload box's state in its ring and its category under it, large and compact.
inline constexpr int UploadState = 25;
inline constexpr int UploadStateCompact = 16;
inline constexpr int UploadCategory = 18;
inline constexpr int UploadCategoryCompact = 12;
// The upload box's "click to cancel" under its state while a file is sent, large and compact.
inline constexpr int UploadCancel = 12;
inline constexpr int UploadCancelCompact = 10;
// The least a toast's message shrinks to so as to fit its lines; beyond it the message is cut.
inline constexpr int LeastToast = 12;
// A picker row's second line: a step under the row's font in pixels, to no fewer than
// LeastPickerLine; under a font sized in points, PickerLine.
inline constexpr int PickerLine = 11;
inline constexpr int LeastPickerLine = 10;
inline constexpr int PickerLineStep = 1;
} // namespace Px

namespace Pt {
inline constexpr int LeastWaiting = 7;    // the least a transcript's "waiting" note steps down to
inline constexpr int LabelChip = 10;      // a label chip, small: a phone's in the list (#AndroidLabel)
inline constexpr int LabelChipLarge = 12; // a device's label chip in its large look
inline constexpr int BubbleSide = 12;     // a sent bubble's delivery status beside it
inline constexpr int LanguagePicker = 13; // a conversation's language picker
inline constexpr int EmptyNote = 13;      // an empty list's note under its picture
inline constexpr int BubbleFooter = 13;   // a template bubble's footer
inline constexpr int BubbleText = 14;     // a template bubble's text and buttons
inline constexpr int BubbleTitle = 15;    // a template bubble's header
inline constexpr int FormCaption = 15;    // a task form's captions
inline constexpr int Composer = 15;       // the text typed in a conversation's composer
} // namespace Pt

namespace Scale {
inline constexpr qreal Waiting = 0.8;      // a transcript's "waiting" note beside a sent message
inline constexpr qreal Smaller = 0.85;     // a text beside its font's: a message's time, a chip in a row
inline constexpr qreal ToolHeading = 1.15; // a tool page's heading
inline constexpr qreal FormTitle = 1.2;    // a form's title over its fields
} // namespace Scale

// The application's font at a size of the type scale (Px::), bold or not: what painted rows draw
// their texts with.
QFont pixelFont(int pixels, bool bold = false);

// The font `factor` times its point size; a font sized in pixels as it is.
QFont scaled(QFont font, qreal factor);

// The font a step smaller (Scale::Smaller times its size). A font sized in pixels steps down only
// with a least size given, to no fewer pixels than that; without one it stays as it is.
QFont smaller(QFont font);
QFont smaller(QFont font, int leastPixels);

} // namespace Theme
