// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_tools.h"

#include "kit/chat/chat_icons.h"
#include "kit/chat/ws_avatar.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/tr.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/plain_tip.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

// The face's measures: the view is wider than the well by half the picture, so a change of either
// size moves the picture, the glyph and the dot with it.
constexpr int InboxFaceWell = 38;    // the glyph's round well
constexpr int InboxFacePicture = 20; // the picture over the well's left edge
constexpr int InboxFaceDot = 10;

// The well with its glyph and the dot, painted; the picture is a view of its own over the left edge.
class InboxFaceView : public QWidget
{
public:
    InboxFaceView(const InboxFace &face, QWidget *parent)
        : QWidget(parent)
        , m_glyph(face.glyph)
        , m_online(face.online)
    {
        // 20 / 2 + 38 = 48 wide and 38 high: the picture keeps its left half outside the well and
        // its right half over it. The room is kept without a picture too, so faces with and
        // without one line up.
        setFixedSize(InboxFacePicture / 2 + InboxFaceWell, InboxFaceWell);
        if (face.picture) {
            WsAvatar::Options options;
            options.width = InboxFacePicture;
            options.border = 2;
            options.borderColor = Theme::Surface;
            auto *picture = new WsAvatar(*face.picture, options, this);
            picture->setObjectName(face.name + QStringLiteral("Picture"));
            // At x 0 and y (38 - 20) / 2 = 9 the picture's middle lies on the well's left edge,
            // halfway down.
            picture->move(0, (InboxFaceWell - InboxFacePicture) / 2);
        }
    }

    QRect well() const { return QRect(width() - InboxFaceWell, 0, InboxFaceWell, InboxFaceWell); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect w = well();
        // A white well: the header's ground is the page's grey.
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::Surface);
        p.drawEllipse(w);
        // The well covers x 10 to 47, and QRect::center() rounds its middle down to 28. With the
        // added 1 the glyph starts at 28 - 9 + 1 = 20 and ends at 37, which leaves 10 on both
        // sides.
        if (m_glyph) {
            const int side = 18;
            p.drawPixmap(w.center().x() - side / 2 + 1, w.center().y() - side / 2 + 1,
                         Icons::faIcon(m_glyph, side, Theme::Icon).pixmap(side, side));
        }
        // Three states: no value draws no dot, false draws the offline colour and true the online
        // one.
        if (m_online) {
            p.setPen(QPen(Theme::Surface, 1.5));
            p.setBrush(*m_online ? Theme::Online : Theme::Offline);
            p.drawEllipse(
                QRect(w.right() - InboxFaceDot + 1, w.bottom() - InboxFaceDot + 1, InboxFaceDot, InboxFaceDot));
        }
    }

private:
    char32_t m_glyph;
    std::optional<bool> m_online;
};

// A country's flag, or an empty view of size 0 where the code has none.
QWidget *inboxCountryMark(const QString &code, int height, QWidget *parent)
{
    auto *flag = new QLabel(parent);
    // The pixel ratio is the parent's, or 1.0 where there is no parent to ask.
    const QPixmap pixmap = Tools::countryFlag(code, height, parent ? parent->devicePixelRatioF() : 1.0);
    // The caller still gets a widget, so mark() can name it and give it a tip without a null
    // check.
    if (pixmap.isNull())
        flag->setFixedSize(0, 0);
    else
        flag->setPixmap(pixmap);
    return flag;
}

} // namespace

namespace InboxTools {

// With a text the button is an ordinary push button, its glyph optional; without one it is the
// chat's glyph button. `parent` must not be null, because it is the context of the click's
// connection.
QPushButton *button(const InboxButton &spec, const InboxConversation &conversation, QWidget *over, QWidget *parent)
{
    // The catalogue's words and tip follow a language switch while the button is shown.
    QPushButton *button = nullptr;
    if (spec.text) {
        button = new QPushButton(parent);
        Tr::text(button, spec.text);
        if (spec.glyph != 0)
            button->setIcon(Icons::faIcon(spec.glyph, 14, Theme::Primary));
        button->setCursor(Qt::PointingHandCursor);
    } else {
        button = ChatIcons::button(spec.glyph, parent);
    }
    button->setObjectName(spec.name);
    // A catalogue tip wins over the record's own. It is captured by value because `spec` is a
    // reference that may be gone when the tip is asked for again.
    if (spec.tip)
        Tr::toolTip(button, [tip = spec.tip] { return PlainTip::of(tip()); });
    else if (!spec.recordTip.isEmpty())
        button->setToolTip(PlainTip::of(spec.recordTip));
    // The pane may be destroyed before the button is clicked; the guard then reads null and the
    // click does nothing. The action and the conversation are copied for the same reason: the
    // button outlives this call's arguments.
    QPointer<QWidget> guard(over);
    const auto run = spec.run;
    QObject::connect(button, &QPushButton::clicked, parent, [guard, run, conversation] {
        if (guard && run)
            run(conversation, guard);
    });
    return button;
}

LanguagePicker *languagePicker(const InboxLanguagePick &pick, const InboxConversation &conversation, QWidget *parent)
{
    // The picker is tied to the conversation by its id, passed as text.
    auto *language = new LanguagePicker(pick.kind, QString::number(conversation.key.conversationId()), parent);
    language->setObjectName(pick.name);
    return language;
}

QWidget *mark(const InboxMark &mark, QWidget *parent)
{
    // The first thing given decides: a glyph, then a country code, then the number, from which
    // getCountryIcon makes the mark.
    QWidget *shown = mark.glyph                ? ChatIcons::label(mark.glyph, mark.size, mark.color, parent)
                     : !mark.country.isEmpty() ? inboxCountryMark(mark.country, mark.size, parent)
                                               : Tools::getCountryIcon(mark.number, mark.size, parent);
    shown->setObjectName(mark.name);
    if (!mark.tip.isEmpty())
        shown->setToolTip(PlainTip::of(mark.tip));
    return shown;
}

QWidget *label(const InboxLabel &label, QWidget *parent)
{
    auto *shown = new QLabel(label.text, parent);
    // Texts come from records, so a "<b>" in one is shown as typed and not read as markup.
    shown->setTextFormat(Qt::PlainText);
    shown->setObjectName(label.name);
    if (label.badge.isValid())
        Theme::setLook(shown, Theme::Look::LabelBadge, label.badge);
    return shown;
}

QWidget *face(const InboxFace &face, QWidget *parent)
{
    auto *shown = new InboxFaceView(face, parent);
    shown->setObjectName(face.name);
    if (!face.tip.isEmpty())
        shown->setToolTip(PlainTip::of(face.tip));
    return shown;
}

QWidget *picture(const InboxPicture &picture, QWidget *parent)
{
    WsAvatar::Options options;
    options.width = picture.width;
    options.border = picture.border;
    // An invalid colour leaves the avatar's own default ring colour in place.
    if (picture.borderColor.isValid())
        options.borderColor = picture.borderColor;
    auto *shown = new WsAvatar(picture.picture, options, parent);
    shown->setObjectName(picture.name);
    return shown;
}

QWidget *make(const InboxTool &tool, const InboxConversation &conversation, QWidget *over, QWidget *parent)
{
    // The local `button` hides the function of the same name, hence the qualified call.
    if (const auto *button = std::get_if<InboxButton>(&tool))
        return InboxTools::button(*button, conversation, over, parent);
    if (const auto *pick = std::get_if<InboxLanguagePick>(&tool))
        return languagePicker(*pick, conversation, parent);
    if (const auto *shown = std::get_if<InboxPicture>(&tool))
        return InboxTools::picture(*shown, parent);
    // What is left must be a label; std::get throws on a tool of another kind, so a new kind needs
    // its own branch above.
    return InboxTools::label(std::get<InboxLabel>(tool), parent);
}

} // namespace InboxTools
