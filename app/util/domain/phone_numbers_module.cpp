// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The module that holds the phone-number library (libmorvane_phone.so), opened by phone_numbers
// on first use. It speaks plain C so that it needs nothing of the application.

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <cstring>
#include <exception>
#include <string>

// Writes the E.164 form of text into out when text is a valid mobile number with its
// international prefix (no default country), and returns its length; 0 when it is not, -1 when
// out has no room for it or the library failed.
extern "C" __attribute__((visibility("default"))) long morvane_phone_mobile_e164(const char *text, unsigned long size,
                                                                                   char *out, unsigned long room)
{
    using i18n::phonenumbers::PhoneNumber;
    using i18n::phonenumbers::PhoneNumberUtil;
    try {
        const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
        PhoneNumber number;
        if (util->Parse(std::string(text, size), "ZZ", &number) != PhoneNumberUtil::NO_PARSING_ERROR)
            return 0;
        if (!util->IsValidNumber(number))
            return 0;
        // Mobile numbers only: where a country's plan does not tell mobile from land lines
        // (the United States), the number may be a land line, and is dropped.
        if (util->GetNumberType(number) != PhoneNumberUtil::MOBILE)
            return 0;
        std::string formatted;
        util->Format(number, PhoneNumberUtil::E164, &formatted);
        if (formatted.size() > room)
            return -1;
        std::memcpy(out, formatted.data(), formatted.size());
        return long(formatted.size());
    } catch (const std::exception &) {
        return -1;
    }
}
