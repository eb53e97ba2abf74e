// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Every message with arguments in the five languages, through the accessors of S.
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
    const char16_t *malay; // Malay has no click: the English text shows
    const char16_t *korean;
};

const Case Cases[] = {
        {"a18", [] { return S::a18(u"Acme", u"8613800000000"); },
         u"Org:Acme Number:+8613800000000",
         u"组织:Acme 手机号:+8613800000000",
         u"Org:Acme Number:+8613800000000",
         u"Organisasi:Acme Nombor telefon mudah alih:+8613800000000",
         u"조직: Acme 휴대폰 번호: +8613800000000"},
        {"activeQuery", [] { return S::activeQuery(u"%1 %2"); },
         u"Active Query %1 %2",
         u"活跃查询 %1 %2",
         u"Truy vấn đang hoạt động %1 %2",
         u"Pertanyaan aktif %1 %2",
         u"활성 쿼리 %1 %2"},
        {"b11", [] { return S::b11(12); },
         u"12 records are currently imported",
         u"当前已导入 12 条记录",
         u"12 bản ghi hiện đang được nhập",
         u"12 rekod telah diimport pada masa ini",
         u"현재 가져온 12 레코드"},
        {"b7", [] { return S::b7(3); },
         u"3 accounts will be deleted, The relevant contacts, settings and other information will be deleted and cannot be restored!",
         u"共计 3 个账户将被删除, 相关的联系人设置，等其它附带信息不能被恢复!",
         u"3 tài khoản sẽ bị xóa, Địa chỉ liên hệ, cài đặt và thông tin khác có liên quan sẽ bị xóa và không thể khôi phục!",
         u"Sebanyak 3 akaun akan dipadamkan dan tetapan hubungan yang berkaitan serta maklumat sampingan lain tidak dapat dipulihkan!",
         u"총 3개의 계정이 삭제되며 관련 연락처 설정 및 기타 부수적인 정보는 복원할 수 없습니다!"},
        {"b9", [] { return S::b9(0); },
         u"Cumulatively successfully imported 0 items",
         u"累计成功导入 0 条",
         u"Đã nhập thành công 0 mục",
         u"0 item berjaya diimport secara keseluruhan",
         u"누적된 성공적으로 가져온 0 항목"},
        {"b95", [] { return S::b95(u"{\"type\":\"poll\"}"); },
         u"Messages in this format are not supported for now:\n{\"type\":\"poll\"}",
         u"暂时不支持此格式消息:\n{\"type\":\"poll\"}",
         u"Tin nhắn ở định dạng này hiện không được hỗ trợ:\n{\"type\":\"poll\"}",
         u"Format mesej ini tidak disokong pada masa ini:\n{\"type\":\"poll\"}",
         u"이 형식 메시지는 일시적으로 지원되지 않습니다:\n{\"type\":\"poll\"}"},
        {"c4", [] { return S::c4(u"5"); },
         u"registered:5",
         u"注册:5",
         u"đã đăng ký:5",
         u"Pendaftaran:5",
         u"등록: 5"},
        {"c47", [] { return S::c47(7); },
         u"+7 Post Status",
         u"+7 更新动态",
         u"+7 Trạng thái bài đăng",
         u"kemas kini +7",
         u"+7 업데이트"},
        {"c5", [] { return S::c5(u"2"); },
         u"unregistered:2",
         u"未注册:2",
         u"unregistered:2",
         u"Tidak didaftarkan: 2",
         u"미등록: 2"},
        {"changeInDevice", [] { return S::changeInDevice(u"Office-PC"); },
         u"Please modify it on Office-PC, the computer where the device is located!",
         u"请在设备所在电脑 Office-PC 上修改!",
         u"Vui lòng sửa đổi nó trên Office-PC, máy tính nơi đặt thiết bị!",
         u"Sila ubah suai pada Office-PC, komputer di mana peranti itu berada!",
         u"장치가 위치한 컴퓨터인 Office-PC에서 수정하세요!"},
        {"click", [] { return S::click(u"Send"); },
         u"Click【Send】",
         u"点击【Send】",
         u"Click【Send】",
         u"Click【Send】",
         u"【Send】를 클릭하세요"},
        {"countCommentTask", [] { return S::countCommentTask(1500); },
         u"Estimated to attract 1500 customers",
         u"预计引流 1500 个客户",
         u"Ước tính thu hút được 1500 khách hàng",
         u"Anggaran untuk menarik 1500 pelanggan",
         u"1500명의 고객을 유치할 것으로 예상됩니다"},
        {"countTask", [] { return S::countTask(1); },
         u"Estimated to send private messages to 1 customers",
         u"预计给 1 个客户发送私信",
         u"Ước tính gửi tin nhắn riêng cho 1 khách hàng",
         u"Anggaran untuk menghantar mesej peribadi kepada 1 pelanggan",
         u"1명의 고객에게 비공개 메시지를 보낼 것으로 예상됩니다"},
        {"createSuccFail", [] { return S::createSuccFail(8, 2, u"proxy timeout,quota"); },
         u"Successfully created devices: 8, failed: 2, error message: proxy timeout,quota!",
         u"成功创建设备:8个，失败:2个，错误信息:proxy timeout,quota!",
         u"Thiết bị được tạo thành công: 8, không thành công: 2, thông báo lỗi: proxy timeout,quota!",
         u"Peranti berjaya dibuat: 8, gagal: 2, mesej ralat: proxy timeout,quota!",
         u"장치 생성 성공: 8, 실패: 2, 오류 메시지: proxy timeout,quota!"},
        {"duringTime", [] { return S::duringTime(u"12.50"); },
         u"duration 12.50 seconds",
         u"时长 12.50 秒",
         u"thời lượng 12.50 giây",
         u"tempoh 12.50 saat",
         u"기간 12.50초"},
        {"gtSencond", [] { return S::gtSencond(10); },
         u"Must be greater than 10 seconds",
         u"必须大于10秒",
         u"Phải lớn hơn 10 giây",
         u"Mesti lebih besar daripada 10 saat",
         u"10초보다 커야 합니다"},
        {"handReg", [] { return S::handReg(u""); },
         u"Hand Registration ",
         u"手动注册 ",
         u"Đăng ký tay ",
         u"Daftar  secara manual",
         u" 수동 등록"},
        {"minSec", [] { return S::minSec(600); },
         u"Minimum interval 600 seconds",
         u"最低间隔 600 秒",
         u"Khoảng thời gian tối thiểu 600 giây",
         u"Selang minimum 600 saat",
         u"최소 간격 600초"},
        {"needModel", [] { return S::needModel(u"sdxl.safetensors"); },
         u"Missing model: sdxl.safetensors, please download and install it to the specified directory according to the instructions!",
         u"缺少模型: sdxl.safetensors,请按照使用说明下载安装到指定目录!",
         u"Thiếu model: sdxl.safetensors, vui lòng tải xuống và cài đặt vào thư mục đã chỉ định theo hướng dẫn!",
         u"Model hilang: sdxl.safetensors, sila muat turun dan pasangkannya ke direktori yang ditentukan mengikut arahan!",
         u"누락된 모델: sdxl.safetensors, 지침에 따라 지정된 디렉토리에 다운로드하여 설치하세요!"},
        {"page", [] { return S::page(120, 2, 6); },
         u"Total 120 data, current page 2 of 6",
         u"总计 120 条数据，当前第 2 页，共 6 页",
         u"Tổng 120 dữ liệu, trang hiện tại 2 của 6",
         u"Jumlah 120 data, halaman semasa 2, jumlah 6 halaman",
         u"총 120개의 데이터, 현재 페이지 2, 총 6 페이지"},
        {"pageNum", [] { return S::pageNum(1); },
         u"Page 1",
         u"第 1 页",
         u"Trang 1",
         u"Halaman 1",
         u"1 페이지"},
        {"regQuery", [] { return S::regQuery(u""); },
         u"Registration Query ",
         u"注册查询 ",
         u"Truy vấn đăng ký ",
         u"Pertanyaan pendaftaran ",
         u"등록 쿼리 "},
        {"scrollRap", [] { return S::scrollRap(u"300"); },
         u"Scroll【300】pixels",
         u"滚动【300】像素",
         u"Cuộn【300】pixel",
         u"Tatal [300] piksel",
         u"【300】픽셀 스크롤"},
        {"selectItem", [] { return S::selectItem(0); },
         u"0 selected",
         u"已选择 0 个",
         u"0 đã chọn",
         u"0 item telah dipilih",
         u"선택한 0"},
        {"singleBetchMax", [] { return S::singleBetchMax(100000); },
         u"A single batch task cannot exceed 100000, please execute it in batches",
         u"单次批量任务不可超过 100000 个，请分批执行",
         u"Một tác vụ theo đợt không thể vượt quá 100000, vui lòng thực hiện nó theo đợt",
         u"Tugas kelompok tunggal tidak boleh melebihi 100000, sila laksanakan dalam kelompok",
         u"단일 배치 작업은 100000를 초과할 수 없습니다. 일괄적으로 실행하십시오."},
        {"sleepRap", [] { return S::sleepRap(u"%"); },
         u"Wait【%】seconds",
         u"等待【%】秒",
         u"Đợi 【%】 giây",
         u"Tunggu [%] saat",
         u"【%】초 동안 기다리세요"},
        {"succAddProxy", [] { return S::succAddProxy(25); },
         u"25 agents added successfully",
         u"成功添加 25 个代理",
         u"25 đại lý đã được thêm thành công",
         u"Berjaya menambahkan 25 proksi",
         u"25명의 에이전트가 성공적으로 추가되었습니다."},
        {"succAddTask", [] { return S::succAddTask(1); },
         u"1 tasks were successfully added",
         u"成功添加 1 个任务",
         u"1 nhiệm vụ đã được thêm thành công",
         u"1 tugasan berjaya ditambah",
         u"1개의 작업이 성공적으로 추가되었습니다"},
        {"targetCount", [] { return S::targetCount(-4); },
         u"The target accumulates -4",
         u"目标累积 -4 个",
         u"Mục tiêu tích lũy -4",
         u"Sasaran terkumpul -4",
         u"목표는 -4개를 누적합니다"},
        {"textMin", [] { return S::textMin(6); },
         u"At least 6 characters",
         u"最少6个字符",
         u"Ít nhất 6 ký tự",
         u"Sekurang-kurangnya 6 aksara",
         u"최소 6자"},
        {"totalCount2", [] { return S::totalCount2(4294967296LL); },
         u"Total 4294967296 pieces of data",
         u"总计 4294967296 条数据",
         u"Tổng số 4294967296 dữ liệu",
         u"Jumlah 4294967296 keping data",
         u"총 4294967296개 데이터"},
        {"uploadLimit", [] { return S::uploadLimit(5); },
         u"Upload file must be less than 5M",
         u"上传的文件必须小于 5M",
         u"Tệp tải lên phải nhỏ hơn 5M",
         u"Fail yang dimuat naik mestilah lebih kecil daripada 5M",
         u"업로드된 파일은 5M보다 작아야 합니다"},
        {"wattingHideText", [] { return S::wattingHideText(u"#login", u"30"); },
         u"Wait for【#login】to disappear, up to【30】seconds",
         u"等待【#login】消失，最多等待【30】秒",
         u"Đợi【#login】biến mất, tối đa【30】giây",
         u"Tunggu sehingga [#login] hilang, sehingga [30] saat",
         u"【#login】가 사라질 때까지 최대【30】초 동안 기다립니다."},
        {"wattingShowText", [] { return S::wattingShowText(u"Next", u"15"); },
         u"Wait for【Next】to appear, up to【15】seconds",
         u"等待【Next】出现，最多等待【15】秒",
         u"Đợi【Next】xuất hiện, tối đa【15】giây",
         u"Tunggu sehingga [Next] muncul, sehingga [15] saat",
         u"【Next】가 나타날 때까지 최대【15】초 동안 기다립니다."},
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
        {{QStringLiteral("ms"), {}, QStringLiteral("MY")}, &Case::malay},
        {{QStringLiteral("ko"), {}, QStringLiteral("KR")}, &Case::korean},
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
