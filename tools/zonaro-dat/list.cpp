// zonaro-dat list FILE
#include <cstdio>

#include "command.h"
#include "locations/locations.h"

namespace zonaro::dat {

// Reads arguments[0] unchecked because run has already matched the argument count with the command
// table.
int runList(const Arguments& arguments)
{
    const std::string& path = arguments[0];
    onFile(path, [&] {
        data_file file;
        OpenDataFile(path, file);
        const int32_t count = RecordCount(file);
        data_obj location;
        // Record numbers run from 1 to count inclusive, and the same number is printed as the
        // first column; a count of zero prints nothing.
        for (int32_t n = 1; n <= count; ++n) {
            ReadLocationRecord(file, n, location);
            std::printf("%d\t%s\t%s\t%d\t%d\n", n, shownName(location.region).c_str(),
                        shownName(location.city).c_str(), static_cast<int>(location.utc_offset),
                        location.dst_rule);
        }
        CloseDataFile(file);
    });
    return ExitOk;
}

}  // namespace zonaro::dat
