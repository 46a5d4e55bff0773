/*
 * Turns a moment into date and time text by patterns with fields in braces, and reads a typed date
 * back into day, month and year. Both directions first cut the pattern into pieces: writing puts a
 * value in place of each field piece, while reading takes from the pieces the order of the fields
 * and the words it may skip. Typed text is decoded to code points and grouped into runs of digits
 * and runs of other characters before it is matched with the names the caller passes. The pattern
 * checks count the same pieces, so a pattern is judged by the rules it is later written with.
 */
#include "clock/clock_texts.h"

#include <algorithm>

namespace zonaro {

namespace {

struct FieldName {
    const char* name;
    ClockField field;
};

// The fields a pattern may hold, by their names between the braces.
constexpr FieldName FieldNames[] = {
    {"d", ClockField::Day},       {"dd", ClockField::Day},    {"M", ClockField::Month},
    {"MM", ClockField::Month},    {"MMM", ClockField::Month}, {"yyyy", ClockField::Year},
    {"ddd", ClockField::Weekday}, {"H", ClockField::Hour},    {"h", ClockField::Hour},
    {"K", ClockField::Hour},      {"mm", ClockField::Minute}, {"ap", ClockField::Marker},
};

// A pattern as its pieces: the field's name for a field, the text itself
// for the text between.
struct PatternPiece {
    ClockField field;
    std::string text;
};

// Cuts from left to right, so "{d}-{MMM}" becomes Day "d", Text "-", Month "MMM". Nothing is
// rejected: an unclosed brace or an unknown name stays in the result as text, so a faulty pattern
// shows up in what is written rather than failing.
std::vector<PatternPiece> splitPattern(const std::string& pattern)
{
    std::vector<PatternPiece> pieces;
    // Neighbouring stretches of text are joined into one piece, and the empty stretch between two
    // fields that touch, as in "{h}{mm}", adds none.
    const auto addText = [&pieces](const std::string& text) {
        if (text.empty())
            return;
        if (!pieces.empty() && pieces.back().field == ClockField::Text)
            pieces.back().text += text;
        else
            pieces.push_back({ClockField::Text, text});
    };
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string::npos) {
            addText(pattern.substr(at));
            break;
        }
        addText(pattern.substr(at, open - at));
        const std::size_t close = pattern.find('}', open);
        if (close == std::string::npos) {
            addText(pattern.substr(open));
            break;
        }
        const std::string name = pattern.substr(open + 1, close - open - 1);
        // A brace that another one follows before it closes is text.
        if (name.find('{') != std::string::npos) {
            // Only the first brace becomes text and the scan goes on right behind it, so "{{d}"
            // gives the text "{" and then the field d.
            addText("{");
            at = open + 1;
            continue;
        }
        // The match is exact and case counts: "M" is a month, "mm" a minute, and "{D}" is kept as
        // text with its braces.
        const auto known = std::find_if(std::begin(FieldNames), std::end(FieldNames),
                                        [&name](const FieldName& f) { return name == f.name; });
        if (known == std::end(FieldNames))
            addText(pattern.substr(open, close - open + 1));
        else
            pieces.push_back({known->field, name});
        at = close + 1;
    }
    return pieces;
}

int countOf(const std::vector<PatternPiece>& pieces, ClockField field)
{
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(),
                                          [field](const PatternPiece& p) { return p.field == field; }));
}

std::string format(DateTime t, const std::string& pattern, const ClockWords& words)
{
    std::string text;
    for (const ClockPiece& piece : clockPieces(t, pattern, words))
        text += piece.text;
    return text;
}

// ---- Reading a typed date ------------------------------------------------

// The code points of a UTF-8 text, with the byte where each begins; a
// malformed byte counts as a code point of its own.
std::vector<std::pair<char32_t, std::size_t>> codePoints(const std::string& text)
{
    std::vector<std::pair<char32_t, std::size_t>> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte tell the length: 110 begins two bytes, 1110 three and
        // 11110 four. Anything else, a stray continuation byte included, is taken as one byte.
        const std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6               ? 2
            : (lead >> 4) == 0xe               ? 3
            : (lead >> 3) == 0x1e              ? 4
                                               : 1;
        // The shift leaves only the first byte's payload bits: 0x1f for two bytes, 0x0f for three,
        // 0x07 for four. The bytes E5 B9 B4 start as 5, become 0x179 and end as 0x5E74.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        std::size_t n = 1;
        for (; n < length && i + n < text.size(); ++n) {
            const auto next = static_cast<unsigned char>(text[i + n]);
            if ((next & 0xc0) != 0x80)
                break;
            point = (point << 6) | (next & 0x3f);
        }
        // The sequence broke off at the end of the text or at a byte that does not continue it.
        // Going on by one byte instead of the full length keeps the bytes after it from being
        // swallowed.
        if (n < length) {
            points.push_back({lead, i});
            ++i;
            continue;
        }
        points.push_back({point, i});
        i += length;
    }
    return points;
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// What stands between the parts of a date: spaces, ASCII signs, and the
// ideographic space, comma, full stop and middle dot.
struct Separators {
    bool operator()(char32_t c) const
    {
        // Setting bit 0x20 folds ASCII capitals onto small letters, so one range test covers both.
        // Letters outside ASCII are no separators and stay part of their word.
        if (c < 0x80 && !isDigit(c) && !((c | 0x20) >= U'a' && (c | 0x20) <= U'z'))
            return true;
        return c == 0x3000 || c == 0x3001 || c == 0x3002 || c == 0x30fb || c == 0xa0;
    }
};

struct Item {
    bool number;
    std::string text;
};

// A change between digits and other characters ends an item just as a separator does, so
// "12Mar2028" gives 12, Mar and 2028 without any sign between them. Separators themselves yield no
// item, and a text of nothing else gives an empty list.
std::vector<Item> itemsOf(const std::string& text, const Separators& separator)
{
    std::vector<Item> items;
    const auto points = codePoints(text);
    for (std::size_t i = 0; i < points.size();) {
        const char32_t c = points[i].first;
        if (separator(c)) {
            ++i;
            continue;
        }
        const bool number = isDigit(c);
        std::size_t j = i;
        while (j < points.size() && !separator(points[j].first) && isDigit(points[j].first) == number)
            ++j;
        // Items are cut from the original bytes, using the byte offset of the code point after the
        // run, so a character of several bytes is never split.
        const std::size_t end = j < points.size() ? points[j].second : text.size();
        items.push_back({number, text.substr(points[i].second, end - points[i].second)});
        i = j;
    }
    return items;
}

// A name as the typed words are compared with it: its separators dropped.
std::string bareName(const std::string& name, const Separators& separator)
{
    std::string bare;
    for (const Item& item : itemsOf(name, separator))
        bare += item.text;
    return bare;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be known to lie in 1 to 12, as it indexes the table.
int daysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : Days[month - 1];
}

}  // namespace

const ClockWords& englishClockWords()
{
    static const ClockWords words{
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        "AM",
        "PM",
        "{d}-{MMM}-{yyyy}",
        "{ddd} {d}-{MMM}-{yyyy}",
        "{h}:{mm} {ap}",
        "{H}:{mm}"};
    return words;
}

// Weekdays are not counted, so the day pattern "{ddd} {d}-{MMM}-{yyyy}" passes as well as the
// plain date.
bool isDatePattern(const std::string& pattern)
{
    const auto pieces = splitPattern(pattern);
    return countOf(pieces, ClockField::Day) == 1 && countOf(pieces, ClockField::Month) == 1 &&
        countOf(pieces, ClockField::Year) == 1 && countOf(pieces, ClockField::Hour) == 0 &&
        countOf(pieces, ClockField::Minute) == 0 && countOf(pieces, ClockField::Marker) == 0;
}

// The hour's spelling has to agree with the clock: H without a marker for 24 hours, h or K with
// exactly one marker for 12. Without the marker, 8 in the morning and 8 in the evening would read
// the same.
bool isTimePattern(const std::string& pattern, bool twentyFourHour)
{
    const auto pieces = splitPattern(pattern);
    const bool rightHour = std::all_of(pieces.begin(), pieces.end(), [twentyFourHour](const PatternPiece& p) {
        return p.field != ClockField::Hour ||
            (twentyFourHour ? p.text == "H" : p.text == "h" || p.text == "K");
    });
    return rightHour && countOf(pieces, ClockField::Hour) == 1 && countOf(pieces, ClockField::Minute) == 1 &&
        countOf(pieces, ClockField::Marker) == (twentyFourHour ? 0 : 1) &&
        countOf(pieces, ClockField::Day) == 0 && countOf(pieces, ClockField::Month) == 0 &&
        countOf(pieces, ClockField::Year) == 0 && countOf(pieces, ClockField::Weekday) == 0;
}

std::vector<ClockPiece> clockPieces(DateTime t, const std::string& pattern, const ClockWords& words)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    decodeDate(t, year, month, day);
    decodeTime(t, hour, minute, second, msec);
    std::vector<ClockPiece> pieces;
    for (const PatternPiece& p : splitPattern(pattern)) {
        std::string text;
        // Text is tested first, so that a literal "d" in a pattern is not mistaken for the day
        // field. After that the name decides, not the field, since one field has several
        // spellings: at midnight H gives 0, h gives 12 and K gives 0, while at 13 hours they give
        // 13, 1 and 1.
        if (p.field == ClockField::Text)
            text = p.text;
        else if (p.text == "d")
            text = std::to_string(day);
        else if (p.text == "dd")
            text = TwoDigits(day);
        else if (p.text == "M")
            text = std::to_string(month);
        else if (p.text == "MM")
            text = TwoDigits(month);
        else if (p.text == "MMM")
            text = words.months[static_cast<std::size_t>(month - 1)];
        else if (p.text == "yyyy")
            text = std::to_string(year);
        else if (p.text == "ddd")
            text = weekdayAbbreviation(t, words);
        else if (p.text == "H")
            text = std::to_string(hour);
        else if (p.text == "h")
            text = std::to_string(hour % 12 == 0 ? 12 : hour % 12);
        else if (p.text == "K")
            text = std::to_string(hour % 12);
        else if (p.text == "mm")
            text = TwoDigits(minute);
        else if (p.text == "ap")
            text = hour >= 12 ? words.pm : words.am;
        pieces.push_back({p.field, text});
    }
    return pieces;
}

std::string weekdayAbbreviation(DateTime t, const ClockWords& words)
{
    // dayOfWeek counts from 1, and the list of weekdays starts with Sunday, as the English words
    // do.
    return words.weekdays[static_cast<std::size_t>(dayOfWeek(t) - 1)];
}

std::string FormatClockDate(DateTime t, const ClockWords& words)
{
    return format(t, words.datePattern, words);
}

std::string FormatClockDay(DateTime t, const ClockWords& words)
{
    return format(t, words.dayPattern, words);
}

std::string FormatClockTime(DateTime t, bool twentyFourHour, const ClockWords& words)
{
    return format(t, twentyFourHour ? words.twentyFourHourPattern : words.twelveHourPattern, words);
}

// Pads to at least two characters, 7 to "07"; longer numbers are left whole, not cut.
std::string TwoDigits(int32_t n)
{
    std::string text = std::to_string(n);
    if (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

// The typed separators need not be the pattern's: with "{d}-{MMM}-{yyyy}", both "12/3/2028" and
// "12 Mar 2028" give 12 March 2028. Any word that is neither a month, a weekday nor one of the
// pattern's own makes the whole text no date, as does empty text.
std::optional<CalendarDate> parseClockDate(const std::string& text, const std::string& pattern,
                                           const std::array<std::vector<std::string>, 12>& monthNames,
                                           const std::vector<std::string>& weekdayNames)
{
    const auto pieces = splitPattern(pattern);
    const Separators separator;
    std::vector<ClockField> order;
    // The pattern's own words ("年", "de") and the weekdays' are passed over.
    std::vector<std::string> passedOver = weekdayNames;
    for (const PatternPiece& p : pieces) {
        if (p.field == ClockField::Text) {
            for (const Item& item : itemsOf(p.text, separator))
                passedOver.push_back(item.text);
        } else if (p.field == ClockField::Day || p.field == ClockField::Month ||
                   p.field == ClockField::Year) {
            // Only the order of day, month and year is kept; how the pattern spells them has no
            // effect on reading.
            order.push_back(p.field);
        }
    }
    if (order.size() != 3)
        return std::nullopt;

    std::vector<std::string> numbers;
    int monthByName = 0;
    for (const Item& item : itemsOf(text, separator)) {
        if (item.number) {
            // More digits than any year has: no date (and no overflow).
            if (item.text.size() > 5)
                return std::nullopt;
            numbers.push_back(item.text);
            continue;
        }
        // Names are compared byte for byte, so other spellings, capitals included, match only if
        // the caller's lists hold them.
        const auto named = [&](const std::string& name) { return bareName(name, separator) == item.text; };
        int month = 0;
        for (int m = 1; m <= 12 && month == 0; ++m) {
            const auto& names = monthNames[static_cast<std::size_t>(m - 1)];
            if (std::any_of(names.begin(), names.end(), named))
                month = m;
        }
        // A word that names a month and a weekday ("mar" in Spanish) is
        // the month the first time.
        if (month != 0 && monthByName == 0) {
            // A second month word is no longer taken as a month: it has to pass as a weekday or a
            // word of the pattern below, or the text is refused.
            monthByName = month;
            continue;
        }
        if (std::any_of(passedOver.begin(), passedOver.end(), named))
            continue;
        return std::nullopt;
    }

    CalendarDate date;
    // With the month named, the two numbers fill day and year in the pattern's order, wherever the
    // name stood. Under a pattern with the day first, "Mar 12 2028" and "12 Mar 2028" read alike.
    if (monthByName != 0) {
        if (numbers.size() != 2)
            return std::nullopt;
        date.month = monthByName;
        std::size_t next = 0;
        for (ClockField field : order) {
            if (field == ClockField::Day)
                date.day = std::stoi(numbers[next++]);
            else if (field == ClockField::Year)
                date.year = std::stoi(numbers[next++]);
        }
    } else {
        if (numbers.size() != 3)
            return std::nullopt;
        // A year written first, as in 2028-03-12, where the pattern starts
        // with the day or the month.
        if (order.front() != ClockField::Year && numbers.front().size() >= 3)
            order = {ClockField::Year, ClockField::Month, ClockField::Day};
        // The numbers go to the fields by position: 12, 3, 2028 under day, month, year is 12
        // March. The length limit on each number above keeps std::stoi within range.
        for (std::size_t i = 0; i < 3; ++i) {
            const int value = std::stoi(numbers[i]);
            if (order[i] == ClockField::Day)
                date.day = value;
            else if (order[i] == ClockField::Month)
                date.month = value;
            else
                date.year = value;
        }
    }
    // The month's range is tested before daysInMonth is called, which relies on it. The 29th of
    // February passes for 2028 but not for 2027, and a year is taken as typed, with no century
    // added.
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

}  // namespace zonaro
