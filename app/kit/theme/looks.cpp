// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "looks.h"

#include "theme.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace Theme {

namespace {

// A look is the widget's own style sheet, so that it holds over the application's selectors and
// reaches the widget's children exactly as the screens' sheets did.
QString lookSheet(Look look)
{
    switch (look) {
    case Look::ControlDivider:
        return QStringLiteral("background: #DDE1E6; border: none;");
    case Look::RowText:
        return QStringLiteral("color: #212121; font-size: 14px;");
    case Look::Transparent:
        return QStringLiteral("background: transparent;");
    case Look::TransparentScroll:
        return QStringLiteral("QScrollArea { background: transparent; }");
    case Look::WhitePad:
        return QStringLiteral("background: white;");
    case Look::LightRule:
        return QStringLiteral("color: #E0E0E0;");
    case Look::WhiteScroll:
        return QStringLiteral("QScrollArea { background: white; }");
    case Look::GreyDivider:
        return QStringLiteral("background: #E0E0E0;");
    case Look::TransparentStrip:
        return QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
    case Look::BlueToolButton:
        return QStringLiteral("QToolButton { color: #1e88e5; }");
    case Look::DangerText:
        return QStringLiteral("color:%1;").arg(Theme::css(Theme::Danger));
    case Look::PrimaryText:
        return QStringLiteral("color:%1;").arg(Theme::css(Theme::Primary));
    case Look::TealText:
        return QStringLiteral("color:#009688;");
    case Look::Rule:
        return QStringLiteral("color: %1;").arg(Theme::css(Theme::Line));
    case Look::MutedText:
        return QStringLiteral("color: %1;").arg(Theme::css(Theme::Muted));
    case Look::GreyText:
        return QStringLiteral("color: grey");
    case Look::NoMenuIndicator:
        return QStringLiteral("QToolButton::menu-indicator { image: none; }");
    case Look::OnlineBadge:
        return QStringLiteral("background: %1; color: white; border-radius: 9px; padding: 1px 8px;")
            .arg(Theme::Online.name());
    case Look::LineFill:
        return QStringLiteral("background: %1;").arg(Theme::css(Theme::Line));
    case Look::Note:
        return QStringLiteral("color: grey; font-size: 11px;");
    case Look::PrimaryBold:
        return QStringLiteral("color: %1; font-weight: bold;").arg(Theme::css(Theme::Primary));
    case Look::Black:
        return QStringLiteral("background: black;");
    case Look::None:
        return QString();
    case Look::LinkButton:
        return QStringLiteral("QPushButton { border: none; background: transparent; color: #3F51B5;"
                              " padding: 2px 4px; } QPushButton:hover { background: #E8EAF6; }");
    case Look::LabelBadge:
        return QStringLiteral("background:%1;color:white;border-radius:3px;padding:1px 4px;");
    case Look::InkText:
        return QStringLiteral("color: %1;").arg(css(Ink));
    case Look::Swatch:
        return QStringLiteral("QToolButton { background: %1; border: 1px solid #ddd; border-radius: 14px; }");
    case Look::AvatarBadge:
        return QStringLiteral("background: white; border-radius: %1px;");
    case Look::ControlChipButton:
        return QStringLiteral(
            "QPushButton { background: white; color: #3F51B5; border: 1px solid #C5CAE9; border-radius: 4px;"
            " padding: 3px 5px; font-size: 12px; }"
            "QPushButton:hover { background: #E8EAF6; }");
    case Look::ControlMenuButton:
        return QStringLiteral(
            "QPushButton { background: transparent; color: #37474F; border: none; padding: 3px 2px; font-size: 11px;"
            " text-align: left; }"
            "QPushButton:hover { color: #3F51B5; background: #E8EAF6; border-radius: 4px; }");
    case Look::ControlTitle:
        return QStringLiteral("color: #212121; font-size: 18px;");
    case Look::ControlArea:
        return QStringLiteral("#ControlArea { background: #F5F6F8; border-radius: 4px; }");
    case Look::ControlText:
        return QStringLiteral("color: #37474F; font-size: 12px;");
    case Look::ControlLeaveButton:
        return QStringLiteral(
            "QPushButton { background: #3F51B5; color: white; border: none; border-radius: 4px; padding: 7px 16px;"
            " font-size: 13px; }"
            "QPushButton:hover { background: #3949AB; }");
    case Look::ControlCleanButton:
        return QStringLiteral(
            "QPushButton { background: white; color: #F44336; border: 1px solid #F44336; border-radius: 4px;"
            " padding: 6px 16px; font-size: 13px; }"
            "QPushButton:hover { background: #FFEBEE; }");
    case Look::DialogHeading:
        return QStringLiteral("color: #212121; font-size: 18pt;");
    case Look::DialogLine:
        return QStringLiteral("background: #E0E0E0; border: none;");
    case Look::CustomerRows:
        return QStringLiteral("#CustomerRows { background: #EFF3F6; }");
    case Look::SmallPrimaryButton:
        return QStringLiteral("QPushButton { background: #3F51B5; color: white; border: none; border-radius: 4px;"
                              " padding: 4px 12px; font-size: 12px; }"
                              "QPushButton:hover { background: #3949AB; }");
    case Look::HeadCaption:
        return QStringLiteral("color: white; font-size: 12px;");
    case Look::HeadCount:
        return QStringLiteral("color: white; font-size: 13px; font-weight: bold;");
    case Look::ThinScrollBar:
        return QStringLiteral("QScrollBar:horizontal { height: 4px; background: transparent; }"
                              "QScrollBar::handle:horizontal { background: #80FFFFFF; }");
    case Look::ImPlatformStrip:
        return QStringLiteral("ImPlatform { background: transparent; border: none; }"
                              "#ImPlatformStrip { background: rgba(0, 0, 0, 170); }");
    case Look::UpdateText:
        return QStringLiteral("font-size: 14px; color: %1;").arg(Theme::css(Theme::Text));
    case Look::HelpEmpty:
        return QStringLiteral("color: #757575; font-size: 14px; background: white;");
    case Look::HelpAllPage:
        return QStringLiteral("#HelpAllPage { background: white; }");
    case Look::HelpList:
        return QStringLiteral("#HelpList { background: white; border: none; border-right: 1px solid #E0E0E0; }");
    case Look::HelpArticle:
        return QStringLiteral("QTextBrowser { background: white; color: #212121; }");
    case Look::LangRow:
        return QStringLiteral("QPushButton { border: none; text-align: left; background: transparent; }"
                              "QPushButton:hover { background: #F2F4F7; }");
    case Look::LangHeading:
        return QStringLiteral("color: #212121; font-size: 16px; font-weight: bold;");
    case Look::LangRows:
        return QStringLiteral("#LangRows { background: white; }");
    case Look::SideDivider:
        return QStringLiteral("background: #3E5575;");
    case Look::CarouselTitle:
        return QStringLiteral("font-size: 20px; font-weight: 700; color: #263238;");
    case Look::CarouselText:
        return QStringLiteral("color: #78909C; font-size: 13px;");
    case Look::LoginBoxPage:
        return QStringLiteral("#LoginBoxPage { background: white; }");
    case Look::UpdateTitle:
        return QStringLiteral("font-size: 20px; font-weight: 600; color: #263238;");
    case Look::UpdateProgress:
        return QStringLiteral("QProgressBar { background: #E8EAF6; border: none; border-radius: 3px; }"
                              "QProgressBar::chunk { background: #3F51B5; border-radius: 3px; }");
    case Look::UpdateTarget:
        return QStringLiteral("color: #546E7A;");
    case Look::ManagerHost:
        return QStringLiteral("font-size: 16px; font-weight: 700; color: #263238;");
    case Look::ManagerRunning:
        return QStringLiteral("color: #4CAF50;");
    case Look::ManagerNote:
        return QStringLiteral(
            "background: white; border: 1px solid #ECEFF1; border-radius: 8px; padding: 10px; color: #546E7A;");
    case Look::LoginSegments:
        return QStringLiteral(
            "#Segments QPushButton { border: 1px solid #3F51B5; color: #3F51B5; background: white; padding: 0 8px; }"
            "#Segments QPushButton:checked { background: #3F51B5; color: white; }"
            "#Segments QPushButton:first-child { border-top-left-radius: 6px; border-bottom-left-radius: 6px; }");
    case Look::SegmentFirst:
        return QStringLiteral("border-top-left-radius: 6px; border-bottom-left-radius: 6px;");
    case Look::SegmentLast:
        return QStringLiteral("border-top-right-radius: 6px; border-bottom-right-radius: 6px; border-left: none;");
    case Look::RegScreen:
        return QStringLiteral("#RegScreen { background: white; }");
    case Look::CodeField:
        return QStringLiteral("QLineEdit { font-size: 12px; }");
    case Look::CodeSendButton:
        // Its 70 pixels hold the word of every language, which the primary button's padding cut.
        return QStringLiteral("QPushButton { padding: 0 4px; }");
    case Look::FieldLabel:
        return QStringLiteral("color: %1; font-size: %2px;").arg(Theme::css(Theme::Muted)).arg(Theme::Px::Caption);
    case Look::FieldLabelFocused:
        return QStringLiteral("color: %1; font-size: %2px;").arg(Theme::css(Theme::Primary)).arg(Theme::Px::Caption);
    case Look::WindowDot:
        return QStringLiteral("QToolButton { background: %1; border: none; border-radius: 6px; }"
                              "QToolButton:hover { border: 1px solid rgba(0,0,0,90); }");
    case Look::CaptionBar:
        return QStringLiteral("#SysCaption { background: %1; }");
    case Look::PromptHeading:
        return QStringLiteral("font-size: 24px;");
    case Look::SearchField:
        return QStringLiteral("QLineEdit { background: white; border: none;"
                              " border-bottom: 1px solid transparent; padding: 8px 12px 8px 8px; }"
                              "QLineEdit:hover { background: white; }"
                              "QLineEdit:focus { border-bottom: 2px solid %1; }")
            .arg(Theme::css(Theme::Primary));
    case Look::CountryButton:
        return QStringLiteral("QToolButton { border: none; color: #3F51B5; font-weight: 600; padding: 0 4px; }"
                              "QToolButton:hover { background: #E8EAF6; border-radius: 4px; }");
    case Look::CountryList:
        return QStringLiteral("#CountryList { background: white; border: 1px solid #CFD8DC; border-radius: 6px; }"
                              "QListWidget { border: none; }");
    case Look::ChipView:
        return QStringLiteral("QListView#chipView { background: transparent; }");
    case Look::ProgressCount:
        return QStringLiteral("color: white; background: transparent;");
    case Look::TipBox:
        return QStringLiteral("background: white; color: black; border-radius: 4px; padding: 5px;");
    case Look::RobotProgress:
        return QStringLiteral("QProgressBar { margin: 5px 0; border: none; border-radius: 4px;"
                              " background: #e0e0e0; }"
                              " QProgressBar::chunk { border-radius: 4px; background: #1e88e5; }");
    case Look::EmojiTabs:
        return QStringLiteral("QTabBar::tab { height: 28px; padding: 0 8px; border: none;"
                              " border-bottom: 2px solid transparent; background: transparent; }"
                              "QTabBar::tab:selected { border-bottom: 2px solid %1; }")
            .arg(css(Primary));
    case Look::LogoButton:
        return QStringLiteral("QToolButton { border-radius: 16px; background: %1; color: white; font-weight: bold; }");
    case Look::LogoButtonDark:
        return QStringLiteral("QToolButton { border-radius: 16px; background: %1; color: black; font-weight: bold; }");
    case Look::SearchBox:
        return QStringLiteral("SimpleSearch { background: white; border: 1px solid %1; border-radius: 4px;"
                              " padding: 3px 6px; }"
                              "SimpleSearch:focus { border: 2px solid %2; border-radius: 8px; padding: 2px 5px; }")
            .arg(Line.name(), Primary.name());
    case Look::AdvTotals:
        return QStringLiteral("QLabel{background:white;padding:10px 12px;}");
    case Look::AdvSubChosen:
        return QStringLiteral(
                   "QPushButton{background:%1;color:white;border:1px solid %1;border-radius:4px;padding:6px;}")
            .arg(css(Primary));
    case Look::AdvSub:
        return QStringLiteral(
                   "QPushButton{background:white;color:%1;border:1px solid %1;border-radius:4px;padding:6px;}")
            .arg(css(Primary));
    case Look::AdvSegmentOn:
        return QStringLiteral("QToolButton{background:%1;color:white;border:1px solid %1;padding:4px 14px;}")
            .arg(css(Primary));
    case Look::AdvSegmentOff:
        return QStringLiteral("QToolButton{background:white;color:%1;border:1px solid %2;padding:4px 14px;}")
            .arg(css(Text), css(Line));
    case Look::CappedNote:
        return QStringLiteral("QLabel{color:%1;background:white;padding:0 12px 8px 12px;}")
            .arg(css(QColor::fromRgba(Material::Orange)));
    case Look::TplHead:
        return QStringLiteral("#WaTplHead{background:white;border-bottom:1px solid #E0E0E0;}");
    case Look::TplFormBody:
        return QStringLiteral("#WaTplFormBody{background:white;}");
    case Look::TplPreviewPane:
        return QStringLiteral("#WaTplPreviewPane{background:#DCE1E5;}");
    case Look::TplTile:
        return QStringLiteral("QToolButton{background:white;border:1px solid #E0E0E0;border-radius:4px;}"
                              "QToolButton:checked{background:#E8EAF6;border-color:%1;}")
            .arg(Theme::css(Theme::Primary));
    case Look::TplBody:
        return QStringLiteral("QPlainTextEdit{background:white;border:none;border-bottom:1px solid #B0BEC5;}"
                              "QPlainTextEdit:focus{border-bottom:2px solid %1;}")
            .arg(Theme::css(Theme::Primary));
    case Look::PreviewButton:
        return QStringLiteral("#WaPreviewButton{background:white;border-radius:4px;}");
    case Look::PreviewBubble:
        return QStringLiteral("#WaPreviewBubble{background:white;border-radius:8px;border-top-left-radius:0px;}");
    case Look::PreviewMedia:
        return QStringLiteral("background:#CFD8DC;border-top-right-radius:8px;");
    case Look::PreviewFooter:
        return QStringLiteral("color:#8A8A8A;font-size:12px;");
    case Look::WaAccountColumn:
        return QStringLiteral("#WaAccountColumn{border-right:1px solid #e0e0e0;background:white;}");
    case Look::WaAccountCards:
        return QStringLiteral("#WaAccountCards{background:white;}");
    case Look::WaAvatar:
        return QStringLiteral("background:#e8eaf6;border-radius:18px;");
    case Look::WaIcon:
        return QStringLiteral("background:%1;border-radius:22px;").arg(Theme::css(Theme::Primary));
    case Look::WaPickButton:
        return QStringLiteral("QPushButton{text-align:left;background:white;border:1px solid #CFD8DC;"
                              "border-radius:4px;padding:7px 28px 7px 10px;}QPushButton:hover{border-color:#3F51B5;}");
    case Look::WaHomePreviewPane:
        return QStringLiteral("#WaHomePreviewPane{background:#DCE1E5;}");
    case Look::WaHomeHead:
        return QStringLiteral("#WaHomeHead{background:white;border-bottom:1px solid #E0E0E0;}");
    case Look::WaHomeSettings:
        return QStringLiteral(
            "#WaHomeSettings{background:white;border-top-left-radius:6px;border-top-right-radius:6px;}");
    case Look::WaHomeSettingsBody:
        return QStringLiteral("#WaHomeSettingsBody{background:white;}");
    case Look::WaHomeSending:
        return QStringLiteral("#WaHomeSending{background:#E8EAF6;border-radius:14px;}");
    case Look::WaCounter:
        return QStringLiteral("background:%1;border-radius:9px;padding:1px 6px;font-weight:bold;")
            .arg(Theme::css(Theme::Row));
    case Look::WaLogo:
        return QStringLiteral("background:white;border:1px solid #e0e0e0;border-radius:18px;");
    case Look::WaBatchBar:
        return QStringLiteral("#WaapiBatchBar{background:%1;} QLabel,QPushButton{color:white;}")
            .arg(Theme::css(Theme::Primary));
    case Look::TplSegmentFirst:
        return QStringLiteral("QPushButton{background:white;color:%1;border:1px solid %1;padding:5px 14px;%2}"
                              "QPushButton:checked{background:%1;color:white;}")
            .arg(css(Primary), QStringLiteral("border-top-left-radius:4px;border-bottom-left-radius:4px;"));
    case Look::TplSegment:
        return QStringLiteral("QPushButton{background:white;color:%1;border:1px solid %1;padding:5px 14px;%2}"
                              "QPushButton:checked{background:%1;color:white;}")
            .arg(css(Primary), QString());
    case Look::TplSegmentLast:
        return QStringLiteral("QPushButton{background:white;color:%1;border:1px solid %1;padding:5px 14px;%2}"
                              "QPushButton:checked{background:%1;color:white;}")
            .arg(css(Primary), QStringLiteral("border-top-right-radius:4px;border-bottom-right-radius:4px;"));
    case Look::WaTitle:
        return QStringLiteral("font-size:30pt;font-weight:bold;");
    case Look::WaHeading:
        return QStringLiteral("font-size:14pt;font-weight:bold;");
    case Look::WaCardTitle:
        return QStringLiteral("font-size:12pt;font-weight:bold;");
    case Look::WaSend:
        return QStringLiteral(
                   "QPushButton{background:%1;border:none;border-radius:28px;}QPushButton:hover{background:#303F9F;}")
            .arg(css(Primary));
    case Look::AccountCard:
        return QStringLiteral("QFrame#accountCard { background: white; border-radius: 8px; }");
    case Look::DangerIconButton:
        return QStringLiteral("QPushButton { background: %1; border: none; border-radius: 4px; }")
            .arg(Theme::css(Theme::Danger));
    case Look::AccountBody:
        return QStringLiteral("QWidget#accountBody { background: %1; }").arg(Theme::css(Theme::Row));
    case Look::ChargeSend:
        return QStringLiteral("QPushButton { background: %1; border: none; border-radius: 4px; padding: 6px 14px; }")
            .arg(Theme::css(Theme::Primary));
    case Look::SignOutButton:
        return QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 4px;"
                              " padding: 6px 16px; }")
            .arg(Theme::css(Theme::Danger));
    case Look::CenterEntryChosen:
        return QStringLiteral("*[look=\"centerEntryChosen\"] { background: %1; border-left: 3px solid %2; }")
            .arg(css(Row), css(Primary));
    case Look::CollectStop:
    case Look::CollectStart:
        // A white circle; the mark in it is red to stop, green to start.
        return QStringLiteral("QToolButton { border-radius: 28px; border: none; background: white; }");
    case Look::CategoryChip:
        return QStringLiteral("#categoryChip { background: white; border: 1px solid %1; border-radius: 16px; }")
            .arg(Theme::css(Theme::Line));
    case Look::CategoryName:
        return QStringLiteral("QLineEdit { background: white; border: none; padding: 6px; }");
    case Look::DomainSettings:
        return QStringLiteral("#domainSettings { border-right: 1px solid %1; }").arg(Theme::Line.name());
    case Look::DomainSource:
        return QStringLiteral("#domainSource { border-right: 1px solid %1; }").arg(Theme::Line.name());
    case Look::DomainSegment:
        return QStringLiteral("QPushButton { padding: 5px; border: 1px solid %1; background: white; }"
                              "QPushButton:checked { background: %1; color: white; }")
            .arg(Theme::Primary.name());
    case Look::DomainStop:
        return QStringLiteral("QPushButton { background: %1; color: white; border-radius: 4px; padding: 6px 16px; }")
            .arg(Danger.name());
    case Look::DomainStart:
        return QStringLiteral("QPushButton { background: %1; color: white; border-radius: 4px; padding: 6px 16px; }")
            .arg(Primary.name());
    case Look::SyncCloudCard:
        return QStringLiteral("#syncCloudCard { background: white; border-radius: 6px; }");
    case Look::PlaceholderTitle:
        return QStringLiteral("font-size: 20px; font-weight: 600; color: #1C293B;");
    case Look::PlaceholderDetails:
        return QStringLiteral("font-size: 13px; color: #6B7A8C;");
    case Look::SectionHeader:
        return QStringLiteral("font-size: 12px; color: #6B7A8C; padding: 4px 12px;"
                              "border-bottom: 1px solid #E4E8EE; background: #F7F9FB;");
    case Look::AiModelPanel:
        return QStringLiteral("QWidget#aiModelPanel { background: white; }");
    case Look::AiInputArea:
        return QStringLiteral("AiInputArea { background: white; border-top: 1px solid %1; }")
            .arg(Theme::css(Theme::Line));
    case Look::AiSend:
        return QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 4px;"
                              " padding: 5px 14px; }")
            .arg(Theme::css(Theme::Primary));
    case Look::AiDropButton:
        return QStringLiteral("QPushButton { border: 1px dashed %1; border-radius: 6px; background: white;"
                              " color: %2; }")
            .arg(Theme::css(Theme::Muted), Theme::css(Theme::Muted));
    case Look::AiStart:
        return QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 5px;"
                              " font-weight: 600; }")
            .arg(Theme::css(Theme::Primary));
    case Look::ResultCard:
        return QStringLiteral("QWidget#resultCard { background: white; border: 1px solid %1; border-radius: 6px; }")
            .arg(Theme::css(Theme::Line));
    case Look::AiPick:
        return QStringLiteral("QPushButton { text-align: left; padding: 6px; border: 1px solid %1;"
                              " border-radius: 4px; background: white; }")
            .arg(Theme::css(Theme::Line));
    case Look::AiChip:
        return QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 2px 8px;")
            .arg(Theme::css(Theme::Row), Theme::css(Theme::Primary));
    case Look::AiChoiceChip:
        return QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 12px; padding: 3px 10px;"
                              " background: white; } QPushButton:checked { background: %2; color: white; }")
            .arg(Theme::css(Theme::Line), Theme::css(Theme::Primary));
    case Look::AiWebBar:
        return QStringLiteral("QWidget#aiWebBar { background: white; border-bottom: 1px solid %1; }")
            .arg(Theme::css(Theme::Line));
    case Look::AiIcon:
        return QStringLiteral("background: %1; border-radius: 15px;").arg(Theme::css(Theme::Row));
    case Look::AiDescription:
        return QStringLiteral("color: %1; font-size: 11px;").arg(Theme::css(Theme::Muted));
    case Look::AiSection:
        return QStringLiteral("color: %1; font-weight: 600; padding-top: 6px;").arg(Theme::css(Theme::Ink));
    case Look::AiRun:
        return QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 5px;"
                              " padding: 6px 18px; font-weight: 600; }")
            .arg(Theme::css(Theme::Primary));
    case Look::AiHeading:
        return QStringLiteral("QWidget#aiHeading { background: %1; }").arg(Theme::css(Theme::Row));
    case Look::BlackTile:
        return QStringLiteral("background: black; border-radius: 6px;");
    case Look::TaskCard:
        return QStringLiteral("QWidget#taskCard { background: white; border: 1px solid %1; border-radius: 6px; }")
            .arg(Theme::css(Theme::Line));
    case Look::InputCard:
        return QStringLiteral("QWidget#inputCard { background: white; border: 1px solid %1; border-radius: 6px; }")
            .arg(Theme::css(Theme::Line));
    case Look::BlackButton:
        return QStringLiteral("QPushButton { background: black; color: white; padding: 14px; border-radius: 4px; }");
    case Look::AiSidePanel:
        return QStringLiteral("QWidget#aiSidePanel { background: white; }");
    case Look::ServerBar:
        return QStringLiteral("QWidget#serverBar { border-top: 1px solid %1; }").arg(Theme::css(Theme::Line));
    case Look::MixNotice:
        return QStringLiteral("QFrame#mixNotice { background: #FFF8E1; border-radius: 6px; }");
    case Look::SectionToggle:
        return QStringLiteral("QToolButton { font-weight: bold; border: none; padding: 2px 0; }");
    case Look::AutoRuleCard:
        return QStringLiteral("QFrame#autoRule { background: white; border: 1px solid %1; border-radius: 6px; }")
            .arg(Theme::css(Theme::Line));
    case Look::RoundToggle:
        return QStringLiteral("QToolButton { background: white; border-radius: 22px; border: 1px solid #eee; }");
    case Look::InfoText:
        return QStringLiteral("text-align: left; color: #333;");
    case Look::AiStepOn:
        return QStringLiteral("QPushButton { border-radius: 16px; color: white; background: %1; }").arg(css(Primary));
    case Look::AiStepOff:
        return QStringLiteral("QPushButton { border-radius: 16px; color: white; background: %1; }").arg(css(Muted));
    case Look::AiSegmentFirst:
        return QStringLiteral("QPushButton { border: 1px solid %1; padding: 5px 8px; background: white;"
                              " color: %2; %3 } QPushButton:checked { background: %1; color: white; }")
            .arg(css(Primary), css(Ink), QStringLiteral("border-top-left-radius: 6px; border-bottom-left-radius: 6px;"));
    case Look::AiSegment:
        return QStringLiteral("QPushButton { border: 1px solid %1; padding: 5px 8px; background: white;"
                              " color: %2; %3 } QPushButton:checked { background: %1; color: white; }")
            .arg(css(Primary), css(Ink), QString());
    case Look::AiSegmentLast:
        return QStringLiteral("QPushButton { border: 1px solid %1; padding: 5px 8px; background: white;"
                              " color: %2; %3 } QPushButton:checked { background: %1; color: white; }")
            .arg(css(Primary), css(Ink),
                 QStringLiteral("border-top-right-radius: 6px; border-bottom-right-radius: 6px;"));
    case Look::EntryTag:
        return QStringLiteral("color: white; background: %1; border-radius: 3px; padding: 1px 5px; font-size: 10px;");
    case Look::EntryCardCurrent:
        return QStringLiteral("AiWidgets--EntryCard { background: %1; border-radius: 6px; }").arg(css(Row));
    case Look::EntryCard:
        return QStringLiteral("AiWidgets--EntryCard { background: transparent; }");
    case Look::EntryTitleCurrent:
        return QStringLiteral("color: %1; font-weight: 600;").arg(css(Primary));
    case Look::EntryTitle:
        return QStringLiteral("color: %1; font-weight: 500;").arg(css(Ink));
    case Look::HelpGreen:
        return QStringLiteral("color: #1b5e20;");
    case Look::MixBadgeOn:
        return QStringLiteral(
                   "QLabel { background: %1; color: white; border-radius: 8px; padding: 0 6px; font-size: 11px; }")
            .arg(css(Primary));
    case Look::MixBadgeOff:
        return QStringLiteral(
                   "QLabel { background: %1; color: white; border-radius: 8px; padding: 0 6px; font-size: 11px; }")
            .arg(css(Muted));
    case Look::MixSoundButton:
        // The chosen sound's name stands at the button's right end, clear of its edge.
        return QStringLiteral("QPushButton { text-align: right; padding: 3px 8px; }");
    case Look::AiRunStart:
        return lookSheet(Look::AiRun) + QStringLiteral(" QPushButton:disabled { background: #A9B0D6; }");
    case Look::ListingCard:
        return QStringLiteral(
                   "*[look=\"listingCard\"] { background: white; border: 1px solid %1; border-radius: 6px; }")
            .arg(css(Line));
    case Look::InvalidField:
        return QStringLiteral("QLineEdit { border: 1px solid %1; }").arg(css(FieldError));
    case Look::HubHeading:
        return QStringLiteral("#deviceHeading { background: white; border: 1px solid %1; border-radius: 8px; }")
            .arg(css(Line));
    case Look::HubCaption:
        return QStringLiteral("font-size: %1px;").arg(Px::FigureCaption);
    case Look::HubCount:
        return QStringLiteral("font-size: %1px; font-weight: bold;").arg(Px::Figure);
    case Look::LabelChip:
        return QStringLiteral("#LabelChip { background: %1; border-radius: 12px; }").arg(css(Row));
    case Look::InfoPanel:
        return QStringLiteral("#InfoPanel { background: %1; } #PanelCard { background: white; border-radius: 8px; } "
                              "#PanelHeader { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, "
                              "stop:1 white); border-bottom: 1px solid %3; } "
                              "#HeaderFace[strip=\"true\"] { background: rgba(0, 0, 0, 110); border-radius: 8px; }")
            .arg(css(Row), css(PrimarySoft), css(Line));
    case Look::PanelHeaderOverPicture:
        return QStringLiteral("#PanelHeader { background: transparent; border-bottom: 1px solid %1; }").arg(css(Line));
    case Look::ChatsBatchBar:
        return QStringLiteral("#BatchBar { background: %1; border-radius: 6px; } "
                              "#BatchBar QLabel { color: white; font-weight: bold; }")
            .arg(css(Primary));
    case Look::FilterChip:
        // The state's colour is filled in as the tint; the size is the theme's own.
        return QStringLiteral("QToolButton { color: white; background: %1; border-radius: 4px; padding: 2px 6px; "
                              "font-size: ")
               + QString::number(Px::Chip) + QStringLiteral("px; }");
    case Look::WebsiteSearchRow:
        return QStringLiteral("#WebsiteSearchRow{border-bottom:1px solid %1;}").arg(css(Line));
    case Look::WebsiteCounter:
        return QStringLiteral("background:%1;color:%2;border-radius:9px;padding:1px 6px;").arg(css(Row), css(Text));
    case Look::WebsiteEmpty:
        return QStringLiteral("color:%1;padding:24px;").arg(css(Muted));
    case Look::QuentaSegments:
        return QStringLiteral(
                   "QToolButton:checked { background: %1; color: white; border: 1px solid %1; border-radius: 4px; }")
            .arg(css(Primary));
    case Look::BoldText:
        return QStringLiteral("font-weight:bold;");
    case Look::ScanOverlay:
        return QStringLiteral("#scanOverlay{background:rgba(0,0,0,90);}");
    case Look::ScanCard:
        return QStringLiteral("#scanCard{background:white;border-radius:8px;}");
    case Look::TickedBadge:
        return QStringLiteral("background:%1;color:white;border-radius:8px;padding:0 6px;").arg(css(Online));
    case Look::PrimaryToolButton:
        return QStringLiteral("QToolButton{color:%1;}").arg(css(Primary));
    case Look::TallMenu:
        return QStringLiteral("QMenu{font-size:16px;}QMenu::item{min-height:48px;padding:0px 24px 0px 12px;}");
    case Look::FloatingButton:
        return QStringLiteral("QPushButton{background:%1;border:none;border-radius:%2px;}"
                              "QPushButton:hover{background:#3949AB;}")
            .arg(css(Primary));
    case Look::FormTile:
        return QStringLiteral("background: %1; border: none; border-radius: 4px;").arg(css(Surface));
    case Look::FormTileCell:
        return QStringLiteral("QLineEdit, QPlainTextEdit { background: %1; border: none; border-radius: 4px;"
                              " font-size: 15pt; }"
                              " QLineEdit { padding: 4px 8px; }"
                              " QLineEdit:focus { border-bottom: 2px solid %2; }"
                              " QLabel#Muted { font-size: 13pt; }")
            .arg(css(Row), css(Primary));
    }
    return {};
}

} // namespace

const char *lookName(Look look)
{
    switch (look) {
    case Look::ControlDivider:
        return "controlDivider";
    case Look::RowText:
        return "rowText";
    case Look::Transparent:
        return "transparent";
    case Look::TransparentScroll:
        return "transparentScroll";
    case Look::WhitePad:
        return "whitePad";
    case Look::LightRule:
        return "lightRule";
    case Look::WhiteScroll:
        return "whiteScroll";
    case Look::GreyDivider:
        return "greyDivider";
    case Look::TransparentStrip:
        return "transparentStrip";
    case Look::BlueToolButton:
        return "blueToolButton";
    case Look::DangerText:
        return "dangerText";
    case Look::PrimaryText:
        return "primaryText";
    case Look::TealText:
        return "tealText";
    case Look::Rule:
        return "rule";
    case Look::MutedText:
        return "mutedText";
    case Look::GreyText:
        return "greyText";
    case Look::NoMenuIndicator:
        return "noMenuIndicator";
    case Look::OnlineBadge:
        return "onlineBadge";
    case Look::LineFill:
        return "lineFill";
    case Look::Note:
        return "note";
    case Look::PrimaryBold:
        return "primaryBold";
    case Look::Black:
        return "black";
    case Look::None:
        return "none";
    case Look::LinkButton:
        return "linkButton";
    case Look::LabelBadge:
        return "labelBadge";
    case Look::InkText:
        return "inkText";
    case Look::Swatch:
        return "swatch";
    case Look::AvatarBadge:
        return "avatarBadge";
    case Look::ControlChipButton:
        return "controlChipButton";
    case Look::ControlMenuButton:
        return "controlMenuButton";
    case Look::ControlTitle:
        return "controlTitle";
    case Look::ControlArea:
        return "controlArea";
    case Look::ControlText:
        return "controlText";
    case Look::ControlLeaveButton:
        return "controlLeaveButton";
    case Look::ControlCleanButton:
        return "controlCleanButton";
    case Look::DialogHeading:
        return "dialogHeading";
    case Look::DialogLine:
        return "dialogLine";
    case Look::CustomerRows:
        return "customerRows";
    case Look::SmallPrimaryButton:
        return "smallPrimaryButton";
    case Look::HeadCaption:
        return "headCaption";
    case Look::HeadCount:
        return "headCount";
    case Look::ThinScrollBar:
        return "thinScrollBar";
    case Look::ImPlatformStrip:
        return "imPlatformStrip";
    case Look::UpdateText:
        return "updateText";
    case Look::HelpEmpty:
        return "helpEmpty";
    case Look::HelpAllPage:
        return "helpAllPage";
    case Look::HelpList:
        return "helpList";
    case Look::HelpArticle:
        return "helpArticle";
    case Look::LangRow:
        return "langRow";
    case Look::LangHeading:
        return "langHeading";
    case Look::LangRows:
        return "langRows";
    case Look::SideDivider:
        return "sideDivider";
    case Look::CarouselTitle:
        return "carouselTitle";
    case Look::CarouselText:
        return "carouselText";
    case Look::LoginBoxPage:
        return "loginBoxPage";
    case Look::UpdateTitle:
        return "updateTitle";
    case Look::UpdateProgress:
        return "updateProgress";
    case Look::UpdateTarget:
        return "updateTarget";
    case Look::ManagerHost:
        return "managerHost";
    case Look::ManagerRunning:
        return "managerRunning";
    case Look::ManagerNote:
        return "managerNote";
    case Look::LoginSegments:
        return "loginSegments";
    case Look::SegmentFirst:
        return "segmentFirst";
    case Look::SegmentLast:
        return "segmentLast";
    case Look::RegScreen:
        return "regScreen";
    case Look::CodeField:
        return "codeField";
    case Look::CodeSendButton:
        return "codeSendButton";
    case Look::FieldLabel:
        return "fieldLabel";
    case Look::FieldLabelFocused:
        return "fieldLabelFocused";
    case Look::WindowDot:
        return "windowDot";
    case Look::CaptionBar:
        return "captionBar";
    case Look::PromptHeading:
        return "promptHeading";
    case Look::SearchField:
        return "searchField";
    case Look::CountryButton:
        return "countryButton";
    case Look::CountryList:
        return "countryList";
    case Look::ChipView:
        return "chipView";
    case Look::ProgressCount:
        return "progressCount";
    case Look::TipBox:
        return "tipBox";
    case Look::RobotProgress:
        return "robotProgress";
    case Look::EmojiTabs:
        return "emojiTabs";
    case Look::LogoButton:
        return "logoButton";
    case Look::LogoButtonDark:
        return "logoButtonDark";
    case Look::SearchBox:
        return "searchBox";
    case Look::AdvTotals:
        return "advTotals";
    case Look::AdvSubChosen:
        return "advSubChosen";
    case Look::AdvSub:
        return "advSub";
    case Look::AdvSegmentOn:
        return "advSegmentOn";
    case Look::AdvSegmentOff:
        return "advSegmentOff";
    case Look::CappedNote:
        return "cappedNote";
    case Look::TplHead:
        return "tplHead";
    case Look::TplFormBody:
        return "tplFormBody";
    case Look::TplPreviewPane:
        return "tplPreviewPane";
    case Look::TplTile:
        return "tplTile";
    case Look::TplBody:
        return "tplBody";
    case Look::PreviewButton:
        return "previewButton";
    case Look::PreviewBubble:
        return "previewBubble";
    case Look::PreviewMedia:
        return "previewMedia";
    case Look::PreviewFooter:
        return "previewFooter";
    case Look::WaAccountColumn:
        return "waAccountColumn";
    case Look::WaAccountCards:
        return "waAccountCards";
    case Look::WaAvatar:
        return "waAvatar";
    case Look::WaIcon:
        return "waIcon";
    case Look::WaPickButton:
        return "waPickButton";
    case Look::WaHomePreviewPane:
        return "waHomePreviewPane";
    case Look::WaHomeHead:
        return "waHomeHead";
    case Look::WaHomeSettings:
        return "waHomeSettings";
    case Look::WaHomeSettingsBody:
        return "waHomeSettingsBody";
    case Look::WaHomeSending:
        return "waHomeSending";
    case Look::WaCounter:
        return "waCounter";
    case Look::WaLogo:
        return "waLogo";
    case Look::WaBatchBar:
        return "waBatchBar";
    case Look::TplSegmentFirst:
        return "tplSegmentFirst";
    case Look::TplSegment:
        return "tplSegment";
    case Look::TplSegmentLast:
        return "tplSegmentLast";
    case Look::WaTitle:
        return "waTitle";
    case Look::WaHeading:
        return "waHeading";
    case Look::WaCardTitle:
        return "waCardTitle";
    case Look::WaSend:
        return "waSend";
    case Look::AccountCard:
        return "accountCard";
    case Look::DangerIconButton:
        return "dangerIconButton";
    case Look::AccountBody:
        return "accountBody";
    case Look::ChargeSend:
        return "chargeSend";
    case Look::SignOutButton:
        return "signOutButton";
    case Look::CenterEntryChosen:
        return "centerEntryChosen";
    case Look::CollectStop:
        return "collectStop";
    case Look::CollectStart:
        return "collectStart";
    case Look::CategoryChip:
        return "categoryChip";
    case Look::CategoryName:
        return "categoryName";
    case Look::DomainSettings:
        return "domainSettings";
    case Look::DomainSource:
        return "domainSource";
    case Look::DomainSegment:
        return "domainSegment";
    case Look::DomainStop:
        return "domainStop";
    case Look::DomainStart:
        return "domainStart";
    case Look::SyncCloudCard:
        return "syncCloudCard";
    case Look::PlaceholderTitle:
        return "placeholderTitle";
    case Look::PlaceholderDetails:
        return "placeholderDetails";
    case Look::SectionHeader:
        return "sectionHeader";
    case Look::AiModelPanel:
        return "aiModelPanel";
    case Look::AiInputArea:
        return "aiInputArea";
    case Look::AiSend:
        return "aiSend";
    case Look::AiDropButton:
        return "aiDropButton";
    case Look::AiStart:
        return "aiStart";
    case Look::ResultCard:
        return "resultCard";
    case Look::AiPick:
        return "aiPick";
    case Look::AiChip:
        return "aiChip";
    case Look::AiChoiceChip:
        return "aiChoiceChip";
    case Look::AiWebBar:
        return "aiWebBar";
    case Look::AiIcon:
        return "aiIcon";
    case Look::AiDescription:
        return "aiDescription";
    case Look::AiSection:
        return "aiSection";
    case Look::AiRun:
        return "aiRun";
    case Look::AiHeading:
        return "aiHeading";
    case Look::BlackTile:
        return "blackTile";
    case Look::TaskCard:
        return "taskCard";
    case Look::InputCard:
        return "inputCard";
    case Look::BlackButton:
        return "blackButton";
    case Look::AiSidePanel:
        return "aiSidePanel";
    case Look::ServerBar:
        return "serverBar";
    case Look::MixNotice:
        return "mixNotice";
    case Look::SectionToggle:
        return "sectionToggle";
    case Look::AutoRuleCard:
        return "autoRuleCard";
    case Look::RoundToggle:
        return "roundToggle";
    case Look::InfoText:
        return "infoText";
    case Look::AiStepOn:
        return "aiStepOn";
    case Look::AiStepOff:
        return "aiStepOff";
    case Look::AiSegmentFirst:
        return "aiSegmentFirst";
    case Look::AiSegment:
        return "aiSegment";
    case Look::AiSegmentLast:
        return "aiSegmentLast";
    case Look::EntryTag:
        return "entryTag";
    case Look::EntryCardCurrent:
        return "entryCardCurrent";
    case Look::EntryCard:
        return "entryCard";
    case Look::EntryTitleCurrent:
        return "entryTitleCurrent";
    case Look::EntryTitle:
        return "entryTitle";
    case Look::HelpGreen:
        return "helpGreen";
    case Look::MixBadgeOn:
        return "mixBadgeOn";
    case Look::MixBadgeOff:
        return "mixBadgeOff";
    case Look::MixSoundButton:
        return "mixSoundButton";
    case Look::AiRunStart:
        return "aiRunStart";
    case Look::ListingCard:
        return "listingCard";
    case Look::InvalidField:
        return "invalidField";
    case Look::HubHeading:
        return "hubHeading";
    case Look::HubCaption:
        return "hubCaption";
    case Look::HubCount:
        return "hubCount";
    case Look::LabelChip:
        return "labelChip";
    case Look::InfoPanel:
        return "infoPanel";
    case Look::PanelHeaderOverPicture:
        return "panelHeaderOverPicture";
    case Look::ChatsBatchBar:
        return "chatsBatchBar";
    case Look::FilterChip:
        return "filterChip";
    case Look::WebsiteSearchRow:
        return "websiteSearchRow";
    case Look::WebsiteCounter:
        return "websiteCounter";
    case Look::WebsiteEmpty:
        return "websiteEmpty";
    case Look::QuentaSegments:
        return "quentaSegments";
    case Look::BoldText:
        return "boldText";
    case Look::ScanOverlay:
        return "scanOverlay";
    case Look::ScanCard:
        return "scanCard";
    case Look::TickedBadge:
        return "tickedBadge";
    case Look::PrimaryToolButton:
        return "primaryToolButton";
    case Look::TallMenu:
        return "tallMenu";
    case Look::FloatingButton:
        return "floatingButton";
    case Look::FormTile:
        return "formTile";
    case Look::FormTileCell:
        return "formTileCell";
    }
    return "";
}

namespace {

void give(QWidget *widget, Look look, const QString &sheet)
{
    widget->setProperty("look", QString::fromLatin1(lookName(look)));
    widget->setStyleSheet(sheet);
}

} // namespace

void setLook(QWidget *widget, Look look)
{
    give(widget, look, lookSheet(look));
}

void setLook(QWidget *widget, Look look, int radius)
{
    give(widget, look, lookSheet(look).arg(radius));
}

void setLook(QWidget *widget, Look look, const QColor &tint)
{
    give(widget, look, lookSheet(look).arg(tint.name(tint.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb)));
}

} // namespace Theme
