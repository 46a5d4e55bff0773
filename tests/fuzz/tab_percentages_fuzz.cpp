// SetTabPercentages on a real tab list box (Qt's offscreen platform), with
// the text as given, and the stop arithmetic over any width.
//
// Checked: nothing crashes, leaks or reads out of bounds; a rejected text
// (EOrderException or EConvertError, nothing else) changes neither the
// property nor the stops; an accepted one stores values in 0..200 that
// increase strictly, with zeros behind them, reads back as a text that
// parses to the same values, and agrees with the parse that needs no window.
// On a list so wide that large values give stops beyond 16 bits, a text the
// parse accepts is refused with ERangeError exactly when its stops do not
// fit, and is then refused without changing anything either.
#include <QApplication>
#include <cstdint>
#include <cstring>
#include <string>

#include "controls/Tablist.h"
#include "fuzz_support.h"
#include "platform/errors.h"

namespace {

// Kept for the whole run: destroying Qt objects at exit races its own globals.
QApplication* app = nullptr;
zonaro::TTabListBox* list = nullptr;
// 100 percent of it still fits 16 bits, 200 percent does not.
constexpr int WideWidth = 40000;
zonaro::TTabListBox* wideList = nullptr;

void checkInvariants(const zonaro::TTabPercentages& p, const std::string& text)
{
    int given = 0;
    while (given < zonaro::MaxTabStops && (given == 0 || p[given + 1] != 0))
        ++given;
    for (int i = 1; i <= zonaro::MaxTabStops; ++i) {
        ZONARO_FUZZ_CHECK(p[i] >= 0 && p[i] <= 200, text);
        if (i > 1 && i <= given)
            ZONARO_FUZZ_CHECK(p[i] > p[i - 1], text);
        if (i > given)
            ZONARO_FUZZ_CHECK(p[i] == 0, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = new QApplication(qtArgc, qtArgv);
    list = new zonaro::TTabListBox;
    list->resize(281, 340);
    list->show();
    // Never shown, so no resize event is pending to report it later.
    wideList = new zonaro::TTabListBox;
    wideList->resize(WideWidth, 100);
    return 0;
}

namespace {

void checkWideList(const std::string& text)
{
    const zonaro::TTabPercentages storedBefore = wideList->Percentages;
    const std::vector<int> stopsBefore = wideList->tabStops();
    bool accepted = false;
    bool outOfRange = false;
    try {
        wideList->SetTabPercentages(text);
        accepted = true;
    } catch (const zonaro::ERangeError&) {
        outOfRange = true;
    } catch (const zonaro::EOrderException&) {
    } catch (const zonaro::EConvertError&) { }
    bool parses = true;
    zonaro::TTabPercentages parsed;
    try {
        parsed = zonaro::parseTabPercentages(text);
    } catch (const zonaro::Exception&) {
        parses = false;
    }
    if (accepted) {
        ZONARO_FUZZ_CHECK(parses && wideList->Percentages == parsed, text);
        return;
    }
    ZONARO_FUZZ_CHECK(wideList->Percentages == storedBefore, text);
    ZONARO_FUZZ_CHECK(wideList->tabStops() == stopsBefore, text);
    if (outOfRange)
        ZONARO_FUZZ_CHECK(parses && !zonaro::tabStopsFit(parsed, WideWidth, zonaro::DialogBaseUnit), text);
    else
        ZONARO_FUZZ_CHECK(!parses, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string before = list->GetTabPercentages();
    const zonaro::TTabPercentages storedBefore = list->Percentages;
    const std::vector<int> stopsBefore = list->tabStops();

    bool accepted = false;
    try {
        list->SetTabPercentages(text);
        accepted = true;
    } catch (const zonaro::EOrderException&) {
    } catch (const zonaro::EConvertError&) { }

    if (!accepted) {
        ZONARO_FUZZ_CHECK(list->GetTabPercentages() == before, text);
        ZONARO_FUZZ_CHECK(list->Percentages == storedBefore, text);
        ZONARO_FUZZ_CHECK(list->tabStops() == stopsBefore, text);
        bool pureRejects = false;
        try {
            zonaro::parseTabPercentages(text);
        } catch (const zonaro::Exception&) {
            pureRejects = true;
        }
        ZONARO_FUZZ_CHECK(pureRejects, text);
    } else {
        const zonaro::TTabPercentages stored = list->Percentages;
        checkInvariants(stored, text);
        ZONARO_FUZZ_CHECK(zonaro::parseTabPercentages(text) == stored, text);
        const std::string readBack = list->GetTabPercentages();
        ZONARO_FUZZ_CHECK(readBack == zonaro::formatTabPercentages(stored), readBack);
        ZONARO_FUZZ_CHECK(zonaro::parseTabPercentages(readBack) == stored, readBack);
    }
    checkWideList(text);

    // The stops for any width: each is (percent * width) div base div 25, and
    // one that does not fit 16 bits raises the range error instead.
    if (size >= 4) {
        int32_t width;
        std::memcpy(&width, data, sizeof width);
        width &= 0x00FFFFFF;
        const zonaro::TTabPercentages& p = list->Percentages;
        bool fits = true;
        std::vector<int16_t> expected;
        for (int i = 1; i <= zonaro::MaxTabStops && p[i] >= 1; ++i) {
            const int64_t stop = int64_t{p[i]} * width / zonaro::DialogBaseUnit / 25;
            fits = fits && stop <= INT16_MAX;
            expected.push_back(static_cast<int16_t>(stop));
        }
        ZONARO_FUZZ_CHECK(zonaro::tabStopsFit(p, width, zonaro::DialogBaseUnit) == fits, text);
        try {
            const std::vector<int16_t> units = zonaro::tabStopUnits(p, width, zonaro::DialogBaseUnit);
            ZONARO_FUZZ_CHECK(fits && units == expected, text);
        } catch (const zonaro::ERangeError&) {
            ZONARO_FUZZ_CHECK(!fits, text);
        }
    }
    return 0;
}
