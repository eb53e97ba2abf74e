// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Generated from the Unicode 15.0 emoji test data (Debian package unicode-data 15.0.0); the
// selection and the order are the picker's own. Edit the lists here; each line names its emoji.
#include "emoji_tables.h"

namespace Config {
namespace {

QStringList build(std::initializer_list<const char16_t *> entries)
{
    QStringList list;
    list.reserve(qsizetype(entries.size()));
    for (const char16_t *entry : entries)
        list.append(QString::fromUtf16(entry));
    return list;
}

} // namespace

// Faces, hands, people, professions, families and couples.
const QStringList &emojiList1()
{
    static const QStringList list = build({
        u"\U0001F62D", // loudly crying face
        u"\U0001F622", // crying face
        u"\U0001F97A", // pleading face
        u"\U0001F629", // weary face
        u"\U0001F62B", // tired face
        u"\U0001F616", // confounded face
        u"\U0001F623", // persevering face
        u"\u2639\uFE0F", // frowning face
        u"\U0001F641", // slightly frowning face
        u"\U0001F615", // confused face
        u"\U0001F618", // face blowing a kiss
        u"\U0001F970", // smiling face with hearts
        u"\U0001F60D", // smiling face with heart-eyes
        u"\U0001F929", // star-struck
        u"\U0001F617", // kissing face
        u"\u263A\uFE0F", // smiling face
        u"\U0001F61A", // kissing face with closed eyes
        u"\U0001F619", // kissing face with smiling eyes
        u"\U0001F972", // smiling face with tear
        u"\U0001F60A", // smiling face with smiling eyes
        u"\U0001F600", // grinning face
        u"\U0001F603", // grinning face with big eyes
        u"\U0001F604", // grinning face with smiling eyes
        u"\U0001F601", // beaming face with smiling eyes
        u"\U0001F606", // grinning squinting face
        u"\U0001F605", // grinning face with sweat
        u"\U0001F923", // rolling on the floor laughing
        u"\U0001F602", // face with tears of joy
        u"\U0001F642", // slightly smiling face
        u"\U0001F643", // upside-down face
        u"\U0001FAE0", // melting face
        u"\U0001F609", // winking face
        u"\U0001F607", // smiling face with halo
        u"\U0001F60B", // face savoring food
        u"\U0001F61B", // face with tongue
        u"\U0001F61C", // winking face with tongue
        u"\U0001F92A", // zany face
        u"\U0001F61D", // squinting face with tongue
        u"\U0001F911", // money-mouth face
        u"\U0001F917", // smiling face with open hands
        u"\U0001F92D", // face with hand over mouth
        u"\U0001FAE2", // face with open eyes and hand over mouth
        u"\U0001FAE3", // face with peeking eye
        u"\U0001F92B", // shushing face
        u"\U0001F914", // thinking face
        u"\U0001FAE1", // saluting face
        u"\U0001F910", // zipper-mouth face
        u"\U0001F928", // face with raised eyebrow
        u"\U0001F610", // neutral face
        u"\U0001F611", // expressionless face
        u"\U0001F636", // face without mouth
        u"\U0001FAE5", // dotted line face
        u"\U0001F636\u200D\U0001F32B\uFE0F", // face in clouds
        u"\U0001F60F", // smirking face
        u"\U0001F612", // unamused face
        u"\U0001F644", // face with rolling eyes
        u"\U0001F62C", // grimacing face
        u"\U0001F62E\u200D\U0001F4A8", // face exhaling
        u"\U0001F925", // lying face
        u"\U0001FAE8", // shaking face
        u"\U0001F60C", // relieved face
        u"\U0001F614", // pensive face
        u"\U0001F62A", // sleepy face
        u"\U0001F924", // drooling face
        u"\U0001F634", // sleeping face
        u"\U0001F637", // face with medical mask
        u"\U0001F912", // face with thermometer
        u"\U0001F915", // face with head-bandage
        u"\U0001F922", // nauseated face
        u"\U0001F92E", // face vomiting
        u"\U0001F927", // sneezing face
        u"\U0001F975", // hot face
        u"\U0001F976", // cold face
        u"\U0001F974", // woozy face
        u"\U0001F635", // face with crossed-out eyes
        u"\U0001F635\u200D\U0001F4AB", // face with spiral eyes
        u"\U0001F92F", // exploding head
        u"\U0001F920", // cowboy hat face
        u"\U0001F973", // partying face
        u"\U0001F978", // disguised face
        u"\U0001F60E", // smiling face with sunglasses
        u"\U0001F913", // nerd face
        u"\U0001F9D0", // face with monocle
        u"\U0001FAE4", // face with diagonal mouth
        u"\U0001F61F", // worried face
        u"\U0001F62E", // face with open mouth
        u"\U0001F62F", // hushed face
        u"\U0001F632", // astonished face
        u"\U0001F633", // flushed face
        u"\U0001F979", // face holding back tears
        u"\U0001F626", // frowning face with open mouth
        u"\U0001F627", // anguished face
        u"\U0001F628", // fearful face
        u"\U0001F630", // anxious face with sweat
        u"\U0001F625", // sad but relieved face
        u"\U0001F631", // face screaming in fear
        u"\U0001F61E", // disappointed face
        u"\U0001F613", // downcast face with sweat
        u"\U0001F971", // yawning face
        u"\U0001F624", // face with steam from nose
        u"\U0001F621", // enraged face
        u"\U0001F620", // angry face
        u"\U0001F92C", // face with symbols on mouth
        u"\U0001F608", // smiling face with horns
        u"\U0001F47F", // angry face with horns
        u"\u2620\uFE0F", // skull and crossbones
        u"\U0001F479", // ogre
        u"\U0001F47A", // goblin
        u"\U0001F44B", // waving hand
        u"\U0001F91A", // raised back of hand
        u"\U0001F590\uFE0F", // hand with fingers splayed
        u"\u270B", // raised hand
        u"\U0001F596", // vulcan salute
        u"\U0001FAF1", // rightwards hand
        u"\U0001FAF2", // leftwards hand
        u"\U0001FAF3", // palm down hand
        u"\U0001FAF4", // palm up hand
        u"\U0001FAF7", // leftwards pushing hand
        u"\U0001FAF8", // rightwards pushing hand
        u"\U0001F44C", // OK hand
        u"\U0001F90C", // pinched fingers
        u"\U0001F90F", // pinching hand
        u"\u270C\uFE0F", // victory hand
        u"\U0001F91E", // crossed fingers
        u"\U0001FAF0", // hand with index finger and thumb crossed
        u"\U0001F91F", // love-you gesture
        u"\U0001F918", // sign of the horns
        u"\U0001F919", // call me hand
        u"\U0001F448", // backhand index pointing left
        u"\U0001F449", // backhand index pointing right
        u"\U0001F446", // backhand index pointing up
        u"\U0001F595", // middle finger
        u"\U0001F447", // backhand index pointing down
        u"\u261D\uFE0F", // index pointing up
        u"\U0001FAF5", // index pointing at the viewer
        u"\U0001F44D", // thumbs up
        u"\U0001F44E", // thumbs down
        u"\u270A", // raised fist
        u"\U0001F44A", // oncoming fist
        u"\U0001F91B", // left-facing fist
        u"\U0001F91C", // right-facing fist
        u"\U0001F44F", // clapping hands
        u"\U0001F64C", // raising hands
        u"\U0001FAF6", // heart hands
        u"\U0001F450", // open hands
        u"\U0001F932", // palms up together
        u"\U0001F91D", // handshake
        u"\U0001F64F", // folded hands
        u"\u270D\uFE0F", // writing hand
        u"\U0001F485", // nail polish
        u"\U0001F933", // selfie
        u"\U0001F4AA", // flexed biceps
        u"\U0001F9BE", // mechanical arm
        u"\U0001F9BF", // mechanical leg
        u"\U0001F9B5", // leg
        u"\U0001F9B6", // foot
        u"\U0001F442", // ear
        u"\U0001F9BB", // ear with hearing aid
        u"\U0001F443", // nose
        u"\U0001F9E0", // brain
        u"\U0001FAC0", // anatomical heart
        u"\U0001FAC1", // lungs
        u"\U0001F9B7", // tooth
        u"\U0001F9B4", // bone
        u"\U0001F440", // eyes
        u"\U0001F441\uFE0F", // eye
        u"\U0001F445", // tongue
        u"\U0001F444", // mouth
        u"\U0001FAE6", // biting lip
        u"\U0001F63A", // grinning cat
        u"\U0001F638", // grinning cat with smiling eyes
        u"\U0001F639", // cat with tears of joy
        u"\U0001F63B", // smiling cat with heart-eyes
        u"\U0001F63C", // cat with wry smile
        u"\U0001F63D", // kissing cat
        u"\U0001F640", // weary cat
        u"\U0001F63F", // crying cat
        u"\U0001F63E", // pouting cat
        u"\U0001F383", // jack-o-lantern
        u"\U0001F916", // robot
        u"\U0001F47E", // alien monster
        u"\U0001F47D", // alien
        u"\U0001F480", // skull
        u"\U0001F47B", // ghost
        u"\U0001F4A9", // pile of poo
        u"\U0001F921", // clown face
        u"\U0001F476", // baby
        u"\U0001F9D2", // child
        u"\U0001F466", // boy
        u"\U0001F467", // girl
        u"\U0001F9D1", // person
        u"\U0001F471", // person: blond hair
        u"\U0001F468", // man
        u"\U0001F9D4", // person: beard
        u"\U0001F9D4\u200D\u2642\uFE0F", // man: beard
        u"\U0001F9D4\u200D\u2640\uFE0F", // woman: beard
        u"\U0001F469", // woman
        u"\U0001F471\u200D\u2640\uFE0F", // woman: blond hair
        u"\U0001F471\u200D\u2642\uFE0F", // man: blond hair
        u"\U0001F9D3", // older person
        u"\U0001F474", // old man
        u"\U0001F475", // old woman
        u"\U0001F64D\u200D\u2642\uFE0F", // man frowning
        u"\U0001F64D", // person frowning
        u"\U0001F64D\u200D\u2640\uFE0F", // woman frowning
        u"\U0001F64E\u200D\u2642\uFE0F", // man pouting
        u"\U0001F64E", // person pouting
        u"\U0001F64E\u200D\u2640\uFE0F", // woman pouting
        u"\U0001F645\u200D\u2642\uFE0F", // man gesturing NO
        u"\U0001F645", // person gesturing NO
        u"\U0001F645\u200D\u2640\uFE0F", // woman gesturing NO
        u"\U0001F646\u200D\u2642\uFE0F", // man gesturing OK
        u"\U0001F646", // person gesturing OK
        u"\U0001F646\u200D\u2640\uFE0F", // woman gesturing OK
        u"\U0001F481\u200D\u2642\uFE0F", // man tipping hand
        u"\U0001F481", // person tipping hand
        u"\U0001F481\u200D\u2640\uFE0F", // woman tipping hand
        u"\U0001F64B\u200D\u2642\uFE0F", // man raising hand
        u"\U0001F64B", // person raising hand
        u"\U0001F64B\u200D\u2640\uFE0F", // woman raising hand
        u"\U0001F9CF\u200D\u2642\uFE0F", // deaf man
        u"\U0001F9CF", // deaf person
        u"\U0001F9CF\u200D\u2640\uFE0F", // deaf woman
        u"\U0001F647\u200D\u2642\uFE0F", // man bowing
        u"\U0001F647", // person bowing
        u"\U0001F647\u200D\u2640\uFE0F", // woman bowing
        u"\U0001F926\u200D\u2642\uFE0F", // man facepalming
        u"\U0001F926", // person facepalming
        u"\U0001F926\u200D\u2640\uFE0F", // woman facepalming
        u"\U0001F937\u200D\u2642\uFE0F", // man shrugging
        u"\U0001F937", // person shrugging
        u"\U0001F937\u200D\u2640\uFE0F", // woman shrugging
        u"\U0001F468\u200D\u2695\uFE0F", // man health worker
        u"\U0001F9D1\u200D\u2695\uFE0F", // health worker
        u"\U0001F469\u200D\u2695\uFE0F", // woman health worker
        u"\U0001F468\u200D\U0001F393", // man student
        u"\U0001F9D1\u200D\U0001F393", // student
        u"\U0001F469\u200D\U0001F393", // woman student
        u"\U0001F468\u200D\U0001F3EB", // man teacher
        u"\U0001F9D1\u200D\U0001F3EB", // teacher
        u"\U0001F469\u200D\U0001F3EB", // woman teacher
        u"\U0001F468\u200D\u2696\uFE0F", // man judge
        u"\U0001F9D1\u200D\u2696\uFE0F", // judge
        u"\U0001F469\u200D\u2696\uFE0F", // woman judge
        u"\U0001F468\u200D\U0001F33E", // man farmer
        u"\U0001F9D1\u200D\U0001F33E", // farmer
        u"\U0001F469\u200D\U0001F33E", // woman farmer
        u"\U0001F468\u200D\U0001F373", // man cook
        u"\U0001F9D1\u200D\U0001F373", // cook
        u"\U0001F469\u200D\U0001F373", // woman cook
        u"\U0001F468\u200D\U0001F527", // man mechanic
        u"\U0001F9D1\u200D\U0001F527", // mechanic
        u"\U0001F469\u200D\U0001F527", // woman mechanic
        u"\U0001F468\u200D\U0001F3ED", // man factory worker
        u"\U0001F9D1\u200D\U0001F3ED", // factory worker
        u"\U0001F469\u200D\U0001F3ED", // woman factory worker
        u"\U0001F468\u200D\U0001F4BC", // man office worker
        u"\U0001F9D1\u200D\U0001F4BC", // office worker
        u"\U0001F469\u200D\U0001F4BC", // woman office worker
        u"\U0001F468\u200D\U0001F52C", // man scientist
        u"\U0001F9D1\u200D\U0001F52C", // scientist
        u"\U0001F469\u200D\U0001F52C", // woman scientist
        u"\U0001F468\u200D\U0001F4BB", // man technologist
        u"\U0001F9D1\u200D\U0001F4BB", // technologist
        u"\U0001F469\u200D\U0001F4BB", // woman technologist
        u"\U0001F468\u200D\U0001F3A4", // man singer
        u"\U0001F9D1\u200D\U0001F3A4", // singer
        u"\U0001F469\u200D\U0001F3A4", // woman singer
        u"\U0001F468\u200D\U0001F3A8", // man artist
        u"\U0001F9D1\u200D\U0001F3A8", // artist
        u"\U0001F469\u200D\U0001F3A8", // woman artist
        u"\U0001F468\u200D\u2708\uFE0F", // man pilot
        u"\U0001F9D1\u200D\u2708\uFE0F", // pilot
        u"\U0001F469\u200D\u2708\uFE0F", // woman pilot
        u"\U0001F468\u200D\U0001F680", // man astronaut
        u"\U0001F9D1\u200D\U0001F680", // astronaut
        u"\U0001F469\u200D\U0001F680", // woman astronaut
        u"\U0001F468\u200D\U0001F692", // man firefighter
        u"\U0001F9D1\u200D\U0001F692", // firefighter
        u"\U0001F469\u200D\U0001F692", // woman firefighter
        u"\U0001F46E\u200D\u2642\uFE0F", // man police officer
        u"\U0001F46E", // police officer
        u"\U0001F46E\u200D\u2640\uFE0F", // woman police officer
        u"\U0001F575\uFE0F\u200D\u2642\uFE0F", // man detective
        u"\U0001F575\uFE0F", // detective
        u"\U0001F575\uFE0F\u200D\u2640\uFE0F", // woman detective
        u"\U0001F482\u200D\u2642\uFE0F", // man guard
        u"\U0001F482", // guard
        u"\U0001F482\u200D\u2640\uFE0F", // woman guard
        u"\U0001F977", // ninja
        u"\U0001F477\u200D\u2642\uFE0F", // man construction worker
        u"\U0001F477", // construction worker
        u"\U0001F477\u200D\u2640\uFE0F", // woman construction worker
        u"\U0001FAC5", // person with crown
        u"\U0001F934", // prince
        u"\U0001F478", // princess
        u"\U0001F473\u200D\u2642\uFE0F", // man wearing turban
        u"\U0001F473", // person wearing turban
        u"\U0001F473\u200D\u2640\uFE0F", // woman wearing turban
        u"\U0001F472", // person with skullcap
        u"\U0001F9D5", // woman with headscarf
        u"\U0001F935\u200D\u2642\uFE0F", // man in tuxedo
        u"\U0001F935", // person in tuxedo
        u"\U0001F935\u200D\u2640\uFE0F", // woman in tuxedo
        u"\U0001F470\u200D\u2642\uFE0F", // man with veil
        u"\U0001F470", // person with veil
        u"\U0001F470\u200D\u2640\uFE0F", // woman with veil
        u"\U0001F930", // pregnant woman
        u"\U0001FAC3", // pregnant man
        u"\U0001FAC4", // pregnant person
        u"\U0001F931", // breast-feeding
        u"\U0001F468\u200D\U0001F37C", // man feeding baby
        u"\U0001F9D1\u200D\U0001F37C", // person feeding baby
        u"\U0001F469\u200D\U0001F37C", // woman feeding baby
        u"\U0001F47C", // baby angel
        u"\U0001F385", // Santa Claus
        u"\U0001F936", // Mrs. Claus
        u"\U0001F9D1\u200D\U0001F384", // mx claus
        u"\U0001F9B8\u200D\u2642\uFE0F", // man superhero
        u"\U0001F9B8", // superhero
        u"\U0001F9B8\u200D\u2640\uFE0F", // woman superhero
        u"\U0001F9B9\u200D\u2642\uFE0F", // man supervillain
        u"\U0001F9B9", // supervillain
        u"\U0001F9B9\u200D\u2640\uFE0F", // woman supervillain
        u"\U0001F9D9\u200D\u2642\uFE0F", // man mage
        u"\U0001F9D9", // mage
        u"\U0001F9D9\u200D\u2640\uFE0F", // woman mage
        u"\U0001F9DA\u200D\u2642\uFE0F", // man fairy
        u"\U0001F9DA", // fairy
        u"\U0001F9DA\u200D\u2640\uFE0F", // woman fairy
        u"\U0001F9DB\u200D\u2642\uFE0F", // man vampire
        u"\U0001F9DB", // vampire
        u"\U0001F9DB\u200D\u2640\uFE0F", // woman vampire
        u"\U0001F9DC\u200D\u2642\uFE0F", // merman
        u"\U0001F9DC", // merperson
        u"\U0001F9DC\u200D\u2640\uFE0F", // mermaid
        u"\U0001F9DD\u200D\u2642\uFE0F", // man elf
        u"\U0001F9DD", // elf
        u"\U0001F9DD\u200D\u2640\uFE0F", // woman elf
        u"\U0001F9DE\u200D\u2642\uFE0F", // man genie
        u"\U0001F9DE", // genie
        u"\U0001F9DE\u200D\u2640\uFE0F", // woman genie
        u"\U0001F9DF\u200D\u2642\uFE0F", // man zombie
        u"\U0001F9DF", // zombie
        u"\U0001F9DF\u200D\u2640\uFE0F", // woman zombie
        u"\U0001F9CC", // troll
        u"\U0001F486\u200D\u2642\uFE0F", // man getting massage
        u"\U0001F486", // person getting massage
        u"\U0001F486\u200D\u2640\uFE0F", // woman getting massage
        u"\U0001F487\u200D\u2642\uFE0F", // man getting haircut
        u"\U0001F487", // person getting haircut
        u"\U0001F487\u200D\u2640\uFE0F", // woman getting haircut
        u"\U0001F6B6\u200D\u2642\uFE0F", // man walking
        u"\U0001F6B6", // person walking
        u"\U0001F6B6\u200D\u2640\uFE0F", // woman walking
        u"\U0001F9CD\u200D\u2642\uFE0F", // man standing
        u"\U0001F9CD", // person standing
        u"\U0001F9CD\u200D\u2640\uFE0F", // woman standing
        u"\U0001F9CE\u200D\u2642\uFE0F", // man kneeling
        u"\U0001F9CE", // person kneeling
        u"\U0001F9CE\u200D\u2640\uFE0F", // woman kneeling
        u"\U0001F3C3\u200D\u2642\uFE0F", // man running
        u"\U0001F3C3", // person running
        u"\U0001F3C3\u200D\u2640\uFE0F", // woman running
        u"\U0001F483", // woman dancing
        u"\U0001F57A", // man dancing
        u"\U0001F574\uFE0F", // person in suit levitating
        u"\U0001F46F\u200D\u2642\uFE0F", // men with bunny ears
        u"\U0001F46F", // people with bunny ears
        u"\U0001F46F\u200D\u2640\uFE0F", // women with bunny ears
        u"\U0001F9D6\u200D\u2642\uFE0F", // man in steamy room
        u"\U0001F9D6", // person in steamy room
        u"\U0001F9D6\u200D\u2640\uFE0F", // woman in steamy room
        u"\U0001F9D8", // person in lotus position
        u"\U0001F9D8\u200D\u2642\uFE0F", // man in lotus position
        u"\U0001F9D8\u200D\u2640\uFE0F", // woman in lotus position
        u"\U0001F6C0", // person taking bath
        u"\U0001F6CC", // person in bed
        u"\U0001F5E3\uFE0F", // speaking head
        u"\U0001F464", // bust in silhouette
        u"\U0001F465", // busts in silhouette
        u"\U0001FAC2", // people hugging
        u"\U0001F9D1\u200D\U0001F91D\u200D\U0001F9D1", // people holding hands
        u"\U0001F469\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F468", // kiss: woman, man
        u"\U0001F468\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F468", // kiss: man, man
        u"\U0001F469\u200D\u2764\uFE0F\u200D\U0001F468", // couple with heart: woman, man
        u"\U0001F468\u200D\u2764\uFE0F\u200D\U0001F468", // couple with heart: man, man
        u"\U0001F469\u200D\u2764\uFE0F\u200D\U0001F469", // couple with heart: woman, woman
        u"\U0001F46A", // family
        u"\U0001F468\u200D\U0001F469\u200D\U0001F466", // family: man, woman, boy
        u"\U0001F468\u200D\U0001F469\u200D\U0001F467", // family: man, woman, girl
        u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", // family: man, woman, girl, boy
        u"\U0001F468\u200D\U0001F469\u200D\U0001F466\u200D\U0001F466", // family: man, woman, boy, boy
        u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F467", // family: man, woman, girl, girl
        u"\U0001F468\u200D\U0001F468\u200D\U0001F466", // family: man, man, boy
        u"\U0001F468\u200D\U0001F468\u200D\U0001F467", // family: man, man, girl
        u"\U0001F468\u200D\U0001F468\u200D\U0001F467\u200D\U0001F466", // family: man, man, girl, boy
        u"\U0001F468\u200D\U0001F468\u200D\U0001F466\u200D\U0001F466", // family: man, man, boy, boy
        u"\U0001F468\u200D\U0001F468\u200D\U0001F467\u200D\U0001F467", // family: man, man, girl, girl
        u"\U0001F469\u200D\U0001F469\u200D\U0001F466", // family: woman, woman, boy
        u"\U0001F469\u200D\U0001F469\u200D\U0001F467", // family: woman, woman, girl
        u"\U0001F469\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", // family: woman, woman, girl, boy
        u"\U0001F469\u200D\U0001F469\u200D\U0001F466\u200D\U0001F466", // family: woman, woman, boy, boy
        u"\U0001F469\u200D\U0001F469\u200D\U0001F467\u200D\U0001F467", // family: woman, woman, girl, girl
        u"\U0001F48F", // kiss
        u"\U0001F469\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F469", // kiss: woman, woman
        u"\U0001F491", // couple with heart
        u"\U0001F46C", // men holding hands
        u"\U0001F46D", // women holding hands
        u"\U0001F46B", // woman and man holding hands
    });
    return list;
}

// Animals and nature, with the sky and the weather.
const QStringList &emojiList2()
{
    static const QStringList list = build({
        u"\U0001F42B", // two-hump camel
        u"\U0001F42A", // camel
        u"\U0001F98F", // rhinoceros
        u"\U0001F99B", // hippopotamus
        u"\U0001F418", // elephant
        u"\U0001F9A3", // mammoth
        u"\U0001F9A7", // orangutan
        u"\U0001F98D", // gorilla
        u"\U0001F993", // zebra
        u"\U0001F406", // leopard
        u"\U0001F980", // crab
        u"\U0001F99E", // lobster
        u"\U0001F435", // monkey face
        u"\U0001F412", // monkey
        u"\U0001F436", // dog face
        u"\U0001F415", // dog
        u"\U0001F9AE", // guide dog
        u"\U0001F415\u200D\U0001F9BA", // service dog
        u"\U0001F429", // poodle
        u"\U0001F43A", // wolf
        u"\U0001F98A", // fox
        u"\U0001F99D", // raccoon
        u"\U0001F431", // cat face
        u"\U0001F408", // cat
        u"\U0001F408\u200D\u2B1B", // black cat
        u"\U0001F981", // lion
        u"\U0001F42F", // tiger face
        u"\U0001F405", // tiger
        u"\U0001F434", // horse face
        u"\U0001FACE", // moose
        u"\U0001FACF", // donkey
        u"\U0001F40E", // horse
        u"\U0001F984", // unicorn
        u"\U0001F98C", // deer
        u"\U0001F9AC", // bison
        u"\U0001F42E", // cow face
        u"\U0001F402", // ox
        u"\U0001F403", // water buffalo
        u"\U0001F404", // cow
        u"\U0001F437", // pig face
        u"\U0001F416", // pig
        u"\U0001F417", // boar
        u"\U0001F43D", // pig nose
        u"\U0001F40F", // ram
        u"\U0001F411", // ewe
        u"\U0001F410", // goat
        u"\U0001F999", // llama
        u"\U0001F992", // giraffe
        u"\U0001F42D", // mouse face
        u"\U0001F401", // mouse
        u"\U0001F400", // rat
        u"\U0001F439", // hamster
        u"\U0001F430", // rabbit face
        u"\U0001F407", // rabbit
        u"\U0001F43F\uFE0F", // chipmunk
        u"\U0001F9AB", // beaver
        u"\U0001F994", // hedgehog
        u"\U0001F987", // bat
        u"\U0001F43B", // bear
        u"\U0001F43B\u200D\u2744\uFE0F", // polar bear
        u"\U0001F428", // koala
        u"\U0001F43C", // panda
        u"\U0001F9A5", // sloth
        u"\U0001F9A6", // otter
        u"\U0001F9A8", // skunk
        u"\U0001F998", // kangaroo
        u"\U0001F9A1", // badger
        u"\U0001F43E", // paw prints
        u"\U0001F648", // see-no-evil monkey
        u"\U0001F649", // hear-no-evil monkey
        u"\U0001F64A", // speak-no-evil monkey
        u"\U0001F983", // turkey
        u"\U0001F414", // chicken
        u"\U0001F413", // rooster
        u"\U0001F423", // hatching chick
        u"\U0001F424", // baby chick
        u"\U0001F425", // front-facing baby chick
        u"\U0001F426", // bird
        u"\U0001F427", // penguin
        u"\U0001F54A\uFE0F", // dove
        u"\U0001F985", // eagle
        u"\U0001F986", // duck
        u"\U0001F9A2", // swan
        u"\U0001F989", // owl
        u"\U0001F9A4", // dodo
        u"\U0001FAB6", // feather
        u"\U0001F9A9", // flamingo
        u"\U0001F99A", // peacock
        u"\U0001F99C", // parrot
        u"\U0001FABD", // wing
        u"\U0001F426\u200D\u2B1B", // black bird
        u"\U0001FABF", // goose
        u"\U0001F438", // frog
        u"\U0001F40A", // crocodile
        u"\U0001F422", // turtle
        u"\U0001F98E", // lizard
        u"\U0001F40D", // snake
        u"\U0001F432", // dragon face
        u"\U0001F409", // dragon
        u"\U0001F995", // sauropod
        u"\U0001F996", // T-Rex
        u"\U0001F433", // spouting whale
        u"\U0001F40B", // whale
        u"\U0001F42C", // dolphin
        u"\U0001F9AD", // seal
        u"\U0001F41F", // fish
        u"\U0001F420", // tropical fish
        u"\U0001F421", // blowfish
        u"\U0001F988", // shark
        u"\U0001F419", // octopus
        u"\U0001F41A", // spiral shell
        u"\U0001FAB8", // coral
        u"\U0001FABC", // jellyfish
        u"\U0001F40C", // snail
        u"\U0001F98B", // butterfly
        u"\U0001F41B", // bug
        u"\U0001F41C", // ant
        u"\U0001F41D", // honeybee
        u"\U0001FAB2", // beetle
        u"\U0001F41E", // lady beetle
        u"\U0001F997", // cricket
        u"\U0001FAB3", // cockroach
        u"\U0001F577\uFE0F", // spider
        u"\U0001F578\uFE0F", // spider web
        u"\U0001F982", // scorpion
        u"\U0001F99F", // mosquito
        u"\U0001FAB0", // fly
        u"\U0001FAB1", // worm
        u"\U0001F9A0", // microbe
        u"\U0001F490", // bouquet
        u"\U0001F338", // cherry blossom
        u"\U0001F4AE", // white flower
        u"\U0001FAB7", // lotus
        u"\U0001F3F5\uFE0F", // rosette
        u"\U0001F339", // rose
        u"\U0001F940", // wilted flower
        u"\U0001F33A", // hibiscus
        u"\U0001F33B", // sunflower
        u"\U0001F33C", // blossom
        u"\U0001F337", // tulip
        u"\U0001FABB", // hyacinth
        u"\U0001F331", // seedling
        u"\U0001FAB4", // potted plant
        u"\U0001F332", // evergreen tree
        u"\U0001F333", // deciduous tree
        u"\U0001F334", // palm tree
        u"\U0001F335", // cactus
        u"\U0001F33E", // sheaf of rice
        u"\U0001F33F", // herb
        u"\u2618\uFE0F", // shamrock
        u"\U0001F340", // four leaf clover
        u"\U0001F341", // maple leaf
        u"\U0001F342", // fallen leaf
        u"\U0001F343", // leaf fluttering in wind
        u"\U0001FAB9", // empty nest
        u"\U0001FABA", // nest with eggs
        u"\U0001F344", // mushroom
        u"\U0001F30D", // globe showing Europe-Africa
        u"\U0001F30E", // globe showing Americas
        u"\U0001F30F", // globe showing Asia-Australia
        u"\U0001F319", // crescent moon
        u"\U0001F31A", // new moon face
        u"\u2600\uFE0F", // sun
        u"\U0001F31D", // full moon face
        u"\U0001F31E", // sun with face
        u"\U0001FA90", // ringed planet
        u"\u2B50", // star
        u"\U0001F31F", // glowing star
        u"\u2601\uFE0F", // cloud
        u"\u26C5", // sun behind cloud
        u"\u26C8\uFE0F", // cloud with lightning and rain
        u"\U0001F327\uFE0F", // cloud with rain
        u"\U0001F32A\uFE0F", // tornado
        u"\U0001F300", // cyclone
        u"\U0001F308", // rainbow
        u"\u2614", // umbrella with rain drops
        u"\u26A1", // high voltage
        u"\u2744\uFE0F", // snowflake
        u"\u2603\uFE0F", // snowman
        u"\u26C4", // snowman without snow
        u"\U0001F525", // fire
        u"\U0001F4A7", // droplet
        u"\U0001F30A", // water wave
    });
    return list;
}

// Food and drink.
const QStringList &emojiList3()
{
    static const QStringList list = build({
        u"\U0001F36D", // lollipop
        u"\U0001F36E", // custard
        u"\U0001F382", // birthday cake
        u"\U0001F370", // shortcake
        u"\U0001F9C1", // cupcake
        u"\U0001F967", // pie
        u"\U0001F366", // soft ice cream
        u"\U0001F368", // ice cream
        u"\U0001F367", // shaved ice
        u"\U0001F361", // dango
        u"\U0001F373", // cooking
        u"\U0001F95A", // egg
        u"\U0001F369", // doughnut
        u"\U0001F36A", // cookie
        u"\U0001F36B", // chocolate bar
        u"\U0001F36C", // candy
        u"\U0001F36F", // honey pot
        u"\U0001F35E", // bread
        u"\U0001F950", // croissant
        u"\U0001F956", // baguette bread
        u"\U0001FAD3", // flatbread
        u"\U0001F968", // pretzel
        u"\U0001F96F", // bagel
        u"\U0001F95E", // pancakes
        u"\U0001F9C7", // waffle
        u"\U0001F9C0", // cheese wedge
        u"\U0001F356", // meat on bone
        u"\U0001F357", // poultry leg
        u"\U0001F969", // cut of meat
        u"\U0001F953", // bacon
        u"\U0001F354", // hamburger
        u"\U0001F35F", // french fries
        u"\U0001F355", // pizza
        u"\U0001F32D", // hot dog
        u"\U0001F96A", // sandwich
        u"\U0001F32E", // taco
        u"\U0001F32F", // burrito
        u"\U0001FAD4", // tamale
        u"\U0001F959", // stuffed flatbread
        u"\U0001F9C6", // falafel
        u"\U0001F958", // shallow pan of food
        u"\U0001F372", // pot of food
        u"\U0001FAD5", // fondue
        u"\U0001F963", // bowl with spoon
        u"\U0001F957", // green salad
        u"\U0001F37F", // popcorn
        u"\U0001F9C8", // butter
        u"\U0001F9C2", // salt
        u"\U0001F96B", // canned food
        u"\U0001F371", // bento box
        u"\U0001F358", // rice cracker
        u"\U0001F359", // rice ball
        u"\U0001F35A", // cooked rice
        u"\U0001F35B", // curry rice
        u"\U0001F35C", // steaming bowl
        u"\U0001F35D", // spaghetti
        u"\U0001F360", // roasted sweet potato
        u"\U0001F362", // oden
        u"\U0001F363", // sushi
        u"\U0001F364", // fried shrimp
        u"\U0001F365", // fish cake with swirl
        u"\U0001F96E", // moon cake
        u"\U0001F95F", // dumpling
        u"\U0001F960", // fortune cookie
        u"\U0001F961", // takeout box
        u"\U0001F990", // shrimp
        u"\U0001F991", // squid
        u"\U0001F9AA", // oyster
        u"\U0001F347", // grapes
        u"\U0001F348", // melon
        u"\U0001F349", // watermelon
        u"\U0001F34A", // tangerine
        u"\U0001F34B", // lemon
        u"\U0001F34C", // banana
        u"\U0001F34D", // pineapple
        u"\U0001F96D", // mango
        u"\U0001F34E", // red apple
        u"\U0001F34F", // green apple
        u"\U0001F350", // pear
        u"\U0001F351", // peach
        u"\U0001F352", // cherries
        u"\U0001F353", // strawberry
        u"\U0001FAD0", // blueberries
        u"\U0001F95D", // kiwi fruit
        u"\U0001F345", // tomato
        u"\U0001FAD2", // olive
        u"\U0001F965", // coconut
        u"\U0001F951", // avocado
        u"\U0001F346", // eggplant
        u"\U0001F954", // potato
        u"\U0001F955", // carrot
        u"\U0001F33D", // ear of corn
        u"\U0001F336\uFE0F", // hot pepper
        u"\U0001FAD1", // bell pepper
        u"\U0001F952", // cucumber
        u"\U0001F96C", // leafy green
        u"\U0001F966", // broccoli
        u"\U0001F9C4", // garlic
        u"\U0001F9C5", // onion
        u"\U0001F95C", // peanuts
        u"\U0001FAD8", // beans
        u"\U0001F330", // chestnut
        u"\U0001FADA", // ginger root
        u"\U0001FADB", // pea pod
        u"\U0001F37C", // baby bottle
        u"\U0001F95B", // glass of milk
        u"\u2615", // hot beverage
        u"\U0001FAD6", // teapot
        u"\U0001F375", // teacup without handle
        u"\U0001F376", // sake
        u"\U0001F37E", // bottle with popping cork
        u"\U0001F377", // wine glass
        u"\U0001F378", // cocktail glass
        u"\U0001F379", // tropical drink
        u"\U0001F37A", // beer mug
        u"\U0001F37B", // clinking beer mugs
        u"\U0001F942", // clinking glasses
        u"\U0001F943", // tumbler glass
        u"\U0001FAD7", // pouring liquid
        u"\U0001F964", // cup with straw
        u"\U0001F9CB", // bubble tea
        u"\U0001F9C3", // beverage box
        u"\U0001F9C9", // mate
        u"\U0001F9CA", // ice
        u"\U0001F962", // chopsticks
        u"\U0001F37D\uFE0F", // fork and knife with plate
        u"\U0001F374", // fork and knife
        u"\U0001F944", // spoon
        u"\U0001F52A", // kitchen knife
        u"\U0001FAD9", // jar
    });
    return list;
}

// Activities and sports.
const QStringList &emojiList4()
{
    static const QStringList list = build({
        u"\U0001F3C6", // trophy
        u"\U0001F6B4\u200D\u2642\uFE0F", // man biking
        u"\U0001F6B4", // person biking
        u"\U0001F6B4\u200D\u2640\uFE0F", // woman biking
        u"\U0001F6B5\u200D\u2642\uFE0F", // man mountain biking
        u"\U0001F6B5", // person mountain biking
        u"\U0001F6B5\u200D\u2640\uFE0F", // woman mountain biking
        u"\U0001F9D7\u200D\u2642\uFE0F", // man climbing
        u"\U0001F9D7", // person climbing
        u"\U0001F9D7\u200D\u2640\uFE0F", // woman climbing
        u"\U0001F6A3\u200D\u2642\uFE0F", // man rowing boat
        u"\U0001F6A3", // person rowing boat
        u"\U0001F6A3\u200D\u2640\uFE0F", // woman rowing boat
        u"\U0001F3C4\u200D\u2642\uFE0F", // man surfing
        u"\U0001F3C4", // person surfing
        u"\U0001F3C4\u200D\u2640\uFE0F", // woman surfing
        u"\U0001F3CA\u200D\u2642\uFE0F", // man swimming
        u"\U0001F3CA", // person swimming
        u"\U0001F3CA\u200D\u2640\uFE0F", // woman swimming
        u"\u26F9\uFE0F\u200D\u2642\uFE0F", // man bouncing ball
        u"\u26F9\uFE0F", // person bouncing ball
        u"\u26F9\uFE0F\u200D\u2640\uFE0F", // woman bouncing ball
        u"\U0001F3CB\uFE0F\u200D\u2642\uFE0F", // man lifting weights
        u"\U0001F3CB\uFE0F", // person lifting weights
        u"\U0001F3CB\uFE0F\u200D\u2640\uFE0F", // woman lifting weights
        u"\U0001F3CC\uFE0F\u200D\u2642\uFE0F", // man golfing
        u"\U0001F3CC\uFE0F", // person golfing
        u"\U0001F3CC\uFE0F\u200D\u2640\uFE0F", // woman golfing
        u"\u26F3", // flag in hole
        u"\U0001F945", // goal net
        u"\U0001F3CF", // cricket game
        u"\U0001F3D3", // ping pong
        u"\u26BD", // soccer ball
        u"\u26BE", // baseball
        u"\U0001F94E", // softball
        u"\U0001F3C0", // basketball
        u"\U0001F3D0", // volleyball
        u"\U0001F3C8", // american football
        u"\U0001F3C9", // rugby football
        u"\U0001F3BE", // tennis
        u"\U0001F94F", // flying disc
        u"\U0001F3B3", // bowling
        u"\U0001F3D1", // field hockey
        u"\U0001F3D2", // ice hockey
        u"\U0001F94D", // lacrosse
        u"\U0001F3F8", // badminton
        u"\u26F8\uFE0F", // ice skate
        u"\U0001F3BF", // skis
        u"\U0001F6F7", // sled
        u"\U0001F94C", // curling stone
        u"\U0001F93A", // person fencing
        u"\U0001F3C7", // horse racing
        u"\u26F7\uFE0F", // skier
        u"\U0001F3C2", // snowboarder
        u"\U0001F938\u200D\u2642\uFE0F", // man cartwheeling
        u"\U0001F938", // person cartwheeling
        u"\U0001F938\u200D\u2640\uFE0F", // woman cartwheeling
        u"\U0001F93C\u200D\u2642\uFE0F", // men wrestling
        u"\U0001F93C", // people wrestling
        u"\U0001F93C\u200D\u2640\uFE0F", // women wrestling
        u"\U0001F93D\u200D\u2642\uFE0F", // man playing water polo
        u"\U0001F93D", // person playing water polo
        u"\U0001F93D\u200D\u2640\uFE0F", // woman playing water polo
        u"\U0001F93E\u200D\u2642\uFE0F", // man playing handball
        u"\U0001F93E", // person playing handball
        u"\U0001F93E\u200D\u2640\uFE0F", // woman playing handball
        u"\U0001F939\u200D\u2642\uFE0F", // man juggling
        u"\U0001F939", // person juggling
        u"\U0001F939\u200D\u2640\uFE0F", // woman juggling
        u"\U0001F947", // 1st place medal
        u"\U0001F948", // 2nd place medal
        u"\U0001F949", // 3rd place medal
        u"\U0001F3C5", // sports medal
        u"\U0001F396\uFE0F", // military medal
        u"\U0001F3AF", // bullseye
        u"\U0001FA80", // yo-yo
        u"\U0001F3B1", // pool 8 ball
        u"\U0001F3AE", // video game
        u"\U0001F579\uFE0F", // joystick
        u"\U0001F3B2", // game die
        u"\U0001F9E9", // puzzle piece
        u"\u265F\uFE0F", // chess pawn
        u"\U0001F9C2", // salt
        u"\U0001F962", // chopsticks
        u"\U0001F961", // takeout box
        u"\U0001F963", // bowl with spoon
        u"\U0001F37D\uFE0F", // fork and knife with plate
        u"\U0001F374", // fork and knife
        u"\U0001F3BD", // running shirt
        u"\U0001F94B", // martial arts uniform
        u"\U0001F94A", // boxing glove
        u"\U0001F93F", // diving mask
        u"\U0001F3A3", // fishing pole
        u"\U0001F3F9", // bow and arrow
        u"\U0001F6DD", // playground slide
        u"\U0001FA81", // kite
    });
    return list;
}

// Travel and places.
const QStringList &emojiList5()
{
    static const QStringList list = build({
        u"\U0001F5FF", // moai
        u"\U0001F5FA\uFE0F", // world map
        u"\U0001F68F", // bus stop
        u"\U0001F6A5", // horizontal traffic light
        u"\U0001F6A6", // vertical traffic light
        u"\U0001F6A7", // construction
        u"\u26FD", // fuel pump
        u"\U0001FA9D", // hook
        u"\u2693", // anchor
        u"\U0001F6DF", // ring buoy
        u"\U0001F6A2", // ship
        u"\u26F4\uFE0F", // ferry
        u"\U0001F682", // locomotive
        u"\U0001F683", // railway car
        u"\U0001F684", // high-speed train
        u"\U0001F685", // bullet train
        u"\U0001F686", // train
        u"\U0001F687", // metro
        u"\U0001F688", // light rail
        u"\U0001F689", // station
        u"\U0001F68A", // tram
        u"\U0001F69D", // monorail
        u"\U0001F69E", // mountain railway
        u"\U0001F68B", // tram car
        u"\U0001F68C", // bus
        u"\U0001F68D", // oncoming bus
        u"\U0001F68E", // trolleybus
        u"\U0001F690", // minibus
        u"\U0001F691", // ambulance
        u"\U0001F692", // fire engine
        u"\U0001F693", // police car
        u"\U0001F694", // oncoming police car
        u"\U0001F695", // taxi
        u"\U0001F696", // oncoming taxi
        u"\U0001F697", // automobile
        u"\U0001F698", // oncoming automobile
        u"\U0001F699", // sport utility vehicle
        u"\U0001F6FB", // pickup truck
        u"\U0001F69A", // delivery truck
        u"\U0001F69B", // articulated lorry
        u"\U0001F69C", // tractor
        u"\U0001F3CE\uFE0F", // racing car
        u"\U0001F3CD\uFE0F", // motorcycle
        u"\U0001F6F5", // motor scooter
        u"\U0001F9BD", // manual wheelchair
        u"\U0001F9BC", // motorized wheelchair
        u"\U0001F6FA", // auto rickshaw
        u"\U0001F6B2", // bicycle
        u"\U0001F6F4", // kick scooter
        u"\U0001F6F9", // skateboard
        u"\U0001F6FC", // roller skate
        u"\U0001F6E3\uFE0F", // motorway
        u"\U0001F6E4\uFE0F", // railway track
        u"\U0001F6A8", // police car light
        u"\u26F5", // sailboat
        u"\U0001F6F6", // canoe
        u"\U0001F6A4", // speedboat
        u"\U0001F6F3\uFE0F", // passenger ship
        u"\U0001F6E5\uFE0F", // motor boat
        u"\u2708\uFE0F", // airplane
        u"\U0001F6E9\uFE0F", // small airplane
        u"\U0001F6EB", // airplane departure
        u"\U0001F6EC", // airplane arrival
        u"\U0001FA82", // parachute
        u"\U0001F4BA", // seat
        u"\U0001F681", // helicopter
        u"\U0001F6A0", // mountain cableway
        u"\U0001F6A1", // aerial tramway
        u"\U0001F6F0\uFE0F", // satellite
        u"\U0001F680", // rocket
        u"\U0001F6F8", // flying saucer
        u"\U0001F5FE", // map of Japan
        u"\U0001F3D4\uFE0F", // snow-capped mountain
        u"\u26F0\uFE0F", // mountain
        u"\U0001F30B", // volcano
        u"\U0001F5FB", // mount fuji
        u"\U0001F3D5\uFE0F", // camping
        u"\U0001F3D6\uFE0F", // beach with umbrella
        u"\U0001F3DC\uFE0F", // desert
        u"\U0001F3DD\uFE0F", // desert island
        u"\U0001F3DE\uFE0F", // national park
        u"\U0001F3DF\uFE0F", // stadium
        u"\U0001F3DB\uFE0F", // classical building
        u"\U0001F3D7\uFE0F", // building construction
        u"\U0001F9F1", // brick
        u"\U0001FAA8", // rock
        u"\U0001FAB5", // wood
        u"\U0001F6D6", // hut
        u"\U0001F3D8\uFE0F", // houses
        u"\U0001F3DA\uFE0F", // derelict house
        u"\U0001F3E0", // house
        u"\U0001F3E1", // house with garden
        u"\U0001F3E2", // office building
        u"\U0001F3E3", // Japanese post office
        u"\U0001F3E4", // post office
        u"\U0001F3E5", // hospital
        u"\U0001F3E6", // bank
        u"\U0001F3E8", // hotel
        u"\U0001F3E9", // love hotel
        u"\U0001F3EA", // convenience store
        u"\U0001F3EB", // school
        u"\U0001F3EC", // department store
        u"\U0001F3ED", // factory
        u"\U0001F3EF", // Japanese castle
        u"\U0001F3F0", // castle
        u"\U0001F492", // wedding
        u"\U0001F5FC", // Tokyo tower
        u"\U0001F5FD", // Statue of Liberty
        u"\u26EA", // church
        u"\U0001F54C", // mosque
        u"\U0001F6D5", // hindu temple
        u"\U0001F54D", // synagogue
        u"\u26E9\uFE0F", // shinto shrine
        u"\U0001F54B", // kaaba
        u"\U0001F309", // bridge at night
        u"\U0001F30C", // milky way
        u"\U0001F303", // night with stars
        u"\U0001F3D9\uFE0F", // cityscape
        u"\U0001F306", // cityscape at dusk
        u"\U0001F307", // sunset
        u"\U0001F386", // fireworks
        u"\U0001F387", // sparkler
        u"\U0001F320", // shooting star
        u"\U0001F304", // sunrise over mountains
        u"\U0001F301", // foggy
        u"\u26F2", // fountain
        u"\u26FA", // tent
        u"\U0001F305", // sunrise
        u"\u2668\uFE0F", // hot springs
        u"\U0001F3A0", // carousel horse
        u"\U0001F3A1", // ferris wheel
        u"\U0001F3A2", // roller coaster
        u"\U0001F488", // barber pole
        u"\U0001F3AA", // circus tent
        u"\U0001F6CE\uFE0F", // bellhop bell
        u"\U0001F9F3", // luggage
    });
    return list;
}

// Objects.
const QStringList &emojiList6()
{
    static const QStringList list = build({
        u"\U0001F50B", // battery
        u"\U0001F4E1", // satellite antenna
        u"\u23F3", // hourglass not done
        u"\u231B", // hourglass done
        u"\U0001F570\uFE0F", // mantelpiece clock
        u"\u23F0", // alarm clock
        u"\u23F2\uFE0F", // timer clock
        u"\u23F1\uFE0F", // stopwatch
        u"\U0001F9ED", // compass
        u"\U0001F39B\uFE0F", // control knobs
        u"\u231A", // watch
        u"\U0001F507", // muted speaker
        u"\U0001F508", // speaker low volume
        u"\U0001F509", // speaker medium volume
        u"\U0001F50A", // speaker high volume
        u"\U0001F4E2", // loudspeaker
        u"\U0001F4E3", // megaphone
        u"\U0001F4EF", // postal horn
        u"\U0001F514", // bell
        u"\U0001F515", // bell with slash
        u"\U0001F3BC", // musical score
        u"\U0001F3B5", // musical note
        u"\U0001F3B6", // musical notes
        u"\U0001F399\uFE0F", // studio microphone
        u"\U0001F39A\uFE0F", // level slider
        u"\U0001F3A4", // microphone
        u"\U0001F3A7", // headphone
        u"\U0001F4FB", // radio
        u"\U0001F3B7", // saxophone
        u"\U0001FA97", // accordion
        u"\U0001F3B8", // guitar
        u"\U0001F3B9", // musical keyboard
        u"\U0001F3BA", // trumpet
        u"\U0001F3BB", // violin
        u"\U0001FA95", // banjo
        u"\U0001F941", // drum
        u"\U0001FA98", // long drum
        u"\U0001FA87", // maracas
        u"\U0001FA88", // flute
        u"\U0001F4F1", // mobile phone
        u"\U0001F4F2", // mobile phone with arrow
        u"\u260E\uFE0F", // telephone
        u"\U0001F4DE", // telephone receiver
        u"\U0001F4DF", // pager
        u"\U0001F4E0", // fax machine
        u"\U0001FAAB", // low battery
        u"\U0001F50C", // electric plug
        u"\U0001F4BB", // laptop
        u"\U0001F5A5\uFE0F", // desktop computer
        u"\U0001F5A8\uFE0F", // printer
        u"\u2328\uFE0F", // keyboard
        u"\U0001F5B1\uFE0F", // computer mouse
        u"\U0001F5B2\uFE0F", // trackball
        u"\U0001F4BD", // computer disk
        u"\U0001F4BE", // floppy disk
        u"\U0001F4BF", // optical disk
        u"\U0001F4C0", // dvd
        u"\U0001F3A5", // movie camera
        u"\U0001F39E\uFE0F", // film frames
        u"\U0001F4FD\uFE0F", // film projector
        u"\U0001F3AC", // clapper board
        u"\U0001F4FA", // television
        u"\U0001F4F7", // camera
        u"\U0001F4F8", // camera with flash
        u"\U0001F4F9", // video camera
        u"\U0001F4FC", // videocassette
        u"\U0001F50D", // magnifying glass tilted left
        u"\U0001F50E", // magnifying glass tilted right
        u"\U0001F56F\uFE0F", // candle
        u"\U0001F4A1", // light bulb
        u"\U0001F526", // flashlight
        u"\U0001F4D5", // closed book
        u"\U0001F4D6", // open book
        u"\U0001F4D7", // green book
        u"\U0001F4D8", // blue book
        u"\U0001F4D9", // orange book
        u"\U0001F4DA", // books
        u"\U0001F4D3", // notebook
        u"\U0001F4F0", // newspaper
        u"\U0001F4B0", // money bag
        u"\U0001F4B5", // dollar banknote
        u"\U0001F4B8", // money with wings
        u"\U0001F4B3", // credit card
        u"\u2709\uFE0F", // envelope
        u"\U0001F4E7", // e-mail
        u"\U0001F4E6", // package
        u"\u270F\uFE0F", // pencil
        u"\U0001F4C5", // calendar
        u"\U0001F4C8", // chart increasing
        u"\U0001F4CC", // pushpin
        u"\U0001F4CE", // paperclip
        u"\u2702\uFE0F", // scissors
        u"\U0001F512", // locked
        u"\U0001F513", // unlocked
        u"\U0001F511", // key
        u"\U0001F528", // hammer
        u"\U0001F4A3", // bomb
        u"\U0001F527", // wrench
        u"\U0001FA9B", // screwdriver
        u"\U0001F52C", // microscope
        u"\U0001F489", // syringe
        u"\U0001F48A", // pill
        u"\U0001FA79", // adhesive bandage
        u"\U0001F6AA", // door
        u"\U0001F6CF\uFE0F", // bed
        u"\U0001F6D2", // shopping cart
        u"\U0001F9FF", // nazar amulet
        u"\U0001F309", // bridge at night
        u"\U0001F30C", // milky way
        u"\U0001F303", // night with stars
        u"\U0001F3D9\uFE0F", // cityscape
        u"\U0001F306", // cityscape at dusk
        u"\U0001F307", // sunset
        u"\U0001F386", // fireworks
        u"\U0001F387", // sparkler
        u"\U0001F320", // shooting star
        u"\U0001F304", // sunrise over mountains
        u"\U0001F301", // foggy
        u"\U0001F384", // Christmas tree
        u"\U0001F9E8", // firecracker
        u"\u2728", // sparkles
        u"\U0001F388", // balloon
        u"\U0001F389", // party popper
        u"\U0001F38A", // confetti ball
        u"\U0001F38E", // Japanese dolls
        u"\U0001F38F", // carp streamer
        u"\U0001F390", // wind chime
        u"\U0001F391", // moon viewing ceremony
        u"\U0001F9E7", // red envelope
        u"\U0001F380", // ribbon
        u"\U0001F381", // wrapped gift
        u"\U0001F397\uFE0F", // reminder ribbon
        u"\U0001F39F\uFE0F", // admission tickets
        u"\U0001F3AB", // ticket
        u"\U0001F453", // glasses
        u"\U0001F576\uFE0F", // sunglasses
        u"\U0001F97D", // goggles
        u"\U0001F97C", // lab coat
        u"\U0001F9BA", // safety vest
        u"\U0001F454", // necktie
        u"\U0001F455", // t-shirt
        u"\U0001F456", // jeans
        u"\U0001F9E3", // scarf
        u"\U0001F9E4", // gloves
        u"\U0001F9E5", // coat
        u"\U0001F9E6", // socks
        u"\U0001F457", // dress
        u"\U0001F458", // kimono
        u"\U0001F97B", // sari
        u"\U0001FA71", // one-piece swimsuit
        u"\U0001FA72", // briefs
        u"\U0001FA73", // shorts
        u"\U0001F459", // bikini
        u"\U0001F45A", // woman’s clothes
        u"\U0001FAAD", // folding hand fan
        u"\U0001F45B", // purse
        u"\U0001F45C", // handbag
        u"\U0001F45D", // clutch bag
        u"\U0001F6CD\uFE0F", // shopping bags
        u"\U0001F392", // backpack
        u"\U0001FA74", // thong sandal
        u"\U0001F45E", // man’s shoe
        u"\U0001F45F", // running shoe
        u"\U0001F97E", // hiking boot
        u"\U0001F97F", // flat shoe
        u"\U0001F460", // high-heeled shoe
        u"\U0001F461", // woman’s sandal
        u"\U0001FA70", // ballet shoes
        u"\U0001F462", // woman’s boot
        u"\U0001FAAE", // hair pick
        u"\U0001F451", // crown
        u"\U0001F452", // woman’s hat
        u"\U0001F3A9", // top hat
        u"\U0001F393", // graduation cap
        u"\U0001F9E2", // billed cap
        u"\U0001FA96", // military helmet
        u"\u26D1\uFE0F", // rescue worker’s helmet
        u"\U0001F4FF", // prayer beads
        u"\U0001F484", // lipstick
        u"\U0001F48D", // ring
        u"\U0001F48E", // gem stone
    });
    return list;
}

// Symbols.
const QStringList &emojiList7()
{
    static const QStringList list = build({
        u"\U0001F4AF", // hundred points
        u"\U0001F6AB", // prohibited
        u"\U0001F4DB", // name badge
        u"\u26D4", // no entry
        u"\U0001F6D1", // stop sign
        u"\u2B55", // hollow red circle
        u"\u274C", // cross mark
        u"\U0001F198", // SOS button
        u"\U0001F17E\uFE0F", // O button (blood type)
        u"\U0001F191", // CL button
        u"\u264E", // Libra
        u"\u264D", // Virgo
        u"\U0001F48C", // love letter
        u"\U0001F498", // heart with arrow
        u"\U0001F49D", // heart with ribbon
        u"\U0001F496", // sparkling heart
        u"\U0001F497", // growing heart
        u"\U0001F493", // beating heart
        u"\U0001F49E", // revolving hearts
        u"\U0001F495", // two hearts
        u"\U0001F49F", // heart decoration
        u"\u2763\uFE0F", // heart exclamation
        u"\U0001F494", // broken heart
        u"\u2764\uFE0F\u200D\U0001F525", // heart on fire
        u"\u2764\uFE0F\u200D\U0001FA79", // mending heart
        u"\u2764\uFE0F", // red heart
        u"\U0001FA77", // pink heart
        u"\U0001F9E1", // orange heart
        u"\U0001F49B", // yellow heart
        u"\U0001F49A", // green heart
        u"\U0001F499", // blue heart
        u"\U0001FA75", // light blue heart
        u"\U0001F49C", // purple heart
        u"\U0001F90E", // brown heart
        u"\U0001F5A4", // black heart
        u"\U0001FA76", // grey heart
        u"\U0001F90D", // white heart
        u"\U0001F48B", // kiss mark
        u"\U0001F4A2", // anger symbol
        u"\U0001F4A5", // collision
        u"\U0001F4AB", // dizzy
        u"\U0001F4A6", // sweat droplets
        u"\U0001F4A8", // dashing away
        u"\U0001F573\uFE0F", // hole
        u"\U0001F4AC", // speech balloon
        u"\U0001F441\uFE0F\u200D\U0001F5E8\uFE0F", // eye in speech bubble
        u"\U0001F5E8\uFE0F", // left speech bubble
        u"\U0001F5EF\uFE0F", // right anger bubble
        u"\U0001F4AD", // thought balloon
        u"\U0001F4A4", // ZZZ
        u"\u264C", // Leo
        u"\u264B", // Cancer
        u"\u264A", // Gemini
        u"\u2649", // Taurus
        u"\u2648", // Aries
        u"\u2653", // Pisces
        u"\u2652", // Aquarius
        u"\u2651", // Capricorn
        u"\u2650", // Sagittarius
        u"\u264F", // Scorpio
        u"\u26CE", // Ophiuchus
        u"#\uFE0F\u20E3", // keycap: #
        u"*\uFE0F\u20E3", // keycap: *
        u"0\uFE0F\u20E3", // keycap: 0
        u"1\uFE0F\u20E3", // keycap: 1
        u"2\uFE0F\u20E3", // keycap: 2
        u"3\uFE0F\u20E3", // keycap: 3
        u"4\uFE0F\u20E3", // keycap: 4
        u"5\uFE0F\u20E3", // keycap: 5
        u"6\uFE0F\u20E3", // keycap: 6
        u"7\uFE0F\u20E3", // keycap: 7
        u"8\uFE0F\u20E3", // keycap: 8
        u"9\uFE0F\u20E3", // keycap: 9
        u"\u26A0\uFE0F", // warning
        u"\U0001F6B8", // children crossing
        u"\U0001F6B3", // no bicycles
        u"\U0001F6AD", // no smoking
        u"\U0001F6AF", // no littering
        u"\U0001F6B1", // non-potable water
        u"\U0001F6B7", // no pedestrians
        u"\U0001F4F5", // no mobile phones
        u"\U0001F51E", // no one under eighteen
        u"\u2622\uFE0F", // radioactive
        u"\u2623\uFE0F", // biohazard
        u"\u2695\uFE0F", // medical symbol
        u"\u267B\uFE0F", // recycling symbol
        u"\u269C\uFE0F", // fleur-de-lis
        u"\U0001F531", // trident emblem
        u"\U0001F530", // Japanese symbol for beginner
        u"\u2705", // check mark button
        u"\u2611\uFE0F", // check box with check
        u"\u2714\uFE0F", // check mark
        u"\u274E", // cross mark button
        u"\u27B0", // curly loop
        u"\u27BF", // double curly loop
        u"\u303D\uFE0F", // part alternation mark
        u"\u2733\uFE0F", // eight-spoked asterisk
        u"\u2734\uFE0F", // eight-pointed star
        u"\u2747\uFE0F", // sparkle
        u"\u00A9\uFE0F", // copyright
        u"\u00AE\uFE0F", // registered
        u"\u2122\uFE0F", // trade mark
        u"\u203C\uFE0F", // double exclamation mark
        u"\u2049\uFE0F", // exclamation question mark
        u"\u2753", // red question mark
        u"\u2754", // white question mark
        u"\u2755", // white exclamation mark
        u"\u2757", // red exclamation mark
        u"\u3030\uFE0F", // wavy dash
        u"\u2716\uFE0F", // multiply
        u"\u2795", // plus
        u"\u2796", // minus
        u"\u2797", // divide
        u"\U0001F7F0", // heavy equals sign
        u"\u267E\uFE0F", // infinity
        u"\u2640\uFE0F", // female sign
        u"\u2642\uFE0F", // male sign
        u"\u26A7\uFE0F", // transgender symbol
        u"\U0001F6D0", // place of worship
        u"\u269B\uFE0F", // atom symbol
        u"\U0001F549\uFE0F", // om
        u"\u2721\uFE0F", // star of David
        u"\u2638\uFE0F", // wheel of dharma
        u"\u262F\uFE0F", // yin yang
        u"\u271D\uFE0F", // latin cross
        u"\u2626\uFE0F", // orthodox cross
        u"\u262A\uFE0F", // star and crescent
        u"\u262E\uFE0F", // peace symbol
        u"\U0001F54E", // menorah
        u"\U0001F52F", // dotted six-pointed star
        u"\U0001FAAF", // khanda
        u"\U0001F4B1", // currency exchange
        u"\U0001F4B2", // heavy dollar sign
        u"\U0001F500", // shuffle tracks button
        u"\U0001F501", // repeat button
        u"\U0001F502", // repeat single button
        u"\u25C0\uFE0F", // reverse button
        u"\U0001F53C", // upwards button
        u"\u23EB", // fast up button
        u"\U0001F53D", // downwards button
        u"\u23EC", // fast down button
        u"\U0001F3A6", // cinema
        u"\U0001F505", // dim button
        u"\U0001F506", // bright button
        u"\U0001F4F6", // antenna bars
        u"\U0001F6DC", // wireless
        u"\U0001F4F3", // vibration mode
        u"\U0001F4F4", // mobile phone off
        u"\u2B06\uFE0F", // up arrow
        u"\u2197\uFE0F", // up-right arrow
        u"\u27A1\uFE0F", // right arrow
        u"\u2198\uFE0F", // down-right arrow
        u"\u2B07\uFE0F", // down arrow
        u"\u2199\uFE0F", // down-left arrow
        u"\u2B05\uFE0F", // left arrow
        u"\u2196\uFE0F", // up-left arrow
        u"\u2195\uFE0F", // up-down arrow
        u"\u2194\uFE0F", // left-right arrow
        u"\u21A9\uFE0F", // right arrow curving left
        u"\u21AA\uFE0F", // left arrow curving right
        u"\u2934\uFE0F", // right arrow curving up
        u"\u2935\uFE0F", // right arrow curving down
        u"\U0001F503", // clockwise vertical arrows
        u"\U0001F504", // counterclockwise arrows button
        u"\U0001F519", // BACK arrow
        u"\U0001F51A", // END arrow
        u"\U0001F51B", // ON! arrow
        u"\U0001F51C", // SOON arrow
        u"\U0001F51D", // TOP arrow
        u"\U0001F520", // input latin uppercase
        u"\u23EA", // fast reverse button
        u"\u23E9", // fast-forward button
        u"\u23EE\uFE0F", // last track button
        u"\u23ED\uFE0F", // next track button
        u"\u23FA\uFE0F", // record button
        u"\u23F9\uFE0F", // stop button
        u"\u23EF\uFE0F", // play or pause button
        u"\u23F8\uFE0F", // pause button
        u"\u25B6\uFE0F", // play button
        u"\u23CF\uFE0F", // eject button
    });
    return list;
}

// Flags, then three clock faces.
const QStringList &emojiList8()
{
    static const QStringList list = build({
        u"\U0001F1EA\U0001F1EA", // flag: Estonia
        u"\U0001F1EA\U0001F1F7", // flag: Eritrea
        u"\U0001F1EC\U0001F1F6", // flag: Equatorial Guinea
        u"\U0001F1F8\U0001F1FB", // flag: El Salvador
        u"\U0001F1EA\U0001F1EC", // flag: Egypt
        u"\U0001F1EA\U0001F1E8", // flag: Ecuador
        u"\U0001F1E9\U0001F1F4", // flag: Dominican Republic
        u"\U0001F1E9\U0001F1F2", // flag: Dominica
        u"\U0001F1E9\U0001F1EF", // flag: Djibouti
        u"\U0001F1E9\U0001F1F0", // flag: Denmark
        u"\U0001F1E6\U0001F1EB", // flag: Afghanistan
        u"\U0001F1FA\U0001F1F3", // flag: United Nations
        u"\U0001F1E6\U0001F1F1", // flag: Albania
        u"\U0001F1E9\U0001F1FF", // flag: Algeria
        u"\U0001F1E6\U0001F1F4", // flag: Angola
        u"\U0001F1E6\U0001F1F7", // flag: Argentina
        u"\U0001F1E6\U0001F1F2", // flag: Armenia
        u"\U0001F1E6\U0001F1FA", // flag: Australia
        u"\U0001F1E6\U0001F1F9", // flag: Austria
        u"\U0001F1E6\U0001F1FF", // flag: Azerbaijan
        u"\U0001F1E7\U0001F1ED", // flag: Bahrain
        u"\U0001F1E7\U0001F1E9", // flag: Bangladesh
        u"\U0001F1E7\U0001F1FE", // flag: Belarus
        u"\U0001F1E7\U0001F1EA", // flag: Belgium
        u"\U0001F1E7\U0001F1EF", // flag: Benin
        u"\U0001F1E7\U0001F1F9", // flag: Bhutan
        u"\U0001F1E7\U0001F1F4", // flag: Bolivia
        u"\U0001F1E7\U0001F1E6", // flag: Bosnia & Herzegovina
        u"\U0001F1E7\U0001F1FC", // flag: Botswana
        u"\U0001F1E7\U0001F1F7", // flag: Brazil
        u"\U0001F1E7\U0001F1EC", // flag: Bulgaria
        u"\U0001F1E7\U0001F1EB", // flag: Burkina Faso
        u"\U0001F1E7\U0001F1EE", // flag: Burundi
        u"\U0001F1F0\U0001F1ED", // flag: Cambodia
        u"\U0001F1E8\U0001F1F2", // flag: Cameroon
        u"\U0001F1E8\U0001F1E6", // flag: Canada
        u"\U0001F1E8\U0001F1EB", // flag: Central African Republic
        u"\U0001F1F9\U0001F1E9", // flag: Chad
        u"\U0001F1E8\U0001F1F1", // flag: Chile
        u"\U0001F1E8\U0001F1F3", // flag: China
        u"\U0001F1E8\U0001F1F4", // flag: Colombia
        u"\U0001F1F0\U0001F1F2", // flag: Comoros
        u"\U0001F1E8\U0001F1EC", // flag: Congo - Brazzaville
        u"\U0001F1E8\U0001F1E9", // flag: Congo - Kinshasa
        u"\U0001F1E8\U0001F1F7", // flag: Costa Rica
        u"\U0001F1E8\U0001F1EE", // flag: Côte d’Ivoire
        u"\U0001F1ED\U0001F1F7", // flag: Croatia
        u"\U0001F1E8\U0001F1FA", // flag: Cuba
        u"\U0001F1E8\U0001F1FE", // flag: Cyprus
        u"\U0001F1E8\U0001F1FF", // flag: Czechia
        u"\U0001F1F8\U0001F1FF", // flag: Eswatini
        u"\U0001F1EA\U0001F1F9", // flag: Ethiopia
        u"\U0001F1EB\U0001F1EF", // flag: Fiji
        u"\U0001F1EB\U0001F1EE", // flag: Finland
        u"\U0001F1EB\U0001F1F7", // flag: France
        u"\U0001F1EC\U0001F1E6", // flag: Gabon
        u"\U0001F1EC\U0001F1F2", // flag: Gambia
        u"\U0001F1EC\U0001F1EA", // flag: Georgia
        u"\U0001F1E9\U0001F1EA", // flag: Germany
        u"\U0001F1EC\U0001F1ED", // flag: Ghana
        u"\U0001F1EC\U0001F1F7", // flag: Greece
        u"\U0001F1EC\U0001F1F9", // flag: Guatemala
        u"\U0001F1EC\U0001F1F3", // flag: Guinea
        u"\U0001F1EC\U0001F1FC", // flag: Guinea-Bissau
        u"\U0001F1EC\U0001F1FE", // flag: Guyana
        u"\U0001F1ED\U0001F1F9", // flag: Haiti
        u"\U0001F1ED\U0001F1F3", // flag: Honduras
        u"\U0001F1ED\U0001F1F0", // flag: Hong Kong SAR China
        u"\U0001F1ED\U0001F1FA", // flag: Hungary
        u"\U0001F1EE\U0001F1F3", // flag: India
        u"\U0001F1EE\U0001F1E9", // flag: Indonesia
        u"\U0001F1EE\U0001F1F7", // flag: Iran
        u"\U0001F1EE\U0001F1F6", // flag: Iraq
        u"\U0001F1EE\U0001F1EA", // flag: Ireland
        u"\U0001F1EE\U0001F1F1", // flag: Israel
        u"\U0001F1EE\U0001F1F9", // flag: Italy
        u"\U0001F1EF\U0001F1F2", // flag: Jamaica
        u"\U0001F1EF\U0001F1F5", // flag: Japan
        u"\U0001F1EF\U0001F1F4", // flag: Jordan
        u"\U0001F1F0\U0001F1FF", // flag: Kazakhstan
        u"\U0001F1F0\U0001F1EA", // flag: Kenya
        u"\U0001F1F0\U0001F1FC", // flag: Kuwait
        u"\U0001F1F0\U0001F1EC", // flag: Kyrgyzstan
        u"\U0001F1F1\U0001F1E6", // flag: Laos
        u"\U0001F1F1\U0001F1FB", // flag: Latvia
        u"\U0001F1F1\U0001F1E7", // flag: Lebanon
        u"\U0001F1F1\U0001F1F8", // flag: Lesotho
        u"\U0001F1F1\U0001F1F7", // flag: Liberia
        u"\U0001F1F1\U0001F1FE", // flag: Libya
        u"\U0001F1F1\U0001F1F9", // flag: Lithuania
        u"\U0001F1F2\U0001F1EC", // flag: Madagascar
        u"\U0001F1F2\U0001F1FC", // flag: Malawi
        u"\U0001F1F2\U0001F1FE", // flag: Malaysia
        u"\U0001F1F2\U0001F1F1", // flag: Mali
        u"\U0001F1F2\U0001F1F7", // flag: Mauritania
        u"\U0001F1F2\U0001F1E9", // flag: Moldova
        u"\U0001F1F2\U0001F1F3", // flag: Mongolia
        u"\U0001F1F2\U0001F1E6", // flag: Morocco
        u"\U0001F1F2\U0001F1FF", // flag: Mozambique
        u"\U0001F1F2\U0001F1F2", // flag: Myanmar (Burma)
        u"\U0001F1F3\U0001F1E6", // flag: Namibia
        u"\U0001F1F3\U0001F1F5", // flag: Nepal
        u"\U0001F1F3\U0001F1F1", // flag: Netherlands
        u"\U0001F1F3\U0001F1FF", // flag: New Zealand
        u"\U0001F1F3\U0001F1EE", // flag: Nicaragua
        u"\U0001F1F3\U0001F1EA", // flag: Niger
        u"\U0001F1F3\U0001F1EC", // flag: Nigeria
        u"\U0001F1F0\U0001F1F5", // flag: North Korea
        u"\U0001F1F2\U0001F1F0", // flag: North Macedonia
        u"\U0001F1F3\U0001F1F4", // flag: Norway
        u"\U0001F1F4\U0001F1F2", // flag: Oman
        u"\U0001F1F5\U0001F1F0", // flag: Pakistan
        u"\U0001F1F5\U0001F1F8", // flag: Palestinian Territories
        u"\U0001F1F5\U0001F1E6", // flag: Panama
        u"\U0001F1F5\U0001F1EC", // flag: Papua New Guinea
        u"\U0001F1F5\U0001F1FE", // flag: Paraguay
        u"\U0001F1F5\U0001F1EA", // flag: Peru
        u"\U0001F1F5\U0001F1ED", // flag: Philippines
        u"\U0001F1F5\U0001F1F1", // flag: Poland
        u"\U0001F1F5\U0001F1F9", // flag: Portugal
        u"\U0001F1F5\U0001F1F7", // flag: Puerto Rico
        u"\U0001F1F6\U0001F1E6", // flag: Qatar
        u"\U0001F1F7\U0001F1EA", // flag: Réunion
        u"\U0001F1F7\U0001F1F4", // flag: Romania
        u"\U0001F1F7\U0001F1FA", // flag: Russia
        u"\U0001F1F7\U0001F1FC", // flag: Rwanda
        u"\U0001F1F8\U0001F1E6", // flag: Saudi Arabia
        u"\U0001F1F8\U0001F1F3", // flag: Senegal
        u"\U0001F1F7\U0001F1F8", // flag: Serbia
        u"\U0001F1F8\U0001F1F1", // flag: Sierra Leone
        u"\U0001F1F8\U0001F1EC", // flag: Singapore
        u"\U0001F1F8\U0001F1F0", // flag: Slovakia
        u"\U0001F1F8\U0001F1EE", // flag: Slovenia
        u"\U0001F1F8\U0001F1E7", // flag: Solomon Islands
        u"\U0001F1F8\U0001F1F4", // flag: Somalia
        u"\U0001F1FF\U0001F1E6", // flag: South Africa
        u"\U0001F1F0\U0001F1F7", // flag: South Korea
        u"\U0001F1F8\U0001F1F8", // flag: South Sudan
        u"\U0001F1EA\U0001F1F8", // flag: Spain
        u"\U0001F1F1\U0001F1F0", // flag: Sri Lanka
        u"\U0001F1F8\U0001F1E9", // flag: Sudan
        u"\U0001F1F8\U0001F1EA", // flag: Sweden
        u"\U0001F1E8\U0001F1ED", // flag: Switzerland
        u"\U0001F1F8\U0001F1FE", // flag: Syria
        u"\U0001F1F9\U0001F1FC", // flag: Taiwan
        u"\U0001F1F9\U0001F1EF", // flag: Tajikistan
        u"\U0001F1F9\U0001F1FF", // flag: Tanzania
        u"\U0001F1F9\U0001F1ED", // flag: Thailand
        u"\U0001F1F9\U0001F1F1", // flag: Timor-Leste
        u"\U0001F1F9\U0001F1EC", // flag: Togo
        u"\U0001F1F9\U0001F1F9", // flag: Trinidad & Tobago
        u"\U0001F1F9\U0001F1F3", // flag: Tunisia
        u"\U0001F1F9\U0001F1F7", // flag: Turkey
        u"\U0001F1F9\U0001F1F2", // flag: Turkmenistan
        u"\U0001F1FA\U0001F1EC", // flag: Uganda
        u"\U0001F1FA\U0001F1E6", // flag: Ukraine
        u"\U0001F1E6\U0001F1EA", // flag: United Arab Emirates
        u"\U0001F1EC\U0001F1E7", // flag: United Kingdom
        u"\U0001F1FA\U0001F1F8", // flag: United States
        u"\U0001F1FA\U0001F1FE", // flag: Uruguay
        u"\U0001F1FA\U0001F1FF", // flag: Uzbekistan
        u"\U0001F1FB\U0001F1EA", // flag: Venezuela
        u"\U0001F1FB\U0001F1F3", // flag: Vietnam
        u"\U0001F1EA\U0001F1ED", // flag: Western Sahara
        u"\U0001F1FE\U0001F1EA", // flag: Yemen
        u"\U0001F1FF\U0001F1F2", // flag: Zambia
        u"\U0001F1FF\U0001F1FC", // flag: Zimbabwe
        u"\U0001F1F2\U0001F1FD", // flag: Mexico
        u"\U0001F1FE\U0001F1F9", // flag: Mayotte
        u"\U0001F1F2\U0001F1FA", // flag: Mauritius
        u"\U0001F3F3\uFE0F", // white flag
        u"\U0001F3F3", // white flag, without the variation selector
        u"\U0001F3F3\uFE0F\u200D\u26A7\uFE0F", // transgender flag
        u"\U0001F3F3\uFE0F\u200D\U0001F308", // rainbow flag
        u"\U0001F6A9", // triangular flag
        u"\U0001F3C1", // chequered flag
        u"\U0001F3F4\u200D\u2620\uFE0F", // pirate flag
        u"\U0001F3F4", // black flag
        u"\U0001F38C", // crossed flags
        u"\U0001F567", // twelve-thirty
        u"\U0001F566", // eleven-thirty
        u"\U0001F565", // ten-thirty
    });
    return list;
}

const QStringList &emojiList(int tab)
{
    switch (tab) {
    case 0:
        return emojiList1();
    case 1:
        return emojiList2();
    case 2:
        return emojiList3();
    case 3:
        return emojiList4();
    case 4:
        return emojiList5();
    case 5:
        return emojiList6();
    case 6:
        return emojiList7();
    default:
        return emojiList8();
    }
}

} // namespace Config
