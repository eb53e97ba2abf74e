// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "emoji_codes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace EmojiCodes {
namespace {

struct Code
{
    const char16_t *name;
    const char16_t *emoji;
};

// The short codes people type in Markdown, sorted by name; several names may give one emoji.
const Code Codes[] = {
    {u"+1", u"\U0001F44D"},
    {u"-1", u"\U0001F44E"},
    {u"100", u"\U0001F4AF"},
    {u"1234", u"\U0001F522"},
    {u"1st_place_medal", u"\U0001F947"},
    {u"2nd_place_medal", u"\U0001F948"},
    {u"3rd_place_medal", u"\U0001F949"},
    {u"8ball", u"\U0001F3B1"},
    {u"abc", u"\U0001F524"},
    {u"airplane", u"\u2708\uFE0F"},
    {u"alarm_clock", u"\u23F0"},
    {u"alien", u"\U0001F47D"},
    {u"ambulance", u"\U0001F691"},
    {u"anchor", u"\u2693"},
    {u"anger", u"\U0001F4A2"},
    {u"angry", u"\U0001F620"},
    {u"anguished", u"\U0001F627"},
    {u"apple", u"\U0001F34E"},
    {u"arrow_backward", u"\u25C0\uFE0F"},
    {u"arrow_down", u"\u2B07\uFE0F"},
    {u"arrow_forward", u"\u25B6\uFE0F"},
    {u"arrow_left", u"\u2B05\uFE0F"},
    {u"arrow_lower_left", u"\u2199\uFE0F"},
    {u"arrow_lower_right", u"\u2198\uFE0F"},
    {u"arrow_right", u"\u27A1\uFE0F"},
    {u"arrow_up", u"\u2B06\uFE0F"},
    {u"arrow_upper_left", u"\u2196\uFE0F"},
    {u"arrow_upper_right", u"\u2197\uFE0F"},
    {u"arrows_clockwise", u"\U0001F503"},
    {u"arrows_counterclockwise", u"\U0001F504"},
    {u"art", u"\U0001F3A8"},
    {u"asterisk", u"\u002A\uFE0F\u20E3"},
    {u"astonished", u"\U0001F632"},
    {u"avocado", u"\U0001F951"},
    {u"baby", u"\U0001F476"},
    {u"back", u"\U0001F519"},
    {u"balloon", u"\U0001F388"},
    {u"ballot_box_with_check", u"\u2611\uFE0F"},
    {u"banana", u"\U0001F34C"},
    {u"bangbang", u"\u203C\uFE0F"},
    {u"bank", u"\U0001F3E6"},
    {u"bar_chart", u"\U0001F4CA"},
    {u"baseball", u"\u26BE"},
    {u"basketball", u"\U0001F3C0"},
    {u"battery", u"\U0001F50B"},
    {u"beach_umbrella", u"\U0001F3D6\uFE0F"},
    {u"bear", u"\U0001F43B"},
    {u"bee", u"\U0001F41D"},
    {u"beer", u"\U0001F37A"},
    {u"beers", u"\U0001F37B"},
    {u"bell", u"\U0001F514"},
    {u"bike", u"\U0001F6B2"},
    {u"bird", u"\U0001F426"},
    {u"birthday", u"\U0001F382"},
    {u"black_circle", u"\u26AB"},
    {u"black_heart", u"\U0001F5A4"},
    {u"black_small_square", u"\u25AA\uFE0F"},
    {u"blue_circle", u"\U0001F535"},
    {u"blue_heart", u"\U0001F499"},
    {u"blush", u"\U0001F60A"},
    {u"boat", u"\u26F5"},
    {u"bomb", u"\U0001F4A3"},
    {u"book", u"\U0001F4D6"},
    {u"bookmark", u"\U0001F516"},
    {u"books", u"\U0001F4DA"},
    {u"boom", u"\U0001F4A5"},
    {u"bouquet", u"\U0001F490"},
    {u"bow", u"\U0001F647"},
    {u"boy", u"\U0001F466"},
    {u"brain", u"\U0001F9E0"},
    {u"bread", u"\U0001F35E"},
    {u"briefcase", u"\U0001F4BC"},
    {u"broken_heart", u"\U0001F494"},
    {u"bug", u"\U0001F41B"},
    {u"bulb", u"\U0001F4A1"},
    {u"burrito", u"\U0001F32F"},
    {u"bus", u"\U0001F68C"},
    {u"bust_in_silhouette", u"\U0001F464"},
    {u"busts_in_silhouette", u"\U0001F465"},
    {u"butterfly", u"\U0001F98B"},
    {u"cactus", u"\U0001F335"},
    {u"cake", u"\U0001F370"},
    {u"calendar", u"\U0001F4C6"},
    {u"call_me_hand", u"\U0001F919"},
    {u"calling", u"\U0001F4F2"},
    {u"camera", u"\U0001F4F7"},
    {u"camera_flash", u"\U0001F4F8"},
    {u"candle", u"\U0001F56F\uFE0F"},
    {u"candy", u"\U0001F36C"},
    {u"car", u"\U0001F697"},
    {u"cat", u"\U0001F431"},
    {u"cd", u"\U0001F4BF"},
    {u"champagne", u"\U0001F37E"},
    {u"chart", u"\U0001F4B9"},
    {u"chart_with_downwards_trend", u"\U0001F4C9"},
    {u"chart_with_upwards_trend", u"\U0001F4C8"},
    {u"checkered_flag", u"\U0001F3C1"},
    {u"cherries", u"\U0001F352"},
    {u"cherry_blossom", u"\U0001F338"},
    {u"chicken", u"\U0001F414"},
    {u"chocolate_bar", u"\U0001F36B"},
    {u"christmas_tree", u"\U0001F384"},
    {u"clap", u"\U0001F44F"},
    {u"clapper", u"\U0001F3AC"},
    {u"clinking_glasses", u"\U0001F942"},
    {u"clipboard", u"\U0001F4CB"},
    {u"cloud", u"\u2601\uFE0F"},
    {u"clown_face", u"\U0001F921"},
    {u"cn", u"\U0001F1E8\U0001F1F3"},
    {u"cocktail", u"\U0001F378"},
    {u"coffee", u"\u2615"},
    {u"cold_sweat", u"\U0001F630"},
    {u"collision", u"\U0001F4A5"},
    {u"computer", u"\U0001F4BB"},
    {u"computer_mouse", u"\U0001F5B1\uFE0F"},
    {u"confetti_ball", u"\U0001F38A"},
    {u"confounded", u"\U0001F616"},
    {u"confused", u"\U0001F615"},
    {u"construction", u"\U0001F6A7"},
    {u"cookie", u"\U0001F36A"},
    {u"cool", u"\U0001F192"},
    {u"copyright", u"\u00A9\uFE0F"},
    {u"couple", u"\U0001F46B"},
    {u"cow", u"\U0001F42E"},
    {u"cowboy_hat_face", u"\U0001F920"},
    {u"crab", u"\U0001F980"},
    {u"credit_card", u"\U0001F4B3"},
    {u"crescent_moon", u"\U0001F319"},
    {u"crossed_fingers", u"\U0001F91E"},
    {u"crossed_flags", u"\U0001F38C"},
    {u"crown", u"\U0001F451"},
    {u"cry", u"\U0001F622"},
    {u"crystal_ball", u"\U0001F52E"},
    {u"cupid", u"\U0001F498"},
    {u"currency_exchange", u"\U0001F4B1"},
    {u"dancer", u"\U0001F483"},
    {u"dart", u"\U0001F3AF"},
    {u"date", u"\U0001F4C5"},
    {u"de", u"\U0001F1E9\U0001F1EA"},
    {u"deciduous_tree", u"\U0001F333"},
    {u"desktop_computer", u"\U0001F5A5\uFE0F"},
    {u"disappointed", u"\U0001F61E"},
    {u"disappointed_relieved", u"\U0001F625"},
    {u"dizzy", u"\U0001F4AB"},
    {u"dizzy_face", u"\U0001F635"},
    {u"dog", u"\U0001F436"},
    {u"dollar", u"\U0001F4B5"},
    {u"dolphin", u"\U0001F42C"},
    {u"doughnut", u"\U0001F369"},
    {u"drooling_face", u"\U0001F924"},
    {u"droplet", u"\U0001F4A7"},
    {u"dvd", u"\U0001F4C0"},
    {u"e-mail", u"\U0001F4E7"},
    {u"earth_africa", u"\U0001F30D"},
    {u"earth_americas", u"\U0001F30E"},
    {u"earth_asia", u"\U0001F30F"},
    {u"egg", u"\U0001F95A"},
    {u"eight", u"\u0038\uFE0F\u20E3"},
    {u"electric_plug", u"\U0001F50C"},
    {u"email", u"\U0001F4E7"},
    {u"end", u"\U0001F51A"},
    {u"envelope", u"\u2709\uFE0F"},
    {u"es", u"\U0001F1EA\U0001F1F8"},
    {u"evergreen_tree", u"\U0001F332"},
    {u"exclamation", u"\u2757"},
    {u"exploding_head", u"\U0001F92F"},
    {u"expressionless", u"\U0001F611"},
    {u"eye", u"\U0001F441\uFE0F"},
    {u"eyeglasses", u"\U0001F453"},
    {u"eyes", u"\U0001F440"},
    {u"face_with_thermometer", u"\U0001F912"},
    {u"facepalm", u"\U0001F926"},
    {u"facepunch", u"\U0001F44A"},
    {u"fallen_leaf", u"\U0001F342"},
    {u"family", u"\U0001F46A"},
    {u"fast_forward", u"\u23E9"},
    {u"fearful", u"\U0001F628"},
    {u"file_folder", u"\U0001F4C1"},
    {u"fire", u"\U0001F525"},
    {u"fireworks", u"\U0001F386"},
    {u"fish", u"\U0001F41F"},
    {u"fist", u"\u270A"},
    {u"fist_raised", u"\u270A"},
    {u"five", u"\u0035\uFE0F\u20E3"},
    {u"flashlight", u"\U0001F526"},
    {u"floppy_disk", u"\U0001F4BE"},
    {u"flushed", u"\U0001F633"},
    {u"football", u"\U0001F3C8"},
    {u"four", u"\u0034\uFE0F\u20E3"},
    {u"four_leaf_clover", u"\U0001F340"},
    {u"fox_face", u"\U0001F98A"},
    {u"fr", u"\U0001F1EB\U0001F1F7"},
    {u"free", u"\U0001F193"},
    {u"fries", u"\U0001F35F"},
    {u"frog", u"\U0001F438"},
    {u"frowning", u"\U0001F626"},
    {u"fuelpump", u"\u26FD"},
    {u"full_moon", u"\U0001F315"},
    {u"game_die", u"\U0001F3B2"},
    {u"gb", u"\U0001F1EC\U0001F1E7"},
    {u"gear", u"\u2699\uFE0F"},
    {u"gem", u"\U0001F48E"},
    {u"ghost", u"\U0001F47B"},
    {u"gift", u"\U0001F381"},
    {u"gift_heart", u"\U0001F49D"},
    {u"girl", u"\U0001F467"},
    {u"globe_with_meridians", u"\U0001F310"},
    {u"golf", u"\u26F3"},
    {u"grapes", u"\U0001F347"},
    {u"green_apple", u"\U0001F34F"},
    {u"green_circle", u"\U0001F7E2"},
    {u"green_heart", u"\U0001F49A"},
    {u"grey_exclamation", u"\u2755"},
    {u"grey_question", u"\u2754"},
    {u"grimacing", u"\U0001F62C"},
    {u"grin", u"\U0001F601"},
    {u"grinning", u"\U0001F600"},
    {u"guitar", u"\U0001F3B8"},
    {u"hamburger", u"\U0001F354"},
    {u"hammer", u"\U0001F528"},
    {u"hammer_and_wrench", u"\U0001F6E0\uFE0F"},
    {u"hand", u"\u270B"},
    {u"handbag", u"\U0001F45C"},
    {u"handshake", u"\U0001F91D"},
    {u"hankey", u"\U0001F4A9"},
    {u"hash", u"\u0023\uFE0F\u20E3"},
    {u"headphones", u"\U0001F3A7"},
    {u"hear_no_evil", u"\U0001F649"},
    {u"heart", u"\u2764\uFE0F"},
    {u"heart_eyes", u"\U0001F60D"},
    {u"heartbeat", u"\U0001F493"},
    {u"heartpulse", u"\U0001F497"},
    {u"heavy_check_mark", u"\u2714\uFE0F"},
    {u"heavy_division_sign", u"\u2797"},
    {u"heavy_dollar_sign", u"\U0001F4B2"},
    {u"heavy_exclamation_mark", u"\u2757"},
    {u"heavy_minus_sign", u"\u2796"},
    {u"heavy_multiplication_x", u"\u2716\uFE0F"},
    {u"heavy_plus_sign", u"\u2795"},
    {u"helicopter", u"\U0001F681"},
    {u"hibiscus", u"\U0001F33A"},
    {u"honeybee", u"\U0001F41D"},
    {u"hospital", u"\U0001F3E5"},
    {u"hotdog", u"\U0001F32D"},
    {u"hotel", u"\U0001F3E8"},
    {u"hourglass", u"\u231B"},
    {u"hourglass_flowing_sand", u"\u23F3"},
    {u"house", u"\U0001F3E0"},
    {u"hugs", u"\U0001F917"},
    {u"hushed", u"\U0001F62F"},
    {u"icecream", u"\U0001F366"},
    {u"imp", u"\U0001F47F"},
    {u"inbox_tray", u"\U0001F4E5"},
    {u"incoming_envelope", u"\U0001F4E8"},
    {u"information_desk_person", u"\U0001F481"},
    {u"information_source", u"\u2139\uFE0F"},
    {u"innocent", u"\U0001F607"},
    {u"interrobang", u"\u2049\uFE0F"},
    {u"iphone", u"\U0001F4F1"},
    {u"it", u"\U0001F1EE\U0001F1F9"},
    {u"jack_o_lantern", u"\U0001F383"},
    {u"jigsaw", u"\U0001F9E9"},
    {u"joy", u"\U0001F602"},
    {u"jp", u"\U0001F1EF\U0001F1F5"},
    {u"key", u"\U0001F511"},
    {u"keyboard", u"\u2328\uFE0F"},
    {u"keycap_ten", u"\U0001F51F"},
    {u"kiss", u"\U0001F48B"},
    {u"kissing", u"\U0001F617"},
    {u"kissing_heart", u"\U0001F618"},
    {u"koala", u"\U0001F428"},
    {u"kr", u"\U0001F1F0\U0001F1F7"},
    {u"label", u"\U0001F3F7\uFE0F"},
    {u"large_blue_circle", u"\U0001F535"},
    {u"large_blue_diamond", u"\U0001F537"},
    {u"large_orange_diamond", u"\U0001F536"},
    {u"laughing", u"\U0001F606"},
    {u"lemon", u"\U0001F34B"},
    {u"link", u"\U0001F517"},
    {u"lion", u"\U0001F981"},
    {u"lipstick", u"\U0001F484"},
    {u"lock", u"\U0001F512"},
    {u"lollipop", u"\U0001F36D"},
    {u"loud_sound", u"\U0001F50A"},
    {u"loudspeaker", u"\U0001F4E2"},
    {u"lying_face", u"\U0001F925"},
    {u"mag", u"\U0001F50D"},
    {u"mag_right", u"\U0001F50E"},
    {u"magnet", u"\U0001F9F2"},
    {u"mailbox", u"\U0001F4EB"},
    {u"malaysia", u"\U0001F1F2\U0001F1FE"},
    {u"man", u"\U0001F468"},
    {u"maple_leaf", u"\U0001F341"},
    {u"mask", u"\U0001F637"},
    {u"medal_sports", u"\U0001F3C5"},
    {u"mega", u"\U0001F4E3"},
    {u"memo", u"\U0001F4DD"},
    {u"metal", u"\U0001F918"},
    {u"microphone", u"\U0001F3A4"},
    {u"microscope", u"\U0001F52C"},
    {u"money_mouth_face", u"\U0001F911"},
    {u"money_with_wings", u"\U0001F4B8"},
    {u"moneybag", u"\U0001F4B0"},
    {u"monkey_face", u"\U0001F435"},
    {u"mortar_board", u"\U0001F393"},
    {u"mountain", u"\u26F0\uFE0F"},
    {u"mouse", u"\U0001F42D"},
    {u"movie_camera", u"\U0001F3A5"},
    {u"moyai", u"\U0001F5FF"},
    {u"muscle", u"\U0001F4AA"},
    {u"mushroom", u"\U0001F344"},
    {u"musical_note", u"\U0001F3B5"},
    {u"mute", u"\U0001F507"},
    {u"nauseated_face", u"\U0001F922"},
    {u"negative_squared_cross_mark", u"\u274E"},
    {u"nerd_face", u"\U0001F913"},
    {u"neutral_face", u"\U0001F610"},
    {u"new", u"\U0001F195"},
    {u"new_moon", u"\U0001F311"},
    {u"nine", u"\u0039\uFE0F\u20E3"},
    {u"no_bell", u"\U0001F515"},
    {u"no_entry", u"\u26D4"},
    {u"no_entry_sign", u"\U0001F6AB"},
    {u"no_good", u"\U0001F645"},
    {u"no_mouth", u"\U0001F636"},
    {u"notebook", u"\U0001F4D3"},
    {u"notes", u"\U0001F3B6"},
    {u"nut_and_bolt", u"\U0001F529"},
    {u"o", u"\u2B55"},
    {u"ocean", u"\U0001F30A"},
    {u"octopus", u"\U0001F419"},
    {u"office", u"\U0001F3E2"},
    {u"ok", u"\U0001F197"},
    {u"ok_hand", u"\U0001F44C"},
    {u"ok_woman", u"\U0001F646"},
    {u"old_key", u"\U0001F5DD\uFE0F"},
    {u"older_man", u"\U0001F474"},
    {u"older_woman", u"\U0001F475"},
    {u"on", u"\U0001F51B"},
    {u"one", u"\u0031\uFE0F\u20E3"},
    {u"open_book", u"\U0001F4D6"},
    {u"open_file_folder", u"\U0001F4C2"},
    {u"open_hands", u"\U0001F450"},
    {u"open_mouth", u"\U0001F62E"},
    {u"orange_circle", u"\U0001F7E0"},
    {u"orange_heart", u"\U0001F9E1"},
    {u"outbox_tray", u"\U0001F4E4"},
    {u"package", u"\U0001F4E6"},
    {u"page_facing_up", u"\U0001F4C4"},
    {u"page_with_curl", u"\U0001F4C3"},
    {u"palm_tree", u"\U0001F334"},
    {u"panda_face", u"\U0001F43C"},
    {u"paperclip", u"\U0001F4CE"},
    {u"partly_sunny", u"\u26C5"},
    {u"partying_face", u"\U0001F973"},
    {u"pause_button", u"\u23F8\uFE0F"},
    {u"peach", u"\U0001F351"},
    {u"pen", u"\U0001F58A\uFE0F"},
    {u"pencil", u"\U0001F4DD"},
    {u"pencil2", u"\u270F\uFE0F"},
    {u"penguin", u"\U0001F427"},
    {u"pensive", u"\U0001F614"},
    {u"persevere", u"\U0001F623"},
    {u"phone", u"\u260E\uFE0F"},
    {u"pig", u"\U0001F437"},
    {u"pill", u"\U0001F48A"},
    {u"pineapple", u"\U0001F34D"},
    {u"pirate_flag", u"\U0001F3F4\u200D\u2620\uFE0F"},
    {u"pizza", u"\U0001F355"},
    {u"pleading_face", u"\U0001F97A"},
    {u"point_down", u"\U0001F447"},
    {u"point_left", u"\U0001F448"},
    {u"point_right", u"\U0001F449"},
    {u"point_up", u"\u261D\uFE0F"},
    {u"point_up_2", u"\U0001F446"},
    {u"police_car", u"\U0001F693"},
    {u"poop", u"\U0001F4A9"},
    {u"pout", u"\U0001F621"},
    {u"pray", u"\U0001F64F"},
    {u"printer", u"\U0001F5A8\uFE0F"},
    {u"punch", u"\U0001F44A"},
    {u"purple_circle", u"\U0001F7E3"},
    {u"purple_heart", u"\U0001F49C"},
    {u"pushpin", u"\U0001F4CC"},
    {u"question", u"\u2753"},
    {u"rabbit", u"\U0001F430"},
    {u"radio", u"\U0001F4FB"},
    {u"rage", u"\U0001F621"},
    {u"rainbow", u"\U0001F308"},
    {u"rainbow_flag", u"\U0001F3F3\uFE0F\u200D\U0001F308"},
    {u"raised_hand", u"\u270B"},
    {u"raised_hands", u"\U0001F64C"},
    {u"raising_hand", u"\U0001F64B"},
    {u"ramen", u"\U0001F35C"},
    {u"record_button", u"\u23FA\uFE0F"},
    {u"recycle", u"\u267B\uFE0F"},
    {u"red_car", u"\U0001F697"},
    {u"red_circle", u"\U0001F534"},
    {u"registered", u"\u00AE\uFE0F"},
    {u"relieved", u"\U0001F60C"},
    {u"repeat", u"\U0001F501"},
    {u"revolving_hearts", u"\U0001F49E"},
    {u"rewind", u"\u23EA"},
    {u"ribbon", u"\U0001F380"},
    {u"rice", u"\U0001F35A"},
    {u"ring", u"\U0001F48D"},
    {u"robot", u"\U0001F916"},
    {u"rocket", u"\U0001F680"},
    {u"rofl", u"\U0001F923"},
    {u"roll_eyes", u"\U0001F644"},
    {u"rose", u"\U0001F339"},
    {u"rotating_light", u"\U0001F6A8"},
    {u"round_pushpin", u"\U0001F4CD"},
    {u"ru", u"\U0001F1F7\U0001F1FA"},
    {u"runner", u"\U0001F3C3"},
    {u"running", u"\U0001F3C3"},
    {u"sailboat", u"\u26F5"},
    {u"santa", u"\U0001F385"},
    {u"satellite", u"\U0001F4E1"},
    {u"satisfied", u"\U0001F606"},
    {u"school", u"\U0001F3EB"},
    {u"scissors", u"\u2702\uFE0F"},
    {u"scream", u"\U0001F631"},
    {u"see_no_evil", u"\U0001F648"},
    {u"seedling", u"\U0001F331"},
    {u"seven", u"\u0037\uFE0F\u20E3"},
    {u"shark", u"\U0001F988"},
    {u"shield", u"\U0001F6E1\uFE0F"},
    {u"ship", u"\U0001F6A2"},
    {u"shirt", u"\U0001F455"},
    {u"shopping_cart", u"\U0001F6D2"},
    {u"shrug", u"\U0001F937"},
    {u"six", u"\u0036\uFE0F\u20E3"},
    {u"skull", u"\U0001F480"},
    {u"sleeping", u"\U0001F634"},
    {u"sleepy", u"\U0001F62A"},
    {u"slightly_frowning_face", u"\U0001F641"},
    {u"slightly_smiling_face", u"\U0001F642"},
    {u"small_blue_diamond", u"\U0001F539"},
    {u"small_orange_diamond", u"\U0001F538"},
    {u"small_red_triangle", u"\U0001F53A"},
    {u"small_red_triangle_down", u"\U0001F53B"},
    {u"smile", u"\U0001F604"},
    {u"smiley", u"\U0001F603"},
    {u"smiling_imp", u"\U0001F608"},
    {u"smirk", u"\U0001F60F"},
    {u"snail", u"\U0001F40C"},
    {u"snake", u"\U0001F40D"},
    {u"sneezing_face", u"\U0001F927"},
    {u"snowflake", u"\u2744\uFE0F"},
    {u"snowman", u"\u26C4"},
    {u"sob", u"\U0001F62D"},
    {u"soccer", u"\u26BD"},
    {u"soon", u"\U0001F51C"},
    {u"sos", u"\U0001F198"},
    {u"sound", u"\U0001F509"},
    {u"sparkler", u"\U0001F387"},
    {u"sparkles", u"\u2728"},
    {u"sparkling_heart", u"\U0001F496"},
    {u"speak_no_evil", u"\U0001F64A"},
    {u"speaker", u"\U0001F508"},
    {u"speech_balloon", u"\U0001F4AC"},
    {u"spiral_calendar", u"\U0001F5D3\uFE0F"},
    {u"star", u"\u2B50"},
    {u"star2", u"\U0001F31F"},
    {u"star_struck", u"\U0001F929"},
    {u"stars", u"\U0001F320"},
    {u"statue_of_liberty", u"\U0001F5FD"},
    {u"steam_locomotive", u"\U0001F682"},
    {u"stop_button", u"\u23F9\uFE0F"},
    {u"stop_sign", u"\U0001F6D1"},
    {u"stopwatch", u"\u23F1\uFE0F"},
    {u"straight_ruler", u"\U0001F4CF"},
    {u"strawberry", u"\U0001F353"},
    {u"stuck_out_tongue", u"\U0001F61B"},
    {u"stuck_out_tongue_closed_eyes", u"\U0001F61D"},
    {u"stuck_out_tongue_winking_eye", u"\U0001F61C"},
    {u"sunflower", u"\U0001F33B"},
    {u"sunglasses", u"\U0001F60E"},
    {u"sunny", u"\u2600\uFE0F"},
    {u"sushi", u"\U0001F363"},
    {u"sweat", u"\U0001F613"},
    {u"sweat_drops", u"\U0001F4A6"},
    {u"sweat_smile", u"\U0001F605"},
    {u"syringe", u"\U0001F489"},
    {u"taco", u"\U0001F32E"},
    {u"tada", u"\U0001F389"},
    {u"tangerine", u"\U0001F34A"},
    {u"taxi", u"\U0001F695"},
    {u"tea", u"\U0001F375"},
    {u"telephone", u"\u260E\uFE0F"},
    {u"telephone_receiver", u"\U0001F4DE"},
    {u"telescope", u"\U0001F52D"},
    {u"tennis", u"\U0001F3BE"},
    {u"test_tube", u"\U0001F9EA"},
    {u"thinking", u"\U0001F914"},
    {u"three", u"\u0033\uFE0F\u20E3"},
    {u"thumbsdown", u"\U0001F44E"},
    {u"thumbsup", u"\U0001F44D"},
    {u"tiger", u"\U0001F42F"},
    {u"timer_clock", u"\u23F2\uFE0F"},
    {u"tired_face", u"\U0001F62B"},
    {u"tm", u"\u2122\uFE0F"},
    {u"tomato", u"\U0001F345"},
    {u"top", u"\U0001F51D"},
    {u"triangular_flag_on_post", u"\U0001F6A9"},
    {u"triangular_ruler", u"\U0001F4D0"},
    {u"triumph", u"\U0001F624"},
    {u"trophy", u"\U0001F3C6"},
    {u"tropical_drink", u"\U0001F379"},
    {u"tropical_fish", u"\U0001F420"},
    {u"truck", u"\U0001F69A"},
    {u"tshirt", u"\U0001F455"},
    {u"tulip", u"\U0001F337"},
    {u"turtle", u"\U0001F422"},
    {u"tv", u"\U0001F4FA"},
    {u"two", u"\u0032\uFE0F\u20E3"},
    {u"two_hearts", u"\U0001F495"},
    {u"uk", u"\U0001F1EC\U0001F1E7"},
    {u"umbrella", u"\u2614"},
    {u"unamused", u"\U0001F612"},
    {u"unicorn", u"\U0001F984"},
    {u"unlock", u"\U0001F513"},
    {u"up", u"\U0001F199"},
    {u"upside_down_face", u"\U0001F643"},
    {u"us", u"\U0001F1FA\U0001F1F8"},
    {u"v", u"\u270C\uFE0F"},
    {u"vertical_traffic_light", u"\U0001F6A6"},
    {u"video_camera", u"\U0001F4F9"},
    {u"video_game", u"\U0001F3AE"},
    {u"vietnam", u"\U0001F1FB\U0001F1F3"},
    {u"volleyball", u"\U0001F3D0"},
    {u"warning", u"\u26A0\uFE0F"},
    {u"watch", u"\u231A"},
    {u"watermelon", u"\U0001F349"},
    {u"wave", u"\U0001F44B"},
    {u"weary", u"\U0001F629"},
    {u"whale", u"\U0001F433"},
    {u"white_check_mark", u"\u2705"},
    {u"white_circle", u"\u26AA"},
    {u"white_flag", u"\U0001F3F3\uFE0F"},
    {u"white_heart", u"\U0001F90D"},
    {u"white_small_square", u"\u25AB\uFE0F"},
    {u"wine_glass", u"\U0001F377"},
    {u"wink", u"\U0001F609"},
    {u"woman", u"\U0001F469"},
    {u"world_map", u"\U0001F5FA\uFE0F"},
    {u"worried", u"\U0001F61F"},
    {u"wrench", u"\U0001F527"},
    {u"writing_hand", u"\u270D\uFE0F"},
    {u"x", u"\u274C"},
    {u"yawning_face", u"\U0001F971"},
    {u"yellow_circle", u"\U0001F7E1"},
    {u"yellow_heart", u"\U0001F49B"},
    {u"yum", u"\U0001F60B"},
    {u"zany_face", u"\U0001F92A"},
    {u"zap", u"\u26A1"},
    {u"zero", u"\u0030\uFE0F\u20E3"},
    {u"zipper_mouth_face", u"\U0001F910"},
    {u"zzz", u"\U0001F4A4"},
};

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'+' || u == u'-';
}

// A line that opens or closes a fenced code block: up to three blanks, then three or more of
// "`" or "~". Gives the fence's character and length, or nothing.
std::optional<std::pair<QChar, qsizetype>> fence(QStringView line)
{
    qsizetype at = 0;
    while (at < line.size() && at < 3 && line.at(at) == u' ')
        ++at;
    if (at >= line.size() || (line.at(at) != u'`' && line.at(at) != u'~'))
        return std::nullopt;
    const QChar mark = line.at(at);
    qsizetype length = 0;
    while (at + length < line.size() && line.at(at + length) == mark)
        ++length;
    if (length < 3)
        return std::nullopt;
    return std::pair{mark, length};
}

// One line outside fenced code: code spans are kept as they are, known codes elsewhere replaced.
void expandLine(QStringView line, QString &out)
{
    qsizetype at = 0;
    while (at < line.size()) {
        const QChar c = line.at(at);
        if (c == u'`') {
            qsizetype run = 0;
            while (at + run < line.size() && line.at(at + run) == u'`')
                ++run;
            // The span ends at the next run of as many backticks; without one the run is text.
            qsizetype close = at + run;
            for (;;) {
                close = line.indexOf(QString(run, u'`'), close);
                if (close < 0)
                    break;
                qsizetype after = close + run;
                if (after < line.size() && line.at(after) == u'`') {
                    while (after < line.size() && line.at(after) == u'`')
                        ++after;
                    close = after;
                    continue;
                }
                break;
            }
            const qsizetype end = close < 0 ? at + run : close + run;
            out.append(line.mid(at, end - at));
            at = end;
            continue;
        }
        if (c == u':') {
            qsizetype end = at + 1;
            while (end < line.size() && isNameChar(line.at(end)))
                ++end;
            if (end > at + 1 && end < line.size() && line.at(end) == u':') {
                if (const std::optional<QString> found = emoji(line.mid(at + 1, end - at - 1))) {
                    out.append(*found);
                    at = end + 1;
                    continue;
                }
                // Not a known code: its closing colon may open the next one.
                out.append(line.mid(at, end - at));
                at = end;
                continue;
            }
        }
        out.append(c);
        ++at;
    }
}

} // namespace

std::optional<QString> emoji(QStringView name)
{
    const auto less = [](const Code &code, QStringView wanted) { return QStringView(code.name) < wanted; };
    const auto found = std::lower_bound(std::begin(Codes), std::end(Codes), name, less);
    if (found == std::end(Codes) || QStringView(found->name) != name)
        return std::nullopt;
    return QString::fromUtf16(found->emoji);
}

QString expand(const QString &markdown)
{
    QString out;
    out.reserve(markdown.size());
    std::optional<std::pair<QChar, qsizetype>> open; // the fenced block the line is in
    qsizetype start = 0;
    while (start <= markdown.size()) {
        qsizetype end = markdown.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = markdown.size();
        const QStringView line = QStringView(markdown).mid(start, end - start);
        const auto marks = fence(line);
        if (open) {
            out.append(line);
            if (marks && marks->first == open->first && marks->second >= open->second
                && line.trimmed().size() == marks->second)
                open.reset();
        } else if (marks) {
            out.append(line);
            open = marks;
        } else {
            expandLine(line, out);
        }
        if (last)
            break;
        out.append(u'\n');
        start = end + 1;
    }
    return out;
}

} // namespace EmojiCodes
