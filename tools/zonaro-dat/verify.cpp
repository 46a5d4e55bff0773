#include "tools/zonaro-dat/verify.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <ostream>

#include "platform/errors.h"

namespace zonaro {

namespace {

constexpr std::size_t WorstShown = 20;

// One CSV line: fields separated by commas, a field in double quotes may
// hold commas and doubled quotes.
std::vector<std::string> SplitCsvLine(const std::string& line, bool& wellFormed) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    wellFormed = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted) wellFormed = false;
    return fields;
}

bool ParseInt16(const std::string& text, int16_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && ptr == end;
}

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%%", share * 100.0);
    return text;
}

}  // namespace

std::vector<PlaceModel> ReadPlaceList(const std::string& csvPath) {
    std::ifstream in(csvPath, std::ios::binary);
    if (!in) throw Exception(csvPath + ": cannot open the file");
    std::vector<PlaceModel> places;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 || line.empty()) continue;  // the header
        const auto fail = [&](const std::string& what) {
            return Exception(csvPath + ":" + std::to_string(number) + ": " + what);
        };
        bool wellFormed = true;
        const auto fields = SplitCsvLine(line, wellFormed);
        if (!wellFormed || fields.size() != 6) {
            throw fail("expected source,region,city,offset,rule,zone");
        }
        PlaceModel place;
        place.key = fields[0] + "|" + fields[1] + "|" + fields[2];
        if (!ParseInt16(fields[3], place.offset)) throw fail("offset '" + fields[3] + "' is no integer");
        if (!ParseInt16(fields[4], place.rule)) throw fail("rule '" + fields[4] + "' is no integer");
        if (fields[5].empty()) throw fail("no zone");
        place.zone = fields[5];
        places.push_back(std::move(place));
    }
    return places;
}

void PrintVerification(const Verification& verification, int year, std::ostream& out) {
    out << year << ": " << verification.agreeingHours << " of " << verification.hours
        << " place-hours agree (" << Percent(verification.Share()) << "), "
        << verification.places.size() << " places\n";
    out << "Places that agree least:\n";
    for (const PlaceAgreement& p : verification.Worst(WorstShown)) {
        out << Percent(p.Share()) << '\t' << p.place.key << '\t' << p.place.zone << '\t'
            << p.place.offset << '\t' << p.place.rule << '\n';
    }
}

}  // namespace zonaro
