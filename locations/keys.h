#pragma once
// Location keys ("USA|IL|Park Ridge") and the lookup by halving.
#include <cstdint>
#include <string>

#include "locations/locations.h"

namespace zonaro {

// The n-th "|"-separated field of text (from 1), or empty.
std::string GetKeyField(const std::string& text, int16_t n);

// -1, 0 or +1: the record's (region, city) against the key's, ASCII case
// ignored, bytes compared unsigned, a proper prefix first.
int16_t CompareLocation(const std::string& recordRegion, const std::string& recordCity,
                        const std::string& keyRegion, const std::string& keyCity);

// True when field 1 of key, upper-cased and without trailing blanks, is
// "WORLD": the key is looked up in WORLD.DAT, otherwise in USA.DAT.
bool keyChoosesWorldFile(const std::string& key);

// Resolves key into slot: found, the slot gets the record's names, offset
// and rule (raw_record untouched); not found, its city and region become
// empty and the rest stays. "WORLD" in field 1 chooses worldFile, anything
// else usaFile.
void LookupLocation(const std::string& key, data_obj& slot, data_file& worldFile, data_file& usaFile);

// A key read from the settings file. An editor may have saved the file as
// UTF-8: a key that names no place as it stands, is valid UTF-8 and holds a
// character beyond ASCII is looked up again in its Windows-1252 form, the
// form the data files name places in.
void lookupStoredLocation(const std::string& key, data_obj& slot, data_file& worldFile, data_file& usaFile);

}  // namespace zonaro
