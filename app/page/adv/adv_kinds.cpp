// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_kinds.h"

#include "adv_media_open.h"
#include "kit/chat/media_views.h"
#include "util/config/tools_paths.h"

#include <QHBoxLayout>
#include <QTableView>

#include <QDir>

namespace AdvKinds {
namespace {

using Files = AdvMaterialEditor::Spec::Files;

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
    c.kind = CellKind::Link;
    c.open = std::move(open);
    return c;
}

template<typename T>
Column<T> kindColumn(int width)
{
    return Cols::text<T>(&S::type, [](const T &r) { return r.isPng ? S::image() : S::video(); }, width);
}

// A library file of a row: downloads go to the cache folder (or a folder of it).
template<typename T>
std::function<void(QWidget *, const T &)> opener(QString subfolder = {})
{
    return [subfolder](QWidget *screen, const T &row) {
        const QString folder = subfolder.isEmpty() ? Tools::cachePath() : QDir(Tools::cachePath()).filePath(subfolder);
        AdvMediaOpen::open(screen, row.md5, folder);
    };
}

} // namespace

AdvKind<AdvTextModel> text()
{
    using R = AdvTextModel;
    return {QStringLiteral("/adv_text"), &S::advText,
            [](auto labels, auto) {
                return QList<Column<R>>{Cols::text(&S::name, &R::name, 120), AdvMaterial::labelColumn<R>(labels),
                                        Cols::text(&S::title, &R::title, 180),
                                        Cols::text(&S::content, &R::content, ColumnWidth::stretch()), Cols::time(&S::time, &R::createAt)};
            },
            [] { return QList<FieldSpec>{line("name", &S::name), line("title", &S::title), lines("content", &S::content, 5)}; }};
}

AdvKind<AdvMediaModel> media()
{
    using R = AdvMediaModel;
    AdvKind<R> kind{QStringLiteral("/adv_media"), &S::advFile,
                    [](auto labels, auto open) {
                        return QList<Column<R>>{Cols::text(&S::name, &R::name, 120), AdvMaterial::labelColumn<R>(labels),
                                                kindColumn<R>(180), openColumn<R>(open, ColumnWidth::stretch()),
                                                Cols::time(&S::time, &R::createAt)};
                    },
                    [] { return QList<FieldSpec>{line("name", &S::name)}; }};
    kind.files = Files::ImageOrVideo;
    kind.open = opener<R>();
    return kind;
}

AdvKind<AdvTargetModel> target()
{
    using R = AdvTargetModel;
    return {QStringLiteral("/adv_target"), &S::advPeople,
            [](auto labels, auto) {
                return QList<Column<R>>{
                    Cols::text(&S::name, &R::name, 120),
                    AdvMaterial::labelColumn<R>(labels),
                    Cols::text(&S::country, &R::country, 120),
                    Cols::text(&S::area, &R::area, 120),
                    Cols::text(&S::city, &R::city, 120),
                    Cols::text<R>(&S::sex,
                                  [](const R &r) { return r.sex == 0 ? S::unlimit() : r.sex == 1 ? S::man() : S::woman(); },
                                  120),
                    Cols::text<R>(&S::age, [](const R &r) { return QStringLiteral("%1 - %2").arg(r.ageMin).arg(r.ageMax); },
                                  150),
                    Cols::longText(&S::like, &R::like, 200),
                    Cols::longText(&S::nolike, &R::nolike, 200),
                    Cols::longText(&S::actionx, &R::action, 200),
                    Cols::longText(&S::peocount, &R::personCount, 200),
                    Cols::time(&S::time, &R::createAt),
                };
            },
            [] {
                FieldSpec sex{.id = QStringLiteral("sex"),
                              .labelKey = &S::sex,
                              .kind = FieldKind::SingleChoice,
                              .options = {{0, &S::unlimit}, {1, &S::man}, {2, &S::woman}},
                              .def = 0};
                FieldSpec ageMin{.id = QStringLiteral("age_min"), .labelKey = &S::age, .kind = FieldKind::Number, .max = 200};
                FieldSpec ageMax{.id = QStringLiteral("age_max"), .labelKey = [] { return QStringLiteral("-"); },
                                 .kind = FieldKind::Number, .max = 200};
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

AdvKind<AdvWsModel> ws()
{
    using R = AdvWsModel;
    AdvKind<R> kind{QStringLiteral("/adv_ws"), &S::wsPlatformMessage,
                    [](auto labels, auto open) {
                        return QList<Column<R>>{Cols::text(&S::name, &R::name, 120),
                                                AdvMaterial::labelColumn<R>(labels),
                                                kindColumn<R>(100),
                                                openColumn<R>(open, ColumnWidth::fixedAt(130)),
                                                Cols::longText(&S::advtext, &R::text, 200),
                                                Cols::longText(&S::website, &R::link, 130),
                                                Cols::longText(&S::phonenumber, &R::numbers, 230),
                                                Cols::time(&S::time, &R::createAt)};
                    },
                    [] {
                        return QList<FieldSpec>{line("name", &S::name), lines("text", &S::advtext, 3),
                                                line("link", &S::website), lines("numbers", &S::phonenumber, 5)};
                    }};
    kind.files = Files::ImageOrVideo;
    kind.open = opener<R>();
    return kind;
}

AdvKind<AdvLabelModel> label()
{
    using R = AdvLabelModel;
    AdvKind<R> kind{QStringLiteral("/adv_label"), &S::label,
                    [](auto, auto) {
                        return QList<Column<R>>{Cols::text(&S::name, &R::name, ColumnWidth::stretch()),
                                                Cols::time(&S::time, &R::createAt)};
                    },
                    [] { return QList<FieldSpec>{line("name", &S::label)}; }};
    kind.labelled = false;
    kind.editorTitle = &S::addLabel;
    return kind;
}

AdvKind<AdvInsModel> ins()
{
    using R = AdvInsModel;
    AdvKind<R> kind{QStringLiteral("/adv_ins"), &S::advIns,
                    [](auto, auto open) {
                        return QList<Column<R>>{openColumn<R>(open, ColumnWidth::stretch()), Cols::time(&S::time, &R::createAt)};
                    },
                    {}};
    kind.labelled = false;
    kind.files = Files::ImageOnly;
    kind.open = opener<R>(QStringLiteral("wlog"));
    // The File cell shows the image itself, at most 180 wide; a click on it opens the cached copy.
    kind.afterRows = [](ListPage<R> *list) {
        list->table()->setRowHeight(80);
        const QAbstractItemModel *model = list->model();
        const int fileColumn = model->columnCount() - 2; // before "Time"
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString md5 = list->state().items.value(row).md5;
            if (md5.isEmpty())
                continue;
            ChatMedia::Source source;
            source.folder = QStringLiteral("static");
            source.key = md5;
            auto *cell = new QWidget;
            auto *line = new QHBoxLayout(cell);
            line->setContentsMargins(0, 4, 0, 4);
            line->addStretch(1);
            line->addWidget(new ImageView(source, 180, cell));
            line->addStretch(1);
            list->table()->view()->setIndexWidget(model->index(row, fileColumn), cell);
        }
    };
    return kind;
}

} // namespace AdvKinds
