// The place names file over any bytes: read or refused with the file's own
// error, never a crash; what is read can be searched.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "locations/place_names.h"
#include "locations/place_search.h"
#include "platform/errors.h"

namespace {

std::u16string widened(const std::string& utf8)
{
    // Enough for the search: every byte its own code unit, which keeps
    // bytes beyond ASCII beyond ASCII.
    return {utf8.begin(), utf8.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zonaro::PlaceNames names;
    try {
        names = zonaro::parsePlaceNames(std::string(bytes), "NAMES.TXT");
    } catch (const zonaro::EInOutError& error) {
        ZONARO_FUZZ_CHECK(error.path == "NAMES.TXT", error.what());
        return 0;
    }
    for (const auto& [key, place] : names.places) {
        ZONARO_FUZZ_CHECK(place.names().size() <= zonaro::PlaceNames::MaxNamesPerPlace, key);
        const std::vector<std::string_view> others = place.names();
        const zonaro::PlaceSearchText text = zonaro::placeSearchText(widened(std::string(key)), others);
        for (const std::string_view name : others)
            (void)zonaro::placeMatch(text, zonaro::placeQuery(widened(std::string(name))));
    }
    return 0;
}
