// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_kinds.h"

#include "adv_cells.h"
#include "adv_files.h"
#include "adv_media_open.h"
#include "adv_segments.h"
#include "kit/chat/media_rules.h"
#include "kit/list/sys_data_table.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/screen_registry.h"
#include "util/config/tools_paths.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace AdvKinds {
namespace {

using Files = AdvMaterialEditor::Spec::Files;

// Describes the kinds of ad material as data: for each a route, a title, the columns of its table
// and the fields of its editor, plus a few switches such as which files it takes. The small
// templates and field builders here are shared by the kinds. The column functions receive the
// label source and the open action from whoever builds the list, and pass them on to the label and
// file columns or ignore them. Field ids are plain strings, so a change to one has to be made
// wherever the same key is read.
FieldSpec line(const char *key, MessageText caption, MessageText hint = nullptr)
{
    FieldSpec f{.id = QString::fromLatin1(key), .labelKey = caption, .kind = FieldKind::Text};
    if (hint)
        f.placeholder = hint;
    return f;
}

FieldSpec lines(const char *key, MessageText caption, int count)
{
    return {.id = QString::fromLatin1(key), .labelKey = caption, .kind = FieldKind::MultilineText, .lines = count};
}

// "Open" on every row of a kind that names a library file, also on a row without one.
template<typename T>
Column<T> openColumn(std::function<void(const T &)> open, ColumnWidth width)
{
    Column<T> c = Cols::text<T>(&S::file, [](const T &) { return S::open(); }, width);
    // Made as a text column first and then turned into a link, so the caption and width are set up
    // as for other text columns.
    c.kind = CellKind::Link;
    c.open = std::move(open);
    return c;
}

template<typename T>
Column<T> kindColumn(int width)
{
    // There are just two kinds of file here: whatever is not marked isPng reads as a video.
    return Cols::text<T>(&S::type, [](const T &r) { return r.isPng ? S::image() : S::video(); }, width);
}

// A library file of a row: downloads go to the cache folder (or a folder of it).
template<typename T>
std::function<void(QWidget *, const T &)> opener(QString subfolder = {})
{
    return [subfolder](QWidget *screen, const T &row) {
        // The cache folder is asked for at the click, not when the kind is built, so a folder
        // changed in between is respected.
        const QString folder = subfolder.isEmpty() ? Tools::cachePath() : QDir(Tools::cachePath()).filePath(subfolder);
        AdvMediaOpen::open(screen, row.md5, folder);
    };
}

// A whole number as typed; anything else (letters, a fraction, nothing) is 0.
qint64 wholeOrZero(const QString &text)
{
    bool ok = false;
    // " 18 " gives 18; "18.5", an empty text and a number too large for 64 bits give 0. A minus
    // sign is accepted, so the result can be negative.
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The age range: two short inputs side by side, the lowest age aligned right, a hyphen between
// them. The row edits "age_min"; the highest age goes to the hidden row "age_max".
std::pair<FieldSpec, FieldSpec> ageRange()
{
    const QString maxKey = QStringLiteral("age_max");
    FieldSpec low{.id = QStringLiteral("age_min"), .labelKey = &S::age, .kind = FieldKind::Custom};
    // The editor function gets one edit callback, for the row's own value, so it can serve the
    // lowest age alone. The second input is only created here and is connected in decorate below,
    // where the form's state is at hand.
    low.make = [](const FormEdit &edit, QWidget *parent) {
        auto *box = new QWidget(parent);
        auto *row = BoxLayout::row(box, {}, 8);
        auto *from = new QLineEdit(box);
        from->setObjectName(QStringLiteral("age_min_input"));
        from->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        from->setFixedWidth(120);
        auto *to = new QLineEdit(box);
        to->setObjectName(QStringLiteral("age_max_input"));
        to->setFixedWidth(120);
        row->addWidget(from);
        row->addWidget(new QLabel(QStringLiteral("-"), box));
        row->addWidget(to);
        row->addStretch(1);
        // textEdited fires for typing but not for setText(), so a value the form writes into the
        // input does not come back as an edit. With box as the context the connection ends
        // together with the row.
        QObject::connect(from, &QLineEdit::textEdited, box, [edit](const QString &t) { edit(QJsonValue(wholeOrZero(t))); });
        // A missing value shows as 0, since toInteger() falls back to that.
        return FormEditor{box, [from](const QJsonValue &v) { from->setText(QString::number(v.toInteger())); }, {}};
    };
    low.decorate = [maxKey](const FormRow &row) {
        // Found by its object name, which must stay the same as the one given in the editor
        // function above.
        auto *to = row.editor->findChild<QLineEdit *>(QStringLiteral("age_max_input"));
        FormState *state = row.state;
        // The form has no setter for this input, so its first text is taken from the state here.
        to->setText(QString::number(state->value(maxKey).toInteger()));
        // Writes straight into the state under the hidden row's key, past the edit callback, which
        // would change the lowest age.
        QObject::connect(to, &QLineEdit::textEdited, to,
                         [state, maxKey](const QString &t) { state->setValue(maxKey, QJsonValue(wholeOrZero(t))); });
    };
    // Draws nothing itself; it gives the highest age a field of its own in the form. Both specs
    // must be put into the field list together.
    FieldSpec high{.id = maxKey, .kind = FieldKind::Custom, .hidden = true};
    return {low, high};
}

} // namespace

// Texts only: no file switch and no opener are set, and the open action handed to the columns is
// ignored.
AdvKind<AdvTextModel> text()
{
    using R = AdvTextModel;
    return {
        QStringLiteral("/adv_text"), &S::advText,
        [](auto labels, auto) {
            return QList<Column<R>>{Cols::text<R>(&S::name, &R::name, 120), AdvMaterial::labelColumn<R>(labels),
                                    Cols::text(&S::title, &R::title, 180),
                                    AdvCells::held(Cols::text(&S::content, &R::content, ColumnWidth::stretch()), 2),
                                    Cols::time<R>(&S::time, &R::createAt)};
        },
        [] {
            return QList<FieldSpec>{line("name", &S::name), line("title", &S::title), lines("content", &S::content, 5)};
        }};
}

// The editor has a name as its single field; the file itself comes in through the files setting
// below.
AdvKind<AdvMediaModel> media()
{
    using R = AdvMediaModel;
    AdvKind<R> kind{QStringLiteral("/adv_media"), &S::advFile,
                    [](auto labels, auto open) {
                        return QList<Column<R>>{Cols::text<R>(&S::name, &R::name, 120),
                                                AdvMaterial::labelColumn<R>(labels), kindColumn<R>(180),
                                                openColumn<R>(open, ColumnWidth::stretch()),
                                                Cols::time<R>(&S::time, &R::createAt)};
                    },
                    [] { return QList<FieldSpec>{line("name", &S::name)}; }};
    kind.files = Files::ImageOrVideo;
    // No subfolder, so downloads land directly in the cache folder.
    kind.open = opener<R>();
    return kind;
}

// The audience kind, without a file. Its table joins the two ages into one column, while the
// editor keeps them as two values, age_min and age_max, behind one visible row.
AdvKind<AdvTargetModel> target()
{
    using R = AdvTargetModel;
    return {QStringLiteral("/adv_target"), &S::advPeople,
            [](auto labels, auto) {
                // For the sex, 0 and 1 have their own texts and whatever else reads as the third,
                // so these cases must stay in step with the values of the segmented field below.
                // Ages 18 and 45 show as "18 - 45".
                return QList<Column<R>>{
                    Cols::text<R>(&S::name, &R::name, 120),
                    AdvMaterial::labelColumn<R>(labels),
                    Cols::text(&S::country, &R::country, 120),
                    Cols::text(&S::area, &R::area, 120),
                    Cols::text(&S::city, &R::city, 120),
                    Cols::text<R>(
                        &S::sex,
                        [](const R &r) { return r.sex == 0   ? S::unlimit()
                                                : r.sex == 1 ? S::man()
                                                             : S::woman(); }, 120),
                    Cols::text<R>(
                        &S::age, [](const R &r) { return QStringLiteral("%1 - %2").arg(r.ageMin).arg(r.ageMax); }, 150),
                    AdvCells::held(Cols::text(&S::like, &R::like, 200), 2),
                    AdvCells::held(Cols::text(&S::nolike, &R::nolike, 200), 2),
                    AdvCells::held(Cols::text(&S::actionx, &R::action, 200), 2),
                    AdvCells::held(Cols::text(&S::peocount, &R::personCount, 200), 2),
                    Cols::time<R>(&S::time, &R::createAt),
                };
            },
            [] {
                const FieldSpec sex = segmentedField(QStringLiteral("sex"), &S::sex,
                                                     {{0, &S::unlimit}, {1, &S::man}, {2, &S::woman}}, 0);
                // One call yields both rows, and they are listed next to each other below: the
                // visible one carries the two inputs, the hidden one holds the second value.
                const auto [ageMin, ageMax] = ageRange();
                return QList<FieldSpec>{line("name", &S::name),
                                        line("country", &S::country, &S::mustInput),
                                        line("area", &S::area, &S::selectInput),
                                        line("city", &S::city, &S::selectInput),
                                        sex,
                                        ageMin,
                                        ageMax,
                                        line("like", &S::like, &S::selectInput),
                                        line("nolike", &S::nolike, &S::selectInput),
                                        line("action", &S::actionx, &S::selectInput),
                                        line("person_count", &S::peocount, &S::selectInput)};
            }};
}

// A message with a picture or video, a link and phone numbers. The long texts get columns of fixed
// width here, and the file column is fixed too instead of taking the remaining space.
AdvKind<AdvWsModel> ws()
{
    using R = AdvWsModel;
    AdvKind<R> kind{QStringLiteral("/adv_ws"), &S::wsPlatformMessage,
                    [](auto labels, auto open) {
                        return QList<Column<R>>{Cols::text<R>(&S::name, &R::name, 120),
                                                AdvMaterial::labelColumn<R>(labels),
                                                kindColumn<R>(100),
                                                openColumn<R>(open, ColumnWidth::fixedAt(130)),
                                                Cols::longText(&S::advtext, &R::text, 200),
                                                Cols::longText(&S::website, &R::link, 130),
                                                Cols::longText(&S::phonenumber, &R::numbers, 230),
                                                Cols::time<R>(&S::time, &R::createAt)};
                    },
                    [] {
                        return QList<FieldSpec>{line("name", &S::name), lines("text", &S::advtext, 3),
                                                line("link", &S::website), lines("numbers", &S::phonenumber, 5)};
                    }};
    // Counts the fields of the list above: name, text, link and numbers are 0 to 3, so the label
    // row comes in at 4. Adding a field before it means raising this number.
    kind.labelAt = 4; // after the four texts
    kind.files = Files::ImageOrVideo;
    kind.open = opener<R>();
    return kind;
}

// A label is what the other kinds are tagged with and carries no labels itself, so both column
// arguments are ignored and the label row is switched off.
AdvKind<AdvLabelModel> label()
{
    using R = AdvLabelModel;
    AdvKind<R> kind{QStringLiteral("/adv_label"), &S::label,
                    [](auto, auto) {
                        return QList<Column<R>>{Cols::text<R>(&S::name, &R::name, ColumnWidth::stretch()),
                                                Cols::time<R>(&S::time, &R::createAt)};
                    },
                    [] { return QList<FieldSpec>{line("name", &S::label)}; }};
    kind.labelled = false;
    kind.editorTitle = &S::addLabel;
    // One label editor for the list and the label picker: the name with its tag mark.
    kind.ownEditor = [](bool add, const std::optional<R> &record, qint64 owner) -> QWidget * {
        // The editor is built by its registered name and gets its input as route arguments: "add"
        // tells adding from changing, "uid" is the owner, and "item" is present only when a record
        // was given. The names must match what that screen reads.
        RouteState state;
        state.arguments = {{QStringLiteral("add"), add}, {QStringLiteral("uid"), owner}};
        if (record)
            state.arguments.insert(QStringLiteral("item"), QVariant::fromValue(*record));
        return ScreenRegistry::instance().build(QStringLiteral("AdvLabelChangePage"), state);
    };
    return kind;
}

// Image-only material whose table shows the pictures themselves. One shared picture store is
// captured by the column functions and by afterRows, so it lives as long as one of them does and
// the cells, the clicks and the repaint work on the same pictures.
AdvKind<AdvInsModel> ins()
{
    using R = AdvInsModel;
    // The File cell shows the image itself, at most 180 wide and 72 high, so that a picture fits
    // the 80-high row whole; a click on it opens the cached copy, a tap anywhere else in the cell
    // opens the file. A row without a picture shows "Open".
    auto pictures = std::make_shared<AdvCells::CellPictures>(QStringLiteral("static"), QSize(180, 72));
    AdvKind<R> kind{QStringLiteral("/adv_ins"),
                    &S::advIns,
                    [pictures](auto, auto open) {
                        Column<R> file = openColumn<R>(open, ColumnWidth::stretch());
                        // Replaces the text set by openColumn(): a row with a picture has no text,
                        // so that nothing is drawn along with the image.
                        file.value = [](const R &r) { return QVariant(r.md5.isEmpty() ? S::open() : QString()); };
                        file.look = [pictures](const R &r, int role) -> QVariant {
                            // Other roles get an empty QVariant, as does a row without a file,
                            // which has "Open" as its text instead.
                            if (role != SysTableModel::PictureRole || r.md5.isEmpty())
                                return {};
                            return QVariant::fromValue(pictures->picture(r.md5));
                        };
                        file.pressPicture = [pictures](const R &r, CellPicture::State shown) {
                            // A click on a picture that failed to load asks for it again rather
                            // than opening a file that did not arrive.
                            if (shown == CellPicture::State::Failed) {
                                pictures->fetchAgain(r.md5);
                                return;
                            }
                            // Without a path the click does nothing.
                            const QString path = pictures->file(r.md5);
                            // A picture is never a program; a name that says otherwise is not run.
                            if (!path.isEmpty() && !ChatMedia::isExecutable(path))
                                AdvFiles::desktop().openFile(path);
                        };
                        return QList<Column<R>>{file, Cols::time(&S::time, &R::createAt)};
                    },
                    {}};
    kind.labelled = false;
    kind.files = Files::ImageOnly;
    // Files opened from the cell go to the "wlog" folder inside the cache folder, unlike those of
    // the other kinds with files.
    kind.open = opener<R>(QStringLiteral("wlog"));
    // Runs on a finished list, because it needs the table and its view.
    kind.afterRows = [pictures](ListPage<R> *list) {
        list->table()->setRowHeight(80);
        // A picture arrives after its cell was first painted, so the viewport is repainted then.
        // The unique connection keeps a second run on the same list from doubling the repaints,
        // and it ends when the viewport is destroyed.
        QObject::connect(pictures.get(), &AdvCells::CellPictures::arrived, list->table()->view()->viewport(),
                         qOverload<>(&QWidget::update), Qt::UniqueConnection);
    };
    return kind;
}

} // namespace AdvKinds
