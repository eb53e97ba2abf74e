// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

// The two icon fonts of the shared views: Font Awesome (pager, menus, screens) and Material Icons
// (toasts and a few buttons). Both come from Debian font packages: Font Awesome is taken as the
// installed font fontconfig knows, Material Icons from its installed TrueType file, on first use.
namespace Icons {

enum class FaStyle {
    Solid,
    Regular,
    Brands
};

// Every glyph the application draws by name, each code under one name: Font Awesome's (under the
// names its current edition gives them; the caller picks the style), its brand marks (drawn with
// FaStyle::Brands) and Material Icons'.
namespace Fa {
inline constexpr char32_t AddressBook = 0xF2B9;
inline constexpr char32_t AnglesLeft = 0xF100;
inline constexpr char32_t AnglesRight = 0xF101;
inline constexpr char32_t ArrowsRotate = 0xF021;
inline constexpr char32_t BagShopping = 0xF290;
inline constexpr char32_t Bell = 0xF0F3;
inline constexpr char32_t BellSlash = 0xF1F6;
inline constexpr char32_t Bolt = 0xF0E7;
inline constexpr char32_t Book = 0xF02D;
inline constexpr char32_t BoxOpen = 0xF49E;
inline constexpr char32_t Briefcase = 0xF0B1;
inline constexpr char32_t Calendar = 0xF133;
inline constexpr char32_t CalendarDays = 0xF073;
inline constexpr char32_t CartShopping = 0xF07A;
inline constexpr char32_t Check = 0xF00C;
inline constexpr char32_t ChevronRight = 0xF054;
inline constexpr char32_t CircleCheck = 0xF058;
inline constexpr char32_t CircleChevronLeft = 0xF137;
inline constexpr char32_t CircleChevronRight = 0xF138;
inline constexpr char32_t CircleInfo = 0xF05A;
inline constexpr char32_t CirclePlay = 0xF144;
inline constexpr char32_t CircleXmark = 0xF057;
inline constexpr char32_t Clock = 0xF017;
inline constexpr char32_t ClockRotateLeft = 0xF1DA;
inline constexpr char32_t Cloud = 0xF0C2;
inline constexpr char32_t Comment = 0xF075;
inline constexpr char32_t Comments = 0xF086;
inline constexpr char32_t Copy = 0xF0C5;
inline constexpr char32_t Crosshairs = 0xF05B;
inline constexpr char32_t Desktop = 0xF108;
inline constexpr char32_t Download = 0xF019;
inline constexpr char32_t EllipsisVertical = 0xF142;
inline constexpr char32_t Envelope = 0xF0E0;
inline constexpr char32_t Eraser = 0xF12D;
inline constexpr char32_t FaceSmile = 0xF118;
inline constexpr char32_t File = 0xF15B;
inline constexpr char32_t FileLines = 0xF15C;
inline constexpr char32_t Filter = 0xF0B0;
inline constexpr char32_t FloppyDisk = 0xF0C7;
inline constexpr char32_t Folder = 0xF07B;
inline constexpr char32_t FolderOpen = 0xF07C;
inline constexpr char32_t Font = 0xF031;
inline constexpr char32_t Gear = 0xF013;
inline constexpr char32_t Globe = 0xF0AC;
inline constexpr char32_t House = 0xF015;
inline constexpr char32_t Image = 0xF03E;
inline constexpr char32_t Laptop = 0xF109;
inline constexpr char32_t Leaf = 0xF06C;
inline constexpr char32_t Link = 0xF0C1;
inline constexpr char32_t ListCheck = 0xF0AE;
inline constexpr char32_t LocationDot = 0xF041;
inline constexpr char32_t Lock = 0xF023;
inline constexpr char32_t Map = 0xF279;
inline constexpr char32_t Microphone = 0xF130;
inline constexpr char32_t MobileScreen = 0xF10B;
inline constexpr char32_t PaperPlane = 0xF1D8;
inline constexpr char32_t Paperclip = 0xF0C6;
inline constexpr char32_t Paste = 0xF0EA;
inline constexpr char32_t Pen = 0xF040;
inline constexpr char32_t Phone = 0xF095;
inline constexpr char32_t Play = 0xF04B;
inline constexpr char32_t Plus = 0xF067;
inline constexpr char32_t Reply = 0xF112;
inline constexpr char32_t RightLeft = 0xF0EC;
inline constexpr char32_t RotateRight = 0xF01E;
inline constexpr char32_t Scissors = 0xF0C4;
inline constexpr char32_t Search = 0xF002;
inline constexpr char32_t Server = 0xF233;
inline constexpr char32_t Sliders = 0xF1DE;
inline constexpr char32_t Stop = 0xF04D;
inline constexpr char32_t Tag = 0xF02B;
inline constexpr char32_t Thumbtack = 0xF08D;
inline constexpr char32_t Trash = 0xF1F8;
inline constexpr char32_t Tree = 0xF1BB;
inline constexpr char32_t TriangleExclamation = 0xF071;
inline constexpr char32_t UpRightFromSquare = 0xF35D;
inline constexpr char32_t Upload = 0xF093;
inline constexpr char32_t User = 0xF007;
inline constexpr char32_t UserGroup = 0xF500;
inline constexpr char32_t UserPlus = 0xF234;
inline constexpr char32_t Users = 0xF0C0;
inline constexpr char32_t Wifi = 0xF1EB;
inline constexpr char32_t WindowRestore = 0xF2D2;
inline constexpr char32_t Xmark = 0xF00D;
} // namespace Fa
namespace Brand {
inline constexpr char32_t Chrome = 0xF268;
inline constexpr char32_t Weixin = 0xF1D7;
inline constexpr char32_t WhatsApp = 0xF232;
} // namespace Brand
namespace Md {
inline constexpr char32_t Check = 0xE5CA;
inline constexpr char32_t ErrorOutline = 0xE001;
inline constexpr char32_t WarningAmber = 0xF083;
inline constexpr char32_t SmsFailed = 0xE626;
inline constexpr char32_t HighlightOff = 0xE888; // the outlined cancel circle
inline constexpr char32_t Api = 0xF1B7;
inline constexpr char32_t Cloud = 0xE2BD;        // filled
inline constexpr char32_t CloudOutline = 0xE2C2; // the same cloud, outlined
inline constexpr char32_t Numbers = 0xEAC7;
inline constexpr char32_t Timer = 0xE425;
} // namespace Md

QFont fontAwesome(int pixelSize, FaStyle style = FaStyle::Solid);
QFont material(int pixelSize);

// Sets up both families now, before any text is laid out. Registering Material Icons from its
// file makes Qt drop its font database and every font engine made so far, so a screen that sets it
// up while it is built lays its text out again. Font Awesome comes first: it is taken from the
// installed fonts, which fills Qt's font database, and a file registered into a filled database is
// the one drawn (into an empty one, Qt would take fontconfig's WOFF2 copy of Material Icons, slow
// to unpack).
void setUpFamilies();

// One glyph drawn into a square pixmap of `size` logical pixels for the given device ratio, kept
// in the pixmap cache for the next call with the same font, glyph, size, colour and ratio.
QPixmap glyphPixmap(const QFont &font, char32_t glyph, int size, const QColor &color, qreal ratio = 1.0);
QIcon faIcon(char32_t glyph, int size, const QColor &color, FaStyle style = FaStyle::Solid);
QIcon materialIcon(char32_t glyph, int size, const QColor &color);

} // namespace Icons
