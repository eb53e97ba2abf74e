// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Every message with arguments in the three languages with texts, through the accessors of S.
// The values are chosen to show where each lands: an empty text (trailing spaces stay), a value
// holding "%1" or a lone "%" (put in once, never substituted again), a line break before JSON,
// a count of 0 and of 1 (one template serves all), a negative and a 64-bit number (plain digits).
#include "generated/l10n.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case
{
    const char *key;
    std::function<QString()> call;
    const char16_t *english;
    const char16_t *chinese;
    const char16_t *vietnamese;
};

const Case Cases[] = {
        {"a18", [] { return S::a18(u"Acme", u"8613800000000"); },
         u"Org:Acme Number:+8613800000000",
         u"组织:Acme 手机号:+8613800000000",
         u"Org:Acme Number:+8613800000000"},
        {"activeQuery", [] { return S::activeQuery(u"%1 %2"); },
         u"Active Query %1 %2",
         u"活跃查询 %1 %2",
         u"Truy vấn đang hoạt động %1 %2"},
        {"b11", [] { return S::b11(12); },
         u"12 records are currently imported",
         u"当前已导入 12 条记录",
         u"12 bản ghi hiện đang được nhập"},
        {"b7", [] { return S::b7(3); },
         u"3 accounts will be deleted, The relevant contacts, settings and other information will be deleted and cannot be restored!",
         u"共计 3 个账户将被删除, 相关的联系人设置，等其它附带信息不能被恢复!",
         u"3 tài khoản sẽ bị xóa, Địa chỉ liên hệ, cài đặt và thông tin khác có liên quan sẽ bị xóa và không thể khôi phục!"},
        {"b9", [] { return S::b9(0); },
         u"Cumulatively successfully imported 0 items",
         u"累计成功导入 0 条",
         u"Đã nhập thành công 0 mục"},
        {"b95", [] { return S::b95(u"{\"type\":\"poll\"}"); },
         u"Messages in this format are not supported for now:\n{\"type\":\"poll\"}",
         u"暂时不支持此格式消息:\n{\"type\":\"poll\"}",
         u"Tin nhắn ở định dạng này hiện không được hỗ trợ:\n{\"type\":\"poll\"}"},
        {"c4", [] { return S::c4(u"5"); },
         u"registered:5",
         u"注册:5",
         u"đã đăng ký:5"},
        {"c47", [] { return S::c47(7); },
         u"+7 Post Status",
         u"+7 更新动态",
         u"+7 Trạng thái bài đăng"},
        {"c5", [] { return S::c5(u"2"); },
         u"unregistered:2",
         u"未注册:2",
         u"unregistered:2"},
        {"changeInDevice", [] { return S::changeInDevice(u"Office-PC"); },
         u"Please modify it on Office-PC, the computer where the device is located!",
         u"请在设备所在电脑 Office-PC 上修改!",
         u"Vui lòng sửa đổi nó trên Office-PC, máy tính nơi đặt thiết bị!"},
        {"click", [] { return S::click(u"Send"); },
         u"Click【Send】",
         u"点击【Send】",
         u"Click【Send】"},
        {"countCommentTask", [] { return S::countCommentTask(1500); },
         u"Estimated to attract 1500 customers",
         u"预计引流 1500 个客户",
         u"Ước tính thu hút được 1500 khách hàng"},
        {"countTask", [] { return S::countTask(1); },
         u"Estimated to send private messages to 1 customers",
         u"预计给 1 个客户发送私信",
         u"Ước tính gửi tin nhắn riêng cho 1 khách hàng"},
        {"createSuccFail", [] { return S::createSuccFail(8, 2, u"proxy timeout,quota"); },
         u"Successfully created devices: 8, failed: 2, error message: proxy timeout,quota!",
         u"成功创建设备:8个，失败:2个，错误信息:proxy timeout,quota!",
         u"Thiết bị được tạo thành công: 8, không thành công: 2, thông báo lỗi: proxy timeout,quota!"},
        {"duringTime", [] { return S::duringTime(u"12.50"); },
         u"duration 12.50 seconds",
         u"时长 12.50 秒",
         u"thời lượng 12.50 giây"},
        {"gtSencond", [] { return S::gtSencond(10); },
         u"Must be greater than 10 seconds",
         u"必须大于10秒",
         u"Phải lớn hơn 10 giây"},
        {"handReg", [] { return S::handReg(u""); },
         u"Hand Registration ",
         u"手动注册 ",
         u"Đăng ký tay "},
        {"minSec", [] { return S::minSec(600); },
         u"Minimum interval 600 seconds",
         u"最低间隔 600 秒",
         u"Khoảng thời gian tối thiểu 600 giây"},
        {"needModel", [] { return S::needModel(u"sdxl.safetensors"); },
         u"Missing model: sdxl.safetensors, please download and install it to the specified directory according to the instructions!",
         u"缺少模型: sdxl.safetensors,请按照使用说明下载安装到指定目录!",
         u"Thiếu model: sdxl.safetensors, vui lòng tải xuống và cài đặt vào thư mục đã chỉ định theo hướng dẫn!"},
        {"page", [] { return S::page(120, 2, 6); },
         u"Total 120 data, current page 2 of 6",
         u"总计 120 条数据，当前第 2 页，共 6 页",
         u"Tổng 120 dữ liệu, trang hiện tại 2 của 6"},
        {"pageNum", [] { return S::pageNum(1); },
         u"Page 1",
         u"第 1 页",
         u"Trang 1"},
        {"regQuery", [] { return S::regQuery(u""); },
         u"Registration Query ",
         u"注册查询 ",
         u"Truy vấn đăng ký "},
        {"scrollRap", [] { return S::scrollRap(u"300"); },
         u"Scroll【300】pixels",
         u"滚动【300】像素",
         u"Cuộn【300】pixel"},
        {"selectItem", [] { return S::selectItem(0); },
         u"0 selected",
         u"已选择 0 个",
         u"0 đã chọn"},
        {"singleBetchMax", [] { return S::singleBetchMax(100000); },
         u"A single batch task cannot exceed 100000, please execute it in batches",
         u"单次批量任务不可超过 100000 个，请分批执行",
         u"Một tác vụ theo đợt không thể vượt quá 100000, vui lòng thực hiện nó theo đợt"},
        {"sleepRap", [] { return S::sleepRap(u"%"); },
         u"Wait【%】seconds",
         u"等待【%】秒",
         u"Đợi 【%】 giây"},
        {"succAddProxy", [] { return S::succAddProxy(25); },
         u"25 agents added successfully",
         u"成功添加 25 个代理",
         u"25 đại lý đã được thêm thành công"},
        {"succAddTask", [] { return S::succAddTask(1); },
         u"1 tasks were successfully added",
         u"成功添加 1 个任务",
         u"1 nhiệm vụ đã được thêm thành công"},
        {"targetCount", [] { return S::targetCount(-4); },
         u"The target accumulates -4",
         u"目标累积 -4 个",
         u"Mục tiêu tích lũy -4"},
        {"textMin", [] { return S::textMin(6); },
         u"At least 6 characters",
         u"最少6个字符",
         u"Ít nhất 6 ký tự"},
        {"totalCount2", [] { return S::totalCount2(4294967296LL); },
         u"Total 4294967296 pieces of data",
         u"总计 4294967296 条数据",
         u"Tổng số 4294967296 dữ liệu"},
        {"uploadLimit", [] { return S::uploadLimit(5); },
         u"Upload file must be less than 5M",
         u"上传的文件必须小于 5M",
         u"Tệp tải lên phải nhỏ hơn 5M"},
        {"wattingHideText", [] { return S::wattingHideText(u"#login", u"30"); },
         u"Wait for【#login】to disappear, up to【30】seconds",
         u"等待【#login】消失，最多等待【30】秒",
         u"Đợi【#login】biến mất, tối đa【30】giây"},
        {"wattingShowText", [] { return S::wattingShowText(u"Next", u"15"); },
         u"Wait for【Next】to appear, up to【15】seconds",
         u"等待【Next】出现，最多等待【15】秒",
         u"Đợi【Next】xuất hiện, tối đa【15】giây"},
};

TEST(MessagesWithArguments, EveryKeyInEveryLanguage)
{
    const struct
    {
        MessageLocale locale;
        const char16_t *Case::*expected;
    } languages[] = {
        {{QStringLiteral("en"), {}, std::nullopt}, &Case::english},
        {{QStringLiteral("zh"), {}, QStringLiteral("CN")}, &Case::chinese},
        {{QStringLiteral("vi"), {}, QStringLiteral("VN")}, &Case::vietnamese},
    };
    for (const auto &language : languages) {
        S::load(language.locale);
        for (const Case &c : Cases) {
            SCOPED_TRACE(language.locale.name().toStdString() + " " + c.key);
            EXPECT_EQ(c.call(), QString::fromUtf16(c.*language.expected));
        }
    }
}

TEST(MessagesWithArguments, LanguageWithoutCatalogueShowsEnglish)
{
    S::load({QStringLiteral("zh"), {}, QStringLiteral("TW")});
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.call(), QString::fromUtf16(c.english));
    }
}

TEST(MessagesWithArguments, NumbersShowAsPlainDigits)
{
    S::load({QStringLiteral("en"), {}, std::nullopt});
    EXPECT_EQ(S::selectItem(qint64(-9007199254740993)), QStringLiteral("-9007199254740993 selected"));
    EXPECT_EQ(S::selectItem(quint64(18446744073709551615ULL)), QStringLiteral("18446744073709551615 selected"));
    EXPECT_EQ(S::selectItem(short(-7)), QStringLiteral("-7 selected"));
    EXPECT_EQ(S::selectItem(1234567u), QStringLiteral("1234567 selected"));
}

} // namespace
