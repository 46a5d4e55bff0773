/*
 * Turns a CSV list of places into checked rows plus a list of faults, each tied to its line.
 * readSourceCsv takes the file line by line, settles the header first and hands each later line
 * that is not empty to one RowReader, which splits it, converts the names to Windows-1252 and
 * checks each field except the zone. Bad content is collected as faults so that one pass can
 * report many; only a file that cannot be opened or read raises an exception. Callers must look at
 * the faults before using the places, since faulty rows are missing there.
 */
#include "source_csv.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

#include "clock/dst_rules.h"
#include "command.h"
#include "locations/locations.h"
#include "platform/text.h"

namespace zonaro::dat {
namespace {

constexpr int MinOffset = MinSourceOffset;
constexpr int MaxOffset = MaxSourceOffset;

// C0 controls, DEL, and the five bytes that Windows-1252 leaves undefined
// (they convert to the C1 controls of the same value).
bool isControl(unsigned char byte)
{
    // The parameter is unsigned because a plain char may be signed, and bytes from 0x80 up would
    // then be negative and pass as below 0x20.
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
        byte == 0x9D;
}

// A field as a report echoes it: a field of megabytes would flood the
// terminal, so it is cut, and never inside a UTF-8 sequence.
std::string echo(std::string_view field)
{
    constexpr std::size_t Shown = 60;
    if (field.size() <= Shown)
        return std::string(field);
    std::size_t cut = Shown;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character fills bytes
    // 59 and 60, field[60] is such a byte, so the cut moves back to 59 and the whole character is
    // left out.
    while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(field.substr(0, cut)) + "... (" + std::to_string(field.size()) + " bytes)";
}

// An optional sign and decimal digits: "-60", "+55", "0".
std::optional<int> parseInteger(std::string_view text)
{
    // from_chars takes a '-' but no '+'; one '+' is dropped here, and only
    // when digits follow, so that "+-60" is no number.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop position must be the end of the text, or "12x" would pass as 12. A number too large
    // for int comes back as an error, and "++5" fails because only one plus is dropped.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Checks one row at a time and files the result in the caller's list, which it holds by reference
// and which must outlive it. The field helpers report a fault and return a placeholder, so
// checking goes on and a row can yield several faults.
class RowReader {
public:
    RowReader(std::string path, SourceList& list) : m_path(std::move(path)), m_list(list) { }

    void read(int line, std::string_view text)
    {
        m_line = line;
        // The flag belongs to one row; left set, it would keep every later row out of the list.
        m_faulty = false;
        const auto fields = splitCsvLine(text);
        if (!fields) {
            fault("a quote is not closed, or text follows a closing quote");
            return;
        }
        // A wrong count ends the row here, because the fields below are taken by position.
        if (fields->size() != 6) {
            fault("expected 6 fields (" + std::string(SourceHeader) + "), found " +
                  std::to_string(fields->size()));
            return;
        }
        SourcePlace place;
        place.line = line;
        place.source = (*fields)[0];
        if (place.source != "USA" && place.source != "WORLD")
            fault("source \"" + echo(place.source) + "\" is neither USA nor WORLD");
        place.region = name("region", (*fields)[1]);
        place.city = name("city", (*fields)[2]);
        place.offset = offset((*fields)[3]);
        place.rule = rule((*fields)[4]);
        place.zone = (*fields)[5];
        // Placeholders from failed fields never reach the list, since any fault in the row holds
        // the whole place back.
        if (!m_faulty)
            m_list.places.push_back(std::move(place));
    }

    void fault(const std::string& message)
    {
        m_faulty = true;
        m_list.faults.push_back({m_line, m_path + ":" + std::to_string(m_line) + ": " + message});
    }

private:
    std::string name(const char* what, const std::string& utf8)
    {
        const auto bytes = utf8ToCp1252(utf8);
        if (!bytes) {
            fault(std::string(what) + " \"" + echo(utf8) +
                  "\" is not valid UTF-8 or holds a character that Windows-1252 lacks");
            return {};
        }
        // The name is checked after conversion, so the length limit counts the bytes of the record
        // and not those of the UTF-8 text.
        if (const auto problem = nameFault(*bytes)) {
            fault(std::string(what) + " \"" + echo(utf8) + "\" " + *problem);
            return {};
        }
        return *bytes;
    }

    int16_t offset(const std::string& text)
    {
        const auto value = parseInteger(text);
        if (!value || *value < MinOffset || *value > MaxOffset) {
            fault("offset \"" + echo(text) + "\" is not a whole number of tenths of an hour from " +
                  std::to_string(MinOffset) + " to " + std::to_string(MaxOffset));
            return 0;
        }
        return static_cast<int16_t>(*value);
    }

    int16_t rule(const std::string& text)
    {
        const auto value = parseInteger(text);
        // The range is tested before the cast: 65537 would otherwise narrow to 1 and be looked up
        // as that rule code.
        if (!value || *value < INT16_MIN || *value > INT16_MAX ||
            !isDefinedRuleCode(static_cast<int16_t>(*value))) {
            fault("rule \"" + echo(text) + "\" is not a defined daylight-saving rule code");
            return 0;
        }
        return static_cast<int16_t>(*value);
    }

    std::string m_path;
    SourceList& m_list;
    int m_line = 0;
    bool m_faulty = false;
};

}  // namespace

// Each pass of the outer loop takes one field and leaves pos on the comma after it or at the end
// of the line. An empty line gives one empty field, and "a," gives two, the second empty.
std::optional<std::vector<std::string>> splitCsvLine(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t pos = 0;
    for (;;) {
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            for (;;) {
                if (pos >= line.size())
                    return std::nullopt;
                if (line[pos] == '"') {
                    // The character after a quote decides its meaning: a second quote stands for
                    // one literal quote, anything else ends the field. Thus "a ""b""" gives a "b".
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            if (pos < line.size() && line[pos] != ',')
                return std::nullopt;
        } else {
            // A field that does not start with a quote runs to the next comma, and quotes inside
            // it are kept as plain characters.
            const std::size_t comma = line.find(',', pos);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            field.assign(line.substr(pos, end - pos));
            pos = end;
        }
        fields.push_back(std::move(field));
        if (pos >= line.size())
            return fields;
        ++pos;  // the comma
    }
}

// The text returned completes a sentence that the caller begins with the field and its value. The
// empty test must stay first, since front and back need at least one character.
std::optional<std::string> nameFault(const std::string& name)
{
    if (name.empty())
        return "is empty";
    if (name.size() > static_cast<std::size_t>(LocationNameSize))
        return "is " + std::to_string(name.size()) + " bytes long in Windows-1252; at most " +
            std::to_string(LocationNameSize) + " fit";
    if (name.front() == ' ')
        return "starts with a blank";
    // The reader drops trailing blanks as padding, so the name would not
    // come back as written.
    if (name.back() == ' ')
        return "ends with a blank";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\t')
            return "holds a TAB";
        if (byte == '|')
            return "holds a \"|\", which a location key cannot name";
        if (isControl(byte))
            return "holds a control character";
    }
    return std::nullopt;
}

SourceList readSourceCsv(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(path, std::strerror(errno));
    SourceList list;
    RowReader rows(path, list);
    std::string text;
    int line = 0;
    bool headerSeen = false;
    while (std::getline(in, text)) {
        ++line;
        // getline removes only the LF, so the CR of a CR LF ending is taken off here; otherwise it
        // would cling to the header and to each row's zone.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (line == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.erase(0, 3);
        if (!headerSeen) {
            headerSeen = true;
            // Without any LF, getline returns the whole file as one line, which shows as the
            // header followed directly by a CR.
            if (text.starts_with(SourceHeader) && text.size() > SourceHeader.size() &&
                text[SourceHeader.size()] == '\r') {
                list.faults.push_back({1,
                                       path +
                                           ":1: the lines end in a carriage return (CR) "
                                           "alone; they must end in LF or CR LF"});
                return list;
            }
            if (text != SourceHeader) {
                // Without the agreed columns every row would be misread.
                list.faults.push_back(
                    {1, path + ":1: the first line must be the header " + std::string(SourceHeader)});
                return list;
            }
            continue;
        }
        // Empty lines are skipped but have been counted, so reported line numbers match those in
        // an editor.
        if (text.empty())
            continue;
        rows.read(line, text);
    }
    // The loop ends alike at the end of the file and on a read error; bad() tells them apart, so a
    // list cut short is not taken for a whole one.
    if (in.bad())
        throw FileError(path, std::string("read failed: ") + std::strerror(errno));
    if (!headerSeen)
        list.faults.push_back(
            {1, path + ":1: the file is empty; it needs the header " + std::string(SourceHeader)});
    return list;
}

}  // namespace zonaro::dat
