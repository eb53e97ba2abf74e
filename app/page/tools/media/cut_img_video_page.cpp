// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cut_img_video_page.h"

#include "kit/ask/ask.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "media_card_grid.h"
#include "media_cards.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/media/media_runner.h"

#include <generated/l10n.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using AiWidgets::clearLayout;

namespace {

// Stacks a caption over a field and hands back the box that holds both. The layout makes the box
// the field's parent, whatever parent the field had before, so the caller places the box and no
// longer the field itself.
QWidget *labelled(Tr::Make label, QWidget *field, QWidget *owner)
{
    auto *box = new QWidget(owner);
    auto *column = BoxLayout::column(box, {}, 2);
    auto *text = new QLabel(box);
    Tr::text(text, std::move(label));
    Theme::setLook(text, Theme::Look::Note);
    column->addWidget(text);
    column->addWidget(field);
    return box;
}

} // namespace

CutImgVideoPage::CutImgVideoPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CutImgVideoPage"));
    // The default answers come from the Ask dialogs. The lambdas capture nothing, so a copy of one
    // works on its own, which the methods that await them count on.
    pickFolder = [](QWidget *context) { return Ask::folder(context); };
    pickPictures = [](QWidget *context) { return Ask::openFiles(context, {{}, {}, Media::pictureFilter()}); };
    pickSound = [](QWidget *context) { return Ask::openFile(context, {{}, {}, Media::soundFilter()}); };

    QHBoxLayout *heading = nullptr;
    QVBoxLayout *column = MediaCards::headedColumn(this, &S::imgVideo, &heading);
    QPushButton *clear = MediaCards::clearAllButton(this, QStringLiteral("imgClear"));
    QPushButton *select =
        MediaCards::barButton(this, Icons::Fa::ListCheck, Theme::Primary, &S::selectImg, QStringLiteral("imgSelect"));
    heading->addWidget(clear);
    heading->addWidget(select);
    connect(clear, &QPushButton::clicked, this, [this] { clearAll(); });
    // The returned task is dropped here. A QCoro task starts at once and runs on without its
    // handle, so selectImages() itself has to check that the page is still there after its wait.
    connect(select, &QPushButton::clicked, this, [this] { selectImages(); });

    // The settings row: the fields differ in height, so each stands at the row's top, its caption
    // on the same line as the others'.
    auto *settings = new QWidget(this);
    settings->setObjectName(QStringLiteral("imgSettings"));
    auto *row = BoxLayout::row(settings, {16, 10, 16, 6}, 14);
    // Has to come before the list below: that list copies the four field pointers, and they are
    // null until initState() has filled them.
    initState();
    const QList<QPair<QLineEdit *, Tr::Make>> fields = {
        {widthField, &S::width}, {heightField, &S::height}, {countField, &S::imgVideoNum}, {secondsField, &S::imgVideoSecond}};
    for (const auto &[field, label] : fields) {
        field->setFixedWidth(110);
        row->addWidget(labelled(label, field, settings), 0, Qt::AlignTop);
    }
    // transition is a reference to the state's own value, so the page keeps no second copy of the
    // choice.
    m_transitionButton = MediaCards::transitionButton(settings, this, QStringLiteral("imgTransition"), transition);
    row->addWidget(labelled(&S::xfade, m_transitionButton, settings), 0, Qt::AlignTop);
    auto *sound = new QWidget(settings);
    auto *soundRow = BoxLayout::row(sound, {}, 2);
    m_soundButton = new QPushButton(sound);
    m_soundButton->setObjectName(QStringLiteral("imgSound"));
    m_soundButton->setFixedWidth(170);
    Theme::setLook(m_soundButton, Theme::Look::MixSoundButton);
    m_soundButton->setIcon(Icons::faIcon(Icons::Fa::Music, 12, Theme::Primary));
    m_soundDelete = new QToolButton(sound);
    m_soundDelete->setObjectName(QStringLiteral("imgSoundDelete"));
    m_soundDelete->setIcon(Icons::faIcon(Icons::Fa::Xmark, 12, Theme::Danger));
    m_soundDelete->setAutoRaise(true);
    Tr::toolTip(m_soundDelete, &S::delete_);
    soundRow->addWidget(m_soundButton);
    soundRow->addWidget(m_soundDelete);
    row->addWidget(labelled(&S::bgAudio, sound, settings), 0, Qt::AlignTop);
    row->addStretch();
    column->addWidget(settings);
    connect(m_soundButton, &QPushButton::clicked, this, [this] { selectSound(); });
    connect(m_soundDelete, &QToolButton::clicked, this, [this] { removeSound(); });
    // selectSound() and removeSound() do not touch the sound button themselves; it follows this
    // key. The direct call after it draws the sound already chosen, and both buttons must exist by
    // then.
    MediaKeys::audioSel.listen(this, [this] { showSound(); });
    showSound();

    m_jobBar = new MediaCards::JobBar(Media::imgVideoJob(), Media::ImgVideoRunner, this);
    column->addWidget(m_jobBar);

    // The first function opens a picture, the second removes it, and both go by its path. The
    // false says the file is a still; the mix page passes true there for sounds and for videos.
    m_grid = new MediaCards::CardGrid(
        [](const MediaCards::GridItem &picture) { MediaCards::openMedia(picture.path, false); },
        [this](const MediaCards::GridItem &picture) { removePicture(picture.path); }, this);
    // Room above the cards, and below them for the corner button.
    auto *room = new QVBoxLayout;
    room->setContentsMargins(16, 8, 16, 72);
    room->addWidget(m_grid);
    column->addLayout(room, 1);
    // One run at a time: the start waits for the run under way.
    m_start = MediaCards::startButton(this, &S::fileExport, QStringLiteral("imgGenerate"), Icons::Fa::FileVideo,
                                      Media::imgVideoJob(), [this] { generate(); });
    redraw();
}

// Each row names the member to fill, its default and the field's object name. The members are
// passed by address because the fields are created inside settingFields().
void CutImgVideoPage::initState()
{
    const QList<QLineEdit *> fields = MediaCards::settingFields(this, {{&widthField, "900", "imgWidth"},
                                                                       {&heightField, "1600", "imgHeight"},
                                                                       {&countField, "5", "imgCount"},
                                                                       {&secondsField, "3", "imgSeconds"}});
    // Only a hint to on-screen keyboards; a hardware keyboard can still type anything. That is why
    // generate() hands the raw texts to the state's check.
    for (QLineEdit *field : fields)
        field->setInputMethodHints(Qt::ImhDigitsOnly);
}

void CutImgVideoPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The start button stands in no layout of this page, so its corner has to be worked out again
    // on every resize.
    MediaCards::placeCornerButton(this, m_start);
}

// Draws the sound button from the stored sound. A stored sound with an empty name counts as none:
// the button then shows the "select" caption, has no tip, and the delete button is hidden.
void CutImgVideoPage::showSound()
{
    const std::optional<AudioFile> sound = MediaKeys::audioSel.find();
    const bool named = sound && !sound->name.isEmpty();
    const QString name = named ? sound->name : QString();
    QPushButton *button = m_soundButton;
    // The caption is made inside the function, so S::sel() is read in the language of the moment
    // it runs. The name is captured by value, as the local is gone by then. Text is cut at 130
    // pixels of the 170-wide button, which leaves room for the icon.
    Tr::text(button, [button, name] {
        return button->fontMetrics().elidedText(name.isEmpty() ? S::sel() : name, Qt::ElideRight, 130);
    });
    m_soundButton->setToolTip(named ? PlainTip::of(sound->path) : QString());
    m_soundDelete->setVisible(named);
}

void CutImgVideoPage::redraw()
{
    // pictures is a reference into the state, so whatever the state added or removed is already in
    // it. The grid is not told of such changes by itself: each method that alters the list calls
    // redraw() afterwards.
    m_grid->setItems(MediaCards::GridItem::cardsOf(pictures, &AudioSel::path));
}

QCoro::Task<> CutImgVideoPage::selectImages()
{
    // The page may be closed while the file dialog is open. The guarded pointer turns null then,
    // and nothing of the page may be touched after that.
    const QPointer<CutImgVideoPage> self(this);
    // A local copy, because the member dies with the page while the call it started may still be
    // running on its captures.
    const auto pick = pickPictures;
    const QStringList files = co_await pick(this);
    if (!self)
        co_return;
    m_state->add(files);
    redraw();
}

QCoro::Task<> CutImgVideoPage::selectSound()
{
    const QPointer<CutImgVideoPage> self(this);
    const auto pick = pickSound;
    const QString path = co_await pick(this);
    // An empty path means no choice was made, and the present sound stays as it is.
    if (!self || path.isEmpty())
        co_return;
    // The state may refuse the file and then returns the notice to show; an empty result means it
    // was taken. This is a second wait, so the page is checked once more before the notice is
    // shown.
    const std::optional<ToolNotice> refused = co_await m_state->setSound(path);
    if (self && refused)
        AiWidgets::showNotice(*refused, this);
}

void CutImgVideoPage::removeSound()
{
    ImgVideoState::removeSound();
}

void CutImgVideoPage::removePicture(const QString &path)
{
    m_state->remove(path);
    redraw();
}

void CutImgVideoPage::clearAll()
{
    m_state->clear();
    redraw();
}

// Goes from the check to the question, the folder and the run, in that order, so that wrong
// settings are refused before the operator is asked anything. Each wait is followed by a check
// that the page still exists.
QCoro::Task<> CutImgVideoPage::generate()
{
    const auto checked = m_state->check(widthField->text(), heightField->text(), countField->text(), secondsField->text());
    if (const ToolNotice *refused = std::get_if<ToolNotice>(&checked)) {
        AiWidgets::showNotice(*refused, this);
        co_return;
    }
    // The coroutine holds its own copy of the plan, so editing the fields while a dialog is open
    // does not change what was checked.
    const ImgVideoState::Plan plan = std::get<ImgVideoState::Plan>(checked);
    const QPointer<CutImgVideoPage> self(this);
    // The state decides whether the number of videos needs a question. It grows fast, as every
    // choice of pictures becomes a video: 5 per video give 252 videos from 10 pictures and 15504
    // from 20.
    if (plan.ask) {
        const qint64 videos = plan.videos;
        const bool go = co_await ConfirmDialog::ask(
            this, &S::imgVideo, [videos] { return S::imgVideoManyAsk(videos); }, &S::gen);
        if (!self || !go)
            co_return;
    }
    const auto pick = pickFolder;
    const QString folder = co_await pick(this);
    if (!self || folder.isEmpty())
        co_return;
    // If the page was closed during the wait, the closing notice is dropped, as there is nothing
    // left to show it on.
    const ToolNotice said = co_await m_state->generate(plan, folder);
    if (self)
        AiWidgets::showNotice(said, self.data());
}
