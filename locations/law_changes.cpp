/*
 * Reads the text record of a fit into a FitRecord and builds the keys and times that go with its
 * law changes. Parsing is strict: one line that does not belong rejects the whole record, with a
 * reason for a caller that asks for it. readFitRecordIn drops that reason, so an unread and a
 * rejected record both come out empty. lawChangeKeyOf builds keys in the form in which the
 * lawChanges map holds them.
 */
#include "locations/law_changes.h"

#include <cerrno>

#include "platform/small_file.h"
#include "platform/text.h"

namespace zonaro {

namespace {

constexpr std::string_view AgreeingKey = "agreeing-place-hours";
constexpr std::string_view HoursKey = "place-hours";
constexpr const char* RecordFileName = "LASTFIT.TXT";
// 9999-12-31 23:59:59 UTC: the last moment a date-time value's texts show.
constexpr int64_t LastMoment = 253402300799;

std::optional<long long> countOf(std::string_view text, long long limit)
{
    // At most 18 digits keep the value below 10^18, so the loop cannot overflow a long long and
    // the limit can be tested afterwards. Signs and blanks are refused; leading zeros pass.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    if (value > limit)
        return std::nullopt;
    return value;
}

bool isKey(std::string_view key)
{
    for (unsigned char c : key)
        if (c < 0x20 || c == 0x7f)
            return false;
    const std::size_t first = key.find('|');
    const std::size_t second = first == std::string_view::npos ? first : key.find('|', first + 1);
    // Exactly two bars with text before, between and after them. "USA|IL|Park Ridge" has them at 3
    // and 6; in "USA||Park Ridge" they are at 3 and 4, and the empty region fails second > first +
    // 1.
    return first != std::string_view::npos && second != std::string_view::npos && first > 0 &&
        second > first + 1 && second + 1 < key.size() && key.find('|', second + 1) == std::string_view::npos;
}

}  // namespace

std::optional<LawChange> parseLawChange(std::string_view text)
{
    // Only the first space separates; later ones belong to the key, as in "Park Ridge".
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::optional<long long> seconds = countOf(text.substr(0, space), LastMoment);
    const std::string_view key = text.substr(space + 1);
    if (!seconds || !isKey(key))
        return std::nullopt;
    return LawChange{*seconds, std::string(key)};
}

std::string lawChangeLine(const LawChange& change)
{
    return std::string(LawChangeKey) + ' ' + std::to_string(change.unixSeconds) + ' ' + change.key + '\n';
}

std::optional<FitRecord> parseFitRecord(std::string_view text, std::string* why)
{
    const auto refuse = [why](std::string reason) -> std::optional<FitRecord> {
        if (why)
            *why = std::move(reason);
        return std::nullopt;
    };
    FitRecord record;
    bool agreeingSeen = false, hoursSeen = false;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number in a reason is the
        // line's place in the text.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::string lineName = "line " + std::to_string(number);
        const std::size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        if (key == LawChangeKey) {
            const std::optional<LawChange> change = parseLawChange(value);
            if (!change)
                return refuse(lineName + " is no law change");
            // emplace keeps the earlier entry and reports the duplicate, so two moments for one
            // place never overwrite each other silently.
            if (!record.lawChanges.emplace(change->key, change->unixSeconds).second)
                return refuse(lineName + " names a place a second time");
            continue;
        }
        if (key != AgreeingKey && key != HoursKey)
            return refuse(lineName + " is no line of a record of a fit");
        bool& seen = key == AgreeingKey ? agreeingSeen : hoursSeen;
        if (seen)
            return refuse("two lines " + std::string(key));
        const std::optional<long long> count = countOf(value, LastMoment);
        if (!count)
            return refuse(lineName + " has no count");
        seen = true;
        (key == AgreeingKey ? record.agreeingHours : record.hours) = *count;
    }
    if (!agreeingSeen || !hoursSeen)
        return refuse("no " + std::string(agreeingSeen ? HoursKey : AgreeingKey));
    if (record.agreeingHours > record.hours)
        return refuse("more agreeing place-hours than place-hours");
    return record;
}

FitRecord readFitRecordIn(const std::string& folder)
{
    std::string path = folder;
    // An empty folder gets no slash, which would turn the relative file name into one at the root.
    if (!path.empty() && path.back() != '/')
        path += '/';
    const SmallFile file = readSmallFile(path + RecordFileName, MaxFitRecordBytes);
    if (file.outcome != SmallFile::Outcome::Read)
        return {};
    return parseFitRecord(file.bytes).value_or(FitRecord{});
}

DateTime lawChangeUtc(int64_t unixSeconds)
{
    constexpr double SecondsPerDay = 86400.0;
    // Whole days are split off so that only the rest of a day becomes a fraction: 1825477200 is
    // 21128 days and 18000 seconds, which adds 21128 + 0.2083 to the date of 1970-01-01, 05:00 on
    // that day.
    const int64_t days = unixSeconds / 86400;
    return encodeDate(1970, 1, 1) + static_cast<double>(days) +
        static_cast<double>(unixSeconds - days * 86400) / SecondsPerDay;
}

std::string lawChangeKeyOf(bool worldFile, const std::string& region, const std::string& city)
{
    return std::string(worldFile ? "WORLD|" : "USA|") + cp1252ToUtf8(region) + "|" + cp1252ToUtf8(city);
}

}  // namespace zonaro
