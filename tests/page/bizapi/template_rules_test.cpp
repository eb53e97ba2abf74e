// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/record_json_text.h"
#include "page/bizapi/template_draft.h"
#include "page/bizapi/template_send.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Checks the rules by which a template draft becomes the JSON for the provider, and by which typed
// recipients and values become a message to send. The tests work on plain values and need no
// server, sign-in or window. The first half fills a WaTemplateDraft and compares its output; the
// second half parses a recipients text and fills a chosen template. Expected JSON goes through one
// helper and is compared as a value, so the order of keys is free, while a key holding null
// differs from a key left out.
QJsonValue json(const char *text)
{
    // The brackets make any value a valid document, so objects and arrays can be passed alike. A
    // slip in the expected text gives an empty array, whose first is undefined and matches no real
    // value.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first();
}

const char *const Body = R"({"type":"BODY","text":"Hi","example":null})";

// The smallest draft that may go. Parts left unfilled, such as header, footer and buttons, produce
// no component at all, while the body's unused example is written as null. The language en comes
// from the index a new draft starts with.
TEST(TemplateBuilder, RequestOfNameAndBody)
{
    WaTemplateDraft draft;
    EXPECT_EQ(waTemplateLanguageLabel(draft.languageIndex), QStringLiteral("英语-English"));
    EXPECT_EQ(waTemplateLanguages().size(), 71);
    draft.name = QStringLiteral("spring_sale");
    EXPECT_FALSE(draft.complete()) << "no body yet";
    draft.setBodyText(QStringLiteral("Hi"));
    EXPECT_TRUE(draft.complete());
    EXPECT_EQ(QJsonValue(draft.request(QStringLiteral("MARKETING"))),
              json(R"({"name":"spring_sale","language":"en","category":"MARKETING","components":[)"
                   R"({"type":"BODY","text":"Hi","example":null}]})"));
}

// Each case fills one optional part on top of the same body, so a difference points at that part.
// The order is fixed whatever is filled: header, body, then footer or buttons.
TEST(TemplateBuilder, ComponentsAsTheProviderReadsThem)
{
    struct Case
    {
        const char *what;
        std::function<void(WaTemplateDraft &)> fill;
        const char *components;
    };
    const Case cases[] = {
        {"text header with its sample",
         [](WaTemplateDraft &d) {
             // The kind font gives the format text. The sample goes into header_text as a list of
             // one, with the other two sample keys null; without a sample, as in the next case,
             // the whole example is null.
             d.headerKind = QStringLiteral("font");
             d.headerText = QStringLiteral("Hello {{1}}");
             d.headerExample = QStringLiteral("Ana");
         },
         R"([{"type":"HEADER","format":"text","text":"Hello {{1}}","example":{"header_handle":null,"header_text":["Ana"],"header_url":null}},)"
         R"({"type":"BODY","text":"Hi","example":null}])"},
        {"text header without sample or text",
         [](WaTemplateDraft &d) { d.headerKind = QStringLiteral("font"); },
         R"([{"type":"HEADER","format":"text","text":"","example":null},{"type":"BODY","text":"Hi","example":null}])"},
        {"image header with its sample",
         [](WaTemplateDraft &d) {
             // mediaKind is left alone here, so image is its starting value. A medium's sample
             // goes into header_handle, and the text is null where a text header would have an
             // empty string.
             d.headerKind = QStringLiteral("material");
             d.mediaExample = QStringLiteral("https://s.example/a.png");
         },
         R"([{"type":"HEADER","format":"image","text":null,"example":{"header_handle":["https://s.example/a.png"],"header_text":null,"header_url":null}},)"
         R"({"type":"BODY","text":"Hi","example":null}])"},
        {"location header",
         [](WaTemplateDraft &d) {
             // A location takes no sample, so its example stays null.
             d.headerKind = QStringLiteral("material");
             d.mediaKind = QStringLiteral("location");
         },
         R"([{"type":"HEADER","format":"location","text":null,"example":null},{"type":"BODY","text":"Hi","example":null}])"},
        {"footer",
         [](WaTemplateDraft &d) { d.footer = QStringLiteral("Morvane"); },
         R"([{"type":"BODY","text":"Hi","example":null},{"type":"FOOTER","text":"Morvane"}])"},
        {"quick replies without the empty rows",
         [](WaTemplateDraft &d) {
             d.buttonKind = QStringLiteral("QUICK_REPLY");
             // The empty middle row is dropped and the others keep their order: three rows give
             // two buttons.
             d.quickReplies = {QStringLiteral("Yes"), QString(), QStringLiteral("No")};
         },
         R"([{"type":"BODY","text":"Hi","example":null},{"type":"BUTTONS","buttons":[)"
         R"({"type":"QUICK_REPLY","text":"Yes","url":null,"phone_number":null,"example":null},)"
         R"({"type":"QUICK_REPLY","text":"No","url":null,"phone_number":null,"example":null}]}])"},
        {"calls before addresses, incomplete rows left out",
         [](WaTemplateDraft &d) {
             d.buttonKind = QStringLiteral("ACTION");
             // The addresses are assigned first and still come out last, so the order depends on
             // the kind of button. A row needs both its text and its target: x has no address and
             // +1555 has no text, so two of the four rows go.
             d.urls = {{QStringLiteral("Shop"), QStringLiteral("https://shop.example/{{1}}")}, {QStringLiteral("x"), QString()}};
             d.phones = {{QString(), QStringLiteral("+1555")}, {QStringLiteral("Call"), QStringLiteral("+15555550170")}};
         },
         R"([{"type":"BODY","text":"Hi","example":null},{"type":"BUTTONS","buttons":[)"
         R"({"type":"PHONE_NUMBER","text":"Call","url":null,"phone_number":"+15555550170","example":null},)"
         R"({"type":"URL","text":"Shop","url":"https://shop.example/{{1}}","phone_number":null,"example":null}]}])"},
        // An empty buttons list is refused by the provider: the component is left out.
        {"quick replies all empty",
         [](WaTemplateDraft &d) { d.buttonKind = QStringLiteral("QUICK_REPLY"); },
         R"([{"type":"BODY","text":"Hi","example":null}])"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WaTemplateDraft draft;
        // The body is set before fill runs, so the cases need not repeat it.
        draft.setBodyText(QStringLiteral("Hi"));
        c.fill(draft);
        EXPECT_EQ(QJsonValue(draft.components().write()), json(c.components));
        // The written text is parsed again and compared with the structure, so the two ways of
        // writing cannot drift apart.
        EXPECT_EQ(QJsonDocument::fromJson(draft.components().writeText()).array(), draft.components().write());
    }
    Q_UNUSED(Body);
}

// setBodyText returns the text as the draft keeps it, which may differ from what was passed:
// broken variables are removed and the rest renumbered from 1 without gaps. The samples move along
// with their variables, so a caller has to show the returned text.
TEST(TemplateBuilder, BodyVariablesStayNumberedInOrder)
{
    WaTemplateDraft draft;
    draft.addBodyVariable();
    draft.addBodyVariable();
    EXPECT_EQ(draft.bodyText(), QStringLiteral("{{1}}{{2}}"));
    // Variables without samples still count: the example holds one inner list with an empty string
    // for each of the two.
    EXPECT_EQ(QJsonValue(Record::toJson(draft.body())),
              json(R"({"type":"BODY","text":"{{1}}{{2}}","example":{"body_text":[["",""]]}})"));

    // Erasing the last brace of the middle one of three: the rest of it and its sample go, the
    // third becomes {{2}} with its sample, and the next variable is {{3}}.
    draft = WaTemplateDraft();
    draft.addBodyVariable();
    draft.addBodyVariable();
    draft.addBodyVariable();
    draft.setBodyExample(0, QStringLiteral("Ana"));
    draft.setBodyExample(1, QStringLiteral("red"));
    draft.setBodyExample(2, QStringLiteral("20%"));
    // The spaces added between the variables leave all three whole, so their samples must survive
    // this step.
    draft.setBodyText(QStringLiteral("{{1}} {{2}} {{3}}"));
    // The remains of {{2} vanish and the spaces on both sides of it stay, which explains the two
    // spaces in the result. Of Ana, red and 20%, red goes.
    EXPECT_EQ(draft.setBodyText(QStringLiteral("{{1}} {{2} {{3}}")), QStringLiteral("{{1}}  {{2}}"));
    EXPECT_EQ(draft.bodyExamples(), (QStringList{QStringLiteral("Ana"), QStringLiteral("20%")}));
    draft.addBodyVariable();
    EXPECT_EQ(draft.bodyText(), QStringLiteral("{{1}}  {{2}}{{3}}"));

    // The first two deleted at once: the third keeps its sample as {{1}}.
    draft = WaTemplateDraft();
    for (int i = 0; i < 3; ++i)
        draft.addBodyVariable();
    draft.setBodyExample(2, QStringLiteral("c"));
    // Old number 3 is matched to its sample before it is renumbered. Going by position alone would
    // give {{1}} the first, empty sample instead of c.
    EXPECT_EQ(draft.setBodyText(QStringLiteral("{{3}}")), QStringLiteral("{{1}}"));
    EXPECT_EQ(draft.bodyExamples(), QStringList{QStringLiteral("c")});

    // Twelve variables: erasing {{1}} leaves {{12}} whole.
    draft = WaTemplateDraft();
    for (int i = 0; i < 12; ++i)
        draft.addBodyVariable();
    QString text = draft.bodyText();
    // The first five characters are {{1}}. What remains runs from {{2}} to {{12}} and becomes
    // {{1}} to {{11}}, so numbers of two digits have to be read whole, and eleven samples are
    // left.
    text.remove(0, 5);
    EXPECT_TRUE(draft.setBodyText(text).endsWith(QStringLiteral("{{10}}{{11}}")));
    EXPECT_EQ(draft.bodyExamples().size(), 11);
}

// For fields that hold one variable at most. An unfinished variable is cut from its first brace
// on: Hello {{1} becomes Hello with its space. Once a whole {{1}} is present, a later lone brace
// is ordinary text and stays.
TEST(TemplateBuilder, SingleVariableFields)
{
    struct Case
    {
        const char *typed;
        const char *kept;
    };
    const Case cases[] = {
        {"Hello {", "Hello "},     {"Hello {{1}", "Hello "}, {"Hello {{1", "Hello "},
        {"{{1}} and {", "{{1}} and {"}, {"plain", "plain"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WaTemplateDraft::singleVariable(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept)) << c.typed;
}

// Line feeds, carriage returns and a double bar separate entries. Pluses and spaces are dropped
// from a number, and a repeated number counts once, so +15555550180 and 15555550180 give one
// recipient.
TEST(TemplateSending, RecipientsOneALine)
{
    struct Case
    {
        const char *text;
        QStringList numbers;
        QStringList refused;
    };
    // Fifteen digits are the most a number may have. Spaces inside a line are joined while the
    // result fits: +44 7700 900123 makes 12 digits. Two numbers of 11 digits would make 22, so
    // they are taken apart. The last case makes 16 digits, but its pieces, such as 1 and 555, are
    // no numbers of their own, so the line is refused whole.
    const Case cases[] = {
        {"+15555550180\n\n15555550180\n   ", {QStringLiteral("15555550180")}, {}},
        {"1555\r\n1666\n1777||1888", {QStringLiteral("1555"), QStringLiteral("1666"), QStringLiteral("1777"), QStringLiteral("1888")}, {}},
        {" +1 555 0170 ", {QStringLiteral("15550170")}, {}},
        {"call me\n1555\n12a4", {QStringLiteral("1555")}, {QStringLiteral("call me"), QStringLiteral("12a4")}},
        {"\n \r\n", {}, {}},
        {"15555550180 15555550181", {QStringLiteral("15555550180"), QStringLiteral("15555550181")}, {}},
        {"15555550180  +15555550181\t15555550182",
         {QStringLiteral("15555550180"), QStringLiteral("15555550181"), QStringLiteral("15555550182")}, {}},
        {"+44 7700 900123", {QStringLiteral("447700900123")}, {}},
        {"15555550180\r15555550181\r", {QStringLiteral("15555550180"), QStringLiteral("15555550181")}, {}},
        {"1555555018015555550181\n1234567890123456789012345678901234567890\n123456789012345",
         {QStringLiteral("123456789012345")},
         {QStringLiteral("1555555018015555550181"), QStringLiteral("1234567890123456789012345678901234567890")}},
        {"1234567890123456 15555550181", {QStringLiteral("15555550181")}, {QStringLiteral("1234567890123456")}},
        {"+1 555 555 0180 99999", {}, {QStringLiteral("+1 555 555 0180 99999")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const WaRecipients parsed = parseWaRecipients(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.numbers, c.numbers);
        // Refused entries come back as typed, with plus and spaces, and in their order.
        EXPECT_EQ(parsed.refused, c.refused);
    }
}

// WaTemplateFill::of reads from the components which values the template needs: a link for the
// video header, three body variables, and an ending for the button whose address contains {{1}}.
TEST(TemplateSending, ValuesOfTheChosenTemplate)
{
    WaTemplate templ;
    templ.name = QStringLiteral("spring_sale");
    templ.lang = QStringLiteral("en");
    templ.components = QStringLiteral(
        R"([{"type":"HEADER","format":"VIDEO"},{"type":"BODY","text":"{{1}} {{2}} {{3}}","example":{"body_text":[["a","b","c"]]}},)"
        R"({"type":"BUTTONS","buttons":[{"type":"URL","text":"Shop","url":"https://s.example/{{1}}"}]}])");
    WaTemplateFill fill = WaTemplateFill::of(templ);
    EXPECT_TRUE(fill.headerIsMedium());
    EXPECT_EQ(fill.bodyVariables(), 3);
    fill.setHeader(QStringLiteral("https://s.example/v.mp4"));
    fill.setCaption(QStringLiteral("new"));
    // Setting an empty caption has to undo the earlier one, so the message carries null and not an
    // empty string.
    fill.setCaption(QString()); // emptied: no caption goes
    fill.setBodyVariable(0, QStringLiteral("Ana"));
    fill.setBodyVariable(2, QStringLiteral("c"));
    fill.setButton(QStringLiteral("helmets"));
    // Setters count from 0 and this report from 1: indexes 0 and 2 were set, so index 1 is
    // reported as variable 2.
    EXPECT_EQ(fill.emptyBodyVariables(), QList<int>{2});
    // The unset variable is sent as an empty text and not skipped, since the parameters go by
    // position and c would otherwise move to second place. The header format VIDEO becomes the
    // type video.
    EXPECT_EQ(QJsonValue(Record::toJson(fill.message(templ))),
              json(R"({"type":"template","template":{"name":"spring_sale","language":"en","components":[)"
                   R"({"type":"header","parameters":[{"type":"video","text":null,"image":null,"document":null,)"
                   R"("video":{"id":null,"link":"https://s.example/v.mp4","caption":null,"filename":null}}]},)"
                   R"({"type":"body","parameters":[{"type":"text","text":"Ana","image":null,"video":null,"document":null},)"
                   R"({"type":"text","text":"","image":null,"video":null,"document":null},)"
                   R"({"type":"text","text":"c","image":null,"video":null,"document":null}]},)"
                   R"({"type":"button","parameters":[{"type":"text","text":"helmets","image":null,"video":null,"document":null}]}]},)"
                   R"("text":null,"image":null,"video":null,"document":null,"audio":null,"sticker":null})"));

    // A text header without a sample and quick replies only: neither takes a value.
    templ.components = QStringLiteral(R"([{"type":"HEADER","format":"text","text":"Hi"},{"type":"BODY","text":"x"},)"
                                      R"({"type":"BUTTONS","buttons":[{"type":"QUICK_REPLY","text":"ok"}]}])");
    fill = WaTemplateFill::of(templ);
    // The body is there but has no variables, so its part of the fill is unset as well.
    EXPECT_FALSE(fill.header || fill.body || fill.button);
    templ.components = QStringLiteral("not json");
    // Components that are not JSON raise an exception instead of giving an empty fill, so callers
    // have to be ready to catch it.
    EXPECT_THROW(WaTemplateFill::of(templ), Record::RecordError);
}

} // namespace
