// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tile_tables.h"

// The Facebook page: batch jobs over the company's Facebook devices, the account robot, and the
// collection and filter jobs of this device.
namespace Tiles {

using T = PlatformTile;

const QList<PlatformTile> &facebook()
{
    static const QList<PlatformTile> tiles = {
        {T::Batch, "betchMessage", "betchMessageDesc", open("BrowserBetchMessageSinglePage", "DEZE_FACEBOOK_MESSENGER")},
        {T::Batch, "autoHomeComment", "autoHomeCommentDesc",
         open("BrowserBetchCommentSinglePage", "DEZE_FACEBOOK_HOME_COMMENT")},
        {T::Collection, "findGroupMember", "findGroupMemberDesc", go("/browser/%1/facebook_group_member")},
        {T::Batch, "messageToContact", "messageToContactDesc",
         open("BrowserBetchFbFriendMessagePage", "DEZE_FACEBOOK_MESSENGER", 2, FacebookProfilePrefix)},
        {T::Collection, "allPost", "allPostDesc", go("/browser/%1/facebook_user_post")},
        {T::Filter, "geoActive", "geoActiveDesc", go("/browser/%1/facebook_user_info")},
        {T::Collection, "findSuggMember", "findSuggMemberDesc", go("/browser/%1/facebook_like_member")},
        {T::Collection, "findAllPostMember", "findAllPostMemberDesc", go("/browser/%1/facebook_comment_member")},
        {T::Batch, "feedPostBetchGroup", "feedPostDescBetchGroup",
         open("BrowserBetchGroupPostPositionPage", "DEZE_FACEBOOK_GROUP_POST")},
        {T::Batch, "feedMessageBetchGroupChat", "feedMessageBetchGroupChatDesc",
         open("BrowserBetchGroupChatMessagePage", "DEZE_FACEBOOK_GROUP_MESSENGER")},
        {T::Batch, "shareGroup", "shareGroupDesc", open("BrowserBetchShareGroupPage", "DEZE_FACEBOOK_SHARE_GROUP")},
        {T::Collection, "findFriendMember", "findFriendMemberDesc", go("/browser/%1/facebook_friend_member")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch2",
         open("BrowserBetchHostSimplePage", "DEZE_FACEBOOK_FOLLOW")},
        {T::Batch, "commentPostBetch", "commentPostDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_FACEBOOK_POST_COMMENT")},
        {T::Batch, "reviewPostBetch", "reviewPostBetchDesc",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_FACEBOOK_POST_REVIEW")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", go("/robot/facebook")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggMemberDescBetch",
         open("BrowserBetchHostPage", "DEZE_FACEBOOK_THUMB")},
        {T::Batch, "feedPostBetch", "feedPostDescBetch", open("BrowserBetchPostPositionPage", "DEZE_FACEBOOK_POST")},
        {T::Batch, "addFriendsBetch", "addFriendsDescBetch",
         open("BrowserBetchHostSimpleSplitPage", "DEZE_FACEBOOK_ADD_FRIENDS")},
        {T::Collection, "pageSearch", "pageSearchDesc", go("/browser/%1/facebook_page_search")},
        {T::Collection, "pageContactExtra", "pageContactExtraDesc", go("/browser/%1/facebook_page_contact")},
        {T::Filter, "sexUser", "sexUserDesc", go("/browser/%1/facebook_user_detect")},
        {T::Batch, "addFbAllGroupBetch", "addFbAllGroupBetchDesc",
         open("BrowserBetchHostPage", "DEZE_FACEBOOK_GROUP_ADD")},
        {T::Batch, "addFbAllGroupChatBetch", "addFbAllGroupChatBetchDesc",
         open("BrowserBetchHostPage", "DEZE_FACEBOOK_GROUP_CHAT_ADD")},
        {T::Collection, "postCommentContent", "postCommentContentDesc", go("/browser/%1/facebook_comment_content")},
        {T::Batch, "fbRepost", "fbRepostDesc", open("BrowserBetchHostPage", "DEZE_FACEBOOK_REPOST")},
        {T::Batch, "betchChangeInfo", "betchChangeInfoDesc", open("BrowserBetchHostInfoPage", "DEZE_FACEBOOK_INFO")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/browser/%1/facebook_user_active")},
        {T::Filter, "fbCountry", "fbCountryDesc", go("/browser/%1/facebook_user_geo")},
        {T::Collection, "fbgroupsearch", "fbgroupsearchDesc", go("/browser/%1/facebook_group_search")},
        {T::Collection, "findPostPostContact", "findPostPostContactDesc", go("/browser/%1/facebook_post_contact")},
        {T::Collection, "postShareMember", "postShareMemberDesc", go("/browser/%1/facebook_share_member")},
        {T::Collection, "userIdUrl", "userIdUrlDesc", go("/browser/%1/facebook_user_id_url")},
        {T::Batch, "betchFbClean", "betchFbCleanDesc", open("BrowserBetchHostEmptyPage", "DEZE_FACEBOOK_CLEAN")},
        {T::Batch, "reelPostBetch", "reelPostDescBetch", open("BrowserBetchPostPage", "DEZE_FACEBOOK_POST_REEL")},
        {T::Batch, "postRange", "postRangeDesc", open("BrowserBetchHostEmptyPage", "DEZE_FACEBOOK_POST_RANG")},
        {T::Batch, "leaveNgroup", "leaveNgroupDesc", open("BrowserBetchHostEmptyPage", "DEZE_FACEBOOK_LEAVE_NGROUP")},
        {T::Batch, "addFriendEach", "addFriendEachDesc", open("BrowserBetchAddFriendPage", "DEZE_FACEBOOK_ADD_FRIENDS")},
        {T::Batch, "liveView", "liveViewDesc", open("BrowserBetchHostViewPage", "DEZE_FACEBOOK_LIVE_VIEW")},
        {T::Batch, "betchPostPage", "betchPostPageDesc", open("BrowserBetchPagePostPage", "DEZE_FACEBOOK_PAGE_POST")},
        {T::Batch, "betchCreatePage", "betchCreatePageDesc",
         open("BrowserBetchPageCreatePage", "DEZE_FACEBOOK_PAGE_CREATE")},
        {T::Batch, "betchBlock", "betchBlockDesc", open("BrowserBetchHostPage", "DEZE_FACEBOOK_BLOCK")},
        {T::Batch, "listenComment", "listenCommentDesc",
         open("BrowserBetchCommentListenPage", "DEZE_FACEBOOK_COMMENT_LISTEN")},
        {T::Batch, "friendsClean", "friendsCleanDesc",
         open("BrowserBetchHostEmptyPage", "DEZE_FACEBOOK_DELETE_FRIENDS")},
    };
    return tiles;
}

} // namespace Tiles
