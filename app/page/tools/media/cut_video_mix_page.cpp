// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cut_video_mix_page.h"

#include "generated/language_notifier.h"
#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/toggle_switch.h"
#include "media_card_grid.h"
#include "media_cards.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/config/tools_paths.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"
#include "util/store/settings.h"
#include "util/text/tools_text.h"

#include <generated/l10n.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSize>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using AiWidgets::clearLayout;

namespace {

// The box a material card fits its picture into.
constexpr QSize MixCardBox{290, 150};
// The progress ring's radius (to the middle of its line) and line width.
constexpr qreal RingRadius = 80;
// The pen straddles the circle, 5 to each side, so the ring reaches 85 from the centre. The widget
// is 180 wide, 90 from the centre, which leaves 5 free around it.
constexpr qreal RingWidth = 10;

// Reads a whole number, with spaces around it allowed. " 12 " gives 12, while an empty field,
// "abc" or "12.5" gives the fallback. A typed 0 or negative number is a valid number and is
// returned as it is.
int intOr(const QLineEdit *field, int fallback)
{
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Reads a fraction, with the point as decimal sign in every language: "0.5" gives 0.5, and "0,5"
// gives the fallback. Qt also accepts "inf" and "nan" as numbers, so these are turned away
// separately.
double realOr(const QLineEdit *field, double fallback)
{
    bool ok = false;
    const double value = field->text().trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

// Writes the shortest digits that give the value back, with at least one decimal: 12.5 becomes
// "12.5%" and 50 becomes "50.0%".
QString percent(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text + QLatin1Char('%');
}

} // namespace

MixProgressRing::MixProgressRing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mixProgress"));
    setFixedSize(180, 180);
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    m_stop = new QToolButton(this);
    m_stop->setObjectName(QStringLiteral("mixStop"));
    m_stop->setIcon(Icons::faIcon(Icons::Fa::Stop, 22, Theme::Danger));
    m_stop->setIconSize(QSize(22, 22));
    m_stop->setAutoRaise(true);
    m_stop->setCursor(Qt::PointingHandCursor);
    m_rule = AiWidgets::rule(Qt::Horizontal, this);
    m_rule->setFixedWidth(60);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("mixProgressText"));
    m_text->setAlignment(Qt::AlignCenter);
    column->addWidget(m_stop, 0, Qt::AlignHCenter);
    column->addWidget(m_rule, 0, Qt::AlignHCenter);
    column->addWidget(m_text, 0, Qt::AlignHCenter);
    // Comes last because it touches all three children. It puts the ring into its idle state, with
    // the stop button and the rule hidden.
    setValue(0);
}

// Zero means that nothing runs, not a run at its beginning: it hides the stop button and shows the
// idle word in place of "0.0%". A value of 0.5 already brings the button back and reads "0.5%".
void MixProgressRing::setValue(double value)
{
    m_value = value;
    m_stop->setVisible(value != 0);
    m_rule->setVisible(value != 0);
    // "Stoped" is the catalogue's; a percentage reads alike in every language.
    Tr::text(m_text, [this] { return text(); });
    // The arc is painted from m_value by paintEvent(), and changing the label does not repaint it.
    update();
}

// Reads m_value when it is called, so the label's function gives the present value each time it
// runs.
QString MixProgressRing::text() const
{
    return m_value == 0 ? S::stoped() : percent(m_value);
}

void MixProgressRing::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void MixProgressRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A ring of radius 80 drawn 10 wide, centred.
    const QPointF centre = QRectF(rect()).center();
    // The box runs through the middle of the line, not along its outer edge. The full circle is
    // drawn into it first as the track, and the arc then covers part of it.
    const QRectF box(centre - QPointF(RingRadius, RingRadius), QSizeF(2 * RingRadius, 2 * RingRadius));
    painter.setPen(QPen(Theme::Line, RingWidth));
    painter.drawEllipse(box);
    if (m_value > 0) {
        painter.setPen(QPen(Theme::Primary, RingWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, from three o'clock and against the clock. 90
        // * 16 is therefore the top, and the minus sign runs the arc clockwise: 25 percent gives
        // -1440, a quarter turn ending at three o'clock. Values above 100 are held to one full
        // turn.
        painter.drawArc(box, 90 * 16, -int(std::min(m_value, 100.0) / 100.0 * 360 * 16));
    }
}

CutVideoMixPage::CutVideoMixPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CutVideoMixPage"));
    // Both pickers can be replaced from outside. The file picker also takes a filter, since the
    // six material lists accept different kinds of files.
    pickFolder = [](QWidget *context) { return Ask::folder(context); };
    pickFiles = [](QWidget *context, const QString &filter) { return Ask::openFiles(context, {{}, {}, filter}); };

    QHBoxLayout *bar = nullptr;
    QVBoxLayout *column = MediaCards::headedColumn(this, &S::betchCutVideo, &bar);
    QPushButton *clear = MediaCards::clearAllButton(this, QStringLiteral("mixClear"));
    // The leading space keeps the caption off the icon.
    auto *start = AiWidgets::primaryButton([] { return QStringLiteral(" ") + S::startCutMix(); }, this);
    start->setObjectName(QStringLiteral("mixStart"));
    start->setIcon(Icons::faIcon(Icons::Fa::Scissors, 14, Theme::OnDark));
    bar->addWidget(clear);
    bar->addWidget(start);
    connect(clear, &QPushButton::clicked, this, [this] { clearAll(); });
    connect(start, &QPushButton::clicked, this, [this] { startCutMix(); });

    auto *body = new QHBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(16);
    column->addLayout(body, 1);

    // As wide as a material card's 290-wide picture with its gap and the two scroll bars beside
    // it, the panel's and the open section's (they stand beside what they scroll, not over it).
    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("mixLeftColumn"));
    left->setFixedWidth(MixCardBox.width() + MediaCards::GridCardLayout::Gap
                        + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    auto *leftColumn = BoxLayout::column(left, {});
    // Index 0 is the materials and index 1 the settings; the handler below and redraw() rely on
    // this order.
    m_panelSwitch = new AiWidgets::Segments(QList<Tr::Make>{&S::materialManager, &S::genSetting}, 1, left);
    m_panelSwitch->setObjectName(QStringLiteral("mixPanelSwitch"));
    leftColumn->addWidget(m_panelSwitch);
    auto *scroll = new QScrollArea(left);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the panel take the width of the scroll area; only its height is then left to scroll.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel and its column stay for the life of the page; redraw() only changes what stands in
    // them.
    m_panel = new QWidget(scroll);
    m_panelColumn = BoxLayout::column(m_panel, {0, 8, 0, 8});
    scroll->setWidget(m_panel);
    leftColumn->addWidget(scroll, 1);
    body->addWidget(left);
    connect(m_panelSwitch, &AiWidgets::Segments::chosenChanged, this, [this](int index) {
        // The key is written before the redraw because redraw() reads the panel to show from it,
        // not from the switch.
        MediaKeys::config.set(index == 0 ? QStringLiteral("material") : QStringLiteral("config"));
        redraw();
    });

    auto *right = new QVBoxLayout;
    right->setSpacing(16);
    m_ring = new MixProgressRing(this);
    right->addStretch();
    right->addWidget(m_ring, 0, Qt::AlignHCenter);
    auto *notice = new QFrame(this);
    notice->setObjectName(QStringLiteral("mixNotice"));
    Theme::setLook(notice, Theme::Look::MixNotice);
    auto *noticeRow = new QHBoxLayout(notice);
    auto *warn = new QLabel(notice);
    warn->setPixmap(Icons::faIcon(Icons::Fa::TriangleExclamation, 18, Theme::WarningDark).pixmap(18, 18));
    auto *noticeText = new QLabel(notice);
    noticeText->setObjectName(QStringLiteral("mixNoticeText"));
    Tr::text(noticeText, &S::mixNotice);
    noticeText->setWordWrap(true);
    noticeRow->addWidget(warn, 0, Qt::AlignTop);
    noticeRow->addWidget(noticeText, 1);
    right->addWidget(notice);
    right->addStretch();
    body->addLayout(right, 1);
    connect(m_ring->stopButton(), &QToolButton::clicked, this, [this] { stop(); });

    // The ring is fed from the stored progress alone. The listener follows changes, and the direct
    // call shows a run that was already under way when the page was opened.
    auto showProgress = [this] { m_ring->setValue(Settings::videoMixProcess.get()); };
    Settings::videoMixProcess.listen(this, showProgress);
    showProgress();

    // Each list gets its one grid here, before the first redraw. buildMaterials() looks the grids
    // up without checking, so a list added to the sections needs an entry here as well.
    for (List list : {List::Music, List::Narration, List::Material, List::Title, List::Ending, List::Watermark})
        m_grids.insert(list, makeGrid(list));

    // Before the first redraw, which uses all six fields and reads the state's lists.
    initState();
    redraw();
}

// Creates the setting fields with their defaults, reads the material lists and gives the state its
// loading callbacks. The fields are created once and only moved afterwards, so typed values
// outlast a change of panel.
void CutVideoMixPage::initState()
{
    const QList<QLineEdit *> fields = MediaCards::settingFields(this, {{&cutField, "5", "mixCut"},
                                                                       {&splitField, "3", "mixSplit"},
                                                                       {&widthField, "1080", "mixWidth"},
                                                                       {&heightField, "1920", "mixHeight"},
                                                                       {&countField, "200", "mixCount"},
                                                                       {&volumeField, "0.1", "mixVolume"}});
    for (QLineEdit *field : fields) {
        // The fields belong to the page but have no place yet. Left alone they would appear on top
        // of it when the page is shown.
        field->hide();
        // The whole numbers; the volume is a fraction.
        if (field != volumeField)
            field->addAction(Icons::materialIcon(Icons::Md::Numbers, 16, Theme::FieldGlyph), QLineEdit::LeadingPosition);
    }
    m_state->read();
    // The callbacks live in the state, which addFiles() can keep alive after the page is gone.
    // They hold a guarded pointer for that reason, and the loading sign then simply gets a null
    // context.
    QPointer<CutVideoMixPage> self(this);
    m_state->showLoading = [self] { Tools::showLoading({.context = self.data(), .sec = 7200}); };
    m_state->dismissLoading = [] { Tools::dismissLoading(); };
}

// Rebuilds the whole left panel from the stored panel choice and the state's lists. Call it after
// any change to either; nothing in the panel updates itself. Called straight from a widget inside
// the panel, it clears that widget away during its own signal, which is why some callers queue it.
void CutVideoMixPage::redraw()
{
    // The fields and the material lists outlive a redraw: take them out of the panel first.
    for (QLineEdit *field : {cutField, splitField, widthField, heightField, countField, volumeField}) {
        // Changing the parent also takes the field out of the panel's layout. On the first redraw
        // the page already is the parent and the call does nothing, so hiding is done separately.
        field->setParent(this);
        field->hide();
    }
    for (MediaCards::CardGrid *grid : std::as_const(m_grids)) {
        grid->setParent(this);
        grid->hide();
    }
    // Everything still in the panel goes here: captions, switches, section heads and rules.
    // Anything that must survive has to be moved out above.
    clearLayout(m_panelColumn);
    // Any stored value other than "config", an empty one included, shows the materials.
    const bool settings = MediaKeys::config.get() == QLatin1String("config");
    // Only marked: choosing would draw the panel a second time from within this drawing.
    m_panelSwitch->setChosen(settings ? 1 : 0);
    if (settings)
        buildSettings(m_panelColumn);
    else
        buildMaterials(m_panelColumn);
    // Takes up the spare height, so that a short panel stays at the top.
    m_panelColumn->addStretch();
}

void CutVideoMixPage::buildSettings(QVBoxLayout *column)
{
    // The frame first, then the cutting, the count and the music's volume.
    const QList<QPair<QLineEdit *, Tr::Make>> fields = {
        {widthField, &S::width},        {heightField, &S::height},
        {cutField, &S::videoCutDuring}, {splitField, &S::oneVideoSplitNum},
        {countField, &S::videoNum},     {volumeField, &S::bgVoiceLevel}};
    for (const auto &[field, label] : fields) {
        column->addWidget(AiWidgets::fieldLabel(label, m_panel));
        if (field == volumeField) {
            auto *row = new QHBoxLayout;
            row->addWidget(field, 1);
            row->addWidget(new QLabel(QStringLiteral("0~1"), m_panel));
            column->addLayout(row);
        } else {
            // Adding the field to the column makes the panel its parent again, until the next
            // redraw() takes it back out.
            column->addWidget(field);
        }
        // redraw() hid the field explicitly, so it has to be shown explicitly too.
        field->show();
    }
    // The switches are made anew on each drawing, so the choice itself is kept in these flags.
    // Each row carries the flag's address: the switch starts from it and writes back to it, and
    // startCutMix() reads it.
    const QList<std::tuple<bool *, Tr::Make, const char *>> switches = {
        {&addStart, &S::addStart, "mixAddStart"}, {&addEnd, &S::addEnd, "mixAddEnd"}, {&addOverlay, &S::addOverlay, "mixAddOverlay"}};
    for (const auto &[flag, label, name] : switches) {
        auto *switchRow = new QHBoxLayout;
        auto *title = new QLabel(m_panel);
        Tr::text(title, label);
        auto *box = new ToggleSwitch(m_panel);
        box->setObjectName(QLatin1String(name));
        Tr::toolTip(box, label);
        // Set before the connection is made, so restoring the state does not count as a toggle.
        box->setChecked(*flag);
        // A plain copy for the lambda to capture by value. The loop's own names are gone when the
        // switch is toggled, and a structured binding cannot be captured everywhere.
        bool *target = flag;
        connect(box, &QCheckBox::toggled, this, [target](bool on) { *target = on; });
        switchRow->addWidget(title);
        switchRow->addStretch();
        switchRow->addWidget(box);
        column->addLayout(switchRow);
    }
    auto *row = new QHBoxLayout;
    auto *xfade = new QLabel(m_panel);
    Tr::text(xfade, &S::xfade);
    row->addWidget(xfade);
    row->addStretch();
    m_transitionButton = MediaCards::transitionButton(m_panel, this, QStringLiteral("mixTransition"), transition);
    row->addWidget(m_transitionButton);
    column->addLayout(row);
}

// Draws the six sections, each with a head line, its grid and a rule. Heads and badges are new
// each time, while the grids are the lasting ones from m_grids. Any number of sections can be open
// at once.
void CutVideoMixPage::buildMaterials(QVBoxLayout *column)
{
    struct Section
    {
        List list;
        Tr::Make title;
        // Taken when the panel is drawn; the badge changes only with the next redraw.
        qsizetype count;
        // The ending of the object names of this section's widgets: "music" gives toggle_music,
        // badge_music, add_music, clear_music and area_music. Changing it renames all five.
        const char *key;
    };
    const QList<Section> sections = {{List::Music, &S::bgMusicAudio, m_state->musicAudios.size(), "music"},
                                     {List::Narration, &S::introAudio, m_state->audios.size(), "narration"},
                                     {List::Material, &S::bgVideo, m_state->videos.size(), "material"},
                                     {List::Title, &S::bgStart, m_state->starts.size(), "title"},
                                     {List::Ending, &S::bgEnd, m_state->ends.size(), "ending"},
                                     {List::Watermark, &S::bgOverlay, m_state->overlays.size(), "watermark"}};
    for (const Section &section : sections) {
        const List list = section.list;
        // The open sections are kept in the page, as the toggle buttons do not outlive a redraw.
        const bool open = m_openSections.contains(list);
        auto *head = new QHBoxLayout;
        head->setSpacing(6);
        // The whole head line opens and closes its section.
        auto *toggle = new QToolButton(m_panel);
        toggle->setObjectName(QStringLiteral("toggle_") + QLatin1String(section.key));
        toggle->setAutoRaise(true);
        toggle->setCheckable(true);
        toggle->setChecked(open);
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toggle->setIcon(Icons::faIcon(open ? Icons::Fa::ChevronDown : Icons::Fa::ChevronRight, 11, Theme::Muted));
        Tr::text(toggle, section.title);
        Theme::setLook(toggle, Theme::Look::SectionToggle);
        head->addWidget(toggle);
        auto *badge = new QLabel(QString::number(section.count), m_panel);
        badge->setObjectName(QStringLiteral("badge_") + QLatin1String(section.key));
        badge->setAlignment(Qt::AlignCenter);
        badge->setMinimumWidth(20);
        Theme::setLook(badge, section.count > 0 ? Theme::Look::MixBadgeOn : Theme::Look::MixBadgeOff);
        head->addWidget(badge);
        head->addStretch(1);
        auto *add = new QToolButton(m_panel);
        add->setObjectName(QStringLiteral("add_") + QLatin1String(section.key));
        add->setIcon(Icons::faIcon(Icons::Fa::Plus, 12, Theme::Primary));
        add->setAutoRaise(true);
        Tr::toolTip(add, &S::add);
        auto *clear = new QToolButton(m_panel);
        clear->setObjectName(QStringLiteral("clear_") + QLatin1String(section.key));
        clear->setIcon(Icons::faIcon(Icons::Fa::Trash, 12, Theme::Danger));
        clear->setAutoRaise(true);
        Tr::toolTip(clear, &S::clearAll);
        head->addWidget(clear);
        head->addWidget(add);
        column->addLayout(head);
        // The click brings the new state of the button. The list is removed first and then added
        // if open, so it never stands twice in m_openSections.
        connect(toggle, &QToolButton::clicked, this, [this, list](bool on) {
            m_openSections.removeAll(list);
            if (on)
                m_openSections.append(list);
            // Out of the click first: the redraw deletes the button.
            QMetaObject::invokeMethod(this, &CutVideoMixPage::redraw, Qt::QueuedConnection);
        });
        connect(add, &QToolButton::clicked, this, [this, list] {
            // What is added is shown.
            if (!m_openSections.contains(list))
                m_openSections.append(list);
            // Opening the section is not drawn here: addFiles() redraws once the files are in,
            // which shows both together.
            addFiles(list);
        });
        connect(clear, &QToolButton::clicked, this, [this, list] {
            m_state->clear(list);
            redraw();
        });
        // The section's list scrolls within its 450.
        MediaCards::CardGrid *grid = m_grids.value(list);
        grid->setObjectName(QStringLiteral("area_") + QLatin1String(section.key));
        // Filled even when the section is closed, so the grid always matches the badge beside it.
        grid->setItems(itemsOf(list));
        grid->setParent(m_panel);
        // Comes after the change of parent, because setParent() hides a widget.
        grid->setVisible(open);
        column->addWidget(grid);
        column->addWidget(AiWidgets::rule(Qt::Horizontal, m_panel));
    }
}

// Turns one material list into cards. The length does more than label the card: makeGrid() reads a
// missing one in the three video lists as "this is a picture" and opens and removes the item
// accordingly.
QList<MediaCards::GridItem> CutVideoMixPage::itemsOf(List list) const
{
    using Item = MediaCards::GridItem;
    QList<Item> out;
    // Sounds have no picture, so that place stays empty, and they always carry their length.
    if (list == List::Music || list == List::Narration) {
        for (const AudioFile &file : std::as_const(list == List::Music ? m_state->musicAudios : m_state->audios))
            out.append({Item::Kind::Sound, file.name, file.path, {}, file.during});
        return out;
    }
    // Watermarks are pictures: the file is its own card picture and there is no length.
    if (list == List::Watermark) {
        for (const AudioFile &picture : std::as_const(m_state->overlays))
            out.append({Item::Kind::Card, picture.name, picture.path, picture.path, std::nullopt});
        return out;
    }
    // Falls through to the endings, so only Material, Title and Ending may reach this line. A
    // length of 0 marks a picture here: a 12-second clip gets its thumb and 12, a photo gets its
    // own path and no length.
    const QList<VideoMaterial> &materials = list == List::Material ? m_state->videos : list == List::Title ? m_state->starts : m_state->ends;
    for (const VideoMaterial &material : materials) {
        // A video shows its still and its length, a picture itself.
        if (material.during != 0)
            out.append({Item::Kind::Card, material.name, material.path, material.thumb, material.during});
        else
            out.append({Item::Kind::Card, material.name, material.path, material.path, std::nullopt});
    }
    return out;
}

// Builds the grid of one list, with what its cards do on opening and removal. The list is fixed
// for the grid's life, so both functions can hold it by value.
MediaCards::CardGrid *CutVideoMixPage::makeGrid(List list)
{
    const bool sounds = list == List::Music || list == List::Narration;
    const bool materials = list == List::Material || list == List::Title || list == List::Ending;
    // True for anything that plays: every item of the sound lists, and elsewhere an item with a
    // length.
    auto open = [sounds](const MediaCards::GridItem &item) { MediaCards::openMedia(item.path, sounds || item.during); };
    // A video's card goes by its still, the others by their path.
    auto remove = [this, list, materials](const MediaCards::GridItem &item) {
        // The length alone would not do, as sounds have one too but are removed by their path.
        const bool video = materials && item.during;
        removeItem(list, video ? item.picture : item.path, video);
    };
    auto *grid = new MediaCards::CardGrid(std::move(open), std::move(remove), this, MixCardBox);
    grid->setFixedHeight(450);
    // Stays hidden until buildMaterials() places it in an open section.
    grid->hide();
    return grid;
}

// The key is the still's path when byThumb is set and the file's own path otherwise; the two must
// be passed to match, as makeGrid() does.
void CutVideoMixPage::removeItem(List list, const QString &key, bool byThumb)
{
    m_state->remove(list, key, byThumb);
    // Out of the click first: the grid that was clicked moves out of the panel and back.
    QMetaObject::invokeMethod(this, &CutVideoMixPage::redraw, Qt::QueuedConnection);
}

// Asks for files and adds them to one list. The page may be closed during either wait, but files
// already picked are still added.
QCoro::Task<> CutVideoMixPage::addFiles(List list)
{
    // A weak pointer to the page's token: it expires with the page and does not keep anything
    // alive itself.
    const std::weak_ptr<int> alive = m_alive;
    // Copied, so that the function and its captures outlast the page while the dialog is open.
    const auto pick = pickFiles;
    const QStringList files = co_await pick(this, MixMaterials::filter(list));
    if (alive.expired())
        co_return;
    // Shares ownership of the state for the length of the add. Without it, closing the page could
    // destroy the state in the middle of its own work.
    const std::shared_ptr<MixMaterials> state = m_state;
    co_await state->add(list, files);
    // Only the drawing needs the page; the state has its files by now.
    if (!alive.expired())
        redraw();
}

void CutVideoMixPage::clearAll()
{
    redraw();
}

// The run belongs to the runner, not to the page, so this also stops one started before the page
// was opened. The ring is not reset here; it follows the stored progress.
void CutVideoMixPage::stop()
{
    Media::stopVideoMix();
}

// Checks what can be refused at once, asks for the folder, then gathers lists, switches and fields
// into one job. A run under way and missing programs are reported before the folder dialog, so
// nobody picks a folder in vain.
QCoro::Task<> CutVideoMixPage::startCutMix()
{
    if (Media::videoMixRunning()) {
        Tools::showWarnToast(S::mixRunning(), {this});
        co_return;
    }
    if (!Media::programs().installed()) {
        Tools::showFailToast(S::ffmpegMissing(), {this});
        co_return;
    }
    const QPointer<CutVideoMixPage> self(this);
    const auto pick = pickFolder;
    const QString folder = co_await pick(this);
    // An empty folder means the operator gave none; nothing is started and no notice is shown.
    if (!self || folder.isEmpty())
        co_return;
    // The job takes copies of the lists, so materials added or removed later do not reach into a
    // run that has started.
    Media::VideoMixJob job;
    job.videos = m_state->videos;
    job.starts = m_state->starts;
    job.ends = m_state->ends;
    job.overlays = m_state->overlays;
    job.audios = m_state->audios;
    job.musicAudios = m_state->musicAudios;
    job.addStart = addStart;
    job.addEnd = addEnd;
    job.addOverlay = addOverlay;
    // The fallbacks repeat the defaults from initState(), so an emptied field acts as if it had
    // never been changed: no width gives 1080. Change both places together.
    job.width = intOr(widthField, 1080);
    job.height = intOr(heightField, 1920);
    job.cutDuring = intOr(cutField, 5);
    job.splitNum = intOr(splitField, 3);
    job.videoNum = intOr(countField, 200);
    job.volume = realOr(volumeField, 0.1);
    job.transition = transition;
    job.outDir = folder;
    // The narration list is ordered by length as the job orders it.
    std::stable_sort(m_state->audios.begin(), m_state->audios.end(), [](const AudioFile &a, const AudioFile &b) { return a.during < b.during; });
    // The sort above touches only the state's list, as the job took its copy earlier. Being
    // stable, it leaves narrations of equal length in the order they were added.
    lastJob = job;
    // Not awaited: the coroutine ends here, and the page learns of the run through
    // Settings::videoMixProcess.
    Media::videoMixCut(job);
}
