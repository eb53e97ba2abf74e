// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Writes the regions of the phone-number library with their country calling codes as a C++ table,
// at build time: the application reads the table and never starts the library (and its metadata)
// to show a dialling-code picker.
//     mv_dial_regions_maker <output file>

#include <phonenumbers/phonenumberutil.h>

#include <fstream>
#include <iostream>
#include <set>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: mv_dial_regions_maker <output file>\n";
        return 2;
    }
    using i18n::phonenumbers::PhoneNumberUtil;
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    std::set<std::string> regions;
    util->GetSupportedRegions(&regions);
    const std::string path = argv[1];
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << "// Made by mv_dial_regions_maker from the phone-number library; not edited by hand.\n";
        for (const std::string &region : regions) {
            const int dial = util->GetCountryCodeForRegion(region);
            if (dial <= 0)
                continue;
            out << "{\"" << region << "\", " << dial << "},\n";
        }
        if (!out) {
            std::cerr << "mv_dial_regions_maker: cannot write " << partial << "\n";
            return 1;
        }
    }
    // Whole or not at all: a build cut short leaves no half table behind.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::cerr << "mv_dial_regions_maker: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
